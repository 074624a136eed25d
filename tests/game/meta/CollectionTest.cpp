// Collectibles and the collection: ids that survive copying, lock state from the progress set,
// what an unlock stores and announces, previews, and a collection asset whose unusable entries
// are left out once, by name, so that nothing reads a collectible that is not there.
#include "engine/core/Scene.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "game/events/ServiceEvents.h"
#include "game/meta/Collectible.h"
#include "game/meta/ItemCollection.h"
#include "game/meta/MetaTypes.h"
#include "game/persistence/CollectionSavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LastUnlockedCollectibleSavable.h"
#include "game/persistence/Prefs.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/ui/ShapePicture.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using engine::LogLevel;

// A base of its own, listed before RuntimeFixture: bases are built in the order they are listed
// and destroyed in reverse, so the folder exists before the fixture starts and is still there
// while the fixture shuts down.
struct StoreFolder {
    testing_support::TempFolder storeFolder;
};

// Puts Prefs on an empty SQLite store and records the two events the tests look at. Store and
// listeners are global state, so what the constructor sets up the destructor has to undo.
class CollectionTest : public StoreFolder, public testing_support::RuntimeFixture {
protected:
    CollectionTest() {
        RegisterMetaTypes();
        engine::RegisterRenderTypes();
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
        Ostra::Event<CollectibleUnlocked>::AddListener(onUnlocked_);
        Ostra::Event<SavableChanged>::AddListener(onChanged_);
    }
    // Runs before the members and the folder are destroyed: the callbacks leave the events while
    // they still exist, and Prefs lets go of the store before its folder goes.
    ~CollectionTest() override {
        Ostra::Event<CollectibleUnlocked>::RemoveListener(onUnlocked_);
        Ostra::Event<SavableChanged>::RemoveListener(onChanged_);
        Prefs::UseStore(nullptr);
    }

    // The object's name matters, because UniqueId is taken from it. The scene holds the object, so
    // the reference is good as long as that object lives.
    Collectible& Make(const std::string& name, CollectibleType type) {
        auto* collectible = ActiveScene().CreateGameObject(name)->AddComponent<Collectible>();
        collectible->type = type;
        return *collectible;
    }

    std::vector<std::optional<std::string>> unlocked;
    // Counts SavableChanged from whichever savable sent it, so one unlock that writes two savables
    // adds two.
    size_t changes = 0;

private:
    Ostra::Callback<CollectibleUnlocked> onUnlocked_{[this](const CollectibleUnlocked& e) { unlocked.push_back(e.CollectibleId()); }};
    Ostra::Callback<SavableChanged> onChanged_{[this](const SavableChanged&) { ++changes; }};
};

struct IdCase {
    const char* name;
    const char* objectName;
    const char* id;
};
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class UniqueIdTest : public CollectionTest, public testing::WithParamInterface<IdCase> {};

TEST_P(UniqueIdTest, IsTheNameWithoutTheCopySuffix) {
    EXPECT_EQ(Make(GetParam().objectName, CollectibleType::Currency).UniqueId(), GetParam().id);
}

