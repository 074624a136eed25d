#pragma once
// The hidden switch of developer mode, on a pressable control: `requiredClicksCount` presses in a
// row, each less than `timeout` seconds of real time after the one before, invert
// DeveloperModeSavable and open the developer panel (either way). The first press of a run counts
// as 1, and the switching press already starts the next run.
#include "engine/core/Component.h"

#include <cstdint>

class DeveloperModeToggle : public engine::Component {
    GF_TYPE(DeveloperModeToggle, engine::Component)
public:
    static void DeclareFields(engine::Fields<DeveloperModeToggle>& f) {
        f("requiredClicksCount", &DeveloperModeToggle::requiredClicksCount)("timeout", &DeveloperModeToggle::timeout);
    }

    int32_t requiredClicksCount = 7;
    float timeout = 0.5f;

    void Awake() override;
    void OnClick();
    // Counts one press and switches when the run is complete.
    void IncrementCounter();
    // The next press starts a run: `counter` = 1.
    void ResetCounter();
    void ToggleDeveloperMode();

    int32_t Counter() const { return counter; }

private:
    int32_t counter = 0;
    float lastClicked = 0.0f;
};
