/*
 * Sells one random locked collectible of the currency kind and plays out the draw. Awake gathers
 * the candidates once; Unlock picks one, pays, drops it from the list and starts Reveal, which
 * runs Jumps before it announces the result. The outcome is therefore settled before the animation
 * starts, and unlocking_ turns further presses away until Reveal ends.
 */
#include "game/ui/collection/UnlockRandomCollectibleButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/economy/Wallet.h"
#include "game/events/MetaEvents.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/ui/panels/ButtonBinding.h"
#include "game/util/TextFormat.h"

#include <algorithm>

void UnlockRandomCollectibleButton::Awake() {
    const auto collection = Collection::Instance();
    if (!collection) {
        GetGameObject().SetActive(false);
        return;
    }
    // OnDestroy reads this to remove the listener only where Awake got far enough to add it.
    hasCollection_ = true;
    // The formatted price replaces the pattern in the label, so this can be done only once.
    if (engine::Text* label = currencyCostLabel.Get()) label->SetText(TextFormat::Format(label->text, Price()));
    for (Collectible* collectible : collection->Collectibles())
        if (collectible->Type() == CollectibleType::Currency && !collectible->IsUnlocked()) unlockableCollectibles.push_back(collectible);
    button = GetGameObject().GetComponent<engine::Button>();
    BindClick(*this, button.Get(), [this] { Unlock(); }, "button");
    Ostra::Event<SavableChanged>::AddListener({this, &UnlockRandomCollectibleButton::OnSavableChanged});
}

void UnlockRandomCollectibleButton::OnDestroy() {
    if (hasCollection_) Ostra::Event<SavableChanged>::RemoveListener({this, &UnlockRandomCollectibleButton::OnSavableChanged});
}

void UnlockRandomCollectibleButton::OnEnable() {
    // The screen shows again: a blocker left from an unlock that can no longer end is let go.
    if (!unlocking_) SetBlocked(false);
    UpdateButton();
}

void UnlockRandomCollectibleButton::OnSavableChanged(const SavableChanged&) { UpdateButton(); }

int32_t UnlockRandomCollectibleButton::Price() const { return currencyCost ? currencyCost->Value : 0; }

void UnlockRandomCollectibleButton::UpdateButton() {
    const bool pressable = !unlockableCollectibles.empty() && Wallet::CanAfford(Price());
    if (engine::Button* b = button.Get()) b->SetInteractable(pressable);
    if (engine::GameObject* overlay = inactiveOverlay.Get()) overlay->SetActive(!pressable);
}

void UnlockRandomCollectibleButton::Unlock() {
    if (unlocking_ || unlockableCollectibles.empty()) return;
    // Copied before the drawn item is erased below, so that the jumps can land on it too.
    const std::vector<Collectible*> candidates = unlockableCollectibles;
    Collectible* chosen = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    // The coins and the collectible change hands in one write, before anything is shown.
    if (!Wallet::Buy(Price(), SpendReason, [chosen] { chosen->StoreUnlock(); })) return;
    unlockableCollectibles.erase(std::remove(unlockableCollectibles.begin(), unlockableCollectibles.end(), chosen),
                                 unlockableCollectibles.end());
    // A refresh set off by the purchase itself would have run before the erase and still counted
    // the drawn item.
    UpdateButton();
    // Set before the routine starts: with one candidate Reveal has no wait, and if it ran through
    // at once, setting the flag afterwards would leave it on for good.
    unlocking_ = true;
    StartRoutine(Reveal(chosen, candidates));
}

// The candidates are taken by value because the routine outlives the local list in Unlock.
engine::Routine UnlockRandomCollectibleButton::Reveal(Collectible* chosen, std::vector<Collectible*> candidates) {
    SetBlocked(true);
    if (candidates.size() > 1) co_await Jumps(GenerateJumps(candidates));
    chosen->AnnounceUnlock();
    // The last jump is random and need not be the drawn item, so that one is featured here.
    CollectionElementFeatured{engine::Ref<Collectible>(chosen)}.Invoke();
    unlocking_ = false;
    SetBlocked(false);
}

std::vector<Collectible*> UnlockRandomCollectibleButton::GenerateJumps(const std::vector<Collectible*>& from) const {
    std::vector<Collectible*> jumps;
    std::vector<Collectible*> pool;
    // Refills use up rounds: with 4 candidates and 30 rounds, each pass takes 1 refill and 4
    // picks, giving 6 passes and 24 jumps. An empty `from` gives none.
    for (int round = 0; round < static_cast<int>(animationJumpsCount); ++round) {
        if (pool.empty()) {
            pool = from;  // a refill round adds no jump
            continue;
        }
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())));
        jumps.push_back(pool[at]);
        // No item repeats within a pass, though the last of one pass can also open the next.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return jumps;
}

// The i-th jump is featured at T(i - 1) = ((i - 1) / (L - 1))^2 x D: quick at first, slower to the
// end at D. Each wait runs to its time from the start, so that frame steps do not add up.
engine::Routine UnlockRandomCollectibleButton::Jumps(std::vector<Collectible*> jumps) {
    const size_t count = jumps.size();
    const float start = engine::Time::Now();
    for (size_t i = 0; i < count; ++i) {
        CollectionElementFeatured{engine::Ref<Collectible>(jumps[i])}.Invoke();
        // A single jump takes share 1, which avoids dividing by zero and waits the whole duration.
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        // With 5 jumps over 4 s the waits end at 0, 0.25, 1, 2.25 and 4 s. A time already reached
        // still costs one frame, so two jumps never share a frame.
        const float wait = start + share * share * animationDuration - engine::Time::Now();
        if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
        else co_await engine::NextFrame{};
    }
}

void UnlockRandomCollectibleButton::SetBlocked(bool on) {
    if (engine::GameObject* blocker = inputBlocker.Get()) blocker->SetActive(on);
}
