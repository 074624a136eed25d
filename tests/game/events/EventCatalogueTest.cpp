// The event catalogue: every event type keeps its fields in constructor order under their names,
// carries the analytics marker exactly where the game reports it, and writes trace JSON and
// analytics text in the agreed forms.
//
// LevelSpawned, CollectibleUnlocked, CollectionElementFeatured and SavableChanged hold objects
// of later subsystems, which supply how those objects are named; their tests live there.
#include "game/events/Events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

using Ostra::Internal::AbstractEvent;

// One trace line as the headless driver writes it, without frame and time.
std::string TraceLine(const AbstractEvent& event) {
    // ordered_json keeps keys in the order they were written, so comparing the dumped text also
    // checks the order of the fields. A plain json object would sort them and hide a swap.
    nlohmann::ordered_json line;
    line["event"] = event.TypeName();
    event.WriteFields(line);
    return line.dump();
}

// "Name=text, ..." of the marked members, "-" for a marked class without parameters, or "" when
// the class is not an analytics event.
std::string AnalyticsRecord(const AbstractEvent& event) {
    const Ostra::AnalyticsMarker* marker = event.Analytics();
    // No marker and a marker without parameters are different cases. The first ends here with "",
    // the second runs through an empty loop and comes out as "-".
    if (!marker) return "";
    std::string out;
    for (const auto& parameter : marker->Parameters) {
        const auto text = parameter.Read(event);
        // Read gives an optional text. A missing one is written as "null", while an empty one
        // leaves nothing after the equals sign.
        out += (out.empty() ? "" : ", ") + std::string(parameter.Name) + "=" + (text ? *text : "null");
    }
    return out.empty() ? "-" : out;
}

// One event with both of its expected forms. The event is held by its abstract base so that every
// type fits in one table.
struct Row {
    std::shared_ptr<const AbstractEvent> event;
    const char* trace;
    // Written in the form of AnalyticsRecord: "" for an event that is not reported, "-" for one
    // reported without parameters.
    const char* analytics;
};

template <class E, class... Args>
std::shared_ptr<const AbstractEvent> Make(Args&&... args) {
    // The object is created as its concrete type and only the returned pointer is of the base
    // type, so the virtual calls still reach the right event. The result can also serve as the
    // inner event of an EventProcessed.
    return std::make_shared<const E>(std::forward<Args>(args)...);
}

