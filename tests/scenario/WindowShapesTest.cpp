// The rope level played in windows of every shape a phone or a desktop gives it, drawn headless and
// read back: the whole course is on screen, inside the safe area, in each. The course is found by
// its colours: the side walls, the start container's lid and the cup's trampoline.
#include "tests/scenario/GatefallRun.h"
#include "tests/support/PixelColor.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <stb_image.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace {

using scenario::RunGatefall;

using testing_support::Rgb;

// Within what the post-processing (bloom, vignette) and the edges' smoothing change.
bool LooksLike(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= 40 && std::abs(a.g - b.g) <= 40 && std::abs(a.b - b.b) <= 40;
}
// As the course's pieces give them (templates/wall.json, levels/parts/start.json and finish.json).
constexpr Rgb kWall{230, 235, 250}, kLid{255, 140, 64}, kTrampoline{89, 230, 191};

// A screenshot, with the origin at the bottom left as screen points have it.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        int channels = 0;
        stbi_uc* image = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        if (!image) return;
        pixels.assign(image, image + static_cast<size_t>(width) * height * 3);
        stbi_image_free(image);
    }
    Rgb At(int x, int y) const {
        const uint8_t* c = &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 3];
        return {c[0], c[1], c[2]};
    }
    // The first run of the colour in column x, from the top down or from the bottom up: its lowest
    // and highest rows.
    std::optional<std::pair<int, int>> RunInColumn(int x, const Rgb& colour, bool fromTop) const {
        const int step = fromTop ? -1 : 1;
        int y = fromTop ? height - 1 : 0;
        while (y >= 0 && y < height && !LooksLike(At(x, y), colour)) y += step;
        if (y < 0 || y >= height) return std::nullopt;
        int end = y;
        while (end + step >= 0 && end + step < height && LooksLike(At(x, end + step), colour)) end += step;
        return std::pair{std::min(y, end), std::max(y, end)};
    }
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

struct Shape {
    const char* name;
    int width, height;
    const char* safeArea;  // --safe-area, or nullptr for the whole window
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class WindowShapes : public testing::TestWithParam<Shape> {
protected:
    testing_support::TempFolder folder;
};

TEST_P(WindowShapes, TheWholeCourseIsOnScreenInsideTheSafeArea) {
    const Shape& shape = GetParam();
    const auto shot = folder.Path() / "level.png";
    const auto script = folder.Path() / "script.json";
    // The policy accepted, the level started and its balls settled in the container.
    std::ofstream(script) << R"([{"do": "wait", "frames": 2}, {"do": "press", "path": "UI/Policy/Accept"}, {"do": "wait", "frames": 30},
        {"do": "press", "path": "UI/Home/Play"}, {"do": "wait", "seconds": 2}, {"do": "screenshot", "file": ")"
                          << shot.string() << R"("}])";
    std::string arguments = "--headless --level 3 --seed 1 --window-size " + std::to_string(shape.width) + "x" +
                            std::to_string(shape.height) + " --data-dir " + (folder.Path() / "data").string() +
                            " --script " + script.string();
    if (shape.safeArea) arguments += std::string(" --safe-area ") + shape.safeArea;
    const auto run = RunGatefall(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const Picture picture(shot);
    ASSERT_EQ(picture.width, shape.width);
    ASSERT_EQ(picture.height, shape.height);

    int safeLeft = 0, safeBottom = 0, safeRight = shape.width - 1, safeTop = shape.height - 1;
    if (shape.safeArea) {
        float x, y, w, h;
        ASSERT_EQ(std::sscanf(shape.safeArea, "%f,%f,%f,%f", &x, &y, &w, &h), 4);
        safeLeft = static_cast<int>(x), safeBottom = static_cast<int>(y);
        safeRight = static_cast<int>(x + w) - 1, safeTop = static_cast<int>(y + h) - 1;
    }

    // The top of the course (the lid under the balls) and its bottom (the cup's trampoline) are in.
    // Both lie across the middle of the course.
    const auto lid = picture.RunInColumn(shape.width / 2, kLid, true);
    const auto trampoline = picture.RunInColumn(shape.width / 2, kTrampoline, false);
    ASSERT_TRUE(lid) << "no start container in the picture";
    ASSERT_TRUE(trampoline) << "no cup in the picture";

    // Across the middle of the view, both side walls whole: as thick as the lid (both 0.3 units),
    // inside the safe area. A cut course shows a thinner wall at the window's edge, or none.
    const int middle = shape.height / 2, thickness = lid->second - lid->first + 1;
    int left = 0;
    while (left < shape.width && !LooksLike(picture.At(left, middle), kWall)) ++left;
    int leftInner = left;
    while (leftInner + 1 < shape.width && LooksLike(picture.At(leftInner + 1, middle), kWall)) ++leftInner;
    int right = shape.width - 1;
    while (right >= 0 && !LooksLike(picture.At(right, middle), kWall)) --right;
    int rightInner = right;
    while (rightInner > 0 && LooksLike(picture.At(rightInner - 1, middle), kWall)) --rightInner;
    EXPECT_GE(left, safeLeft) << "the left wall is under the unsafe edge";
    EXPECT_LE(right, safeRight) << "the right wall is under the unsafe edge";
    EXPECT_GE(leftInner - left + 1, thickness - 2) << "the left wall is cut (the lid is " << thickness << " px)";
    EXPECT_GE(right - rightInner + 1, thickness - 2) << "the right wall is cut (the lid is " << thickness << " px)";
    EXPECT_GT(rightInner - leftInner, shape.height / 4) << "two walls, not one";

    EXPECT_LT(lid->second, safeTop) << "the container is cut at the top";
    EXPECT_GT(trampoline->first, safeBottom) << "the cup is cut at the bottom";
    EXPECT_LT(trampoline->second, lid->first) << "the cup under the container";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowShapes,
    testing::Values(Shape{"Phone9x16", 540, 960, nullptr}, Shape{"Phone9x19_5", 540, 1170, nullptr},
                    Shape{"Tablet3x4", 720, 960, nullptr}, Shape{"Landscape", 960, 540, nullptr},
                    Shape{"Phone9x22", 540, 1320, nullptr},
                    // A notch and a home bar, and rounded sides.
                    Shape{"Phone9x19_5WithNotch", 540, 1170, "24,40,492,1070"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script's screen points are checked against the window it plays in.
struct PointCase {
    const char* name;
    const char* window;  // --window-size, or nullptr for 540 x 960
    bool accepted;
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class ScriptPoints : public testing::TestWithParam<PointCase> {
protected:
    testing_support::TempFolder folder;
};

TEST_P(ScriptPoints, AreCheckedAgainstTheWindow) {
    const auto script = folder.Path() / "tap.json";
    std::ofstream(script) << R"([{"do": "tap", "at": [900, 100]}, {"do": "wait", "frames": 2}])";
    std::string arguments = "--headless --data-dir " + (folder.Path() / "data").string() + " --script " + script.string();
    if (GetParam().window) arguments += std::string(" --window-size ") + GetParam().window;
    const auto run = RunGatefall(arguments);
    EXPECT_EQ(run.exitCode, GetParam().accepted ? 0 : 2) << run.out;
    if (!GetParam().accepted) EXPECT_THAT(run.out, testing::HasSubstr("[900, 100] is outside the screen (0 to 540 by 0 to 960 pixels)"));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScriptPoints,
                         testing::Values(PointCase{"Landscape", "960x540", true}, PointCase{"Upright", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
