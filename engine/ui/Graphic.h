#pragma once
// Base of everything a canvas draws (Image, Text, Icon): a colour, and whether presses hit it.
// The canvas draws graphics in hierarchy order (parents under children, earlier siblings under
// later ones) and hits them in the reverse order.
#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class DrawList;

// Where and how one graphic is drawn this frame, worked out by its canvas.
struct UIDrawState {
    glm::mat3 toScreen{1.0f};  // the element's own frame to screen pixels
    UIRect rect;               // the element's rectangle in its own frame, canvas units
    float alpha = 1.0f;        // of the canvas groups above
    float pixelsPerUnit = 1.0f;  // screen pixels a canvas unit covers (the canvas scale times the element's)
    glm::vec2 displacement{0.0f};  // how far the element is shifted outside the layout (a held button)
    bool rightToLeft = false;      // its content runs right to left (RectTransform::SetRightToLeft)
};

class Graphic : public Component {
    GF_TYPE(Graphic, Component)
public:
    static void DeclareFields(Fields<Graphic>& f) {
        f("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget);
    }

    // Straight RGBA, each 0..1.
    glm::vec4 color{1.0f};
    // Presses at this graphic hit it (and go to the button, toggle or slider it belongs to);
    // false lets them through to what lies beneath. Images catch presses by default, labels and
    // icons do not.
    bool raycastTarget = true;

    const glm::vec4& Color() const { return color; }
    void SetColor(const glm::vec4& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    // A colour multiplied in by a button or toggle for its pressed and disabled looks; not saved.
    void SetStateTint(const glm::vec4& tint) { stateTint_ = tint; }
    const glm::vec4& StateTint() const { return stateTint_; }
    // The colour drawn: own colour x state tint x the groups' alpha.
    glm::vec4 DrawColor(float groupAlpha) const;

    // Adds this graphic's geometry to the canvas's batch.
    virtual void Draw(DrawList& list, const UIDrawState& state) = 0;

private:
    glm::vec4 stateTint_{1.0f};
};

}  // namespace engine
