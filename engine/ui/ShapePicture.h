#pragma once
// A picture made of a template's shapes (a collectible's preview): every enabled ShapeRenderer of
// the template's active objects, drawn in the element's rectangle, as large as fits and centred,
// without stretching. The shapes keep their own colours, tinted by the graphic's colour. A
// rendered picture of them (a texture, e.g. a camera's capture) is shown instead while one is set,
// also as large as fits and centred.
//
//   {"type": "ShapePicture", "fields": {"picture": "pictures/shield.json"}}
#include "engine/core/References.h"  // how a template field is read
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Texture;
class ShapeRenderer;

class ShapePicture : public Graphic {
    GF_TYPE(ShapePicture, Graphic)
public:
    static void DeclareFields(Fields<ShapePicture>& f) { f("picture", &ShapePicture::picture); }

    // None: nothing is drawn.
    TemplateRef picture;

    // Like a label, a picture lets presses through unless its raycastTarget is set.
    ShapePicture() { raycastTarget = false; }

    const TemplateRef& Picture() const { return picture; }
    void SetPicture(TemplateRef value) { picture = std::move(value); }
    // None: the template's shapes again.
    const std::shared_ptr<Texture>& Rendered() const { return rendered_; }
    void SetRendered(std::shared_ptr<Texture> texture) { rendered_ = std::move(texture); }

    void Draw(DrawList& list, const UIDrawState& state) override;

private:
    struct Part {
        const ShapeRenderer* shape;
        glm::mat3 toPicture;  // the shape's frame to the template root's
    };
    // The template's shapes in drawing order and the box round them, worked out once a template.
    void Collect();
    void AddShapes(const GameObject& object, const glm::mat3& fromWorld);
    void DrawRendered(DrawList& list, const UIDrawState& state);

    std::shared_ptr<Texture> rendered_;
    TemplateRef collected_;  // kept, so that a new template never shares the old one's address
    std::vector<Part> parts_;
    glm::vec2 low_{0.0f}, high_{0.0f};
};

}  // namespace engine
