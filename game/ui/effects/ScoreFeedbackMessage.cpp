#include "game/ui/effects/ScoreFeedbackMessage.h"

#include "game/util/TextFormat.h"

void ScoreFeedbackMessage::Awake() { Ostra::Event<ScoreAdded>::AddListener({this, &ScoreFeedbackMessage::OnScoreAdded}); }

void ScoreFeedbackMessage::OnDestroy() {
    Ostra::Event<ScoreAdded>::RemoveListener({this, &ScoreFeedbackMessage::OnScoreAdded});
}

// A score of 0 is the reset at the start of a level: nothing to show.
void ScoreFeedbackMessage::OnScoreAdded(const ScoreAdded& e) {
    if (e.Score > 0) ShowRaw(TextFormat::Format(FormatString, e.Score), e.SourcePosition);
}
