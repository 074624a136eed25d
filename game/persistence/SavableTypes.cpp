/*
 * Maps savable classes to their stored type tags and back through one table, built on first use
 * and constant afterwards. Reading goes from a tag to an entry, whose functions create and fill
 * the savable; writing goes from a live object's dynamic type to the entry that supplies the tag.
 * Both lookups return pointers into the table, which stay valid because it never changes.
 */
#include "game/persistence/SavableTypes.h"

#include "game/persistence/AudioSettingSavable.h"
#include "game/persistence/BallSkinSavable.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/FakeAdsSavable.h"
#include "game/persistence/FirstTimeHintsSavable.h"
#include "game/persistence/LastUnlockedCollectibleSavable.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/MusicSettingSavable.h"
#include "game/persistence/PolicyAcceptedSavable.h"
#include "game/persistence/RewardProgressSavable.h"
#include "game/persistence/ScreenEffectsSavable.h"
#include "game/persistence/VibrationsSettingSavable.h"

#include <cassert>
#include <cstdlib>

namespace SaveSystem::Internal {

// The stored name is the class name as spelled here, so renaming a class makes text saved under
// the old name unresolvable.
#define GF_SAVABLE_TYPE(Class) SavableType::Of<Class>(#Class)

const std::vector<SavableType>& SavableTypes::All() {
    static const std::vector<SavableType> types = {
        GF_SAVABLE_TYPE(CurrencySavable),
        GF_SAVABLE_TYPE(LevelIndexSavable),
        GF_SAVABLE_TYPE(RewardProgressSavable),
        GF_SAVABLE_TYPE(CollectionSavable),
        GF_SAVABLE_TYPE(LastUnlockedCollectibleSavable),
        GF_SAVABLE_TYPE(PolicyAcceptedSavable),
        GF_SAVABLE_TYPE(FirstTimeHintsSavable),
        GF_SAVABLE_TYPE(AudioSettingSavable),
        GF_SAVABLE_TYPE(MusicSettingSavable),
        GF_SAVABLE_TYPE(VibrationsSettingSavable),
        GF_SAVABLE_TYPE(DeveloperModeSavable),
        GF_SAVABLE_TYPE(FakeAdsSavable),
        GF_SAVABLE_TYPE(ScreenEffectsSavable),
        GF_SAVABLE_TYPE(BallSkinSavable),
    };
    return types;
}

#undef GF_SAVABLE_TYPE

// The whole tag must match, spacing included: "LevelIndexSavable, Gatefall" is found,
// "LevelIndexSavable" alone is not.
const SavableType* SavableTypes::FindByTag(std::string_view tag) {
    for (const SavableType& type : All())
        if (tag == TagOf(type)) return &type;
    return nullptr;
}

std::string SavableTypes::TagOf(const SavableType& type) {
    return std::string(type.name) + ", " + std::string(ModuleName);
}

const SavableType* SavableTypes::Find(const Savable& savable) {
    // Gives the most derived class, so a subclass of a listed class is not found.
    const std::type_index type = typeid(savable);
    for (const SavableType& known : All())
        if (known.type == type) return &known;
    return nullptr;
}

const SavableType& SavableTypes::Of(const Savable& savable) {
    if (const SavableType* known = Find(savable)) return *known;
    // With NDEBUG the assertion vanishes; abort still stops the game.
    assert(!"a savable class missing from the registry in SavableTypes.cpp");
    std::abort();
}

}  // namespace SaveSystem::Internal
