#pragma once
// Base of every screen of the shell. Its visible part is one canvas group, `content`, which
// Show and Hide fade and scale with a short sequence; when the sequence ends the panel's OnShow
// or OnHide (content switched off) runs. A panel takes input, and blocks what is under it, from
// the moment its show starts until its hide starts. A new Show or Hide first completes the
// previous sequence with its callbacks, so every Show is paired with its OnShow and every Hide
// with its OnHide, however quickly they follow each other.
//
//   hidden --Show--> showing --OnShow--> shown --Hide--> hiding --OnHide--> hidden
//
// Every panel starts hidden: before its first frame it calls Hide(false).
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/InputEvents.h"

class Panel : public engine::Component {
    GF_TYPE(Panel, engine::Component)
public:
    static void DeclareFields(engine::Fields<Panel>& f) {
        f("content", &Panel::content)("animationDuration", &Panel::animationDuration)
         ("useFadeAnimation", &Panel::useFadeAnimation)("useScaleAnimation", &Panel::useScaleAnimation)
         ("scaleOvershoot", &Panel::scaleOvershoot);
    }

    // The panel's visible root: switched on by Show and off at the end of a hide; its alpha is
    // faded, its scale tweened, and its raycast blocking decides whether the panel takes input.
    engine::Ref<engine::CanvasGroup> content;
    // Seconds of the fade and the scale when a call animates.
    float animationDuration = 0.25f;
    bool useFadeAnimation = true;
    bool useScaleAnimation = true;
    // Overshoot of the back easing of the scale tween.
    float scaleOvershoot = 1.0f;

    virtual void Show(bool shouldAnimate);
    void Hide(bool shouldAnimate);

    // True from a Show call until the next Hide call (not when the animation ends).
    bool IsShown() const { return isShown; }
    // Set by the first Show and never cleared.
    bool WasShown() const { return wasShown; }

    void Start() override;

protected:
    // The show animation has ended.
    virtual void OnShow();
    // The hide animation has ended: content is off.
    virtual void OnHide();
    // The back key: asks for the home screen while the panel is shown. Subscribed only by the
    // panels that answer the back key (SubscribeEscape).
    virtual void OnEscapeClicked(const EscapeClicked& e);
    void SubscribeEscape();
    void UnsubscribeEscape();

    bool wasShown = false;
    bool isShown = false;
    engine::tween::Sequence animationSequence;

private:
    void SetInput(bool on);
    // Builds the sequence that moves alpha and scale to their ends and then calls `done`.
    void Animate(bool shouldAnimate, float alphaEnd, float scaleEnd, engine::tween::Ease scaleEase,
                 void (Panel::*done)());
};
