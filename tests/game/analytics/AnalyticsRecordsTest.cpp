// Analytics records built from the events that pass the bus: the marked members of a marked
// event in their text forms, then the registered global parameters evaluated at that moment.
#include "engine/core/Scene.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/render/RenderTypes.h"
#include "game/analytics/AnalyticsEventSerializer.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/TemplateAnalyticsParameters.h"
#include "game/events/Events.h"
#include "game/meta/Collectible.h"
#include "game/meta/Collection.h"
#include "game/meta/MetaTypes.h"
#include "game/persistence/CurrencySavable.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/Prefs.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;
using testing::Pair;
using Value = std::optional<std::string>;

// Raises game events on the bus and compares the records that come back out as
// AnalyticsEventInvoked. The fixture listens for those records and collects copies of them, while
// stored currency, level index and collectibles supply the values of the global parameters. A test
// first prepares stored values or a collection, then adds the analytics components, then raises an
// event and reads the collected records. The bus listeners and the current prefs store are reached
// statically, so the fixture puts both back when a test ends.
struct RecordsStore {
    testing_support::TempFolder store;
};

// RecordsStore is the first base so that its folder exists before the runtime is built and is
// removed only after the runtime is gone. As a member of this class the folder would go before the
// RuntimeFixture base is destroyed.
class AnalyticsRecords : public RecordsStore, public testing_support::RuntimeFixture {
protected:
    AnalyticsRecords() {
        RegisterMetaTypes();
        engine::RegisterRenderTypes();
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(store.Path()));
        Ostra::Event<AnalyticsEventInvoked>::AddListener(onRecord_);
        RestartWithAssets(assets.Path());  // no collection unless a test makes one
    }
    // The listener captures this fixture, so it leaves the bus before the members it writes to are
    // destroyed. The prefs store is released here too, while its folder still exists.
    ~AnalyticsRecords() override {
        Ostra::Event<AnalyticsEventInvoked>::RemoveListener(onRecord_);
        Prefs::UseStore(nullptr);
    }

    // The manager and the game's global parameters, registered before the first frame.
    void AddAnalytics() {
        engine::GameObject& object = *ActiveScene().CreateGameObject("Analytics");
        // The manager comes first so that it is already listening when the parameters component
        // announces its globals on the bus.
        object.AddComponent<GameAnalyticsManager>();
        parameters = object.AddComponent<TemplateAnalyticsParameters>();
        Frames(1);
        // Drops whatever the setup itself recorded, so a later size of 1 counts only the event the
        // test raised.
        records.clear();
    }
    // A collection of templates of the given types, in a folder of the test's own.
    void UseCollection(const std::vector<std::string>& types) {
        // Writes one template file for each type and then the collection that lists their paths:
        // two types give collectibles/c0.json and collectibles/c1.json. The restart at the end
        // makes the runtime work from the files just written. Call this before AddAnalytics,
        // because the UnlockProgress global is registered only when there is a collection.
        engine::Json templates = engine::Json::array();
        for (size_t i = 0; i < types.size(); ++i) {
            const std::string file = "collectibles/c" + std::to_string(i) + ".json";
            assets.Write(file, engine::Json{{"root",
                                             {{"name", "Item" + std::to_string(i)},
                                              {"components", {{{"type", "Collectible"}, {"fields", {{"type", types[i]}}}}}}}}}
                                   .dump());
            templates.push_back(file);
        }
        assets.Write("collection.json", engine::Json{{"type", "ItemCollection"}, {"fields", {{"Templates", templates}}}}.dump());
        RestartWithAssets(assets.Path());
    }
    // Unlocks the first `count` collectibles that are still locked. Those already open are passed
    // over without using up the count, so Unlock(1) followed by Unlock(3) opens four different
    // ones. If fewer are locked, the rest of the count is ignored.
    static void Unlock(size_t count) {
        for (Collectible* c : Collection::Instance()->Collectibles())
            if (count > 0 && !c->IsUnlocked()) {
                c->Unlock();
                --count;
            }
    }

    std::vector<AnalyticsEventInvoked> records;
    // Null until AddAnalytics runs; the game object owns the component.
    TemplateAnalyticsParameters* parameters = nullptr;
    testing_support::TempFolder assets;

private:
    // Each record is copied, so it can still be read after Invoke has returned.
    Ostra::Callback<AnalyticsEventInvoked> onRecord_{[this](const AnalyticsEventInvoked& e) { records.push_back(e); }};
};

struct RecordCase {
    const char* name;
    // Kept as a function because the cases are built before any fixture exists; the event must be
    // raised inside the test, once the listener and the manager are in place.
    std::function<void()> raise;
    std::string eventId;
    AnalyticsParameters own;  // the event's own parameters, before the globals
};

