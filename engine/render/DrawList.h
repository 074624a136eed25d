#pragma once
// The geometry of one frame, in drawing order, ready for one upload: every shape, glyph and
// particle is a few vertices of one format, and the fragment shader tells them apart by kind.
// Built on the CPU without GL, so the batching can be tested and measured headless.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture;

struct DrawVertex {
    enum Kind : uint8_t { Flat = 0, RoundedBox = 1, Glyph = 2, Sprite = 3 };

    glm::vec2 position;  // world units
    glm::vec2 local;     // RoundedBox: point in the shape's own frame; Glyph: atlas coordinate
    uint8_t color[4];    // straight RGBA
    // RoundedBox: half width, half height, corner radius; Glyph: how much bolder (0 as designed,
    // up to 0.5 of the distance range: outlines); Sprite: unused.
    glm::vec3 shape;
    float kind;
};

class DrawList {
public:
    struct StrokePoint {
        glm::vec2 position;  // world units
        float halfWidth;
        glm::vec4 color;
    };

    // A run of indices drawn with one texture and one clip rectangle: one draw call. A list whose
    // geometry needs neither has the one batch that holds everything.
    struct Batch {
        uint32_t firstIndex = 0;
        Texture* texture = nullptr;      // for Sprite vertices
        std::optional<glm::ivec4> clip;  // x, y, width, height in target pixels
    };

    void Clear();
    bool Empty() const { return indices_.empty(); }

    // What the geometry added from now on samples and is clipped to; a change starts a new batch.
    void SetTexture(Texture* texture);
    void SetClip(std::optional<glm::ivec4> clip);
    // In order; empty ones (no indices) may be among them.
    const std::vector<Batch>& Batches() const { return batches_; }
    // Indices of batch `i`: up to the next batch's first index.
    uint32_t BatchIndexCount(size_t i) const;

    // A quad with one colour per corner (bottom-left, bottom-right, top-right, top-left).
    void AddGradientQuad(const glm::vec2 corners[4], const glm::vec4 colors[4]);
    // A filled outline of one colour: `outline` is local, placed by `toWorld`, and cut into
    // `triangles` (index triples into it). Its edge fades out over `feather` world units centred on
    // the outline, so that slanted sides are as smooth as the shader-drawn shapes.
    void AddPolygon(const glm::mat3& toWorld, const std::vector<glm::vec2>& outline,
                    const std::vector<uint32_t>& triangles, float feather, const glm::vec4& color);
    // A box with round corners centred on `centre` of the local frame (radius 0: sharp, radius
    // equal to both halves: a circle), its quad grown by `margin` local units (along `axis`, across
    // it) for the smooth edge.
    void AddRoundedBox(const glm::mat3& toWorld, glm::vec2 centre, glm::vec2 axis, glm::vec2 halfSize,
                       float radius, glm::vec2 margin, const glm::vec4& color);
    // A band through `points` (world units), each point with its own half width and colour, its
    // sides fading out over `feather` world units and its last point rounded off. No part of it is
    // drawn twice, so a see-through band stays even where a row of overlapping discs shows beads.
    void AddStroke(const std::vector<StrokePoint>& points, float feather);
    // A glyph quad: corners in local units, atlas coordinates from `uvMin` (top-left) to `uvMax`.
    void AddGlyph(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                  const glm::vec4& color, float bolder = 0.0f);
    // A quad of the current texture: corners in local units, texture coordinates from `uvMin`
    // (top-left of the picture) to `uvMax`, tinted by `color`.
    void AddSprite(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                   const glm::vec4& color);

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }

private:
    void AddQuadIndices(uint32_t first);
    void AddTexturedQuad(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                         const glm::vec4& color, DrawVertex::Kind kind, float shape);
    void StartBatch(Texture* texture, std::optional<glm::ivec4> clip);
    void AddFlatVertex(glm::vec2 position, const glm::vec4& color);
    // A half disc in front of a stroke's last point, joined to its `section` (the four vertices
    // across that point).
    void AddRoundEnd(const StrokePoint& end, glm::vec2 tangent, float feather, uint32_t section);

    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_{Batch{}};
    std::vector<glm::vec2> scratch_;  // a polygon's outline in the world, kept to spare allocations
};

}  // namespace engine
