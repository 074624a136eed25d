/*
 * Lends out colour textures, each with its own framebuffer, and recycles them through a list of
 * slots. Get takes a free slot that matches exactly before it makes a new one, and Release only
 * clears the slot's holder, leaving the GL objects alive. ReleaseAll marks the frame boundary and,
 * with the destructor, is where pooled GL objects are deleted, so a context must be current for
 * both.
 */
#include "engine/render/RenderTargetPool.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Makes a colour target; false (and nothing kept) when the context cannot draw into it.
bool MakeTarget(RenderTarget& target) {
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    if (target.format == TargetFormat::HalfFloat)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, target.size.x, target.size.y, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.size.x, target.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // No mipmaps are made, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Framebuffer 0 is left bound, so a caller binds the returned target itself before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
        target.framebuffer = target.texture = 0;
    }
    return complete;
}

}  // namespace

namespace {
void DeleteTarget(const RenderTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.texture);
}
}  // namespace

RenderTargetPool::~RenderTargetPool() {
    for (const auto& slot : slots_) DeleteTarget(slot->target);
}

RenderTarget* RenderTargetPool::Get(const std::string& name, glm::ivec2 size, TargetFormat format) {
    // Giving the old target back first lets the search below find it again: asking twice for one
    // name, size and format yields the same target, its old contents not cleared.
    Release(name);
    // GL cannot render to an empty texture, so a 0 x 5 request becomes 1 x 5.
    size = glm::max(size, glm::ivec2(1));
    for (const auto& slot : slots_) {
        if (slot->holder.empty() && slot->target.size == size && slot->target.format == format) {
            slot->holder = name;
            slot->used = true;
            return &slot->target;
        }
    }
    auto slot = std::make_unique<Slot>();
    slot->target.size = size;
    slot->target.format = format;
    if (!MakeTarget(slot->target)) return nullptr;
    slot->holder = name;
    slot->used = true;
    // Slots are held by pointer, so targets handed out earlier stay valid when the vector grows.
    slots_.push_back(std::move(slot));
    return &slots_.back()->target;
}

RenderTarget* RenderTargetPool::Held(const std::string& name) const {
    for (const auto& slot : slots_)
        if (slot->holder == name) return &slot->target;
    return nullptr;
}

void RenderTargetPool::Release(const std::string& name) {
    for (const auto& slot : slots_)
        if (slot->holder == name) slot->holder.clear();
}

void RenderTargetPool::ReleaseAll() {
    // Must run before `used` is reset below, or every slot would be freed. A target last requested
    // in frame 1 survives that frame's call and is deleted by the call ending frame 2.
    std::erase_if(slots_, [](const std::unique_ptr<Slot>& slot) {
        if (!slot->used) DeleteTarget(slot->target);
        return !slot->used;
    });
    for (const auto& slot : slots_) {
        slot->holder.clear();
        slot->used = false;
    }
}

}  // namespace engine
