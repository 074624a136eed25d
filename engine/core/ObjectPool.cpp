#include "engine/core/ObjectPool.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 1024;  // bigger objects go to the general allocator
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

class SizeClass {
public:
    void* Take(std::size_t slotSize) {
        if (!free_) Grow(slotSize);
        FreeSlot* slot = free_;
        free_ = slot->next;
        return slot;
    }
    void Give(void* memory) {
        auto* slot = static_cast<FreeSlot*>(memory);
        slot->next = free_;
        free_ = slot;
    }

private:
    void Grow(std::size_t slotSize) {
        chunks_.push_back(std::make_unique<std::byte[]>(kChunkBytes));
        std::byte* base = chunks_.back().get();
        const std::size_t count = kChunkBytes / slotSize;
        // Link back to front so that slots are handed out in address order.
        for (std::size_t i = count; i-- > 0;) Give(base + i * slotSize);
    }

    FreeSlot* free_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

// Never destroyed: components of static objects may be freed after main returns.
std::array<SizeClass, kLargest / kGranule>& Classes() {
    static auto* classes = new std::array<SizeClass, kLargest / kGranule>();
    return *classes;
}

}  // namespace

// Under AddressSanitizer every object gets its own allocation, so that use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

void* ObjectPool::Allocate(std::size_t size) {
    if (!kPooling || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t index = (size - 1) / kGranule;
    return Classes()[index].Take((index + 1) * kGranule);
}

void ObjectPool::Free(void* memory, std::size_t size) {
    if (!memory) return;
    if (!kPooling || size == 0 || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    Classes()[(size - 1) / kGranule].Give(memory);
}

}  // namespace engine
