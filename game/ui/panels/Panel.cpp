/*
 * Runs the show and hide of a screen through one tween sequence per panel. Show and Hide first
 * complete the running sequence, then set input and start values and leave the rest to Animate,
 * which calls OnShow or OnHide at the end. Derived panels hook into those two calls.
 */
#include "game/ui/panels/Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/LevelEvents.h"


// OnHide therefore runs at start too; an override can tell that call by wasShown being false. A
// Show made before Start is undone here.
void Panel::Start() {
    if (!content)
        engine::Log::Warning("[{}] {}: content names no CanvasGroup; the screen cannot show.", GetType().Name(),
                             GetGameObject().Path());
    Hide(false);
}

void Panel::Show(bool shouldAnimate) {
    wasShown = true;
    isShown = true;
    // A pending OnHide or OnShow of the previous call runs now, before this show starts.
    animationSequence.Complete();
    engine::CanvasGroup* group = content.Get();
    if (!group) return;
    // Must follow Complete above, since a pending OnHide switches the content off.
    group->GetGameObject().SetActive(true);
    group->SetAlpha(useFadeAnimation ? 0.0f : 1.0f);
    // Input from the first frame of the show: a tap on a screen fading in lands on it, never on
    // what is under it.
    SetInput(true);
    group->GetTransform().SetLocalScale(glm::vec3(useScaleAnimation ? 0.0f : 1.0f));
    Animate(shouldAnimate, 1.0f, 1.0f, engine::tween::Ease::OutBack, &Panel::OnShow);
}

void Panel::Hide(bool shouldAnimate) {
    // Cleared before Complete, so an OnShow that it triggers already sees the panel as not shown.
    isShown = false;
    animationSequence.Complete();
    if (!content) return;
    SetInput(false);
    Animate(shouldAnimate, useFadeAnimation ? 0.0f : 1.0f, useScaleAnimation ? 0.0f : 1.0f,
            engine::tween::Ease::InBack, &Panel::OnHide);
}

// Needs a content group, which both callers check. An unanimated call uses the same sequence with
// zero duration, so `done` is reached by the same path.
void Panel::Animate(bool shouldAnimate, float alphaEnd, float scaleEnd, engine::tween::Ease scaleEase,
                    void (Panel::*done)()) {
    namespace tween = engine::tween;
    engine::CanvasGroup* group = content.Get();
    const float duration = shouldAnimate ? animationDuration : 0.0f;
    auto fade = tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alphaEnd,
                          duration)
                    .SetTarget(group->LifeToken());
    auto scale = tween::ScaleTo(group->GetTransform(), glm::vec3(scaleEnd), duration).SetEase(scaleEase, scaleOvershoot);
    animationSequence = tween::NewSequence();
    // Fade and scale both start at 0 and run together, with the callback after them. Calling
    // through the member pointer is still virtual, so a derived panel's override runs.
    animationSequence.Insert(0, fade).Insert(0, scale).AppendCallback([this, done] { (this->*done)(); })
        .SetTarget(LifeToken());
}

void Panel::OnShow() {}

void Panel::OnHide() {
    if (engine::CanvasGroup* group = content.Get()) group->GetGameObject().SetActive(false);
}

void Panel::OnEscapeClicked(const EscapeClicked&) {
    if (isShown) BackToHomeRequested{}.Invoke();
}

void Panel::SubscribeEscape() { Ostra::Event<EscapeClicked>::AddListener({this, &Panel::OnEscapeClicked}); }

void Panel::UnsubscribeEscape() { Ostra::Event<EscapeClicked>::RemoveListener({this, &Panel::OnEscapeClicked}); }

void Panel::SetInput(bool on) {
    if (engine::CanvasGroup* group = content.Get()) group->blocksRaycasts = on;
}
