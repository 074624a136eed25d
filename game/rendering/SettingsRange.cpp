/*
 * Brings a number into an inclusive range and warns the first time a field needed it. The set of
 * fields already reported belongs to the caller and is shared by reference, so it outlasts this
 * object.
 */
#include "game/rendering/SettingsRange.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

void SettingsRange::Clamp(float& value, float low, float high, const char* field) const {
    if (value >= low && value <= high) return;
    // Not-a-number fails both comparisons above and so gets here; std::clamp would hand it back
    // unchanged, so it becomes `low`.
    const float used = std::isnan(value) ? low : std::clamp(value, low, high);
    Warn(field, fmt::format("{}", value), fmt::format("{}..{}", low, high), fmt::format("{}", used));
    value = used;
}

void SettingsRange::Clamp(int& value, int low, int high, const char* field) const {
    if (value >= low && value <= high) return;
    const int used = std::clamp(value, low, high);
    Warn(field, std::to_string(value), fmt::format("{}..{}", low, high), std::to_string(used));
    value = used;
}

void SettingsRange::Warn(const char* field, const std::string& found, const std::string& range, const std::string& used) const {
    const std::string place = object_ + "." + field;
    // The insert reports false for a field already in the set. Only the message is skipped then;
    // the caller still stores the clamped value.
    if (!warned_.insert(place).second) return;
    engine::Log::Warning("[PostProcessing] {}: {} is {}, outside {}; {} is used", asset_, place, found, range, used);
}
