#pragma once
// Keeps the memory of freed blocks of one size for the next block of that size, so that the
// steady stream of events the bus makes (each event with its shared_ptr control block, and each
// EventProcessed wrapper) does not go to the heap. At most as many blocks are kept as were alive
// at once. Main thread only, like the bus.
//
//   std::allocate_shared<const EventProcessed>(RecyclingAllocator<EventProcessed>{}, inner)
#include <cstddef>
#include <new>

namespace Ostra::Internal {

template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer build sees every block's own lifetime
        if (Node* node = free_) {
            free_ = node->next;
            return reinterpret_cast<T*>(node);
        }
#endif
        return reinterpret_cast<T*>(::operator new(sizeof(Node), std::align_val_t{alignof(Node)}));
    }

    void deallocate(T* block, std::size_t n) {
        if (n != 1) return ::operator delete(block, std::align_val_t{alignof(T)});
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(block, std::align_val_t{alignof(Node)});
#else
        Node* node = reinterpret_cast<Node*>(block);
        node->next = free_;
        free_ = node;
#endif
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }

private:
    union Node {
        Node* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };
    static inline Node* free_ = nullptr;
};

}  // namespace Ostra::Internal
