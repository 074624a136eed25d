#pragma once
// The frame rate on a text label: the label's authored text with {0} replaced by the average
// frame rate of the last `bufferLength` frames (real time), rounded. Slots not yet written count
// as 0, so the value rises over the first frames. Asks the platform for 60 frames a second.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class FPSCounter : public engine::Component {
    GF_TYPE(FPSCounter, engine::Component)
public:
    static void DeclareFields(engine::Fields<FPSCounter>& f) { f("bufferLength", &FPSCounter::bufferLength); }

    int32_t bufferLength = 10;

    void Awake() override;
    void Update() override;

private:
    std::vector<float> buffer;
    int32_t bufferIndex = 0;
    engine::Text* text = nullptr;
    std::string formatString;
};