// GoogleTest finds this by its name and argument type, and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
class EventRecords : public AnalyticsRecords, public testing::WithParamInterface<RecordCase> {};

TEST_P(EventRecords, CarryTheMarkedMembersInOrderThenTheGlobals) {
    // Both values differ from those in the events, so the result shows whether a parameter came
    // from the event or from the stored state.
    GameState::Default().Get<CurrencySavable>()->SetValue(35);
    GameState::Default().Get<LevelIndexSavable>()->SetValue(6);
    AddAnalytics();
    GetParam().raise();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].EventId, GetParam().eventId);
    // An event's own parameter hides a global of the same name. LevelFinished carries LevelIndex
    // 4, so the stored 6 is left out and only Currency 35 is appended after TotalScore 120. The
    // comparison covers order as well as content.
    AnalyticsParameters expected = GetParam().own;
    for (const auto& global : AnalyticsParameters{{"Currency", "35"}, {"LevelIndex", "6"}})
        if (std::none_of(expected.begin(), expected.end(), [&](const auto& own) { return own.first == global.first; }))
            expected.push_back(global);
    EXPECT_EQ(records[0].Parameters, expected);
}

// Arguments missing from the expected list are unmarked members, such as the 50 and 1.5 of
// LevelStarted. An enumeration value without a name appears as its number (9), and a null
// collectible gives an id with no value but still a type, "None". The case names become parts of
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, EventRecords,
    testing::Values(
        RecordCase{"LevelFinishedKeepsItsOwnLevelIndex", [] { LevelFinished{4, LevelResult::Completed, 120}.Invoke(); },
                   "LevelFinished", {{"LevelIndex", "4"}, {"LevelResult", "Completed"}, {"TotalScore", "120"}}},
        RecordCase{"LevelStarted", [] { LevelStarted{0, 50, 1.5f}.Invoke(); }, "LevelStarted", {{"LevelIndex", "0"}}},
        RecordCase{"AdRequestedWithoutTheNoAdsFlag", [] { AdRequested{AdType::Rewarded, "Revive", true}.Invoke(); }, "AdRequested",
                   {{"AdType", "Rewarded"}, {"SourceId", "Revive"}}},
        RecordCase{"AdFinished", [] { AdFinished{AdType::Interstitial, AdResult::NoConnection, "LevelTransition"}.Invoke(); },
                   "AdFinished", {{"AdType", "Interstitial"}, {"AdResult", "NoConnection"}, {"SourceId", "LevelTransition"}}},
        RecordCase{"AnUnnamedEnumerationValueByItsNumber",
                   [] { AdFinished{AdType::Rewarded, static_cast<AdResult>(9), "Reward"}.Invoke(); }, "AdFinished",
                   {{"AdType", "Rewarded"}, {"AdResult", "9"}, {"SourceId", "Reward"}}},
        RecordCase{"DailyActivity", [] { DailyActivityDetected{true, 3}.Invoke(); }, "DailyActivityDetected",
                   {{"IsFirstDailySession", "true"}, {"ConsecutiveDaysCount", "3"}}},
        RecordCase{"NegativeNumbers", [] { ComboMultiplierChanged{-12}.Invoke(); }, "ComboMultiplierChanged",
                   {{"ComboMultiplier", "-12"}}},
        RecordCase{"AGoneCollectible", [] { CollectibleUnlocked{nullptr}.Invoke(); }, "CollectibleUnlocked",
                   {{"CollectibleId", std::nullopt}, {"CollectibleType", "None"}}},
        RecordCase{"ReviveUsedHasOnlyTheGlobals", [] { ReviveUsed{}.Invoke(); }, "ReviveUsed", {}},
        RecordCase{"RatingSubmitted", [] { RatingSubmitted{5}.Invoke(); }, "RatingSubmitted", {{"Rating", "5"}}},
        RecordCase{"NoAdsPurchaseRequested", [] { NoAdsPurchaseRequested{}.Invoke(); }, "NoAdsPurchaseRequested", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsRecords, UnmarkedEventsMakeNoRecord) {
    AddAnalytics();
    AdStarted{}.Invoke();
    LevelWin{}.Invoke();
    ScoreAdded{1, 1, glm::vec3(0)}.Invoke();
    EXPECT_THAT(records, testing::IsEmpty());
    // Asks the serializer directly, with the event wrapped as the bus passes it on. An unmarked
    // event gives no record at all, unlike ReviveUsed, which gives a record without parameters of
    // its own.
    EXPECT_EQ(AnalyticsEventSerializer::Serialize(Ostra::EventProcessed{std::make_shared<AdStarted>()}), std::nullopt);
}

TEST_F(AnalyticsRecords, GlobalsAreReadWhenTheRecordIsBuiltAfterTheEventTookEffect) {
    AddAnalytics();
    // A listener of the event itself stores the new balance before the record is built.
    Ostra::Callback<ReviveUsed> pay{[](const ReviveUsed&) { GameState::Default().Get<CurrencySavable>()->SetValue(70); }};
    Ostra::Event<ReviveUsed>::AddListener(pay);
    // The balance is 0 when the globals are registered and becomes 70 only during this call. A
    // value remembered at registration, or read before the listeners ran, would show 0.
    ReviveUsed{}.Invoke();
    // The callback is local while the event's listeners are shared by the whole program, so it is
    // taken off before it goes out of scope.
    Ostra::Event<ReviveUsed>::RemoveListener(pay);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].Parameters, ElementsAre(Pair("Currency", Value("70")), Pair("LevelIndex", Value("0"))));
}

