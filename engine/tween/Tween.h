#pragma once
// Our tweening library. A tween moves one value (float, int32_t, 2D or 3D vector, colour) from where
// it is when the tween starts to an end value, through a getter and a setter. A sequence places
// tweens and callbacks on one timeline. Both start playing when made and are first advanced by the
// next TweenRunner::Update of the frame loop:
//
//   pulse = tween::NewSequence();
//   pulse.Insert(0, tween::To(getScale, setScale, 1.25f, 0.1f).SetEase(Ease::OutCubic))
//        .Append(tween::To(getScale, setScale, 1.0f, 0.1f).SetEase(Ease::OutCubic))
//        .AppendCallback([this] { OnPulseEnded(); })
//        .SetTarget(LifeToken());
//
// Time rule: a tween of duration d reaches its end value, set exactly, in the update where its
// accumulated time reaches d; a callback at time t runs in the update where the sequence's time
// reaches t, callbacks in time order (and in insertion order at equal times), several in one step
// if the step is large.
//
// A tween with a target (SetTarget, e.g. an engine::Object's LifeToken()) dies silently once the
// target's token has expired: its getter, setter and callbacks are never called again. Handles stay
// safe to use after their tween has been killed or has ended; every operation then does nothing.
#include "engine/tween/Ease.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine::tween {

namespace detail {
class Node;
struct Access;
}  // namespace detail

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every second loop plays backwards
};

// A caller's handle to a tween or a sequence; copies refer to the same one. A tween placed in a
// sequence is played by that sequence: its handle reports the sequence's state, and controlling it
// (Kill, Complete, Pause, Play) is a programming error.
class Handle {
public:
    Handle() = default;
    // True when the handle was given a tween, even one that has ended since.
    explicit operator bool() const { return node_ != nullptr; }

    bool IsActive() const;    // will still play: not killed, not ended, its target alive
    bool IsPlaying() const;   // active and not paused
    bool IsComplete() const;  // reached its end, by playing or by Complete()
    // Delay plus all loops, in seconds; infinity with infinite loops.
    float Duration() const;

    // Stops where it stands: no more values, no callbacks, no OnComplete.
    void Kill();
    // Jumps to the end at once: end values set, the callbacks not yet run and then OnComplete run
    // in order. With infinite loops, the loop under way is played to its end.
    void Complete();
    void Pause();
    void Play();

protected:
    friend struct detail::Access;
    explicit Handle(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}

    void ApplyDelay(float seconds);
    void ApplyLoops(int count, LoopType type);
    void ApplyIgnoreTimeScale(bool ignore);
    void ApplyTarget(std::weak_ptr<const void> target);
    void ApplyOnComplete(std::function<void()> callback);

    std::shared_ptr<detail::Node> node_;
};

// Settings shared by tweens and sequences. Set them before the first update: delay and loops
// cannot change once the timeline runs or has been placed in a sequence.
template <class Self>
class Chainable : public Handle {
public:
    // Seconds before the timeline starts; a tween reads its start value when the delay is over.
    Self& SetDelay(float seconds) { ApplyDelay(seconds); return Me(); }
    // `count` loops in all; 0 counts as 1, a negative count loops until killed or completed.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { ApplyLoops(count, type); return Me(); }
    // Play on real time (the runner's unscaled delta) instead of game time. Ignored inside a sequence.
    Self& SetIgnoreTimeScale(bool ignore = true) { ApplyIgnoreTimeScale(ignore); return Me(); }
    // Ties the tween's life to a target: once the token has expired the tween dies silently.
    Self& SetTarget(std::weak_ptr<const void> target) { ApplyTarget(std::move(target)); return Me(); }
    // Called once when the timeline reaches its end or is completed; never after Kill.
    Self& OnComplete(std::function<void()> callback) { ApplyOnComplete(std::move(callback)); return Me(); }

protected:
    using Handle::Handle;
    Chainable() = default;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A value tween, made by To().
class Tween : public Chainable<Tween> {
public:
    Tween() = default;
    // A standard curve; `overshoot` is used by the back curves. Without SetEase: kDefaultEase.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // A designer curve.
    Tween& SetEase(EaseCurve curve);

private:
    friend struct detail::Access;
    using Chainable::Chainable;
};

// A timeline of tweens, nested sequences and callbacks, made by NewSequence(). Build it in the
// frame it is made; it cannot change once it has started. Its length is the latest end of what it
// holds. A tween placed in it leaves the runner and plays only as part of the sequence.
class Sequence : public Chainable<Sequence> {
public:
    Sequence() = default;
    // At the end of everything placed so far.
    Sequence& Append(const Handle& tween);
    // At the start time of the tween placed last (0 if none).
    Sequence& Join(const Handle& tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, const Handle& tween);
    // Lengthens the sequence by `seconds`, so that what is appended next waits.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend struct detail::Access;
    using Chainable::Chainable;
};

// The values a tween can move. Colours are glm::vec4 (r, g, b, a).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int32_t> || std::same_as<T, glm::vec2> ||
                     std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

namespace detail {
template <TweenValue T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
}  // namespace detail

// A tween from the getter's value at the tween's start to `end` over `duration` seconds. The value
// type is the getter's return type; ints are rounded to the nearest whole number (halves to even).
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(TweenValue<T>, "a tween moves a float, int32_t, glm::vec2, glm::vec3 or glm::vec4");
    return detail::MakeValueTween<T>(std::move(getter), std::move(setter), end, duration);
}

// An empty sequence, playing at once in the current runner.
Sequence NewSequence();

}  // namespace engine::tween
