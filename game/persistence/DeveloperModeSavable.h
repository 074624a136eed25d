#pragma once
// Developer mode on. Settings set (GameSettings::Default).
#include "game/persistence/SingleValueSavable.h"

class DeveloperModeSavable final : public SingleValueSavable<bool> {};
