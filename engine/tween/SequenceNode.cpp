#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::tween::detail {

void SequenceNode::Insert(double time, std::shared_ptr<Node> child) {
    const double end = time + child->FullDuration();
    items_.push_back({time, end, std::move(child), {}});
    length_ = std::max(length_, end);
    lastInsertTime_ = time;
}

void SequenceNode::InsertCallback(double time, std::function<void()> callback) {
    items_.push_back({time, time, nullptr, std::move(callback)});
    length_ = std::max(length_, time);
}

void SequenceNode::Release() {
    Node::Release();
    for (Item& item : items_)
        if (item.child) item.child->Release();
    items_.clear();
}

void SequenceNode::OnBegin() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceNode::StartPass(int direction) {
    passDirection_ = direction;
    // A run starting at the time shown last reaches the callbacks at that very time too: at the
    // start of a loop that is every callback of the loop.
    if (direction > 0) {
        const auto it = std::lower_bound(items_.begin(), items_.end(), inner_,
                                         [](const Item& item, double time) { return item.start < time; });
        next_ = it - items_.begin();
    } else {
        const auto it = std::upper_bound(items_.begin(), items_.end(), inner_,
                                         [](double time, const Item& item) { return time < item.start; });
        next_ = (it - items_.begin()) - 1;
    }
}

void SequenceNode::Render(double inner, int direction, const Pass& pass) {
    if (!Live()) return;  // the target is gone: neither callbacks nor children run again
    if (!pass.callbacks) {
        MoveChildren(0, items_.size(), inner, direction, pass);
        inner_ = inner;
        passDirection_ = 0;
        return;
    }
    if (passDirection_ != direction) StartPass(direction);
    const auto count = static_cast<std::ptrdiff_t>(items_.size());
    if (direction > 0) {
        while (next_ < count && items_[next_].start <= inner) {
            const auto index = static_cast<size_t>(next_++);  // counted before the call: it may complete us
            if (items_[index].callback && !RunCallback(index, direction, pass)) return;
        }
    } else {
        while (next_ >= 0 && items_[next_].start >= inner) {
            const auto index = static_cast<size_t>(next_--);
            if (items_[index].callback && !RunCallback(index, direction, pass)) return;
        }
    }
    if (MoveChildren(0, items_.size(), inner, direction, pass)) inner_ = inner;
}

bool SequenceNode::RunCallback(size_t index, int direction, const Pass& pass) {
    const double time = items_[index].start;
    // A callback sees the sequence as it is at its time. Going forward, the children placed before
    // it get there first and those placed after it at the same time start after it; going back,
    // every child goes back to its time first.
    const size_t last = direction > 0 ? index : items_.size();
    if (!MoveChildren(0, last, time, direction, pass)) return false;
    inner_ = time;
    items_[index].callback();
    return !pass.Interrupted() && Live();
}

bool SequenceNode::MoveChildren(size_t first, size_t last, double time, int direction, const Pass& pass) {
    for (size_t k = 0; k < last - first; ++k) {
        Item& item = items_[direction > 0 ? first + k : last - 1 - k];
        if (!item.child) continue;
        Node& child = *item.child;
        if (time >= item.end) {
            child.Goto(child.FullDuration(), pass);  // exactly its end, whatever the rounding of `time`
        } else if (time >= item.start) {
            child.Goto(time - item.start, pass);
        } else if (child.Begun()) {
            child.Goto(0, pass);
        } else {
            continue;  // not reached yet: it has not read its start value
        }
        if (pass.Interrupted() || !Live()) return false;
    }
    return true;
}

}  // namespace engine::tween::detail
