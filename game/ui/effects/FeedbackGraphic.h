#pragma once
// A small image or text that pops up at a point of the world, rises and fades out: shown through
// a fixed pool of copies of a template graphic, reused in turn, so the eleventh message within
// the animation's time takes over the first copy and cuts its animation.
//
// The component's object fills its canvas; the template graphic is a child anchored at the
// centre, deactivated before the first frame. With the defaults a copy pops up in 0.25 s, rises
// 200 canvas units over 1 s, fades during the last 0.75 s and disappears at 1 s.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

template <class T>
class FeedbackGraphic : public engine::Component {
public:
    static constexpr int PoolSize = 10;

    template <class Self>
    static void DeclareGraphicFields(engine::Fields<Self>& f) {
        f("showDuration", &FeedbackGraphic::showDuration)("hideDuration", &FeedbackGraphic::hideDuration)
         ("hideOffset", &FeedbackGraphic::hideOffset);
    }

    // Pop-up time, seconds.
    float showDuration = 0.25f;
    // Fade-out time after the pop-up, seconds.
    float hideDuration = 0.75f;
    // How far the graphic rises during show and hide, canvas units.
    float hideOffset = 200.0f;

    // The template graphic.
    virtual T* Graphic() const = 0;

    // Shows the next copy at a world point and returns it; nullptr before the first frame or
    // without a template graphic or canvas.
    T* Show(const glm::vec3& worldPosition);
    // Where a world point lies on the canvas, from the canvas centre (canvas units).
    glm::vec2 CanvasPosition(const glm::vec3& worldPosition) const;

    void Start() override;

protected:
    // Subclasses look up their graphic here, before the pools are made.
    virtual void FindGraphic() {}

private:
    T* Prepare(int slot);
    void Animate(int slot, T& copy, glm::vec2 at);

    // The nearest enclosing canvas: its size maps viewport points to canvas positions.
    engine::Ref<engine::Canvas> canvas;
    glm::vec4 originalColor{1.0f};
    std::array<engine::tween::Sequence, PoolSize> animationSequencePool;
    std::array<engine::Ref<T>, PoolSize> graphicPool;
    int currentIndex = 0;
    bool ready_ = false;
};