TEST(EventCatalogueTest, EveryEventKeepsItsFieldsInOrderAndItsAnalyticsMarker) {
    // Kept outside the table under its concrete type, because the rows see only the base and the
    // function has to be called at the end.
    const auto registered = std::make_shared<const AnalyticsParameterRegistered>("Currency", [] { return std::string("35"); });
    // The two expected texts are independent. LevelStarted traces three fields but reports only
    // LevelIndex, and AdRequested leaves IgnoreNoAds out of its report. The numbers fix the format
    // too: 0.3f must appear as 0.3, where a plain widening to double would print
    // 0.30000001192092896, and whole vector components keep their decimal, as in -2.0.
    // Enumerations appear by name, and a function or a missing value as null. A new field or
    // marker on an event needs its row changed here.
    const Row rows[] = {
        // Level flow
        {Make<LevelStartRequested>(4), R"({"event":"LevelStartRequested","Index":4})", ""},
        {Make<LevelStarted>(2, 30, 0.3f), R"({"event":"LevelStarted","LevelIndex":2,"RequiredProgress":30,"Difficulty":0.3})",
         "LevelIndex=2"},
        {Make<LevelProgressAdded>(1, 2, 3),
         R"({"event":"LevelProgressAdded","Progress":1,"TotalProgress":2,"RequiredProgress":3})", ""},
        {Make<ScoreAdded>(1, 5, glm::vec3(1.5f, -2, 0.25f)),
         R"({"event":"ScoreAdded","Score":1,"TotalScore":5,"SourcePosition":[1.5,-2.0,0.25]})", ""},
        {Make<LevelFinished>(4, LevelResult::Completed, 120),
         R"({"event":"LevelFinished","LevelIndex":4,"LevelResult":"Completed","TotalScore":120})",
         "LevelIndex=4, LevelResult=Completed, TotalScore=120"},
        {Make<LevelTransitionStarted>(), R"({"event":"LevelTransitionStarted"})", ""},
        {Make<LevelTransitionFinished>(), R"({"event":"LevelTransitionFinished"})", ""},
        {Make<LevelSummaryStarted>(), R"({"event":"LevelSummaryStarted"})", ""},
        {Make<LevelSummaryFinished>(), R"({"event":"LevelSummaryFinished"})", ""},
        {Make<PauseToggled>(true), R"({"event":"PauseToggled","IsPaused":true})", ""},
        {Make<ReviveUsed>(), R"({"event":"ReviveUsed"})", "-"},
        {Make<ReviveDeclined>(), R"({"event":"ReviveDeclined"})", "-"},
        {Make<BackToHomeRequested>(), R"({"event":"BackToHomeRequested"})", ""},
        {Make<ComboMultiplierChanged>(3), R"({"event":"ComboMultiplierChanged","ComboMultiplier":3})", "ComboMultiplier=3"},
        // Ball-drop gameplay
        {Make<BallLeftScreen>(), R"({"event":"BallLeftScreen"})", ""},
        {Make<LevelWin>(), R"({"event":"LevelWin"})", ""},
        {Make<LevelFailed>(), R"({"event":"LevelFailed"})", ""},
        // Input
        {Make<TapDetected>(glm::vec2(10, 20), true), R"({"event":"TapDetected","Position":[10.0,20.0],"IsOverUI":true})", ""},
        {Make<HoldStartDetected>(glm::vec2(1, 2), false),
         R"({"event":"HoldStartDetected","Position":[1.0,2.0],"IsOverUI":false})", ""},
        {Make<HoldEndDetected>(glm::vec2(3, 4), 0.75f, true),
         R"({"event":"HoldEndDetected","Position":[3.0,4.0],"Duration":0.75,"IsOverUI":true})", ""},
        {Make<SwipeStartDetected>(glm::vec2(5, 6), true),
         R"({"event":"SwipeStartDetected","Position":[5.0,6.0],"IsOverUI":true})", ""},
        {Make<SwipeEndDetected>(SwipeDirection::Up, glm::vec2(1, 2), glm::vec2(3, 4), false),
         R"({"event":"SwipeEndDetected","Direction":"Up","StartPosition":[1.0,2.0],"EndPosition":[3.0,4.0],"IsOverUI":false})", ""},
        {Make<EscapeClicked>(), R"({"event":"EscapeClicked"})", ""},
        // Panels
        {Make<SettingsPanelRequested>(), R"({"event":"SettingsPanelRequested"})", ""},
        {Make<CollectionPanelRequested>(), R"({"event":"CollectionPanelRequested"})", "-"},
        {Make<DeveloperPanelRequested>(), R"({"event":"DeveloperPanelRequested"})", ""},
        {Make<RewardPanelRequested>(), R"({"event":"RewardPanelRequested"})", ""},
        {Make<PolicyAccepted>(), R"({"event":"PolicyAccepted"})", ""},
        {Make<RatingSubmitted>(5), R"({"event":"RatingSubmitted","Rating":5})", "Rating=5"},
        {Make<ReferenceResolutionChanged>(), R"({"event":"ReferenceResolutionChanged"})", ""},
        // Meta-progression
        {Make<CollectionSectionChanged>(CollectibleType::Currency), R"({"event":"CollectionSectionChanged","Type":"Currency"})", ""},
        {Make<DailyActivityDetected>(true, 3), R"({"event":"DailyActivityDetected","IsFirstDailySession":true,"ConsecutiveDaysCount":3})",
         "IsFirstDailySession=true, ConsecutiveDaysCount=3"},
        // Ads and purchases
        {Make<AdRequested>(AdType::Rewarded, "Revive", true),
         R"({"event":"AdRequested","AdType":"Rewarded","SourceId":"Revive","IgnoreNoAds":true})", "AdType=Rewarded, SourceId=Revive"},
        {Make<AdStarted>(), R"({"event":"AdStarted"})", ""},
        {Make<AdFinished>(AdType::Interstitial, AdResult::Watched, "LevelTransition"),
         R"({"event":"AdFinished","AdType":"Interstitial","AdResult":"Watched","SourceId":"LevelTransition"})",
         "AdType=Interstitial, AdResult=Watched, SourceId=LevelTransition"},
        {Make<AdLureShown>("GainCurrency"), R"({"event":"AdLureShown","SourceId":"GainCurrency"})", "SourceId=GainCurrency"},
        {Make<NoAdsPurchaseRequested>(), R"({"event":"NoAdsPurchaseRequested"})", "-"},
        {Make<NoAdsPurchaseCompleted>(), R"({"event":"NoAdsPurchaseCompleted"})", "-"},
        {Make<NoAdsActivated>(), R"({"event":"NoAdsActivated"})", ""},
        {Make<IAPRestoreRequested>(), R"({"event":"IAPRestoreRequested"})", ""},
        // Analytics, persistence, feedback, rendering, localization
        {registered,
         R"({"event":"AnalyticsParameterRegistered","Name":"Currency","ValueFunc":null})", ""},
        {Make<AnalyticsEventInvoked>("LevelStarted", AnalyticsParameters{{"LevelIndex", "0"}, {"Missing", std::nullopt}}),
         R"({"event":"AnalyticsEventInvoked","EventId":"LevelStarted","Parameters":{"LevelIndex":"0","Missing":null}})", ""},
        {Make<PrefsChanged>(), R"({"event":"PrefsChanged"})", ""},
        {Make<VibrationRequested>(VibrationType::LightImpact), R"({"event":"VibrationRequested","VibrationType":"LightImpact"})", ""},
        {Make<CameraBlinkRequested>(), R"({"event":"CameraBlinkRequested"})", ""},
        {Make<CameraShakeRequested>(0.5f), R"({"event":"CameraShakeRequested","Intensity":0.5})", ""},
        {Make<LocalizationChanged>(), R"({"event":"LocalizationChanged"})", ""},
        // The bus's own wrapper
        {Make<Ostra::EventProcessed>(Make<LevelWin>()), R"({"event":"EventProcessed","InnerEvent":"LevelWin"})", ""},
    };
    for (const Row& row : rows) {
        // Puts the expected trace line into the failure message, which otherwise would not say
        // which row of the table failed.
        SCOPED_TRACE(row.trace);
        EXPECT_EQ(TraceLine(*row.event), row.trace);
        // Checked for unmarked events as well, so a marker added by mistake fails just as a lost
        // one does.
        EXPECT_EQ(AnalyticsRecord(*row.event), row.analytics);
    }
    // The one field the trace cannot show.
    EXPECT_EQ(registered->ValueFunc(), "35");
}

