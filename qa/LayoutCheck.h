#pragma once
// The layout of a level, checked in the physics world it plays in: no gate overlaps another gate
// or a solid wall, every gate and the cup lie inside the course bounds and between the side walls,
// and the cup's counter board hangs clear of the gates, under something solid that keeps the balls
// off it. Each fault names the level asset and the objects by scene path, so that a designer knows
// what to move. The level validator runs it on every level it plays.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

class LayoutCheck {
public:
    // Spawns the level asset into the runtime's active scene as the level manager does, lets the
    // physics settle for one fixed step, and checks it. Each fault is "<asset>: <what is wrong>";
    // a level that cannot be loaded, or whose spawning logs an error line, is a fault too.
    static std::vector<std::string> SpawnAndCheck(engine::Runtime& runtime, const std::string& asset);

    // The faults of a course that is in the physics world, under its root object.
    static std::vector<std::string> Check(const std::string& asset, engine::GameObject& root);
};
