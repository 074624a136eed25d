/*
 * Asks both sources afresh on each call and keeps no state of its own.
 */
#include "game/gameplay/RemainingBalls.h"

#include "game/gameplay/BallsSpawner.h"
#include "game/gameplay/GameManager.h"

bool RemainingBalls::None() { return GameManager::balls.empty() && !BallsSpawner::AnyBallsToSpawn(); }
