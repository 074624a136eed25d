#include "game/devtools/FPSCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/util/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void FPSCounter::Awake() {
    if (engine::Platform* platform = engine::Platform::Current()) platform->SetTargetFrameRate(60);
    buffer.assign(static_cast<size_t>(std::max(bufferLength, 1)), 0.0f);
    text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("[FPSCounter] {}: no Text on this object; the frame rate is not shown", GetGameObject().Path());
        return;
    }
    formatString = text->GetText();
}

void FPSCounter::Update() {
    const float step = engine::Time::UnscaledDeltaTime();
    bufferIndex = (bufferIndex + 1) % static_cast<int32_t>(buffer.size());
    // A frame of no real time (a held frame) says nothing about the rate.
    buffer[static_cast<size_t>(bufferIndex)] = step > 0.0f ? 1.0f / step : 0.0f;
    if (!text) return;
    const float average = std::accumulate(buffer.begin(), buffer.end(), 0.0f) / static_cast<float>(buffer.size());
    // Rounded, not truncated: a steady 60 frames a second measures 59.99999 in float seconds.
    text->SetText(TextFormat::Format(formatString, static_cast<int32_t>(std::lround(average))));
}
