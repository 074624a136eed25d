/*
 * Checks when a savable announces a change, using objects made directly and belonging to no set. A
 * single value swallows its first write unless it was read before, and afterwards announces only
 * values that differ. A dictionary has no such silent start and announces its adds and removes,
 * which is why the collection must check for an id before adding it.
 */
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/LastUnlockedCollectibleSavable.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

using SavableTest = PersistenceTest;

TEST_F(SavableTest, TheFirstWriteIsSilentThenOnlyRealChangesAreAnnouncedAfterTheyAreStored) {
    auto currency = std::make_shared<CurrencySavable>();
    std::vector<int32_t> seen;
    // This second listener reads the value while the event is being delivered, so a 6 in seen
    // proves that the new value is in place before listeners run.
    Ostra::Callback<SavableChanged> reader([&](const SavableChanged&) { seen.push_back(currency->Value()); });
    Ostra::Event<SavableChanged>::AddListener(reader);

    currency->SetValue(5);
    // Equal to the current value, so silent for a different reason than the write before it.
    currency->SetValue(5);
    EXPECT_TRUE(changed.empty());
    currency->SetValue(6);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], currency);
    EXPECT_EQ(seen, std::vector<int32_t>{6});
    Ostra::Event<SavableChanged>::RemoveListener(reader);
}

TEST_F(SavableTest, AReadCountsAsTheFirstAccess) {
    auto currency = std::make_shared<CurrencySavable>();
    EXPECT_EQ(currency->Value(), 0);
    // The read above was the first access, so this first write is already announced.
    currency->SetValue(3);
    EXPECT_EQ(changed.size(), 1u);
    currency->SetValue(3);
    EXPECT_EQ(changed.size(), 1u);
}

TEST_F(SavableTest, TextComparesByContent) {
    auto last = std::make_shared<LastUnlockedCollectibleSavable>();
    EXPECT_EQ(last->Value(), "");
    last->SetValue(std::string());
    EXPECT_TRUE(changed.empty());
    last->SetValue("ball-red");
    // Built at run time, so it is a separate string with the same characters; a comparison by
    // address would announce it.
    last->SetValue(std::string("ball-") + "red");
    EXPECT_EQ(changed.size(), 1u);
}

// Only the collection's subclass decides what may change; this one opens Add and Remove.
class OpenDictionary final : public DictionarySavable<std::string, bool> {
public:
    using DictionarySavable::Add;
    using DictionarySavable::Remove;
};

TEST_F(SavableTest, EveryAddAndEveryRemoveIsAnnouncedEvenOfAnAbsentKey) {
    auto dictionary = std::make_shared<OpenDictionary>();
    // Announced although it is the first access to this object, unlike a first SetValue.
    dictionary->Add("a", true);
    EXPECT_EQ(changed.size(), 1u);
    dictionary->Remove("never added");
    EXPECT_EQ(changed.size(), 2u);
    bool value = false;
    EXPECT_TRUE(dictionary->TryGetValue("a", value));
    EXPECT_TRUE(value);
    dictionary->Remove("a");
    EXPECT_EQ(changed.size(), 3u);
    EXPECT_FALSE(dictionary->TryGetValue("a", value));
}

TEST_F(SavableTest, UnlockingAnIdAlreadyPresentChangesNothing) {
    auto collection = std::make_shared<CollectionSavable>();
    EXPECT_FALSE(collection->IsUnlocked("ball-red"));
    collection->Unlock("ball-red");
    // If Unlock passed this on to Add, the count below would be two.
    collection->Unlock("ball-red");
    EXPECT_TRUE(collection->IsUnlocked("ball-red"));
    EXPECT_EQ(changed.size(), 1u);
}

}  // namespace
