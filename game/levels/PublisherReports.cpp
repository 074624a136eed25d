/*
 * Turns both reports into single info-level log lines; nothing is kept between calls, and the
 * score is logged as given.
 */
#include "game/levels/PublisherReports.h"

#include "engine/core/Log.h"

void PublisherReports::GameStarted(std::string_view levelText) {
    engine::Log::Info("[Pallex] GameStarted level={}", levelText);
}

void PublisherReports::GameFinished(bool levelCompleted, float score, std::string_view levelText) {
    engine::Log::Info("[Pallex] GameFinished level={} completed={} score={}", levelText, levelCompleted, score);
}
