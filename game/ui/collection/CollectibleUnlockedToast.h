#pragma once
// A small panel that announces every unlock (the reward's, the random unlock's) for
// `showDuration` seconds after its show animation; another unlock meanwhile shows it again and
// restarts the wait.
#include "engine/core/Routine.h"
#include "game/events/MetaEvents.h"
#include "game/ui/panels/Panel.h"

class CollectibleUnlockedToast : public Panel {
    GF_TYPE(CollectibleUnlockedToast, Panel)
public:
    static void DeclareFields(engine::Fields<CollectibleUnlockedToast>& f) { f("showDuration", &CollectibleUnlockedToast::showDuration); }

    float showDuration = 3.0f;

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnShow() override;

private:
    void OnCollectibleUnlocked(const CollectibleUnlocked& e);
    engine::Routine HideLater();

    engine::RoutineId hideRoutine_ = 0;
};
