#pragma once
// Size-class pools for components: components of one class sit side by side in memory, so a
// frame that walks thousands of them stays in cache.
#include <cstddef>

namespace engine {

class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size);
};

}  // namespace engine
