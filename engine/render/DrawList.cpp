#include "engine/render/DrawList.h"

#include "engine/core/Plane.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 and is stored as 128. The clamp
// keeps colours beyond 1 from overflowing the byte.
void Pack(const glm::vec4& color, uint8_t out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(glm::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

// How far a stroke reaches to each side of one of its points: solid up to `inner`, fading to clear
// at `outer`.
struct StrokeSection {
    float inner, outer;
    glm::vec4 solid, clear;
};

// With halfWidth 3 and feather 2, the stroke is solid to 2 and clear at 4. With halfWidth 0.25 and
// feather 1, `inner` is 0, `outer` is 0.75 and the alpha is halved.
StrokeSection Section(const DrawList::StrokePoint& point, float feather) {
    const float half = feather * 0.5f;
    StrokeSection s{std::max(point.halfWidth - half, 0.0f), point.halfWidth + half, point.color, point.color};
    s.clear.a = 0;
    // A band narrower than its smooth edge covers only part of each pixel: it fades instead of thinning.
    if (point.halfWidth < half) s.solid.a *= point.halfWidth / half;
    return s;
}

// How far, and which way, to move a corner so that both sides next to it move one unit along their
// normals; capped at four units so that needle-sharp corners do not spike. A side of no length
// leaves the other one to decide.
glm::vec2 Miter(glm::vec2 before, glm::vec2 after) {
    if (before == glm::vec2(0.0f) || after == glm::vec2(0.0f)) return before + after;
    const glm::vec2 sum = before + after;
    // Two unit normals at a right angle, (1, 0) and (0, 1), sum to (1, 1) with dot 2, so the
    // corner moves by (1, 1), one unit along each. The floor of 0.25 gives the cap: a sum of
    // length 0.5 is multiplied by 8 and reaches 4.
    return sum * (2.0f / std::max(glm::dot(sum, sum), 0.25f));
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.assign(1, Batch{});
}

// Both values come by copy because SetTexture and SetClip each pass on a field of the last batch,
// which may be removed here before the new one is added.
void DrawList::StartBatch(Texture* texture, std::optional<glm::ivec4> clip) {
    const auto first = static_cast<uint32_t>(indices_.size());
    // A batch that holds nothing yet just changes its state.
    if (batches_.back().firstIndex == first) batches_.pop_back();
    batches_.push_back({first, texture, clip});
}

void DrawList::SetTexture(Texture* texture) {
    if (batches_.back().texture != texture) StartBatch(texture, batches_.back().clip);
}

void DrawList::SetClip(std::optional<glm::ivec4> clip) {
    if (batches_.back().clip != clip) StartBatch(batches_.back().texture, clip);
}

uint32_t DrawList::BatchIndexCount(size_t i) const {
    // A batch ends where the next begins. Starts 0 and 6 with 18 indices give counts 6 and 12.
    const uint32_t end = i + 1 < batches_.size() ? batches_[i + 1].firstIndex : static_cast<uint32_t>(indices_.size());
    return end - batches_[i].firstIndex;
}

void DrawList::AddQuadIndices(uint32_t first) {
    // Written in place: a frame adds a quad for each of thousands of balls.
    const size_t at = indices_.size();
    indices_.resize(at + 6);
    uint32_t* out = indices_.data() + at;
    out[0] = first;
    out[1] = first + 1;
    out[2] = first + 2;
    out[3] = first;
    out[4] = first + 2;
    out[5] = first + 3;
}

void DrawList::AddGradientQuad(const glm::vec2 corners[4], const glm::vec4 colors[4]) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) AddFlatVertex(corners[i], colors[i]);
    AddQuadIndices(first);
}

// `triangles` holds indices into `outline`, and `feather` is in world units because the offset is
// applied after the transform. A polygon of n points adds 2n vertices, and 6n indices besides its
// triangles.
void DrawList::AddPolygon(const glm::mat3& toWorld, const std::vector<glm::vec2>& outline,
                          const std::vector<uint32_t>& triangles, float feather, const glm::vec4& color) {
    const size_t count = outline.size();
    if (count < 3 || triangles.empty()) return;
    std::vector<glm::vec2>& world = scratch_;
    world.clear();
    for (const glm::vec2& p : outline) world.push_back(Apply(toWorld, p));
    // Outward is to the right of a counter-clockwise outline; a mirroring transform turns it round.
    const float outward = SignedArea(world) >= 0 ? 1.0f : -1.0f;
    auto edgeNormal = [&](size_t from) {
        const glm::vec2 d = world[(from + 1) % count] - world[from];
        const float length = glm::length(d);
        // For a counter-clockwise outline, the edge from (0, 0) to (2, 0) has the normal (0, -1),
        // pointing down and out. An edge of no length gets zero, which Miter allows for.
        return length > 1e-9f ? glm::vec2(d.y, -d.x) * (outward / length) : glm::vec2(0.0f);
    };

    const glm::vec4 clear{color.r, color.g, color.b, 0.0f};
    const auto first = static_cast<uint32_t>(vertices_.size());
    const auto n = static_cast<uint32_t>(count);
    // Inner ring (solid, half the feather inside) then outer ring (clear, half outside).
    for (int side : {-1, 1}) {
        for (size_t i = 0; i < count; ++i) {
            const glm::vec2 offset = Miter(edgeNormal((i + count - 1) % count), edgeNormal(i)) * (feather * 0.5f * side);
            AddFlatVertex(world[i] + offset, side < 0 ? color : clear);
        }
    }
    for (uint32_t index : triangles) indices_.push_back(first + index);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        // Two triangles join an inner edge to its outer one. With n = 4 and i = 3 these are 3, 0,
        // 4 and 3, 4, 7, counted from `first`.
        indices_.insert(indices_.end(), {first + i, first + j, first + n + j, first + i, first + n + j, first + n + i});
    }
}

