#pragma once
// A control that reports a click: pressed and released on it while it responds.
//   button->onClick.AddListener([] { LevelStartRequested{...}.Invoke(); });
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
    GF_TYPE(Button, Selectable)
public:
    UIEvent<> onClick;

    // What a tap on the button does: the click, when it responds. Returns whether it clicked.
    bool Press();

    void OnUIPointerClick(const UIPointerEvent& event) override;
};

}  // namespace engine
