#pragma once
// Clips everything below the element to its rectangle on screen (a scrolling list, a bar's
// inside); presses outside it do not hit what it clips. A turned mask clips to its bounds on
// screen. Its own graphic is drawn only when `showMaskGraphic`.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
    GF_TYPE(Mask, Component)
public:
    static void DeclareFields(Fields<Mask>& f) { f("showMaskGraphic", &Mask::showMaskGraphic); }

    bool showMaskGraphic = true;
};

}  // namespace engine
