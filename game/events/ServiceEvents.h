#pragma once
// Analytics, persistence, feedback, rendering and localization.
#include "engine/core/Enum.h"
#include "game/events/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// None is 7, not 0, so a zero-initialized VibrationType means Selection; code that wants no
// vibration has to name None.
enum class VibrationType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7
};
GF_ENUM_NAMES(VibrationType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)

// An analytics record's parameters: names to text in insertion order; an absent text is none.
using AnalyticsParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

class Savable;  // a persisted value, game/persistence
// How events name a savable in the trace; defined beside Savable.
std::string ObjectId(const Savable& savable);
// What a savable holds, as its set stores it (a value, or a dictionary as an object): the trace
// shows it with each change, so a run's credits and spends can be read off its trace.
nlohmann::ordered_json StoredContent(const Savable& savable);

// Registers a way to get a value rather than the value itself, so whatever ValueFunc captures has
// to stay valid for as long as records may be built.
class AnalyticsParameterRegistered final : public Ostra::Event<AnalyticsParameterRegistered> {
public:
    explicit AnalyticsParameterRegistered(std::string name, std::function<std::string()> valueFunc)
        : Name(std::move(name)), ValueFunc(std::move(valueFunc)) {}
    const std::string Name;
    // Evaluated each time a record is built.
    const std::function<std::string()> ValueFunc;
    GF_EVENT(AnalyticsParameterRegistered, GF_FIELD(Name), GF_FIELD(ValueFunc))
};

// Parameters are finished text here, in contrast to the function in AnalyticsParameterRegistered,
// so later changes of a value do not reach this event.
class AnalyticsEventInvoked final : public Ostra::Event<AnalyticsEventInvoked> {
public:
    explicit AnalyticsEventInvoked(std::string eventId, AnalyticsParameters parameters)
        : EventId(std::move(eventId)), Parameters(std::move(parameters)) {}
    const std::string EventId;
    const AnalyticsParameters Parameters;
    GF_EVENT(AnalyticsEventInvoked, GF_FIELD(EventId), GF_FIELD(Parameters))
};

class SavableChanged final : public Ostra::Event<SavableChanged> {
public:
    explicit SavableChanged(std::shared_ptr<const ::Savable> savable)
        : Savable(std::move(savable)), Value(Savable ? StoredContent(*Savable) : nullptr) {}
    // The value that changed.
    const std::shared_ptr<const ::Savable> Savable;
    // What it holds now.
    const nlohmann::ordered_json Value;
    GF_EVENT(SavableChanged, GF_FIELD(Savable), GF_FIELD(Value))
};

class PrefsChanged final : public Ostra::Event<PrefsChanged> {
    GF_EVENT(PrefsChanged)
};

class VibrationRequested final : public Ostra::Event<VibrationRequested> {
public:
    explicit VibrationRequested(::VibrationType vibrationType) : VibrationType(vibrationType) {}
    const ::VibrationType VibrationType;
    GF_EVENT(VibrationRequested, GF_FIELD(VibrationType))
};

class CameraBlinkRequested final : public Ostra::Event<CameraBlinkRequested> {
    GF_EVENT(CameraBlinkRequested)
};

class CameraShakeRequested final : public Ostra::Event<CameraShakeRequested> {
public:
    explicit CameraShakeRequested(float intensity) : Intensity(intensity) {}
    const float Intensity;
    GF_EVENT(CameraShakeRequested, GF_FIELD(Intensity))
};

class LocalizationChanged final : public Ostra::Event<LocalizationChanged> {
    GF_EVENT(LocalizationChanged)
};
