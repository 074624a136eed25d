#pragma once
// Internal to the tween library: the sequence, a timeline of nested tweens and callbacks.
#include "engine/tween/TweenNode.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine::tween::detail {

class SequenceNode final : public Node {
public:
    // Building; only before the sequence starts and before it goes into another sequence.
    void Insert(double time, std::shared_ptr<Node> child);
    void InsertCallback(double time, std::function<void()> callback);
    void AppendInterval(double seconds) { length_ += seconds; }
    double Length() const { return length_; }
    double LastInsertTime() const { return lastInsertTime_; }

    double CycleDuration() const override { return length_; }
    void Release() override;

protected:
    void Render(double inner, int direction, const Pass& pass) override;
    void BeginPass() override { passDirection_ = 0; }
    void OnBegin() override;

private:
    struct Item {
        double start;
        double end;                      // start + the child's whole duration; start for a callback
        std::shared_ptr<Node> child;     // or
        std::function<void()> callback;
    };
    void StartPass(int direction);
    // Moves every child in [first, last) to `time`, in play order; false when the pass was cut short.
    bool MoveChildren(size_t first, size_t last, double time, int direction, const Pass& pass);
    // Runs the callback of item `index`; false when it cut the pass short.
    bool RunCallback(size_t index, int direction, const Pass& pass);

    std::vector<Item> items_;  // by start time, then in the order placed (sorted when play begins)
    double length_ = 0;
    double lastInsertTime_ = 0;

    double inner_ = 0;        // the time of the loop shown last
    int passDirection_ = 0;   // +1 or -1 while a run through the loop is under way, else 0
    std::ptrdiff_t next_ = 0; // the item whose callback that run reaches next
};

}  // namespace engine::tween::detail