TEST(EventCatalogueTest, AnalyticsTextOfNegativeNumbersFalseAndUnnamedValues) {
    EXPECT_EQ(AnalyticsRecord(DailyActivityDetected(false, -3)), "IsFirstDailySession=false, ConsecutiveDaysCount=-3");
    // The value 9 has no entry in AdResult, whose numbers run from 0 to 3. Writing it must neither
    // fail nor drop the field.
    const AdFinished unnamed(AdType::Rewarded, static_cast<AdResult>(9), "");
    EXPECT_EQ(AnalyticsRecord(unnamed), "AdType=Rewarded, AdResult=9, SourceId=");
    // Without a name the trace falls back to the bare number 9, not a quoted text, so a reader of
    // the trace has to accept both kinds for an enumeration field.
    EXPECT_EQ(TraceLine(unnamed), R"({"event":"AdFinished","AdType":"Rewarded","AdResult":9,"SourceId":""})");
}

// Level indexes count from 0 and the displayed number from 1, so index 0 shows as 1 and index 41
// as 42. Both events have to agree on this.
TEST(EventCatalogueTest, DisplayIndexIsTheLevelNumberShownToThePlayer) {
    EXPECT_EQ(LevelStarted(0, 10, 0).DisplayIndex(), 1);
    EXPECT_EQ(LevelFinished(0, LevelResult::Failed, 0).DisplayIndex(), 1);
    EXPECT_EQ(LevelFinished(41, LevelResult::Exited, 0).DisplayIndex(), 42);
}

template <class E>
std::vector<std::string> NamesAndNumbers() {
    std::vector<std::string> out;
    // Goes through the entries in the order the enumeration's table gives them, and the cast turns
    // each value into its number, as in "Completed=1".
    for (const auto& entry : engine::AllEnumEntries<E>())
        out.push_back(std::string(entry.name) + "=" + std::to_string(static_cast<int>(entry.value)));
    return out;
}

// ElementsAre compares the full list in order, so an entry that is added, removed, renamed,
// renumbered or moved fails here. The names matter beyond the code, since they are written into
// the trace and the analytics text, as in LevelResult=Completed.
TEST(EventCatalogueTest, EnumerationsHaveTheirNamesAndNumbers) {
    EXPECT_THAT(NamesAndNumbers<LevelResult>(), ElementsAre("Failed=0", "Completed=1", "Exited=2"));
    EXPECT_THAT(NamesAndNumbers<AdType>(), ElementsAre("Interstitial=0", "Rewarded=1"));
    EXPECT_THAT(NamesAndNumbers<AdResult>(), ElementsAre("NoConnection=0", "NotReady=1", "Skipped=2", "Watched=3"));
    EXPECT_THAT(NamesAndNumbers<SwipeDirection>(), ElementsAre("Left=0", "Right=1", "Up=2", "Down=3"));
    // These numbers are also cast straight to HapticType in the vibration tests, so a change here
    // has to be made in both enumerations. None comes last, at 7, so a value of 0 means Selection
    // and not silence.
    EXPECT_THAT(NamesAndNumbers<VibrationType>(),
                ElementsAre("Selection=0", "Success=1", "Warning=2", "Failure=3", "LightImpact=4", "MediumImpact=5",
                            "HeavyImpact=6", "None=7"));
    // Here None is 0, unlike in VibrationType, so the real kinds start at 1.
    EXPECT_THAT(NamesAndNumbers<CollectibleType>(), ElementsAre("None=0", "RewardProgress=1", "Currency=2"));
}

}  // namespace
