/*
 * Mirrors the saved reward progress on the bar. A savable change sets the bar, and the end of the
 * fill decides whether the shake plays or stops.
 */
#include "game/ui/hud/RewardProgressBar.h"

#include "game/persistence/GameState.h"
#include "game/persistence/RewardProgressSavable.h"

namespace {
constexpr int32_t kFull = 100;
float RewardProgress() { return static_cast<float>(GameState::Default().Get<RewardProgressSavable>()->Value()); }
}  // namespace

void RewardProgressBar::Awake() {
    ProgressBar::Awake();
    Ostra::Event<SavableChanged>::AddListener({this, &RewardProgressBar::OnSavableChanged});
}

void RewardProgressBar::Start() { Initialize(RewardProgress()); }

void RewardProgressBar::OnDestroy() {
    Ostra::Event<SavableChanged>::RemoveListener({this, &RewardProgressBar::OnSavableChanged});
    ProgressBar::OnDestroy();
}

// Runs for whichever savable changed; if the progress is the same, Set finishes at once and the
// shake is merely checked again.
void RewardProgressBar::OnSavableChanged(const SavableChanged&) { Set(RewardProgress()); }

void RewardProgressBar::OnAnimationFinished() {
    UIAnimation* shake = shakeAnimation.Get();
    if (!shake) return;
    // Reads the saved integer rather than the bar's float, so the comparison is exact and reflects
    // the progress at the moment the fill ends.
    if (GameState::Default().Get<RewardProgressSavable>()->Value() == kFull)
        shake->Play();
    else
        shake->Stop();
}
