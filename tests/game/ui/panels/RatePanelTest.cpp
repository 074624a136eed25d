// The rate screen: which completed levels ask for a rating, the stars, what a submit stores (at
// once, before the address opens) and opens, decline and the back key; and the system review
// mode with the stand-in store service: prepared at the level's end, launched after the summary,
// tried again while unprepared, and prepared anew for a later level.
#include "engine/platform/Application.h"
#include "engine/platform/SystemUrlOpener.h"
#include "engine/store/LocalReviewService.h"
#include "engine/ui/Mask.h"
#include "game/events/LevelEvents.h"
#include "game/ui/panels/RatePanel.h"
#include "tests/game/ui/panels/PanelsFixture.h"

#include <gmock/gmock.h>

namespace panels_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives a rate screen through level events and button presses, and checks when it shows, how its
// stars fill, which address it opens and what it leaves stored. The fixture installs a static url
// opener and an observer that records addresses into `opened`; its destructor removes both, since
// the observer captures the test object, and drops the review service too. MakeRatePanel has to
// run before Filled and Rate, which use the pointers it sets. The system review tests keep the
// same fixture but put a local service behind the screen and follow its requests, launches and
// overlay.
class RatePanelTest : public PanelsTest {
protected:
    RatePanelTest() {
        engine::Application::SetUrlOpener(std::make_shared<engine::SystemUrlOpener>());
        engine::Application::SetOpenObserver([this](const std::string& url) { opened.push_back(url); });
    }
    ~RatePanelTest() override {
        engine::Application::SetOpenObserver({});
        engine::Application::SetUrlOpener(nullptr);
        engine::InAppReview::Use(nullptr);
    }

    // The caller's `configure` runs last, so it can override what is wired here. Clearing the
    // events after the first frame keeps anything raised during the set-up out of the traces the
    // tests compare.
    RatePanel& MakeRatePanel(const std::function<void(RatePanel&)>& configure = {}) {
        panel = &MakePanel<RatePanel>("Rate", [&](RatePanel& p) {
            engine::Transform& content = p.content->GetTransform();
            p.SupportEmail = std::make_shared<StringVariable>();
            p.SupportEmail->Value = "support@gatefall.example.com";
            p.rateSubmitButton = submit = ActiveScene().CreateGameObject("Submit", &content)->AddComponent<engine::Button>();
            p.rateDeclineButton = decline = ActiveScene().CreateGameObject("Decline", &content)->AddComponent<engine::Button>();
            for (int i = 0; i < 5; ++i) {
                engine::GameObject* star = ActiveScene().CreateGameObject("Star" + std::to_string(i), &content);
                // Filled reads a star's state back from this Mask's showMaskGraphic, so every star
                // needs one.
                star->AddComponent<engine::Mask>();
                p.stars.emplace_back(star->AddComponent<engine::Button>());
            }
            if (configure) configure(p);
        });
        Frames(1);
        events.clear();
        return *panel;
    }
    // A completed (or other) level and its summary's end.
    void Finish(int32_t number, LevelResult result = LevelResult::Completed) {
        // Tests speak of level numbers from 1, the event carries an index from 0: Finish(4) raises
        // LevelFinished with index 3.
        LevelFinished{number - 1, result, 10}.Invoke();
        LevelSummaryFinished{}.Invoke();
    }
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const auto& star : panel->stars) filled.push_back(star->GetGameObject().GetComponent<engine::Mask>()->showMaskGraphic);
        return filled;
    }
    // Plays level 4, which is due with the screen's default settings, and submits. The star index
    // is one below the count, so Rate(3) presses stars[2]; Rate(0) submits without touching a
    // star.
    void Rate(int stars) {
        Finish(4);
        Seconds(0.5f);
        if (stars > 0) panel->stars[static_cast<size_t>(stars - 1)]->Press();
        submit->Press();
        Seconds(0.5f);
    }

    RatePanel* panel = nullptr;
    engine::Button* submit = nullptr;
    engine::Button* decline = nullptr;
    std::vector<std::string> opened;
};

