#pragma once
// A smooth path through a list of points (a Catmull-Rom spline, passing through every point),
// walked at an even speed: PointAt(0) is the first point, PointAt(1) the last, and equal steps of
// the fraction cover equal lengths of the path. The length is measured on `resolution` straight
// pieces per segment between two points, so a higher resolution keeps the speed more even.
//
//   engine::tween::CatmullRomPath arc({from, top, to}, 10);
//   tween::To(getFraction, [&](float f) { rect.SetPivotScreenPosition(arc.PointAt(f)); }, 1.0f, 0.5f);
#include <glm/vec3.hpp>

#include <vector>

namespace engine::tween {

class CatmullRomPath {
public:
    // At least one point; `resolution` of at least 1.
    CatmullRomPath(std::vector<glm::vec3> points, int resolution);

    // The point at a fraction (0 to 1, clamped) of the path's length.
    glm::vec3 PointAt(float fraction) const;
    // The point at parameter t (0 to 1) of segment `segment`, from points[segment] to
    // points[segment + 1]: the spline itself, before the even-speed walk.
    glm::vec3 SegmentPoint(int segment, float t) const;
    // The measured length (the sum of the straight pieces).
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    int Segments() const { return static_cast<int>(points_.size()) - 1; }

private:
    std::vector<glm::vec3> points_;
    int resolution_;
    // Length from the start to the end of each straight piece, in path order.
    std::vector<float> lengths_;
};

}  // namespace engine::tween
