/*
 * Decides when to ask the player for a rating and carries the answer out. A qualifying completed
 * level only sets showScheduled; the question itself waits for LevelSummaryFinished. There it
 * takes one of two ways: the panel with its stars, or the platform's review flow, which Prepare
 * fetches ahead and Launch uses up. Submitting the panel stores RatedKey, which stops later
 * scheduling.
 */
#include "game/ui/panels/RatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Mask.h"
#include "game/events/PanelEvents.h"
#include "game/persistence/Prefs.h"
#include "game/ui/panels/ButtonBinding.h"

namespace {

// A power of two has a single bit set, so 8 & 7 is 0, while 6 & 5 is 4. Zero would pass the bit
// test and is excluded by n > 0.
bool IsPowerOfTwo(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

// Query text as the store's mail link wants it: every space as %20, none as "+".
std::string EscapeForMail(std::string_view text) {
    std::string escaped = engine::Application::EscapeQueryText(text);
    std::string out;
    // A mail link does not read "+" as a space, so "a+b" becomes "a%20b".
    for (const char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

}  // namespace

void RatePanel::Awake() {
    BindClick(*this, rateSubmitButton.Get(), [this] { Submit(); }, "rateSubmitButton");
    BindClick(*this, rateDeclineButton.Get(), [this] { Decline(); }, "rateDeclineButton");
    // The index is captured by value, and star 0 stands for a rating of 1.
    for (size_t i = 0; i < stars.size(); ++i)
        BindClick(*this, stars[i].Get(), [this, i] { SetRating(static_cast<int32_t>(i) + 1); },
                  "stars[" + std::to_string(i) + "]");
    Ostra::Event<LevelFinished>::AddListener({this, &RatePanel::OnLevelFinished});
    Ostra::Event<LevelSummaryFinished>::AddListener({this, &RatePanel::OnLevelSummaryFinished});
    SubscribeEscape();
}

void RatePanel::OnDestroy() {
    Ostra::Event<LevelFinished>::RemoveListener({this, &RatePanel::OnLevelFinished});
    Ostra::Event<LevelSummaryFinished>::RemoveListener({this, &RatePanel::OnLevelSummaryFinished});
    UnsubscribeEscape();
}

void RatePanel::OnLevelFinished(const LevelFinished& e) {
    if (e.LevelResult != LevelResult::Completed) return;
    const int32_t number = e.DisplayIndex();
    // With initialLevel at 3, levels 4, 8, 16 and so on qualify, until a rating has been
    // submitted.
    if (number < initialLevel || !IsPowerOfTwo(number) || Prefs::GetInt(RatedKey, 0) == 1) return;
    showScheduled = true;
    // Started at the level's end to have the flow ready by the summary's end; preparing_ prevents
    // a second request while one is running.
    if (useSystemReviewAPI && !systemReviewAPIRequestPrepared && !preparing_) StartRoutine(Prepare(false));
}

void RatePanel::OnLevelSummaryFinished(const LevelSummaryFinished&) {
    if (!showScheduled) return;
    if (!useSystemReviewAPI) {
        showScheduled = false;
        Show(true);
    } else if (systemReviewAPIRequestPrepared) {
        showScheduled = false;
        StartRoutine(Launch());
    }
    // Otherwise the flow is not ready yet: the next summary tries again.
}

engine::Routine RatePanel::Prepare(bool launchWhenPrepared) {
    if (!reviewManager) reviewManager = engine::InAppReview::Current();
    if (!reviewManager) {
        engine::Log::Warning("[RatePanel] no in-app review service on this platform: the review is not asked for");
        co_return;
    }
    preparing_ = true;
    const auto request = reviewManager->RequestReviewFlow();
    while (!request->done) co_await engine::NextFrame{};
    // Cleared before the failure check, so after a failed request a later level can try again.
    preparing_ = false;
    if (request->failed || !request->flow) co_return;
    playReviewInfo = request->flow;
    systemReviewAPIRequestPrepared = true;
    if (launchWhenPrepared) StartRoutine(Launch());
}

// Does not write RatedKey, so the next qualifying level asks again.
engine::Routine RatePanel::Launch() {
    if (!playReviewInfo || !reviewManager) co_return;
    const auto launch = reviewManager->LaunchReviewFlow(*playReviewInfo);
    // The flow is spent: a later request prepares a new one first.
    playReviewInfo.reset();
    systemReviewAPIRequestPrepared = false;
    while (!launch->done) co_await engine::NextFrame{};
}

void RatePanel::Show(bool shouldAnimate) {
    // Clears the stars left from an earlier showing.
    SetRating(0);
    Panel::Show(shouldAnimate);
}

// Lights the stars below the rating: 3 lights indices 0 to 2, and 0 lights none.
void RatePanel::SetRating(int32_t rating) {
    currentRating = rating;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Button* star = stars[i].Get();
        if (!star) continue;
        if (auto* mask = star->GetGameObject().GetComponent<engine::Mask>())
            mask->showMaskGraphic = static_cast<int32_t>(i) < rating;
    }
}

std::string RatePanel::SupportEmailUrl() const {
    const std::string address = SupportEmail ? SupportEmail->Value : std::string();
    return "mailto:" + address + "?subject=" + EscapeForMail(engine::Application::ProductName() + " Feedback") +
           "&body=" + EscapeForMail("Send us some feedback.");
}

void RatePanel::Submit() {
    // Saved before the address is opened, because that can send the app to the background.
    Prefs::SetInt(RatedKey, 1);
    Prefs::Save();
    // Ratings of 0 to 3 go to support mail, 4 and up to the store page; 0 means no star was
    // pressed.
    engine::Application::OpenURL(currentRating < 4 ? SupportEmailUrl() : engine::Application::StorePageUrl());
    RatingSubmitted{currentRating}.Invoke();
    Hide(true);
}

// RatedKey stays unset, so a player who declines at level 8 is asked again at 16.
void RatePanel::Decline() { Hide(true); }

// Replaces the base behaviour, which would ask for the home screen; here the back key acts like
// declining.
void RatePanel::OnEscapeClicked(const EscapeClicked&) { Hide(true); }
