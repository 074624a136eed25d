#pragma once
// Asks the player to rate the game after completed levels whose number is a power of two from
// `initialLevel` on (4, 8, 16, ...), once the level's post-level screens are done
// (LevelSummaryFinished), until a rating has been submitted.
//
// Own screen: a row of star buttons; four stars or more open the game's store page, fewer a
// feedback e-mail to the support address. The "Rated" marker is written and flushed before the
// address opens: the player leaves for the store or the mail app, where a phone may end the game.
// System review (`useSystemReviewAPI`): the panel never shows; the store's in-app review service
// prepares a flow when the level is completed and launches it when the screens are done. A flow
// launches once; the next qualifying level prepares a new one, and nothing launches unprepared.
#include "engine/core/References.h"
#include "engine/core/Routine.h"
#include "engine/store/InAppReview.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/events/LevelEvents.h"
#include "game/ui/panels/Panel.h"
#include "game/util/StringVariable.h"

#include <memory>
#include <optional>
#include <vector>

class RatePanel : public Panel {
    GF_TYPE(RatePanel, Panel)
public:
    static constexpr const char* RatedKey = "Rated";

    static void DeclareFields(engine::Fields<RatePanel>& f) {
        f("SupportEmail", &RatePanel::SupportEmail)("rateSubmitButton", &RatePanel::rateSubmitButton)
         ("rateDeclineButton", &RatePanel::rateDeclineButton)("stars", &RatePanel::stars)
         ("initialLevel", &RatePanel::initialLevel)("useSystemReviewAPI", &RatePanel::useSystemReviewAPI);
    }

    std::shared_ptr<StringVariable> SupportEmail;
    engine::Ref<engine::Button> rateSubmitButton;
    engine::Ref<engine::Button> rateDeclineButton;
    // Lowest first; each carries a Mask whose own graphic is the filled look.
    std::vector<engine::Ref<engine::Button>> stars;
    int32_t initialLevel = 4;
    bool useSystemReviewAPI = false;

    void Awake() override;
    void OnDestroy() override;
    void Show(bool shouldAnimate) override;

    int32_t CurrentRating() const { return currentRating; }
    bool ShowScheduled() const { return showScheduled; }
    bool ReviewPrepared() const { return systemReviewAPIRequestPrepared; }
    // The address of the feedback e-mail, with the support address and the product name.
    std::string SupportEmailUrl() const;

protected:
    void OnEscapeClicked(const EscapeClicked& e) override;

private:
    void OnLevelFinished(const LevelFinished& e);
    void OnLevelSummaryFinished(const LevelSummaryFinished& e);
    void SetRating(int32_t rating);
    void Submit();
    void Decline();
    engine::Routine Prepare(bool launchWhenPrepared);
    engine::Routine Launch();

    bool systemReviewAPIRequestPrepared = false;
    bool showScheduled = false;
    int32_t currentRating = 0;
    std::shared_ptr<engine::InAppReview> reviewManager;
    std::optional<engine::ReviewFlow> playReviewInfo;
    // A preparation is under way: a second qualifying level does not start another.
    bool preparing_ = false;
};
