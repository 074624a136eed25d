/*
 * Builds game objects from parsed JSON, for a running scene or for a template's holder scene. Both
 * entry points check the top-level keys, let an ObjectLoader build the hierarchy depth first, and
 * only then set the context's findObject and run the deferred work, so that a look-up by path sees
 * all the file's objects. One LoadContext goes through every step, with LoadPlace marking where in
 * the file an error belongs. A scene load also holds activation until the deferred work is done,
 * and undoes itself on failure.
 */
#include "engine/core/AssetStore.h"
#include "engine/core/References.h"
#include "engine/core/Theme.h"

#include <algorithm>

namespace engine {
namespace {

// One file's objects: { "name", "tag", "active", "position", "rotation", "scale", "template",
// "components": [ { "type", "enabled", "fields" } ], "children": [ ... ] }. On a template
// instance, a listed component of a type the instance already has overrides that component's
// fields; other listed components are added. Likewise a listed child without a template, named as
// one of the template's own children, changes that child (its place, its components' fields, its
// children); other listed children are added. A field may name a theme value ("@color.accent",
// Theme.h) instead of writing it.
class ObjectLoader {
public:
    ObjectLoader(Scene& scene, AssetStore& assets, LoadContext& context) : scene_(scene), assets_(assets), context_(context) {}

    // Makes or clones the object, names it, then lets Apply do the rest; Apply calls back here for
    // children, so nesting in the file becomes recursion. A null parent makes a root. Keys are
    // checked before anything is created.
    GameObject* LoadObject(const Json& entry, Transform* parent) {
        if (!entry.is_object()) detail::WrongKind(context_, "an object entry", entry);
        CheckKeys(entry);
        GameObject* object = nullptr;
        if (entry.contains("template")) {
            LoadPlace place(context_, "template");
            // Unlike a template field, an instance cannot be of no template.
            if (!entry["template"].is_string()) detail::WrongKind(context_, "a template path", entry["template"]);
            TemplateRef from;
            FieldCodec<TemplateRef>::Load(entry["template"], from, context_);
            // Each instance is cloned with a context of its own, so two entries naming one
            // template share no clone state. `from` shares ownership of the template while it is
            // copied.
            CloneContext clone;
            object = CloneInto(scene_, from->Root(), parent, clone);
        } else {
            // The placeholder name never outlives a successful load: an entry without a template
            // must bring its own name or fail below.
            object = scene_.CreateGameObject("GameObject", parent);
        }
        if (entry.contains("name")) {
            LoadPlace place(context_, "name");
            std::string name;
            FieldCodec<std::string>::Load(entry["name"], name, context_);
            // Paths are split at '/', so an object named "A/B" could never be found: the look-up
            // would search for a child B of A.
            if (name.empty() || name.find('/') != std::string::npos) context_.Fail("a name must be non-empty and without '/'");
            object->SetName(name);
        } else if (!entry.contains("template")) {
            context_.Fail("an object needs a \"name\"");
        }
        Apply(entry, *object);
        return object;
    }

private:
    // Everything of an entry but where the object comes from and its name.
    void Apply(const Json& entry, GameObject& object) {
        // A key left out changes nothing, which lets the same code set up a new object and alter a
        // template instance's child without resetting the rest of it.
        Transform& transform = object.GetTransform();
        if (entry.contains("tag")) {
            LoadPlace place(context_, "tag");
            std::string tag;
            FieldCodec<std::string>::Load(entry["tag"], tag, context_);
            object.SetTag(tag);
        }
        if (entry.contains("position")) {
            LoadPlace place(context_, "position");
            glm::vec3 p(0.0f);
            // Two numbers are enough for a 2D place: [3, 4] becomes (3, 4, 0). On a template
            // instance this also sets z to 0 rather than keeping the template's z.
            if (entry["position"].is_array() && entry["position"].size() == 2) {
                glm::vec2 xy;
                FieldCodec<glm::vec2>::Load(entry["position"], xy, context_);
                p = glm::vec3(xy, 0.0f);
            } else {
                FieldCodec<glm::vec3>::Load(entry["position"], p, context_);
            }
            transform.SetLocalPosition(p);
        }
        if (entry.contains("rotation")) {
            LoadPlace place(context_, "rotation");
            glm::quat r;
            FieldCodec<glm::quat>::Load(entry["rotation"], r, context_);
            transform.SetLocalRotation(r);
        }
        if (entry.contains("scale")) {
            LoadPlace place(context_, "scale");
            glm::vec3 s(1.0f);
            // One number scales all axes alike: 2 becomes (2, 2, 2).
            if (entry["scale"].is_number())
                s = glm::vec3(detail::ReadFloat(entry["scale"], context_));
            else
                FieldCodec<glm::vec3>::Load(entry["scale"], s, context_);
            transform.SetLocalScale(s);
        }
        if (entry.contains("active")) {
            LoadPlace place(context_, "active");
            bool active = true;
            FieldCodec<bool>::Load(entry["active"], active, context_);
            object.SetActive(active);
        }
        if (entry.contains("components")) LoadComponents(entry["components"], object);
        if (entry.contains("children")) {
            LoadPlace place(context_, "children");
            const Json& children = entry["children"];
            if (!children.is_array()) detail::WrongKind(context_, "a list of objects", children);
            // Only the children the object had before this list can be changed by name.
            const std::vector<Transform*> own = transform.Children();
            // `own` is a copy, because LoadObject adds to the transform's children during this
            // loop. So two new entries of the same name make two objects, instead of the second
            // altering the first. An object made without a template has no children yet, and each
            // of its entries is loaded as new.
            for (size_t i = 0; i < children.size(); ++i) {
                LoadPlace item(context_, "[" + std::to_string(i) + "]");
                if (GameObject* existing = OwnChildNamed(own, children[i])) {
                    // Apply does not check keys and LoadObject, which does, is bypassed here.
                    CheckKeys(children[i]);
                    Apply(children[i], *existing);
                } else
                    LoadObject(children[i], &transform);
            }
        }
    }

