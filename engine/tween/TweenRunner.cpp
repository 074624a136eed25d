/*
 * Keeps the root timelines in a list, advances them by index and removes the finished ones
 * afterwards. Runners form a stack through previous_, and the newest receives new tweens. Killing
 * only marks a node; Sweep() is what releases and erases it, and Update() calls it after the loop
 * so that the list never shrinks while callbacks run.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace engine::tween {
namespace {
TweenRunner* current = nullptr;
}  // namespace

TweenRunner::TweenRunner() : previous_(current) { current = this; }

// Leaves the current pointer alone, so this runner serves only as the fallback when no other one
// is alive.
TweenRunner::TweenRunner(ProcessWide) : processWide_(true) {}

TweenRunner::~TweenRunner() {
    assert(!updating_ && "a tween runner cannot be destroyed by a tween callback");
    // Sweep() keeps running nodes, so they must be killed first for their callbacks and captures
    // to be released.
    KillAll();
    Sweep();
    if (processWide_) return;
    assert(current == this && "tween runners end in the reverse order of making");
    current = previous_;
}

TweenRunner& TweenRunner::Current() {
    static TweenRunner processWide{ProcessWide{}};
    return current ? *current : processWide;
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    assert(!updating_ && "TweenRunner::Update cannot run inside a tween callback");
    struct Updating {
        bool& flag;
        explicit Updating(bool& f) : flag(f) { flag = true; }
        ~Updating() { flag = false; }
    };
    {
        Updating guard(updating_);
        const double gameDelta = std::max(0.0f, deltaTime);
        const double realDelta = std::max(0.0f, unscaledDeltaTime);
        const size_t count = roots_.size();  // what callbacks make now waits for the next update
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<detail::Node> node = roots_[i];  // callbacks may grow roots_
            // A node placed in a sequence stays in the list until the next sweep; without this
            // test it would also be advanced on its own.
            if (!node->Nested()) AdvanceGuarded(*node, node->IgnoresTimeScale() ? realDelta : gameDelta);
        }
    }
    Sweep();
}

void TweenRunner::AdvanceGuarded(detail::Node& node, double delta) {
    // A callback that throws ends its own tween; the others and the frame go on.
    try {
        node.Advance(delta);
    } catch (const std::exception& e) {
        node.Kill();
        Log::Error("[Tween] a tween callback failed, so its tween was killed: {}", e.what());
    } catch (...) {
        node.Kill();
        Log::Error("[Tween] a tween callback failed with an unknown exception, so its tween was killed");
    }
}

// The list keeps its size, so a callback may call this during an update; the nodes go at the next
// sweep.
void TweenRunner::KillAll() {
    for (const auto& node : roots_)
        if (!node->Nested()) node->Kill();
}

// Paused tweens count too, but those whose target has expired do not.
size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(), [](const auto& node) {
        return !node->Nested() && node->Running();
    }));
}

void TweenRunner::Add(std::shared_ptr<detail::Node> node) { roots_.push_back(std::move(node)); }

void TweenRunner::Sweep() {
    std::erase_if(roots_, [](const std::shared_ptr<detail::Node>& node) {
        // A nested node is neither killed nor released, because its sequence still needs its
        // callbacks.
        if (node->Nested()) return true;  // its sequence plays it now
        if (node->Running()) return false;
        node->Kill();  // a tween whose target has gone ends here without a word
        // Clearing the callbacks breaks the ownership cycle that arises when a callback holds a
        // handle to its own tween.
        node->Release();
        return true;
    });
}

// The runner is chosen when the tween is made; a newer runner does not take it over.
void detail::Access::Register(std::shared_ptr<Node> node) { TweenRunner::Current().Add(std::move(node)); }

}  // namespace engine::tween
