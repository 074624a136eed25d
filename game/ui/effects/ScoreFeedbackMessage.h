#pragma once
// The floating score: a plus sign and the points, wherever points are scored.
#include "game/events/LevelEvents.h"
#include "game/ui/effects/FeedbackMessage.h"

class ScoreFeedbackMessage final : public FeedbackMessage {
    GF_TYPE(ScoreFeedbackMessage, FeedbackMessage)
public:
    static constexpr const char* FormatString = "+{0}";

    void Awake() override;
    void OnDestroy() override;

private:
    void OnScoreAdded(const ScoreAdded& e);
};
