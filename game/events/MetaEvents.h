#pragma once
// Meta-progression: collectibles, the collection screen and daily activity.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "game/events/Event.h"

#include <cstdint>
#include <optional>
#include <string>

// How a collectible is obtained.
enum class CollectibleType { None = 0, RewardProgress = 1, Currency = 2 };
GF_ENUM_NAMES(CollectibleType, None, RewardProgress, Currency)

class Collectible;  // the collectible component, game/meta
// What events report about a collectible; defined beside Collectible. ObjectId is its UniqueId.
std::string ObjectId(const Collectible& collectible);
CollectibleType CollectibleTypeOf(const Collectible& collectible);

class CollectibleUnlocked final : public Ostra::Event<CollectibleUnlocked> {
public:
    explicit CollectibleUnlocked(engine::Ref<::Collectible> collectible) : Collectible(std::move(collectible)) {}
    const engine::Ref<::Collectible> Collectible;

    // The collectible's unique id; none once the collectible is gone.
    std::optional<std::string> CollectibleId() const {
        const ::Collectible* collectible = Collectible.Get();
        return collectible ? std::optional<std::string>(ObjectId(*collectible)) : std::nullopt;
    }
    // The collectible's type; None once the collectible is gone.
    ::CollectibleType CollectibleType() const {
        const ::Collectible* collectible = Collectible.Get();
        return collectible ? CollectibleTypeOf(*collectible) : ::CollectibleType::None;
    }

    GF_ANALYTICS_EVENT(CollectibleUnlocked, GF_FIELD(Collectible), GF_PARAMETER(CollectibleId), GF_PARAMETER(CollectibleType))
};

// The wallet changed the currency balance: by Amount (a credit, or negative a debit) to Balance,
// for Reason (what paid or was bought: "LevelPayout", or the source id of the ad or offer, such
// as "MultiplyCurrency" or "Revive"). The trace's sum of every Amount is the stored balance.
class CurrencyChanged final : public Ostra::Event<CurrencyChanged> {
public:
    explicit CurrencyChanged(int32_t amount, int32_t balance, std::string reason)
        : Amount(amount), Balance(balance), Reason(std::move(reason)) {}
    const int32_t Amount;
    const int32_t Balance;
    const std::string Reason;
    GF_EVENT(CurrencyChanged, GF_FIELD(Amount), GF_FIELD(Balance), GF_FIELD(Reason))
};

// Asks the collection screen to show this collectible (or none) as the featured one.
class CollectionElementFeatured final : public Ostra::Event<CollectionElementFeatured> {
public:
    explicit CollectionElementFeatured(engine::Ref<::Collectible> collectible) : Collectible(std::move(collectible)) {}
    const engine::Ref<::Collectible> Collectible;
    GF_EVENT(CollectionElementFeatured, GF_FIELD(Collectible))
};

class CollectionSectionChanged final : public Ostra::Event<CollectionSectionChanged> {
public:
    explicit CollectionSectionChanged(CollectibleType type) : Type(type) {}
    const CollectibleType Type;
    GF_EVENT(CollectionSectionChanged, GF_FIELD(Type))
};

class DailyActivityDetected final : public Ostra::Event<DailyActivityDetected> {
public:
    explicit DailyActivityDetected(bool isFirstDailySession, int32_t consecutiveDaysCount)
        : IsFirstDailySession(isFirstDailySession), ConsecutiveDaysCount(consecutiveDaysCount) {}
    const bool IsFirstDailySession;
    const int32_t ConsecutiveDaysCount;
    GF_ANALYTICS_EVENT(DailyActivityDetected, GF_PARAMETER(IsFirstDailySession), GF_PARAMETER(ConsecutiveDaysCount))
};
