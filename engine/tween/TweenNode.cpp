/*
 * Moves a timeline to a position and works out which loop, and which moment of it, the subclass
 * must render. A root is moved by Advance() or Complete(), which open a new epoch and hand a Pass
 * down through Goto(), PlayLoop() and Render(). Goto() checks that Pass after each step that may
 * run callbacks and stops if the root was killed, moved again or lost its target.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine::tween::detail {

bool Pass::Interrupted() const { return !root->Running() || root->Epoch() != epoch; }

void Node::SetDelay(double seconds) {
    assert(!begun_ && !nested_ && "a delay is set before the tween starts and before it goes into a sequence");
    delay_ = seconds;
}

void Node::SetLoops(int count, LoopType type) {
    assert(!begun_ && !nested_ && "loops are set before the tween starts and before it goes into a sequence");
    // A count of 0 becomes 1 and -5 becomes -1, so any negative value means endless.
    loops_ = count == 0 ? 1 : std::max(count, -1);
    loopType_ = type;
}

void Node::SetTarget(std::weak_ptr<const void> target) {
    target_ = std::move(target);
    hasTarget_ = true;
}

// With a delay of 0.5, a cycle of 2 and 3 loops this gives 6.5. A cycle of 0 leaves just the
// delay, even with endless loops.
double Node::FullDuration() const {
    const double cycle = CycleDuration();
    if (cycle <= 0) return delay_;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + cycle * loops_;
}

void Node::Advance(double delta) {
    if (state_ != State::Playing || paused_) return;
    if (!Live()) return Kill();
    const Pass pass{this, ++epoch_, true};
    Goto(position_ + delta, pass);
    if (!pass.Interrupted() && !Endless() && position_ >= FullDuration()) Finish();
}

void Node::Complete() {
    if (state_ != State::Playing) return;
    if (!Live()) return Kill();
    const Pass pass{this, ++epoch_, true};
    if (Endless()) {
        // If the timeline has already begun, this is its present position and Goto() returns at
        // once.
        Goto(std::max(position_, delay_), pass);  // enters the timeline if the delay still runs
        if (!pass.Interrupted()) PlayLoop(CycleDuration(), pass);
    } else {
        Goto(FullDuration(), pass);
    }
    if (!pass.Interrupted()) Finish();
}

void Node::Kill() {
    if (state_ != State::Playing) return;
    state_ = State::Killed;
    ++epoch_;
}

void Node::Finish() {
    // The state changes before the callback runs, so a Kill() or Complete() made from inside it
    // does nothing.
    state_ = State::Completed;
    if (onComplete_) onComplete_();
}

void Node::AttachTo(const std::shared_ptr<Node>& parent) {
    parent_ = parent;
    nested_ = true;
}

// A nested node stays nested after its parent is destroyed; lock() then gives null, and so does
// this function.
std::shared_ptr<Node> Node::RootOf(std::shared_ptr<Node> node) {
    while (node && node->nested_) node = node->parent_.lock();
    return node;
}

Node::Spot Node::Locate(double position) const {
    const double cycle = CycleDuration();
    if (cycle <= 0) return {0, 0};
    // The exact end belongs to the last loop at full time, not to a further loop at 0. With delay
    // 0.5, cycle 2 and 3 loops, position 6.5 gives loop 2 at 2, while position 3 gives loop 1 at
    // 0.5.
    if (!Endless() && position >= FullDuration()) return {loops_ - 1, cycle};
    const double time = std::max(0.0, position - delay_);
    const auto loop = static_cast<int64_t>(std::floor(time / cycle));
    if (!Endless() && loop >= loops_) return {loops_ - 1, cycle};  // rounding just below the end
    return {loop, std::clamp(time - static_cast<double>(loop) * cycle, 0.0, cycle)};
}

void Node::Goto(double position, const Pass& pass) {
    position = std::clamp(position, 0.0, FullDuration());
    if (!begun_) {
        if (position < delay_) {
            position_ = position;
            return;
        }
        begun_ = true;
        OnBegin();
        BeginPass();
    } else if (position == position_) {
        return;
    }
    const double before = position_;
    const Spot spot = Locate(position);
    // Loops are crossed one by one, each played to its edge first, so a large step does not skip
    // what lies between.
    while (loop_ != spot.loop) {
        const int step = loop_ < spot.loop ? 1 : -1;
        PlayLoop(step > 0 ? CycleDuration() : 0, pass);
        if (pass.Interrupted()) return;
        StepLoop(step, pass);
        if (pass.Interrupted()) return;
    }
    PlayLoop(spot.time, pass);
    if (pass.Interrupted()) return;
    position_ = position;
    // A root's OnComplete runs in Finish(); a nested one's each time its parent plays it to the end.
    const double end = FullDuration();
    if (nested_ && pass.callbacks && onComplete_ && position >= end && before < end) onComplete_();
}

void Node::PlayLoop(double time, const Pass& pass) {
    const int direction = time >= loopTime_ ? 1 : -1;
    // Odd yoyo loops run backwards: with a cycle of 2, time 0.5 of loop 1 renders 1.5 with the
    // direction reversed. The direction has to be taken before loopTime_ is overwritten.
    const bool mirrored = loopType_ == LoopType::Yoyo && loop_ % 2 != 0;
    loopTime_ = time;
    Render(mirrored ? CycleDuration() - time : time, mirrored ? -direction : direction, pass);
}

void Node::StepLoop(int step, const Pass& pass) {
    loop_ += step;
    loopTime_ = step > 0 ? 0 : CycleDuration();
    // A yoyo loop needs no jump, since it begins at the moment where the one before it ended.
    if (loopType_ == LoopType::Restart) {
        // The loop starts over: show its start (its end, going back) without running callbacks.
        Pass silent = pass;
        silent.callbacks = false;
        Render(loopTime_, -step, silent);
    }
    BeginPass();
}

}  // namespace engine::tween::detail
