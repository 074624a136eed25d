#pragma once
// Simulated ads are used instead of the ad service. Settings set (GameSettings::Default).
#include "game/persistence/SingleValueSavable.h"

class FakeAdsSavable final : public SingleValueSavable<bool> {};
