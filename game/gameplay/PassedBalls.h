#pragma once
// The balls a gate has already dealt with: those that went through it and the copies it made
// where a ball left it. Copies are born touching the gate's edge and jostle each other, so they
// may slip back inside and leave again; a gate that took them for new balls would multiply one
// ball without end. A ball passing a gate once counts once.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

class PassedBalls {
public:
    // True the first time a ball is offered, after which it is remembered.
    bool FirstPass(engine::GameObject& ball);
    // Remembers a ball the gate made itself.
    void Remember(engine::GameObject& ball);

private:
    // Handles, not addresses: a destroyed ball's memory may be reused for a new one.
    std::vector<engine::Ref<engine::GameObject>> balls_;
};
