#pragma once
// Internal to the tween library: the value tween. It reads its start value through the getter when
// its timeline is first entered (after the delay) and writes every shown value through the setter.
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <cstdint>

namespace engine::tween::detail {

// The easing part of a value tween, apart from the value type so that handles can set it.
class EasedNode : public Node {
public:
    void SetEase(Ease ease, float overshoot) {
        ease_ = ease;
        overshoot_ = overshoot;
        curve_ = nullptr;
    }
    void SetEase(EaseCurve curve) { curve_ = std::move(curve); }
    void Release() override {
        Node::Release();
        curve_ = nullptr;
    }

protected:
    float Eased(float linear) const { return curve_ ? curve_(linear) : Evaluate(ease_, linear, overshoot_); }

private:
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    EaseCurve curve_;
};

inline float Interpolate(float from, float to, float progress) { return from + (to - from) * progress; }

// Whole numbers round to the nearest, halves to even (the default rounding mode).
inline int32_t Interpolate(int32_t from, int32_t to, float progress) {
    const double exact = from + (static_cast<double>(to) - from) * progress;
    return static_cast<int32_t>(std::nearbyint(exact));
}

template <class Vector>
Vector Interpolate(const Vector& from, const Vector& to, float progress) {
    return from + (to - from) * progress;
}

template <TweenValue T>
class ValueNode final : public EasedNode {
public:
    ValueNode(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

    double CycleDuration() const override { return duration_; }
    void Release() override {
        EasedNode::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Render(double inner, int, const Pass&) override {
        if (!Live()) return;  // the target is gone: its getter and setter may point at freed memory
        if (!started_) {
            start_ = getter_();
            started_ = true;
        }
        setter_(ValueAt(inner));
    }

private:
    // The ends are set exactly, not through the curve.
    T ValueAt(double inner) const {
        if (inner >= duration_) return end_;
        if (inner <= 0) return start_;
        return Interpolate(start_, end_, Eased(static_cast<float>(inner / duration_)));
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    double duration_;
    bool started_ = false;
};

}  // namespace engine::tween::detail
