#pragma once
// The enabled members of one kind, in no fixed order. Each member keeps its own slot, so leaving
// costs the same however many there are: a level's thousands of balls leave in one frame. Every
// entry also draws a number that grows with each enable, for an order that does not depend on slots.
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class ActiveList {
public:
    const std::vector<T*>& Members() const { return members_; }

    // `slot` is the member's own record of where it stands, -1 while it is out. Returns the
    // member's enable number (0 when it was already in).
    uint64_t Add(T& member, int32_t& slot) {
        if (slot >= 0) return 0;
        slot = static_cast<int32_t>(members_.size());
        members_.push_back(&member);
        slots_.push_back(&slot);
        return ++enableCount_;
    }

    // Swaps the last member into the leaving one's slot.
    void Remove(int32_t& slot) {
        if (slot < 0) return;
        members_[slot] = members_.back();
        slots_[slot] = slots_.back();
        *slots_[slot] = slot;
        members_.pop_back();
        slots_.pop_back();
        slot = -1;
    }

private:
    std::vector<T*> members_;
    std::vector<int32_t*> slots_;
    uint64_t enableCount_ = 0;
};

}  // namespace engine
