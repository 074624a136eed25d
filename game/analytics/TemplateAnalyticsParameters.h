#pragma once
// Registers the game's global analytics parameters before its first frame: "Currency" and
// "LevelIndex" (the stored values in decimal) and, when the game has a collection,
// "UnlockProgress" (the share of counted collectibles unlocked, two decimals, e.g. "0.25").
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

class Collectible;

class TemplateAnalyticsParameters : public engine::Component {
    GF_TYPE(TemplateAnalyticsParameters, engine::Component)
public:
    void Awake() override;
    void Start() override;

    // Unlocked ÷ counted, invariant culture "N2"; "NaN" when no collectible counts.
    std::string CalculateUnlockProgress() const;

private:
    // The collection's collectibles of a type other than None, in the collection's order.
    std::vector<engine::Ref<Collectible>> unlocks;
    bool hasCollection_ = false;
};
