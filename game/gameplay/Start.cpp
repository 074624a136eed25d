/*
 * Subscribes on awake and unsubscribes on destroy with the same object and method, so the listener
 * goes with the component.
 */
#include "game/gameplay/Start.h"

#include "game/levels/CustomLevel.h"

void Start::Awake() { Ostra::Event<LevelSpawned>::AddListener({this, &Start::OnLevelSpawned}); }

void Start::OnDestroy() { Ostra::Event<LevelSpawned>::RemoveListener({this, &Start::OnLevelSpawned}); }

void Start::OnLevelSpawned(const LevelSpawned& e) {
    if (label) label->SetText(std::to_string(e.CustomLevel->ballsStartCount));
}
