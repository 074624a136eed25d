#include "engine/render/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

void Pack(const glm::vec4& color, uint8_t out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(glm::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawList::AddQuadIndices(uint32_t first) {
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddGradientQuad(const glm::vec2 corners[4], const glm::vec4 colors[4]) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        DrawVertex& v = vertices_.emplace_back();
        v.position = corners[i];
        v.local = {0, 0};
        Pack(colors[i], v.color);
        v.shape = {0, 0, 0};
        v.kind = DrawVertex::Flat;
    }
    AddQuadIndices(first);
}

void DrawList::AddTriangles(const glm::mat3& toWorld, const std::vector<glm::vec2>& points,
                            const std::vector<uint32_t>& triangles, const glm::vec4& color) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    uint8_t packed[4];
    Pack(color, packed);
    for (const glm::vec2& p : points) {
        DrawVertex& v = vertices_.emplace_back();
        v.position = Apply(toWorld, p);
        v.local = {0, 0};
        std::copy_n(packed, 4, v.color);
        v.shape = {0, 0, 0};
        v.kind = DrawVertex::Flat;
    }
    for (uint32_t index : triangles) indices_.push_back(first + index);
}

void DrawList::AddRoundedBox(const glm::mat3& toWorld, glm::vec2 centre, glm::vec2 axis, glm::vec2 halfSize,
                             float radius, float margin, const glm::vec4& color) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    const glm::vec2 normal{-axis.y, axis.x};
    const glm::vec2 extent = halfSize + glm::vec2(margin);
    static constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    uint8_t packed[4];
    Pack(color, packed);
    for (const glm::vec2& corner : kCorners) {
        const glm::vec2 inShape = corner * extent;
        DrawVertex& v = vertices_.emplace_back();
        v.position = Apply(toWorld, centre + axis * inShape.x + normal * inShape.y);
        v.local = inShape;
        std::copy_n(packed, 4, v.color);
        v.shape = {halfSize.x, halfSize.y, radius};
        v.kind = DrawVertex::RoundedBox;
    }
    AddQuadIndices(first);
}

void DrawList::AddGlyph(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    // The atlas's first row is the glyph's top.
    const glm::vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    uint8_t packed[4];
    Pack(color, packed);
    for (int i = 0; i < 4; ++i) {
        DrawVertex& v = vertices_.emplace_back();
        v.position = Apply(toWorld, corners[i]);
        v.local = uvs[i];
        std::copy_n(packed, 4, v.color);
        v.shape = {0, 0, 0};
        v.kind = DrawVertex::Glyph;
    }
    AddQuadIndices(first);
}

}  // namespace engine
