#pragma once
// On a UI element that shows a way to go (the back button, its arrow, a progress bar): mirrors it
// left to right while the language reads right to left, as a right-to-left player expects the
// way back on the right pointing right and a bar filling from the right. Whatever the object has
// is mirrored: its RectTransform (anchors, pivot and position about the parent's middle), its
// Slider's direction, its Text's alignment (left becomes right), and its Icon (drawn flipped). Applied when enabled and when the language
// changes; switching back to a left-to-right language undoes it.
//
//   {"type": "RightToLeftMirror"}
#include "engine/core/Component.h"
#include "engine/ui/IconSet.h"
#include "game/events/ServiceEvents.h"

#include <optional>

class RightToLeftMirror : public engine::Component {
    GF_TYPE(RightToLeftMirror, engine::Component)
public:
    static void DeclareFields(engine::Fields<RightToLeftMirror>& f) { f("mirroredIcon", &RightToLeftMirror::mirroredIcon); }

    // The icon shown while mirrored; none keeps the designed one.
    engine::IconName mirroredIcon;

    void OnEnable() override;
    void OnDisable() override;

    // Whether the element is mirrored now.
    bool Mirrored() const { return mirrored_; }

private:
    void OnLocalizationChanged(const LocalizationChanged& e);
    void Apply();
    void Flip();

    bool mirrored_ = false;
    // The icon the element does not show now: the designed one while mirrored.
    std::optional<engine::IconName> otherIcon_;
};
