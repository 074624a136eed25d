/*
 * Gathers the collectibles that count in Awake, then in Start announces each parameter as a name
 * with a callback that works out its text when called, not at registration. Awake has to run
 * first, because Start offers the unlock share only if a collection was found.
 */
#include "game/analytics/TemplateAnalyticsParameters.h"

#include "game/events/ServiceEvents.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

#include <fmt/format.h>

void TemplateAnalyticsParameters::Awake() {
    const auto collection = Collection::Instance();
    hasCollection_ = collection != nullptr;
    if (!collection) return;
    for (Collectible* collectible : collection->Collectibles())
        if (collectible && collectible->Type() != CollectibleType::None) unlocks.emplace_back(collectible);
}

void TemplateAnalyticsParameters::Start() {
    AnalyticsParameterRegistered{"Currency", [] { return std::to_string(GameState::Default().Get<CurrencySavable>()->Value()); }}
        .Invoke();
    AnalyticsParameterRegistered{"LevelIndex",
                                 [] { return std::to_string(GameState::Default().Get<LevelIndexSavable>()->Value()); }}
        .Invoke();
    if (hasCollection_)
        AnalyticsParameterRegistered{"UnlockProgress", [life = LifeToken(), this] {
                                         // The callback captures a raw this, so the life token is
                                         // checked before the component is touched.
                                         return life.expired() ? std::string("NaN") : CalculateUnlockProgress();
                                     }}.Invoke();
}

std::string TemplateAnalyticsParameters::CalculateUnlockProgress() const {
    int unlocked = 0;
    // An entry whose reference no longer resolves is not counted as unlocked but stays in the
    // divisor: one unlocked out of four entries gives 0.25.
    for (const auto& collectible : unlocks)
        if (const Collectible* c = collectible.Get(); c && c->IsUnlocked()) ++unlocked;
    if (unlocks.empty()) return "NaN";  // zero divided by zero
    return fmt::format("{:.2f}", static_cast<float>(unlocked) / static_cast<float>(unlocks.size()));
}
