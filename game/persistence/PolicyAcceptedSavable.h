#pragma once
// Whether the player has accepted the privacy policy. Progress set (GameState::Default).
#include "game/persistence/SingleValueSavable.h"

class PolicyAcceptedSavable final : public SingleValueSavable<bool> {};