// The marker is taken out wherever it stands and however often: "GoldenBall(Clone)(Clone)" loses
// both, and "Gold(Clone)enBall" closes up to "GoldenBall". Cutting one marker off the end would
// fail the last two cases.
INSTANTIATE_TEST_SUITE_P(Names, UniqueIdTest,
                         testing::Values(IdCase{"Template", "GoldenBall", "GoldenBall"},
                                         IdCase{"Copy", "GoldenBall(Clone)", "GoldenBall"},
                                         IdCase{"CopyOfACopy", "GoldenBall(Clone)(Clone)", "GoldenBall"},
                                         IdCase{"SuffixInside", "Gold(Clone)enBall", "GoldenBall"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Type None is enough to be unlocked. The last check asks the progress set directly and finds no
// entry, so the starter item's state does not come from storage.
TEST_F(CollectionTest, StarterItemsAreUnlockedWithoutAnyStoredEntry) {
    EXPECT_TRUE(Make("ClassicBall", CollectibleType::None).IsUnlocked());
    EXPECT_FALSE(Make("GoldenBall", CollectibleType::RewardProgress).IsUnlocked());
    EXPECT_FALSE(Make("MintBall", CollectibleType::Currency).IsUnlocked());
    EXPECT_FALSE(GameState::Default().Get<CollectionSavable>()->IsUnlocked("ClassicBall"));
}

TEST_F(CollectionTest, AnUnlockIsStoredThenAnnouncedAndAnnouncedAgainOnARepeat) {
    Collectible& golden = Make("GoldenBall(Clone)", CollectibleType::RewardProgress);
    golden.Unlock();
    EXPECT_TRUE(golden.IsUnlocked());
    EXPECT_TRUE(GameState::Default().Get<CollectionSavable>()->IsUnlocked("GoldenBall"));
    EXPECT_EQ(GameState::Default().Get<LastUnlockedCollectibleSavable>()->Value(), "GoldenBall");
    // Two savables change on a first unlock: the set of unlocked ids and the last unlocked id.
    EXPECT_EQ(changes, 2u);
    EXPECT_THAT(unlocked, testing::ElementsAre("GoldenBall"));

    // The id is already in the set and already the last one, so neither savable changes and the
    // count stays at 2, while the event still goes out a second time.
    golden.Unlock();
    EXPECT_EQ(changes, 2u) << "nothing new to store";
    EXPECT_THAT(unlocked, testing::ElementsAre("GoldenBall", "GoldenBall"));
    // It survives a restart: the store holds it.
    Prefs::UseStore(nullptr);
    // The first store is released before another opens on the same folder. A new store makes the
    // default sets reload, so the next check reads what reached the disk and not what was in
    // memory.
    Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(storeFolder.Path()));
    EXPECT_TRUE(golden.IsUnlocked());
}

TEST_F(CollectionTest, ARuntimePreviewReplacesTheAuthoredOneUntilCleared) {
    Collectible& collectible = Make("StarBall", CollectibleType::RewardProgress);
    auto authored = std::make_shared<engine::Template>("collectibles/previews/star-ball.json");
    auto rendered = std::make_shared<engine::Texture>(2, 1, std::vector<uint8_t>(8, 255));
    collectible.preview = authored;
    engine::ShapePicture picture;
    collectible.ShowPreview(picture);
    EXPECT_EQ(picture.Picture(), authored);
    EXPECT_EQ(picture.Rendered(), nullptr);
    collectible.SetPreview(rendered);
    collectible.ShowPreview(picture);
    EXPECT_EQ(picture.Rendered(), rendered) << "the rendered picture is shown";
    collectible.SetPreview(nullptr);
    // The same ShapePicture is used throughout, so ShowPreview must also clear the texture it set
    // earlier and not just set the authored shapes.
    collectible.ShowPreview(picture);
    EXPECT_EQ(picture.Rendered(), nullptr);
    EXPECT_EQ(picture.Picture(), authored) << "the authored shapes again";
}

// A collection asset of the test's own with entries that cannot be used.
class CollectionAssetTest : public CollectionTest {
protected:
    void Template(const std::string& file, const std::string& name, bool collectible) const {
        engine::Json components = engine::Json::array();
        if (collectible) components.push_back({{"type", "Collectible"}, {"fields", {{"type", "Currency"}}}});
        assets.Write(file, engine::Json{{"root", {{"name", name}, {"components", components}}}}.dump());
    }

    testing_support::TempFolder assets;
};

// The five entries are a good one, a template without a Collectible, a null, a second file with
// the id of entry 0, and another good one behind them. The first holder of an id wins, and the
// usable entries keep the order of the list.
TEST_F(CollectionAssetTest, UnusableEntriesAreLeftOutWithOneWarningEachNamingThem) {
    Template("collectibles/mint.json", "MintBall", true);
    Template("collectibles/plain.json", "PlainObject", false);
    Template("collectibles/mint-again.json", "MintBall", true);
    Template("collectibles/coral.json", "CoralBall", true);
    assets.Write("collection.json", R"({"type": "ItemCollection", "fields": {"Templates": [
        "collectibles/mint.json", "collectibles/plain.json", null, "collectibles/mint-again.json", "collectibles/coral.json"]}})");
    // The files have to be written first: the runtime restarted here reads them from this folder.
    RestartWithAssets(assets.Path());

    const std::shared_ptr<Collection> collection = Collection::Instance();
    ASSERT_NE(collection, nullptr);
    std::vector<std::string> ids;
    for (const Collectible* c : collection->Collectibles()) ids.push_back(c->UniqueId());
    EXPECT_THAT(ids, testing::ElementsAre("MintBall", "CoralBall"));

    // One each for entries 1, 2 and 3; the indices in the messages are places in the asset's list,
    // not in the filtered result.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("collection.json: Templates[1] (collectibles/plain.json) has no Collectible", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Templates[2] names no template", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Templates[3] (collectibles/mint-again.json) has the id \"MintBall\"", LogLevel::Warning));
    // Asking again neither repeats the warnings nor lets a bad entry in.
    EXPECT_EQ(collection->Collectibles().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(CollectionTest, TheShippedCollectionHasCollectiblesOfEveryTypeWithPreviews) {
    const std::shared_ptr<Collection> collection = Collection::Instance();
    ASSERT_NE(collection, nullptr);
    std::map<CollectibleType, int> byType;
    std::set<std::string> ids;
    for (const Collectible* c : collection->Collectibles()) {
        ++byType[c->Type()];
        ids.insert(c->UniqueId());
        EXPECT_NE(c->AuthoredPreview(), nullptr) << c->UniqueId();
    }
    // operator[] adds a missing type with 0, so an absent type fails the check instead of
    // throwing.
    EXPECT_GE(byType[CollectibleType::None], 1);
    EXPECT_GE(byType[CollectibleType::RewardProgress], 1);
    EXPECT_GE(byType[CollectibleType::Currency], 1);
    EXPECT_EQ(ids.size(), collection->Collectibles().size());
    // An entry left out would have logged a warning, so none here means the whole list was usable.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
