/*
 * Samples the spline into straight pieces at construction and stores their running lengths. An
 * even-speed lookup finds the piece holding the wanted length, converts it to a segment and
 * parameter, and evaluates the spline there, so results lie on the curve itself and not on the
 * straight pieces.
 */
#include "engine/tween/CatmullRomPath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>

namespace engine::tween {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(resolution, 1)) {
    assert(!points_.empty() && "a path needs at least one point");
    float length = 0;
    for (int segment = 0; segment < Segments(); ++segment) {
        glm::vec3 previous = points_[segment];
        for (int step = 1; step <= resolution_; ++step) {
            const glm::vec3 next = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(resolution_));
            length += glm::distance(previous, next);
            lengths_.push_back(length);
            previous = next;
        }
    }
}

glm::vec3 CatmullRomPath::SegmentPoint(int segment, float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // With a single point `last` is 0, so both ends of the segment become that point.
    segment = std::clamp(segment, 0, std::max(last - 1, 0));
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[std::min(segment + 1, last)];
    // The ends continue straight on: a mirrored point beyond each end makes the path leave the
    // first point and reach the last one heading along their segment.
    const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = segment + 2 <= last ? points_[segment + 2] : 2.0f * p2 - p1;
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CatmullRomPath::PointAt(float fraction) const {
    if (Segments() <= 0) return points_.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // All points coincide in effect, so there is no length to divide by.
    if (Length() <= 0) return fraction < 1.0f ? points_.front() : points_.back();
    // The straight piece that holds the wanted length, then the spline parameter within it.
    const float wanted = fraction * Length();
    // Running lengths never decrease, which the binary search relies on. The index is capped to
    // stay on the last piece.
    const auto piece = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    const int index = static_cast<int>(std::min<ptrdiff_t>(piece - lengths_.begin(), lengths_.size() - 1));
    const float start = index > 0 ? lengths_[index - 1] : 0.0f;
    const float span = lengths_[index] - start;
    // A piece without length counts as fully walked, avoiding a division by zero.
    const float within = span > 0 ? (wanted - start) / span : 1.0f;
    // Pieces are stored segment by segment, `resolution_` to each. At resolution 10, index 23 with
    // `within` 0.5 means segment 2 at t = 0.35.
    const int segment = index / resolution_;
    const float t = (static_cast<float>(index % resolution_) + within) / static_cast<float>(resolution_);
    return SegmentPoint(segment, t);
}

}  // namespace engine::tween
