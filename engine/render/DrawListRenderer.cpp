/*
 * Sends a frame's vertices and indices to the GPU and draws them batch by batch, in list order.
 * The constructor builds the program, the vertex layout and a zeroed atlas texture once; without a
 * valid program it stops there and Draw returns 0. Draw first brings the atlas texture up to the
 * shared atlas's version, then replaces both buffers, then walks the batches. Texture unit 0 holds
 * the glyph atlas and unit 1 the batch's sprite, a split the constructor's sampler uniforms and
 * Draw must agree on.
 */
#include "engine/render/DrawListRenderer.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
namespace {

const char* const kVertexShader = "shaders/world.vert";
const char* const kFragmentShader = "shaders/world.frag";

ShaderProgram LoadWorldShader() {
    AssetStore* assets = AssetStore::Current();
    if (!assets) {
        Log::Error("[Render] no asset store: the world shader cannot be loaded; nothing is drawn");
        return {};
    }
    try {
        return ShaderProgram("world", assets->ReadText(kVertexShader), assets->ReadText(kFragmentShader));
    } catch (const std::exception& error) {
        Log::Error("[Render] the world shader cannot be loaded ({}); nothing is drawn", error.what());
        return {};
    }
}

// A new store of the frame's size, filled in the same call: the driver never waits for the GPU to
// finish with the last frame's, and a browser neither clears a store first nor copies twice.
void Upload(GLenum target, GLuint buffer, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace

DrawListRenderer::DrawListRenderer() : program_(LoadWorldShader()) {
    // Stopping here leaves the GL names at 0, which the destructor takes as nothing to delete.
    if (!program_.Valid()) return;
    viewProjectionUniform_ = program_.Uniform("uViewProjection");
    glUseProgram(program_.Id());
    // Sampler units are stored in the program, so setting them once is enough.
    glUniform1i(program_.Uniform("uGlyphAtlas"), 0);
    glUniform1i(program_.Uniform("uSprite"), 1);

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    // Each glVertexAttribPointer below records the buffer bound here, and the vertex array itself
    // keeps the index buffer binding. Draw can therefore refill the same two buffers without
    // describing the layout again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(DrawVertex);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, local)));
    glEnableVertexAttribArray(2);
    // Normalised: a byte of 255 reaches the shader as 1.0, and 128 as about 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(DrawVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawVertex, kind)));
    glBindVertexArray(0);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The default minifying filter expects mipmaps; with only level 0 filled, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Starts empty, so that later uploads need only the rows that hold glyphs.
    // (Zeroed in one go: filling a vector byte by byte is a noticeable part of a browser's start.)
    const std::unique_ptr<uint8_t[]> empty(new uint8_t[static_cast<size_t>(GlyphAtlas::kSize) * GlyphAtlas::kSize]());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.get());
}

DrawListRenderer::~DrawListRenderer() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
}

void DrawListRenderer::UpdateAtlas(const GlyphAtlas& atlas) {
    if (atlas.Version() == atlasVersion_) return;
    atlasVersion_ = atlas.Version();
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new glyph mid-level (a counter's next digit) then costs a few rows, not the whole atlas.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSize, atlas.RowsInUse(), GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Pixels());
}

int DrawListRenderer::Draw(const DrawList& list, const glm::mat4& viewProjection) {
    if (!Ready() || list.Empty()) return 0;
    glActiveTexture(GL_TEXTURE0);
    // Every font draws from the shared atlas.
    UpdateAtlas(GlyphAtlas::Shared());
    // Needed even after UpdateAtlas, which returns without binding when the version has not
    // changed.
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);

    glUseProgram(program_.Id());
    glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Bound before the uploads because binding GL_ELEMENT_ARRAY_BUFFER changes whichever vertex
    // array is current.
    glBindVertexArray(vertexArray_);
    Upload(GL_ARRAY_BUFFER, vertexBuffer_, list.Vertices().data(), list.Vertices().size() * sizeof(DrawVertex));
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, list.Indices().data(), list.Indices().size() * sizeof(uint32_t));

    // With no depth test, later geometry covers earlier, so list order decides. With no culling, a
    // mirroring transform does not make shapes vanish.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Half-transparent over opaque gives a target alpha of 0.5 + 1 * (1 - 0.5) = 1; using source
    // alpha as the factor there too would give 0.75.
    glEnable(GL_BLEND);
    // Colour blends by alpha; the target's own alpha stays opaque, so captures are opaque too.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int calls = 0;
    const auto& batches = list.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const GLsizei count = static_cast<GLsizei>(list.BatchIndexCount(i));
        if (count == 0) continue;
        const DrawList::Batch& batch = batches[i];
        // Unit 1 is made active before EnsureUploaded, so a bind it makes on the active unit does
        // not displace the atlas on unit 0.
        if (batch.texture) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, batch.texture->EnsureUploaded());
            glActiveTexture(GL_TEXTURE0);
        }
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clip->x, batch.clip->y, batch.clip->z, batch.clip->w);
        }
        // The last argument is a byte offset into the index buffer: a batch starting at index 6
        // begins at byte 24.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
        if (batch.clip) glDisable(GL_SCISSOR_TEST);
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine
