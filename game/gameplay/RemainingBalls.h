#pragma once
// The balls a level can still use: those in play (the game manager's list) and those a spawner
// has still to drop. Asked by the cup and the subtracting gate, so that neither the game manager
// nor the spawner has to know the other to tell whether a level can still be won.
class RemainingBalls {
public:
    // No ball is in play and no spawner has one left to drop: the level can no longer be won.
    static bool None();
};
