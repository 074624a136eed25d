#pragma once
// Draws a DrawList with GL ES 3.0: one buffer upload and one indexed draw call for each of the
// list's batches (one for a list that changes neither texture nor clip), with the glyph atlas bound. Needs a current GL context for its whole life.
#include "engine/render/ShaderProgram.h"

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace engine {

class DrawList;
class GlyphAtlas;

class DrawListRenderer {
public:
    // Loads the world shader from the asset store; Ready() is false (after one error line) when
    // it is missing or does not build.
    DrawListRenderer();
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    bool Ready() const { return program_.Valid(); }
    // Returns the number of draw calls made.
    int Draw(const DrawList& list, const glm::mat4& viewProjection);

private:
    void UpdateAtlas(const GlyphAtlas& atlas);

    ShaderProgram program_;
    int viewProjectionUniform_ = -1;
    uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, atlasTexture_ = 0;
    uint64_t atlasVersion_ = 0;
};

}  // namespace engine
