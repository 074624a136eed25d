#pragma once
// Temporary pictures for full-screen passes, taken by name and size for one frame and given back.
// A target given back is kept and handed out again to the next request of the same size and
// format, so a steady frame allocates nothing; one that a whole frame did not ask for (the sizes
// before a resize, an effect switched off) is freed at the frame's end. Targets are colour only
// (no depth), bilinear and clamped at the edges. Needs a current GL context.
//
//   RenderTarget* bloom = pool.Get("_BloomTex", {135, 240}, TargetFormat::HalfFloat);
//   ...
//   pool.ReleaseAll();   // the frame's end
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TargetFormat { Rgba8, HalfFloat };

struct RenderTarget {
    uint32_t framebuffer = 0;
    uint32_t texture = 0;
    glm::ivec2 size{0};
    TargetFormat format = TargetFormat::Rgba8;
};

class RenderTargetPool {
public:
    RenderTargetPool() = default;
    ~RenderTargetPool();
    RenderTargetPool(const RenderTargetPool&) = delete;
    RenderTargetPool& operator=(const RenderTargetPool&) = delete;

    // The target now held under `name` (one held before under that name is given back first);
    // nullptr when the context cannot draw into such a target.
    RenderTarget* Get(const std::string& name, glm::ivec2 size, TargetFormat format);
    // The target held under `name`, or nullptr.
    RenderTarget* Held(const std::string& name) const;
    // Gives back what `name` holds; nothing when it holds nothing.
    void Release(const std::string& name);
    // The frame's end: everything is given back, and what the frame did not use is freed.
    void ReleaseAll();

    // Targets made so far (held or free): a steady frame does not add to them.
    size_t Created() const { return slots_.size(); }

private:
    struct Slot {
        RenderTarget target;
        std::string holder;  // empty: free
        bool used = false;   // handed out since the last ReleaseAll
    };
    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace engine
