#pragma once
// On a screen's root: while the language reads right to left, the screen is laid out as a
// right-to-left player expects it, mirrored within its safe area: the way back on the right, a
// switch row's label on the right and its switch on the left, a button's icon after its label,
// bars filling from the right, texts aligned to where their lines start, back and next arrows
// pointing the other way (RectTransform::SetRightToLeft). Applied when enabled and when the
// language changes; a left-to-right language lays it out as designed.
//
//   {"type": "RightToLeftMirror"}
#include "engine/core/Component.h"
#include "game/events/ServiceEvents.h"

class RightToLeftMirror : public engine::Component {
    GF_TYPE(RightToLeftMirror, engine::Component)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalizationChanged(const LocalizationChanged& e);
    void Apply();
};
