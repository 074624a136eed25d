#pragma once
// The start container's label: how many balls the level starts with.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/TextLabel.h"
#include "game/events/LevelEvents.h"

class Start : public engine::Component {
    GF_TYPE(Start, engine::Component)
public:
    static void DeclareFields(engine::Fields<Start>& f) { f("label", &Start::label); }

    engine::Ref<engine::TextLabel> label;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelSpawned(const LevelSpawned& e);
};
