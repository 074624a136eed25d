#pragma once
// The publisher SDK's level reports. The SDK cannot run on this machine; this stand-in logs each
// call, one line tagged "[Pallex]", so that a run shows exactly what the SDK would have received.
#include <string_view>

class PublisherReports {
public:
    // Level text is the level index in decimal.
    static void GameStarted(std::string_view levelText);
    static void GameFinished(bool levelCompleted, float score, std::string_view levelText);
};
