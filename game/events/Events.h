#pragma once
// The whole event catalogue. Components include only the groups they use.
#include "game/events/AdEvents.h"
#include "game/events/EventProcessed.h"
#include "game/events/GameplayEvents.h"
#include "game/events/InputEvents.h"
#include "game/events/LevelEvents.h"
#include "game/events/MetaEvents.h"
#include "game/events/PanelEvents.h"
#include "game/events/ServiceEvents.h"