    // Fails on an unknown key instead of skipping it, as a misspelt "postion" would otherwise
    // leave the object silently at its old place. The entry must already be known to be a JSON
    // object.
    void CheckKeys(const Json& entry) {
        static const char* known[] = {"name", "tag", "active", "position", "rotation", "scale", "template", "components", "children"};
        for (const auto& [key, value] : entry.items()) {
            if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
                LoadPlace place(context_, key);
                context_.Fail("unknown key of an object (known: name, tag, active, position, rotation, scale, template, components, children)");
            }
        }
    }

    // Null means "load this entry as a new object". Malformed entries get null as well, so that
    // LoadObject reports them with its own errors. Of several children with one name, the first is
    // taken.
    static GameObject* OwnChildNamed(const std::vector<Transform*>& own, const Json& entry) {
        if (!entry.is_object() || entry.contains("template") || !entry.contains("name") || !entry["name"].is_string())
            return nullptr;
        const std::string& name = entry["name"].get_ref<const std::string&>();
        for (Transform* child : own)
            if (child->GetGameObject().Name() == name) return &child->GetGameObject();
        return nullptr;
    }

    void LoadComponents(const Json& list, GameObject& object) {
        LoadPlace place(context_, "components");
        if (!list.is_array()) detail::WrongKind(context_, "a list of components", list);
        for (size_t i = 0; i < list.size(); ++i) {
            LoadPlace item(context_, "[" + std::to_string(i) + "]");
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                context_.Fail("a component needs {\"type\": \"ClassName\", \"fields\": {...}}");
            for (const auto& [key, value] : entry.items())
                if (key != "type" && key != "fields" && key != "enabled") {
                    LoadPlace at(context_, key);
                    context_.Fail("unknown key of a component (known: type, enabled, fields)");
                }
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Find(typeName);
            // A registered type that is no component, or that has no factory to create it with, is
            // refused just like an unregistered one.
            if (!type || !type->IsA(Component::StaticType()) || !type->Factory()) {
                LoadPlace at(context_, "type");
                context_.Fail("unknown component type \"" + typeName + "\"");
            }
            Component* component = nullptr;
            // Types are compared exactly, so a component of a derived class does not match its
            // base. The search runs to the end and the last match wins. Components added by
            // earlier entries of this list are found too: a type listed twice changes one
            // component twice.
            for (const auto& existing : object.Components())
                if (&existing->GetType() == type) component = existing.get();
            if (!component) component = object.AddComponent(*type);
            if (entry.contains("enabled")) {
                LoadPlace at(context_, "enabled");
                bool enabled = true;
                FieldCodec<bool>::Load(entry["enabled"], enabled, context_);
                component->SetEnabled(enabled);
            }
            if (entry.contains("fields")) {
                LoadPlace at(context_, "fields");
                // Theme names are replaced before the fields are read, so the codecs see plain
                // values. Of an object's entry only these fields are resolved; its tag or position
                // is read as written. Deferred work runs after the whole file is built, so
                // CheckLoadedFields cannot count on its results.
                LoadFields(*type, component, ResolveThemeNames(entry["fields"], context_), context_);
                component->CheckLoadedFields(context_);
            }
        }
    }

