/*
 * Turns two level events on the bus into the publisher's start and finish reports. The listeners
 * added in Awake are removed in OnDestroy with the same object and method pairs, and both handlers
 * read the stored level index at the moment their event arrives.
 */
#include "game/analytics/PallexManager.h"

#include "game/levels/PublisherReports.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <string>

namespace {

std::string StoredLevelText() { return std::to_string(GameState::Default().Get<LevelIndexSavable>()->Value()); }

}  // namespace

void PallexManager::Awake() {
    Ostra::Event<LevelStartRequested>::AddListener({this, &PallexManager::OnLevelStartRequested});
    Ostra::Event<LevelFinished>::AddListener({this, &PallexManager::OnLevelFinished});
}

void PallexManager::OnDestroy() {
    Ostra::Event<LevelStartRequested>::RemoveListener({this, &PallexManager::OnLevelStartRequested});
    Ostra::Event<LevelFinished>::RemoveListener({this, &PallexManager::OnLevelFinished});
}

void PallexManager::OnLevelStartRequested(const LevelStartRequested&) { PublisherReports::GameStarted(StoredLevelText()); }

void PallexManager::OnLevelFinished(const LevelFinished& e) {
    if (e.LevelResult == LevelResult::Exited) return;
    // Past the check above, any result other than Completed is reported as not won.
    PublisherReports::GameFinished(e.LevelResult == LevelResult::Completed, static_cast<float>(e.TotalScore), StoredLevelText());
}
