#pragma once
// An object template (a ball, a level): a hierarchy kept outside the running scene, cloned by
// Instantiate. Its components never run.
#include "engine/core/Scene.h"

#include <memory>
#include <string>

namespace engine {

class Template {
public:
    explicit Template(std::string path) : path_(std::move(path)), holder_(std::make_unique<Scene>(path_, false)) {}
    const std::string& Path() const { return path_; }
    GameObject& Root() const { return *root_; }
    Scene& Holder() const { return *holder_; }
    void SetRoot(GameObject& root) { root_ = &root; }

private:
    std::string path_;
    std::unique_ptr<Scene> holder_;
    GameObject* root_ = nullptr;
};

using TemplateRef = std::shared_ptr<const Template>;

// Clones `original` (and its children) into the active scene under `parent`; references between
// the cloned objects follow the copy. Hooks run once the whole copy exists.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// Clone into a given scene (loading nested templates into a file's objects).
GameObject* CloneInto(Scene& scene, const GameObject& original, Transform* parent, CloneContext& context);

}  // namespace engine
