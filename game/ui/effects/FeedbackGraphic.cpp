/*
 * Shows pooled copies of a template graphic at world points. Start finds the template and canvas,
 * remembers the template's colour and hides it. Show then maps the point to the canvas, readies
 * the copy in the current slot, starts its animation and steps to the next slot. Copies are made
 * on a slot's first use and kept for later rounds.
 */
#include "game/ui/effects/FeedbackGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::tween::Ease;

template <class T>
void FeedbackGraphic<T>::Start() {
    // Must run before Graphic() is asked, because subclasses fill in their template reference
    // here.
    FindGraphic();
    T* graphic = Graphic();
    canvas = GetGameObject().template GetComponentInParent<engine::Canvas>();
    if (!graphic || !canvas) {
        engine::Log::Warning("[{}] {} needs a {} below it and a Canvas above it; it shows nothing", GetType().Name(),
                             GetGameObject().Path(), T::StaticType().Name());
        return;
    }
    originalColor = graphic->color;
    graphic->GetGameObject().SetActive(false);
    ready_ = true;
}

template <class T>
glm::vec2 FeedbackGraphic<T>::CanvasPosition(const glm::vec3& worldPosition) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Canvas* target = canvas.Get();
    if (!camera || !target) return glm::vec2(0.0f);
    const glm::vec3 viewport = camera->WorldToViewportPoint(worldPosition);
    const glm::vec2 size = target->Size();
    // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
    // centre. On a 1000 by 2000 canvas, viewport (0.75, 0.5) gives (250, 0).
    return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

template <class T>
T* FeedbackGraphic<T>::Show(const glm::vec3& worldPosition) {
    if (!ready_ || !Graphic()) return nullptr;
    const glm::vec2 at = CanvasPosition(worldPosition);
    T* copy = Prepare(currentIndex);
    if (!copy) return nullptr;
    Animate(currentIndex, *copy, at);
    // Reached only after success, so a slot whose copy could not be made is tried again next time.
    // After slot 9 the index returns to 0.
    currentIndex = (currentIndex + 1) % PoolSize;
    return copy;
}

template <class T>
T* FeedbackGraphic<T>::Prepare(int slot) {
    // A copy still animating is taken over where it stands.
    animationSequencePool[slot].Kill();
    // Empty when the slot was never used or its copy has since been destroyed; both cases make a
    // new one.
    T* copy = graphicPool[slot].Get();
    if (!copy) {
        engine::GameObject* made = engine::Instantiate(Graphic()->GetGameObject(), &GetTransform());
        copy = made ? made->template GetComponent<T>() : nullptr;
        if (!copy) return nullptr;
        graphicPool[slot] = copy;
    }
    // A reused copy still has the scale and alpha its last animation left, so both are reset
    // before it is shown again.
    copy->GetTransform().SetLocalScale(glm::vec3(0.0f));
    copy->SetColor(originalColor);
    return copy;
}

template <class T>
void FeedbackGraphic<T>::Animate(int slot, T& copy, glm::vec2 at) {
    engine::GameObject& object = copy.GetGameObject();
    engine::RectTransform* rect = object.template GetComponent<engine::RectTransform>();
    if (!rect) rect = object.template AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    object.SetActive(true);

    // The copy owns what the lambdas reach (its rectangle, its colour): the sequence dies with it.
    auto rise = engine::tween::To([rect] { return rect->anchoredPosition; },
                                  [rect](glm::vec2 value) { rect->SetAnchoredPosition(value); },
                                  at + glm::vec2(0.0f, hideOffset), showDuration + hideDuration);
    auto fade = engine::tween::To([&copy] { return copy.Alpha(); }, [&copy](float alpha) { copy.SetAlpha(alpha); },
                                  0.0f, hideDuration);
    // The rise is inserted at 0 and the fade at showDuration, so they overlap instead of queueing
    // after the pop-up. With 0.25 and 0.75 s, both end at 1 s, when the callback hides the copy.
    auto sequence = engine::tween::NewSequence();
    sequence.Append(engine::tween::ScaleTo(copy.GetTransform(), 1.0f, showDuration).SetEase(Ease::OutBack))
        .Insert(0, rise.SetEase(Ease::OutCubic))
        .Insert(showDuration, fade.SetEase(Ease::OutCubic))
        .AppendCallback([&object] { object.SetActive(false); })
        .SetTarget(copy.LifeToken());
    // Kept so that Prepare can kill this sequence when the slot comes round again.
    animationSequencePool[slot] = sequence;
}

// The member bodies live in this source file, so a subclass using another graphic type needs its
// own instantiation line here to link.
template class FeedbackGraphic<engine::Image>;
template class FeedbackGraphic<engine::Text>;
