/*
 * Declares the messages that ask for panels and report an accepted policy, a rating or a changed
 * reference resolution; all but RatingSubmitted carry no data, so the type is the whole message.
 */
#pragma once
// Panels and navigation between the screens of the shell.
#include "game/events/Event.h"

#include <cstdint>

class SettingsPanelRequested final : public Ostra::Event<SettingsPanelRequested> {
    GF_EVENT(SettingsPanelRequested)
};

// Uses the analytics form of the event macro, unlike the other panel requests here.
class CollectionPanelRequested final : public Ostra::Event<CollectionPanelRequested> {
    GF_ANALYTICS_EVENT(CollectionPanelRequested)
};

class DeveloperPanelRequested final : public Ostra::Event<DeveloperPanelRequested> {
    GF_EVENT(DeveloperPanelRequested)
};

class RewardPanelRequested final : public Ostra::Event<RewardPanelRequested> {
    GF_EVENT(RewardPanelRequested)
};

class PolicyAccepted final : public Ostra::Event<PolicyAccepted> {
    GF_EVENT(PolicyAccepted)
};

class RatingSubmitted final : public Ostra::Event<RatingSubmitted> {
public:
    explicit RatingSubmitted(int32_t rating) : Rating(rating) {}
    // Stars given.
    const int32_t Rating;
    GF_ANALYTICS_EVENT(RatingSubmitted, GF_PARAMETER(Rating))
};

class ReferenceResolutionChanged final : public Ostra::Event<ReferenceResolutionChanged> {
    GF_EVENT(ReferenceResolutionChanged)
};
