#pragma once
// The start container's label: how many balls are left to drop. It shows the level's starting
// number when the level is spawned, and counts down as the balls fall out of the open container:
// the balls the spawner has still to drop, and those in play above the container's floor (the
// Start object's own height, the top of the lid), where no dropped ball comes back to.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/render/TextLabel.h"
#include "game/events/LevelEvents.h"
#include "game/gameplay/BallsSpawner.h"

#include <optional>

class Start : public engine::Component {
    GF_TYPE(Start, engine::Component)
public:
    static void DeclareFields(engine::Fields<Start>& f) { f("label", &Start::label)("spawner", &Start::spawner); }

    engine::Ref<engine::TextLabel> label;
    // The container's spawner, whose balls still to come count as left to drop; optional.
    engine::Ref<BallsSpawner> spawner;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    int32_t BallsLeftToDrop() const;

private:
    void OnLevelSpawned(const LevelSpawned& e);
    void Show(int32_t count);

    std::optional<int32_t> shown_;  // none until a level is spawned
};
