/*
 * Reads the saved level index and raises it unchanged, even if negative, as one start request.
 */
#include "game/levels/LevelAutoStart.h"

#include "game/events/LevelEvents.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"

void LevelAutoStart::Start() { LevelStartRequested{GameState::Default().Get<LevelIndexSavable>()->Value()}.Invoke(); }
