#pragma once
// One icon from the icon font, by name, as large as fits the element's rectangle:
//   {"type": "Icon", "fields": {"icon": "settings", "color": [1, 1, 1, 1]}}
// The game's icon map asset (IconMap.h) gives the names; an unknown name is an error of the scene
// that names it.
#include "engine/ui/Graphic.h"
#include "engine/ui/IconSet.h"

namespace engine {

class Icon : public Graphic {
    GF_TYPE(Icon, Graphic)
public:
    static void DeclareFields(Fields<Icon>& f) { f("icon", &Icon::icon)("scale", &Icon::scale); }

    IconName icon;
    // Fraction of the rectangle's shorter side the icon spans.
    float scale = 1.0f;

    // Like a label, an icon lets presses through unless its raycastTarget is set.
    Icon() { raycastTarget = false; }

    void SetIcon(IconName value) { icon = value; }

    void Draw(DrawList& list, const UIDrawState& state) override;
};

}  // namespace engine