TEST_F(AnalyticsRecords, OfTwoRegistrationsUnderOneNameTheEarlierWinsAndLaterOnesAreAdded) {
    AddAnalytics();
    // Currency is already registered by AddAnalytics, so this second one is ignored and the record
    // keeps the balance of 0. Build is a new name and goes after the two existing globals.
    AnalyticsParameterRegistered{"Currency", [] { return std::string("shadowed"); }}.Invoke();
    AnalyticsParameterRegistered{"Build", [] { return std::string("nightly"); }}.Invoke();
    ReviveDeclined{}.Invoke();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].Parameters, ElementsAre(Pair("Currency", Value("0")), Pair("LevelIndex", Value("0")),
                                                   Pair("Build", Value("nightly"))));
}

TEST_F(AnalyticsRecords, EventsBeforeTheManagerAreLostAndBeforeTheGlobalsHaveNone) {
    ReviveUsed{}.Invoke();
    EXPECT_THAT(records, testing::IsEmpty()) << "no manager yet";
    // Only the manager is added, without the component that registers globals. The single record
    // that follows also shows that the earlier event is not replayed once a manager exists.
    ActiveScene().CreateGameObject("Analytics")->AddComponent<GameAnalyticsManager>();
    ReviveUsed{}.Invoke();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].Parameters, testing::IsEmpty());
}

TEST_F(AnalyticsRecords, UnlockProgressIsTheShareOfCountedCollectiblesWithTwoDecimals) {
    // Four of the five items count, so the steps are 0/4 = 0.00, 1/4 = 0.25 and, after three more,
    // 4/4 = 1.00.
    UseCollection({"Currency", "RewardProgress", "None", "Currency", "Currency"});
    AddAnalytics();
    EXPECT_EQ(parameters->CalculateUnlockProgress(), "0.00") << "a starter item (type None) is not counted";
    Unlock(1);
    EXPECT_EQ(parameters->CalculateUnlockProgress(), "0.25");
    Unlock(3);
    EXPECT_EQ(parameters->CalculateUnlockProgress(), "1.00");
    // CollectibleUnlocked is a marked event, so unlocking can leave records of its own; they are
    // dropped before the one under test.
    records.clear();
    ReviveUsed{}.Invoke();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0].Parameters, ElementsAre(Pair("Currency", Value("0")), Pair("LevelIndex", Value("0")),
                                                   Pair("UnlockProgress", Value("1.00"))));
}

TEST_F(AnalyticsRecords, ACollectionOfStarterItemsOnlyHasNoProgressToShow) {
    UseCollection({"None", "None"});
    AddAnalytics();
    // With no counted collectible there is nothing to divide by, and the result is the text "NaN"
    // rather than "0.00".
    EXPECT_EQ(parameters->CalculateUnlockProgress(), "NaN");
}

TEST_F(AnalyticsRecords, WithoutACollectionOnlyTwoGlobalsAreRegistered) {
    std::vector<std::string> names;
    Ostra::Callback<AnalyticsParameterRegistered> seen{[&](const AnalyticsParameterRegistered& e) { names.push_back(e.Name); }};
    // Listens before AddAnalytics, since the registrations are announced while it runs. The
    // fixture's asset folder is still empty here, so there is no collection and no third name.
    Ostra::Event<AnalyticsParameterRegistered>::AddListener(seen);
    AddAnalytics();
    Ostra::Event<AnalyticsParameterRegistered>::RemoveListener(seen);
    EXPECT_THAT(names, ElementsAre("Currency", "LevelIndex"));
}

}  // namespace
