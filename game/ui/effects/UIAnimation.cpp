/*
 * Start calls through the virtual methods, so a subclass's own Play or Stop runs.
 */
#include "game/ui/effects/UIAnimation.h"

void UIAnimation::Start() {
    if (autoPlay)
        Play();
    else
        Stop();
}