void DrawList::AddFlatVertex(glm::vec2 position, const glm::vec4& color) {
    DrawVertex& v = vertices_.emplace_back();
    v.position = position;
    v.local = {0, 0};
    Pack(color, v.color);
    v.shape = {0, 0, 0};
    v.kind = DrawVertex::Flat;
}

// Points are used as they are, without a transform. Only the last one gets a round end; the start
// is cut off straight.
void DrawList::AddStroke(const std::vector<StrokePoint>& points, float feather) {
    const size_t count = points.size();
    if (count < 2) return;
    const auto first = static_cast<uint32_t>(vertices_.size());
    // Across each point, left to right: clear edge, solid, solid, clear edge.
    glm::vec2 tangent{1, 0};
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 along = points[std::min(i + 1, count - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Coinciding neighbours give no direction, so the last usable one stays.
        if (glm::length(along) > 1e-9f) tangent = glm::normalize(along);
        const glm::vec2 normal{-tangent.y, tangent.x};
        const StrokeSection s = Section(points[i], feather);
        AddFlatVertex(points[i].position + normal * s.outer, s.clear);
        AddFlatVertex(points[i].position + normal * s.inner, s.solid);
        AddFlatVertex(points[i].position - normal * s.inner, s.solid);
        AddFlatVertex(points[i].position - normal * s.outer, s.clear);
    }
    for (uint32_t i = 0; i + 1 < count; ++i) {
        const uint32_t a = first + 4 * i, b = a + 4;
        // Three strips between two sections: fading edge, solid middle, fading edge. For a = 0 and
        // b = 4, the middle one (k = 1) is 1, 2, 6 and 1, 6, 5.
        for (uint32_t k = 0; k < 3; ++k) indices_.insert(indices_.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
    }
    AddRoundEnd(points.back(), tangent, feather, first + 4 * static_cast<uint32_t>(count - 1));
}

// `section` is the index of the last section's first vertex, so +0 to +3 are its left clear, left
// solid, right solid and right clear vertices. The cap reuses them, which leaves no seam.
void DrawList::AddRoundEnd(const StrokePoint& end, glm::vec2 tangent, float feather, uint32_t section) {
    static constexpr int kSteps = 12;
    const glm::vec2 normal{-tangent.y, tangent.x};
    const StrokeSection s = Section(end, feather);
    const auto centre = static_cast<uint32_t>(vertices_.size());
    AddFlatVertex(end.position, s.solid);
    // From the left edge of the last section round the front to its right edge.
    uint32_t previousIn = section + 1, previousOut = section;
    for (int step = 1; step <= kSteps; ++step) {
        uint32_t in = section + 2, out = section + 3;
        if (step < kSteps) {
            // Runs from 90 towards -90 degrees in steps of 15; step 6 points straight along the
            // tangent.
            const float angle = glm::half_pi<float>() - glm::pi<float>() * static_cast<float>(step) / kSteps;
            const glm::vec2 direction = tangent * std::cos(angle) + normal * std::sin(angle);
            in = static_cast<uint32_t>(vertices_.size());
            out = in + 1;
            AddFlatVertex(end.position + direction * s.inner, s.solid);
            AddFlatVertex(end.position + direction * s.outer, s.clear);
        }
        indices_.insert(indices_.end(), {centre, previousIn, in, previousIn, previousOut, out, previousIn, out, in});
        previousIn = in;
        previousOut = out;
    }
}

void DrawList::AddRoundedBox(const glm::mat3& toWorld, glm::vec2 centre, glm::vec2 axis, glm::vec2 halfSize,
                             float radius, glm::vec2 margin, const glm::vec4& color) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    const glm::vec2 normal{-axis.y, axis.x};
    const glm::vec2 extent = halfSize + margin;
    static constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The four corners differ only in where they lie.
    DrawVertex v;
    Pack(color, v.color);
    v.shape = {halfSize.x, halfSize.y, radius};
    v.kind = DrawVertex::RoundedBox;
    for (const glm::vec2& corner : kCorners) {
        const glm::vec2 inShape = corner * extent;
        v.position = Apply(toWorld, centre + axis * inShape.x + normal * inShape.y);
        v.local = inShape;
        vertices_.push_back(v);
    }
    AddQuadIndices(first);
}

void DrawList::AddGlyph(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color, float bolder) {
    AddTexturedQuad(toWorld, min, max, uvMin, uvMax, color, DrawVertex::Glyph, bolder);
}

void DrawList::AddSprite(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                         const glm::vec4& color) {
    AddTexturedQuad(toWorld, min, max, uvMin, uvMax, color, DrawVertex::Sprite, 0.0f);
}

void DrawList::AddTexturedQuad(const glm::mat3& toWorld, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                               glm::vec2 uvMax, const glm::vec4& color, DrawVertex::Kind kind, float shape) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    // The picture's first row is its top.
    const glm::vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    uint8_t packed[4];
    Pack(color, packed);
    for (int i = 0; i < 4; ++i) {
        DrawVertex& v = vertices_.emplace_back();
        v.position = Apply(toWorld, corners[i]);
        v.local = uvs[i];
        std::copy_n(packed, 4, v.color);
        // Only the first slot carries a value: `bolder` for a glyph, 0 for a sprite.
        v.shape = {shape, 0, 0};
        v.kind = static_cast<float>(kind);
    }
    AddQuadIndices(first);
}

}  // namespace engine
