#pragma once
// Keeps an effect's designer-set numbers within what the shader can use. A value outside its range
// (negative intensity, a huge blur radius, not a number) is clamped, and the first time each field
// is clamped one warning names the asset and the field:
//   [PostProcessing] rendering/postprocessing.json: settings.bloomSettings.intensity is -1, outside 0..10; 0 is used
#include <set>
#include <string>

class SettingsRange {
public:
    // `asset` names the file, `object` the settings object's path within it.
    SettingsRange(std::string asset, std::string object, std::set<std::string>& warned)
        : asset_(std::move(asset)), object_(std::move(object)), warned_(warned) {}

    void Clamp(float& value, float low, float high, const char* field) const;
    void Clamp(int& value, int low, int high, const char* field) const;

private:
    void Warn(const char* field, const std::string& found, const std::string& range, const std::string& used) const;

    std::string asset_;
    std::string object_;
    std::set<std::string>& warned_;
};
