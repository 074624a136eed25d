#pragma once
// Test helper: a float that tweens move, counting reads and writes, and failing the test when
// touched after its owner is gone.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

namespace tween_test {

struct Property {
    float value = 0;
    int reads = 0;
    int writes = 0;
    bool gone = false;  // set when the owner is destroyed: any touch after that fails the test

    // A linear tween of the property (the easing is tested on its own).
    engine::tween::Tween To(float end, float duration) {
        return engine::tween::To(
                   [this] {
                       if (gone) ADD_FAILURE() << "getter called after its target was destroyed";
                       ++reads;
                       return value;
                   },
                   [this](float v) {
                       if (gone) ADD_FAILURE() << "setter called after its target was destroyed";
                       ++writes;
                       value = v;
                   },
                   end, duration)
            .SetEase(engine::tween::Ease::Linear);
    }
};

// Advances game and real time alike in the current runner. Table rows make a runner of their own,
// so that the tweens of one row end with it.
inline void Step(float seconds) { engine::tween::TweenRunner::Current().Update(seconds, seconds); }

}  // namespace tween_test