struct LevelCase {
    const char* name;
    int32_t initialLevel;
    LevelResult result;
    std::vector<int32_t> due;  // of the level numbers 1 to 17
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class DueLevels : public RatePanelTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(DueLevels, AreThePowersOfTwoFromTheInitialLevelOnOfCompletedLevels) {
    MakeRatePanel([](RatePanel& p) { p.initialLevel = GetParam().initialLevel; });
    std::vector<int32_t> shown;
    for (int32_t number = 1; number <= 17; ++number) {
        Finish(number, GetParam().result);
        if (panel->IsShown()) shown.push_back(number);
        // Closes the screen before the next level, so a showing cannot be counted for two numbers.
        // Declining stores no marker, which is why one run can show the screen several times: from
        // level 4 it gives 4, 8 and 16, while 12 is a multiple of 4 but no power of two and stays
        // out.
        decline->Press();
        Seconds(0.5f);
    }
    EXPECT_EQ(shown, GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Cases, DueLevels,
                         testing::Values(LevelCase{"FromFour", 4, LevelResult::Completed, {4, 8, 16}},
                                         LevelCase{"FromOne", 1, LevelResult::Completed, {1, 2, 4, 8, 16}},
                                         LevelCase{"Failed", 4, LevelResult::Failed, {}},
                                         LevelCase{"Exited", 4, LevelResult::Exited, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePanelTest, ItShowsWithEmptyStarsAndTheLastStarPressedSetsTheRating) {
    MakeRatePanel();
    Finish(4);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_THAT(Filled(), ElementsAre(false, false, false, false, false));
    panel->stars[2]->Press();
    EXPECT_THAT(Filled(), ElementsAre(true, true, true, false, false));
    // A lower star takes the rating down again: the last press counts, not the highest, so 3
    // becomes 1 and two stars empty.
    panel->stars[0]->Press();
    EXPECT_THAT(Filled(), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(panel->CurrentRating(), 1);
}

struct SubmitCase {
    const char* name;
    int stars;
    bool store;
};
void PrintTo(const SubmitCase& c, std::ostream* os) { *os << c.name; }

class Submits : public RatePanelTest, public testing::WithParamInterface<SubmitCase> {};

TEST_P(Submits, StoreTheMarkerOpenTheStoreOrTheMailAndReportTheRating) {
    MakeRatePanel();
    // The marker is durable before the address opens: a reader beside the game sees it then.
    std::optional<int32_t> markerWhenOpened;
    // This replaces the fixture's observer, so it has to record the address itself for the check
    // on `opened`.
    engine::Application::SetOpenObserver([&](const std::string& url) {
        opened.push_back(url);
        // A second, read-only store on the same folder sees only what the game's store has
        // committed, so reading 1 here proves that the write came before the open call and was not
        // left pending.
        const engine::SqlitePrefsStore committed(storeFolder.Path(), engine::SqlitePrefsStore::Access::ReadOnly);
        markerWhenOpened = committed.GetInt(RatePanel::RatedKey, 0);
    });
    Rate(GetParam().stars);
    const std::string mail =
        "mailto:support@gatefall.example.com?subject=Gatefall%20Feedback&body=Send%20us%20some%20feedback.";
    // In the cases 5 and 4 stars lead to the store page, 3 and none to the mail. A submit without
    // a star is still a submit: it reports rating 0 and stores the marker.
    EXPECT_THAT(opened, ElementsAre(GetParam().store ? engine::Application::StorePageUrl() : mail));
    // An empty optional would mean the observer never ran, and 0 that the marker was not there
    // yet; both fail against 1.
    EXPECT_EQ(markerWhenOpened, 1);
    EXPECT_THAT(Trace({"RatingSubmitted"}), ElementsAre("RatingSubmitted {Rating:" + std::to_string(GetParam().stars) + "}"));
    EXPECT_FALSE(panel->IsShown());

    // Level 8 is due by the powers of two, so only the stored marker can keep the screen away.
    Finish(8);
    EXPECT_FALSE(panel->IsShown()) << "once rated, never asked again";
}

INSTANTIATE_TEST_SUITE_P(Cases, Submits,
                         testing::Values(SubmitCase{"FiveStars", 5, true}, SubmitCase{"FourStars", 4, true},
                                         SubmitCase{"ThreeStars", 3, false}, SubmitCase{"NoStar", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RatePanelTest, DeclineAndTheBackKeyCloseWithoutStoringAndTheRequestComesAgain) {
    MakeRatePanel();
    Finish(4);
    decline->Press();
    Seconds(0.5f);
    EXPECT_FALSE(panel->IsShown());
    // That level 8 asks again shows that the decline at level 4 left no marker behind.
    Finish(8);
    ASSERT_TRUE(panel->IsShown());
    EscapeClicked{}.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(Prefs::HasKey(RatePanel::RatedKey));
    EXPECT_THAT(opened, IsEmpty());
    // The back key only closes this screen; it must not also be passed on as a wish to go home.
    EXPECT_THAT(Trace({"RatingSubmitted", "BackToHomeRequested"}), IsEmpty());
}

class SystemReview : public RatePanelTest {
protected:
    engine::LocalReviewService& UseService(bool fails) {
        // The first two settings are the seconds until a flow is ready and the seconds the overlay
        // stays open. The tests wait 0.6 and 2.1 seconds, just past each.
        auto service = std::make_shared<engine::LocalReviewService>(Rt(), engine::LocalReviewService::Settings{0.5f, 2.0f, fails});
        engine::InAppReview::Use(service);
        MakeRatePanel([](RatePanel& p) { p.useSystemReviewAPI = true; });
        // The reference relies on InAppReview holding the shared pointer once the local one is
        // gone, which lasts until the fixture's destructor passes null.
        return *service;
    }
};

TEST_F(SystemReview, IsPreparedWhenTheLevelEndsAndLaunchedWhenTheSummaryIsDone) {
    engine::LocalReviewService& service = UseService(false);
    // Raises the two events by hand instead of calling Finish, because the flow needs the time
    // between them to become ready.
    LevelFinished{3, LevelResult::Completed, 10}.Invoke();
    Seconds(0.6f);
    EXPECT_TRUE(panel->ReviewPrepared());
    LevelSummaryFinished{}.Invoke();
    Frames(1);
    EXPECT_TRUE(service.Overlay().IsOpen());
    EXPECT_FALSE(panel->IsShown()) << "the own screen never shows in this mode";
    EXPECT_FALSE(panel->ShowScheduled());
    Seconds(2.1f);
    EXPECT_FALSE(service.Overlay().IsOpen());

    // The flow is spent: level 8 prepares a new one, and only that one launches.
    Finish(8);
    // Finish raises the summary right after the level's end, so the flow for level 8 is requested
    // but not ready and the count stays at 1. The summary raised after the wait launches it, which
    // makes 2.
    EXPECT_EQ(service.Launches(), 1) << "nothing launches unprepared";
    Seconds(0.6f);
    LevelSummaryFinished{}.Invoke();
    Frames(1);
    EXPECT_EQ(service.Requests(), 2);
    EXPECT_EQ(service.Launches(), 2);
    EXPECT_FALSE(Prefs::HasKey(RatePanel::RatedKey));
    EXPECT_THAT(Trace({"RatingSubmitted"}), IsEmpty());
}

TEST_F(SystemReview, AFailedPreparationKeepsTheRequestDueAndLaunchesNothing) {
    engine::LocalReviewService& service = UseService(true);
    Finish(4);
    Seconds(0.6f);
    EXPECT_FALSE(panel->ReviewPrepared());
    // This second summary finds no flow either, and ShowScheduled staying true keeps the request
    // for a later try.
    LevelSummaryFinished{}.Invoke();
    EXPECT_TRUE(panel->ShowScheduled());
    EXPECT_EQ(service.Launches(), 0);
    EXPECT_FALSE(service.Overlay().IsOpen());
}

TEST_F(SystemReview, WithoutAServiceOneWarningAndNothingElse) {
    MakeRatePanel([](RatePanel& p) { p.useSystemReviewAPI = true; });
    Finish(4);
    // No service is installed, and the level's end and the summary together give one warning, not
    // one each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
}  // namespace panels_test
