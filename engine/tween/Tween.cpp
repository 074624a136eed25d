/*
 * Turns calls on handles into work on the shared timeline nodes behind them. A factory makes a
 * node, registers it with the current runner and wraps it in a handle; settings and building calls
 * then go to that node, while state queries first climb to the outermost sequence. Queries and
 * control calls accept an empty handle, whereas settings and building calls assert that there is a
 * node. A sequence has to be built before its timeline is entered and before it is nested itself.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/ValueNode.h"

#include <cassert>
#include <cmath>

namespace engine::tween {
namespace {

using detail::Access;
using detail::Node;

// Times come from designer data: a negative or broken one is reported and taken as 0.
double CheckedTime(float seconds, const char* what) {
    // Infinity would pass the sign test, so isfinite() has to stop it. A time of 0.25 is kept,
    // while -0.5 becomes 0.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning("[Tween] {} of {} seconds cannot be used; 0 is used instead", what, seconds);
    return 0;
}

// Needs a non-empty node: the callers test for that first, because a control call on an empty
// handle does nothing.
Node& Controlled(const std::shared_ptr<Node>& node) {
    assert(!node->Nested() && "a tween inside a sequence is controlled through the sequence");
    return *node;
}

Node& Configured(const std::shared_ptr<Node>& node) {
    assert(node && "the handle has no tween: make one with To() or NewSequence()");
    return *node;
}

detail::SequenceNode& Building(const std::shared_ptr<Node>& node) {
    assert(node && "the handle has no sequence: make one with NewSequence()");
    assert(!node->Begun() && !node->Nested() && node->GetState() == Node::State::Playing &&
           "a sequence is built before it starts playing and before it goes into another sequence");
    // The cast is unchecked. It holds because only Sequence handles lead here, and NewSequence()
    // puts a SequenceNode in them.
    return static_cast<detail::SequenceNode&>(*node);
}

void Place(const std::shared_ptr<Node>& sequence, double time, const Handle& tween) {
    const std::shared_ptr<Node>& child = Access::NodeOf(tween);
    assert(child && "only a tween or a sequence can go into a sequence");
    assert(child != sequence && !child->Nested() && !child->Begun() && child->GetState() == Node::State::Playing &&
           "a tween goes into one sequence, once, before it has started");
    // An endless child has an infinite FullDuration(), which would leave the sequence no end time
    // to work with.
    assert(!child->Endless() && "a tween that loops forever cannot go into a sequence");
    Building(sequence).Insert(time, child);
    // From here on the runner skips the child and drops it at its next sweep, and the child's
    // handle reports the state of the outermost sequence.
    child->AttachTo(sequence);
}

}  // namespace

// RootOf() gives null for an empty handle and for a child whose sequence is gone, so both count as
// inactive.
bool Handle::IsActive() const {
    const auto root = Node::RootOf(node_);
    return root && root->Running();
}

bool Handle::IsPlaying() const {
    const auto root = Node::RootOf(node_);
    return root && root->Running() && !root->Paused();
}

// Looks at the state alone, so a completed tween still reports true after its target has gone.
bool Handle::IsComplete() const {
    const auto root = Node::RootOf(node_);
    return root && root->GetState() == Node::State::Completed;
}

// This is the node's own length even when it is nested, unlike the state queries, which answer for
// the root.
float Handle::Duration() const { return node_ ? static_cast<float>(node_->FullDuration()) : 0.0f; }

void Handle::Kill() {
    if (node_) Controlled(node_).Kill();
}

void Handle::Complete() {
    if (!node_) return;
    const std::shared_ptr<Node> node = node_;  // a callback may reassign this very handle
    Controlled(node).Complete();
}

void Handle::Pause() {
    if (node_) Controlled(node_).SetPaused(true);
}

void Handle::Play() {
    if (node_) Controlled(node_).SetPaused(false);
}

void Handle::ApplyDelay(float seconds) { Configured(node_).SetDelay(CheckedTime(seconds, "A delay")); }

void Handle::ApplyLoops(int count, LoopType type) { Configured(node_).SetLoops(count, type); }

void Handle::ApplyIgnoreTimeScale(bool ignore) { Configured(node_).SetIgnoreTimeScale(ignore); }

void Handle::ApplyTarget(std::weak_ptr<const void> target) { Configured(node_).SetTarget(std::move(target)); }

void Handle::ApplyOnComplete(std::function<void()> callback) {
    Configured(node_).SetOnComplete(std::move(callback));
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    // The cast relies on MakeValueTween() being what fills a Tween handle, always with a
    // ValueNode, which is an EasedNode.
    static_cast<detail::EasedNode&>(Configured(node_)).SetEase(ease, overshoot);
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    assert(curve && "an ease curve needs a function");
    static_cast<detail::EasedNode&>(Configured(node_)).SetEase(std::move(curve));
    return *this;
}

Sequence& Sequence::Append(const Handle& tween) {
    // The length is read before the tween goes in, so the tween starts where the earlier content
    // ends.
    Place(node_, Building(node_).Length(), tween);
    return *this;
}

Sequence& Sequence::Join(const Handle& tween) {
    Place(node_, Building(node_).LastInsertTime(), tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const Handle& tween) {
    Place(node_, CheckedTime(time, "A sequence insert time"), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Building(node_).AppendInterval(CheckedTime(seconds, "A sequence interval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& sequence = Building(node_);
    sequence.InsertCallback(sequence.Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    Building(node_).InsertCallback(CheckedTime(time, "A sequence callback time"), std::move(callback));
    return *this;
}

Sequence NewSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    // The runner gets its own copy of the pointer, so the sequence plays on even if the caller
    // drops the handle.
    Access::Register(node);
    return Access::Wrap<Sequence>(std::move(node));
}

namespace detail {

template <TweenValue T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    assert(getter && setter && "a tween needs a getter and a setter");
    auto node = std::make_shared<ValueNode<T>>(std::move(getter), std::move(setter), end,
                                               CheckedTime(duration, "A tween duration"));
    Access::Register(node);
    return Access::Wrap<Tween>(std::move(node));
}

// The template's body is visible only in this source file, so each type that TweenValue allows
// needs an instantiation here; a type added to the concept alone would fail to link.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int32_t>(std::function<int32_t()>, std::function<void(int32_t)>, int32_t, float);
template Tween MakeValueTween<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                         float);
template Tween MakeValueTween<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                         float);
template Tween MakeValueTween<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                                         float);

}  // namespace detail
}  // namespace engine::tween
