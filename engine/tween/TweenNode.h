#pragma once
// Internal to the tween library: the timeline that value tweens and sequences share. Delay,
// loops (restart or yoyo) and the root controls (advance, complete, kill) live here; what a
// moment of one loop looks like is up to the subclass. Callers use Tween.h.
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine::tween::detail {

class Node;

// One move of a root timeline. Callbacks run during the move may kill or complete the root, or
// destroy its target; every level of the move checks Interrupted() after each callback and stops.
struct Pass {
    Node* root;
    uint64_t epoch;  // the root's epoch when the move began; a later move or a kill changes it
    bool callbacks;  // false for the silent jump back to the start of a restarting loop
    bool Interrupted() const;
};

class Node {
public:
    enum class State { Playing, Completed, Killed };

    virtual ~Node() = default;

    void SetDelay(double seconds);
    void SetLoops(int count, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetTarget(std::weak_ptr<const void> target);
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    bool IgnoresTimeScale() const { return ignoreTimeScale_; }
    bool Live() const { return !hasTarget_ || !target_.expired(); }
    bool Running() const { return state_ == State::Playing && Live(); }
    State GetState() const { return state_; }
    bool Paused() const { return paused_; }
    bool Begun() const { return begun_; }
    bool Nested() const { return nested_; }
    // Loops until killed or completed (a loop of length 0 plays once, whatever its loop count).
    bool Endless() const { return loops_ < 0 && CycleDuration() > 0; }
    // Delay plus all loops; infinity when endless.
    double FullDuration() const;
    uint64_t Epoch() const { return epoch_; }
    virtual double CycleDuration() const = 0;

    // Root controls, used by the runner and the handles.
    void Advance(double delta);
    void Complete();
    void Kill();
    void SetPaused(bool paused) { paused_ = paused; }
    // Drops what a dead timeline holds (callbacks, getter and setter, children), which may hold
    // handles to it. The runner calls it between updates, never while a callback runs.
    virtual void Release() { onComplete_ = nullptr; }

    // Places the node in `parent`; from then on only the parent moves it.
    void AttachTo(const std::shared_ptr<Node>& parent);
    // The outermost sequence holding `node` (the node itself when it is not nested); empty when
    // that sequence is gone.
    static std::shared_ptr<Node> RootOf(std::shared_ptr<Node> node);

    // Moves the timeline to `position` seconds from its start (delay included), playing every
    // loop on the way.
    void Goto(double position, const Pass& pass);

protected:
    // Shows the loop at `inner` seconds (0…CycleDuration()); `direction` (+1 or -1) is the way
    // the loop's own time runs, for the order of callbacks.
    virtual void Render(double inner, int direction, const Pass& pass) = 0;
    // A new run through the loop begins: a loop starts, or the play direction turns.
    virtual void BeginPass() {}
    // The timeline is entered for the first time.
    virtual void OnBegin() {}

private:
    struct Spot {
        int64_t loop;
        double time;  // within the loop, 0…CycleDuration()
    };
    Spot Locate(double position) const;
    void PlayLoop(double time, const Pass& pass);
    void StepLoop(int step, const Pass& pass);
    void Finish();

    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool hasTarget_ = false;
    std::weak_ptr<const void> target_;
    std::function<void()> onComplete_;
    std::weak_ptr<Node> parent_;
    bool nested_ = false;

    State state_ = State::Playing;
    bool paused_ = false;
    uint64_t epoch_ = 0;
    bool begun_ = false;
    double position_ = 0;  // seconds from the start, delay included
    int64_t loop_ = 0;     // the loop under way
    double loopTime_ = 0;  // seconds into it
};

// The friend through which the library reaches inside handles and the runner.
struct Access {
    static const std::shared_ptr<Node>& NodeOf(const Handle& handle) { return handle.node_; }
    template <class H>
    static H Wrap(std::shared_ptr<Node> node) {
        return H(std::move(node));
    }
    // Hands a new root to the current runner.
    static void Register(std::shared_ptr<Node> node);
};

}  // namespace engine::tween::detail
