// The singleton bases: the one component or data asset of a class, found by search, searched
// again once gone, and an error when there is more than one.
#include "game/events/AssetSingleton.h"
#include "game/events/ComponentSingleton.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

// Runs both singleton lookups in a live test runtime, with one small type for each base. The
// component tests put objects in the active scene and compare what Instance() returns as those
// objects are created, destroyed, doubled or deactivated. The asset tests write JSON files to a
// temporary folder, restart the runtime on it and look the asset up by its path. Failures are
// compared by their full message, which must name both candidates.
class TestManager : public ComponentSingleton<TestManager> {
    GF_TYPE(TestManager, engine::Component)
};

class TestKeys : public AssetSingleton<TestKeys> {
    GF_TYPE(TestKeys, engine::DataAsset)
};

class ComponentSingletonTest : public testing_support::RuntimeFixture {
protected:
    TestManager* Place(const std::string& name) {
        return ActiveScene().CreateGameObject(name)->AddComponent<TestManager>();
    }
};

TEST_F(ComponentSingletonTest, FindsTheOneComponentAndSearchesAgainAfterItIsDestroyed) {
    EXPECT_EQ(TestManager::Instance(), nullptr);

    TestManager* first = Place("first");
    EXPECT_EQ(TestManager::Instance(), first);

    // Destroy is given a frame to take effect before the next lookup, unlike the DestroyImmediate
    // used further down.
    engine::Destroy(&first->GetGameObject());
    Frames(1);
    EXPECT_EQ(TestManager::Instance(), nullptr);

    // The lookup just before returned null, so finding this one shows that an empty result is not
    // remembered either.
    TestManager* second = Place("second");
    EXPECT_EQ(TestManager::Instance(), second);
}

// The message of the failure `call` throws, or "" when it does not.
template <class F>
std::string InvalidOperationMessage(F&& call) {
    // Another exception type is not caught here, so it escapes and fails the calling test.
    try {
        call();
    } catch (const engine::InvalidOperation& error) {
        return error.what();
    }
    return "";
}

TEST_F(ComponentSingletonTest, TwoCandidatesFailAndCacheNothing) {
    Place("one");
    engine::GameObject* other = ActiveScene().CreateGameObject("other");
    ActiveScene().CreateGameObject("child", &other->GetTransform())->AddComponent<TestManager>();
    EXPECT_EQ(InvalidOperationMessage([] { TestManager::Instance(); }),
              "TestManager is a singleton, but two objects have one: 'one' and 'other/child'; remove the component "
              "from all but one object of the scene");

    // Once one of them is gone the search succeeds.
    engine::DestroyImmediate(other);
    // Destroying the parent took its child along, which leaves the component on 'one' as the
    // single candidate.
    EXPECT_NE(TestManager::Instance(), nullptr);
}

TEST_F(ComponentSingletonTest, ComponentsOnInactiveObjectsAreNotCandidates) {
    TestManager* hidden = Place("hidden");
    hidden->GetGameObject().SetActive(false);
    EXPECT_EQ(TestManager::Instance(), nullptr);
    hidden->GetGameObject().SetActive(true);
    EXPECT_EQ(TestManager::Instance(), hidden);
}

class AssetSingletonTest : public testing_support::RuntimeFixture {
protected:
    // The JSON files give their type as a string, so the type is registered before a test loads
    // one.
    void SetUp() override { engine::TypeRegistry::Add<TestKeys>(); }
    void UseAssets() { RestartWithAssets(folder.Path()); }
    void WriteKeys(const std::string& path) const { folder.Write(path, R"({"type": "TestKeys", "fields": {}})"); }

    testing_support::TempFolder folder;
};

TEST_F(AssetSingletonTest, FindsTheOneAssetAmongAllResources) {
    // A JSON file of another kind, which the search has to pass over.
    folder.Write("scenes/other.json", R"({"objects": []})");
    WriteKeys("services/keys.json");
    UseAssets();
    const auto keys = TestKeys::Instance();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->AssetPath(), "services/keys.json");
    EXPECT_EQ(TestKeys::Instance(), keys);
}

TEST_F(AssetSingletonTest, NoAssetGivesNullAndTwoFail) {
    UseAssets();
    EXPECT_EQ(TestKeys::Instance(), nullptr);

    // Both files appear after a null lookup, with no restart or Clear() between, so the search
    // must notice files added while running.
    WriteKeys("a.json");
    WriteKeys("more/b.json");
    EXPECT_EQ(InvalidOperationMessage([] { TestKeys::Instance(); }),
              "TestKeys is a singleton, but two assets are one: 'a.json' and 'more/b.json'; keep one TestKeys asset "
              "among the game's assets");
}

TEST_F(AssetSingletonTest, AnAssetDroppedByTheStoreIsSearchedAgain) {
    WriteKeys("old.json");
    UseAssets();
    ASSERT_EQ(TestKeys::Instance()->AssetPath(), "old.json");

    std::filesystem::remove(folder.Path() / "old.json");
    WriteKeys("new.json");
    // Emptying the store makes it let go of the asset loaded from old.json, so the next lookup has
    // to search the folder again.
    Rt().Assets().Clear();
    ASSERT_NE(TestKeys::Instance(), nullptr);
    EXPECT_EQ(TestKeys::Instance()->AssetPath(), "new.json");
}

}  // namespace
