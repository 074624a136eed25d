#pragma once
// The feedback table: which sound and vibration each named moment gets. Several entries may share
// a moment; all of them play.
//   { "type": "FeedbackPlacementData", "fields": { "feedbacks": [
//       {"feedbackEventType": "UiButtonClicked", "vibrationType": "Selection", "audioClip": "audio/click.wav"} ] } }
#include "engine/core/DataAsset.h"
#include "game/ui/effects/FeedbackEventData.h"

#include <vector>

class FeedbackPlacementData final : public engine::DataAsset {
    GF_TYPE(FeedbackPlacementData, engine::DataAsset)
public:
    static void DeclareFields(engine::Fields<FeedbackPlacementData>& f) { f("feedbacks", &FeedbackPlacementData::feedbacks); }

    std::vector<FeedbackEventData> feedbacks;
};
