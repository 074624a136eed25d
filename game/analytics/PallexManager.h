#pragma once
// The publisher's level reports, from the bus: a start request reports the game started, a won or
// lost level the game finished (a level left by the exit is not reported). The level text is always
// the stored level index, not the event's.
//
// The level manager and the finish trigger send the same reports themselves, so the game's scene
// has no PallexManager: with one in it as well, every level would be reported twice.
#include "engine/core/Component.h"
#include "game/events/LevelEvents.h"

class PallexManager : public engine::Component {
    GF_TYPE(PallexManager, engine::Component)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStartRequested(const LevelStartRequested& e);
    void OnLevelFinished(const LevelFinished& e);
};
