/*
 * Turns processed events into analytics records and raises them for whichever component sends
 * them. Registrations collect in a list, and each record is topped up from that list before it
 * goes out. A parameter registered later is therefore missing from records already raised.
 */
#include "game/analytics/GameAnalyticsManager.h"

#include "game/analytics/AnalyticsEventSerializer.h"

#include <algorithm>

void GameAnalyticsManager::Awake() {
    Ostra::Event<Ostra::EventProcessed>::AddListener({this, &GameAnalyticsManager::OnEventProcessed});
    Ostra::Event<AnalyticsParameterRegistered>::AddListener({this, &GameAnalyticsManager::OnAnalyticsParameterRegistered});
}

void GameAnalyticsManager::OnDestroy() {
    Ostra::Event<Ostra::EventProcessed>::RemoveListener({this, &GameAnalyticsManager::OnEventProcessed});
    Ostra::Event<AnalyticsParameterRegistered>::RemoveListener({this, &GameAnalyticsManager::OnAnalyticsParameterRegistered});
}

void GameAnalyticsManager::OnAnalyticsParameterRegistered(const AnalyticsParameterRegistered& e) {
    registeredParameters.push_back(e);
}

void GameAnalyticsManager::OnEventProcessed(const Ostra::EventProcessed& e) {
    auto record = AnalyticsEventSerializer::Serialize(e);
    if (!record) return;
    AnalyticsParameters& parameters = record->Parameters;
    for (const AnalyticsParameterRegistered& global : registeredParameters) {
        // Searches the growing list, globals already appended included. An event with its own `a`
        // and registrations a, b, b ends with its own a and the first b.
        const bool present = std::any_of(parameters.begin(), parameters.end(),
                                         [&](const auto& entry) { return entry.first == global.Name; });
        if (present) continue;
        // A registration without a function still adds its name, with no value.
        parameters.emplace_back(global.Name, global.ValueFunc ? std::optional<std::string>(global.ValueFunc()) : std::nullopt);
    }
    AnalyticsEventInvoked{std::move(record->EventId), std::move(parameters)}.Invoke();
}