    Scene& scene_;
    AssetStore& assets_;
    LoadContext& context_;
};

// Makes the path look-up for one file: the first part names a root, the rest is searched below it,
// so "Menu/Title/Icon" looks for "Title/Icon" under the root "Menu". The list is captured by copy,
// as the function outlives the caller's temporary list.
std::function<GameObject*(std::string_view)> FindAmong(const std::vector<GameObject*>& roots) {
    return [roots](std::string_view path) -> GameObject* {
        const auto slash = path.find('/');
        for (GameObject* root : roots) {
            if (root->Name() != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return root;
            // When the rest of the path is not below this root, the loop goes on to the next root
            // of the same name.
            if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
        }
        return nullptr;
    };
}

}  // namespace

void SceneLoader::LoadScene(const std::string& path, Scene& scene, AssetStore& assets) {
    const Json json = assets.ReadJson(path);
    LoadContext context(path, &assets);
    // The checks up to the hold below throw before the scene is touched, so they need no undoing.
    if (!json.is_object() || !json.contains("objects")) context.Fail("a scene file needs {\"objects\": [...]}");
    for (const auto& [key, value] : json.items())
        if (key != "objects") {
            LoadPlace place(context, key);
            context.Fail("unknown key of a scene (a scene has \"objects\")");
        }
    const Json& objects = json["objects"];
    LoadPlace place(context, "objects");
    if (!objects.is_array()) detail::WrongKind(context, "a list of objects", objects);

    // The hold is a count, so each way out from here must resume exactly once: the catch block or
    // the last line.
    scene.HoldActivation();
    // Needed for the undo: an object whose loading throws halfway is already in the scene but not
    // yet in `roots`, so only a comparison with the earlier roots finds it.
    const std::vector<GameObject*> before = scene.RootObjects();
    std::vector<GameObject*> roots;
    try {
        ObjectLoader loader(scene, assets, context);
        for (size_t i = 0; i < objects.size(); ++i) {
            LoadPlace item(context, "[" + std::to_string(i) + "]");
            roots.push_back(loader.LoadObject(objects[i], nullptr));
        }
        // Only this file's roots are searched, not objects the scene held before. It must wait
        // until the loop ends, as an object may refer to one listed later.
        context.findObject = FindAmong(roots);
        context.RunDeferred();
    } catch (...) {
        // Nothing of a file that failed stays in the scene, and no hook of it ever runs.
        for (GameObject* root : scene.RootObjects())
            if (std::find(before.begin(), before.end(), root) == before.end()) scene.DestroyImmediate(*root);
        // Lifts the hold only after the failed objects are gone, and passes no roots to wake.
        scene.ResumeActivation({});
        throw;
    }
    scene.ResumeActivation(roots);
}

// Needs no activation hold, since the holder scene is created as not live. The returned root
// belongs to the holder of `into`, and must not be used after it is gone.
GameObject& SceneLoader::LoadTemplate(const std::string& path, const Json& json, Template& into, AssetStore& assets) {
    LoadContext context(path, &assets);
    if (!json.is_object() || !json.contains("root")) context.Fail("a template file needs {\"root\": {...}}");
    for (const auto& [key, value] : json.items())
        if (key != "root") {
            LoadPlace place(context, key);
            context.Fail("unknown key of a template (a template has \"root\")");
        }
    LoadPlace place(context, "root");
    ObjectLoader loader(into.Holder(), assets, context);
    GameObject* root = loader.LoadObject(json["root"], nullptr);
    context.findObject = FindAmong({root});
    context.RunDeferred();
    // Set last, so a load that throws never makes a half-built hierarchy the template's root.
    into.SetRoot(*root);
    return *root;
}

}  // namespace engine
