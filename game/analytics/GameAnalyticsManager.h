#pragma once
// Watches every event that passes the bus; each processed analytics event becomes a record (its
// own parameters, then every registered global parameter it does not already have, evaluated
// now, in registration order) raised as AnalyticsEventInvoked. Since the wrapper comes after the
// event's own listeners, the global values are those after the event took effect.
#include "engine/core/Component.h"
#include "game/events/EventProcessed.h"
#include "game/events/ServiceEvents.h"

#include <memory>
#include <vector>

class GameAnalyticsManager : public engine::Component {
    GF_TYPE(GameAnalyticsManager, engine::Component)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEventProcessed(const Ostra::EventProcessed& e);
    void OnAnalyticsParameterRegistered(const AnalyticsParameterRegistered& e);

    // Every registration received, in arrival order, duplicates kept (the earlier one wins).
    std::vector<AnalyticsParameterRegistered> registeredParameters;
};
