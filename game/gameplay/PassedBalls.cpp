#include "game/gameplay/PassedBalls.h"

#include <algorithm>

bool PassedBalls::FirstPass(engine::GameObject& ball) {
    const bool seen = std::any_of(balls_.begin(), balls_.end(),
                                  [&](const engine::Ref<engine::GameObject>& held) { return held.Get() == &ball; });
    if (!seen) Remember(ball);
    return !seen;
}

void PassedBalls::Remember(engine::GameObject& ball) {
    // Gone balls are dropped as new ones come, so the list stays as long as the balls around.
    std::erase_if(balls_, [](const engine::Ref<engine::GameObject>& held) { return !held; });
    balls_.emplace_back(&ball);
}
