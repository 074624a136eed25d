/*
 * Draws the validator's reports as a PNG, one column per level, with the pass-rate panel above the
 * margin panel. Write sizes a Canvas from the number of reports, then paints guides and axes first
 * and the bars over them, because a later Fill covers what an earlier one drew. Height turns a
 * share into pixels above a panel's base line. A report must hold at least one trial, since its
 * worst margin starts from the first one.
 */
#include "qa/LevelChart.h"

#include "engine/render/PngFile.h"
#include "qa/LevelValidator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

using Colour = std::array<uint8_t, 3>;

constexpr int kColumn = 14;     // pixels per level
constexpr int kEdge = 12;       // around the panels
constexpr int kRateHeight = 240;
constexpr int kMarginHeight = 120;
constexpr double kMostMargin = 3.0;

constexpr Colour kBackground{250, 250, 252};
constexpr Colour kGuide{200, 204, 214};
constexpr Colour kAxis{90, 94, 110};
constexpr Colour kEasy{60, 170, 90};
constexpr Colour kHard{240, 150, 40};
constexpr Colour kTooHard{215, 50, 50};
constexpr Colour kMiddle{70, 120, 220};
constexpr Colour kWhisker{30, 32, 40};
constexpr Colour kMarginBar{150, 110, 210};

// Pixels with the origin at the bottom left, as PngFile takes them.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), rgba_(static_cast<size_t>(width * height) * 4, 255) {
        Fill(0, 0, width, height, kBackground);
    }

    // Half-open in both directions: column x1 and row y1 stay unpainted, and a rectangle whose end
    // is not past its start paints nothing. Only three bytes per pixel are written, so alpha keeps
    // the 255 set by the constructor.
    void Fill(int x0, int y0, int x1, int y1, Colour colour) {
        for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
                uint8_t* pixel = &rgba_[static_cast<size_t>(y * width_ + x) * 4];
                std::copy(colour.begin(), colour.end(), pixel);
            }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return rgba_; }

private:
    int width_, height_;
    std::vector<uint8_t> rgba_;
};

Colour RateColour(double rate) {
    if (rate >= 0.9) return kEasy;
    if (rate < 0.15) return kTooHard;
    if (rate >= 0.25 && rate <= 0.5) return kHard;
    return kMiddle;
}

int Height(double share, int panelHeight) { return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * panelHeight)); }

}  // namespace

bool LevelChart::Write(const std::filesystem::path& file, const std::vector<LevelReport>& reports) {
    // An empty pack still gets the width of one column, so the picture never shrinks to its edges.
    const int width = 2 * kEdge + std::max<int>(1, static_cast<int>(reports.size())) * kColumn;
    const int marginBase = kEdge;
    const int rateBase = marginBase + kMarginHeight + 2 * kEdge;
    Canvas canvas(width, rateBase + kRateHeight + kEdge);

    for (double guide : {0.15, 0.25, 0.5, 0.9, 1.0}) {
        const int y = rateBase + Height(guide, kRateHeight);
        canvas.Fill(kEdge, y, width - kEdge, y + 1, kGuide);
    }
    const int one = marginBase + Height(1.0 / kMostMargin, kMarginHeight);
    canvas.Fill(kEdge, one, width - kEdge, one + 1, kAxis);
    canvas.Fill(kEdge, rateBase - 1, width - kEdge, rateBase, kAxis);
    canvas.Fill(kEdge, marginBase - 1, width - kEdge, marginBase, kAxis);

    for (size_t i = 0; i < reports.size(); ++i) {
        const LevelReport& report = reports[i];
        const int x = kEdge + static_cast<int>(i) * kColumn;
        const PassRate rate = report.Rate();
        if (rate.plays > 0) {
            canvas.Fill(x + 2, rateBase, x + kColumn - 2, rateBase + Height(rate.Estimate(), kRateHeight), RateColour(rate.Estimate()));
            const int mid = x + kColumn / 2;
            const int low = rateBase + Height(rate.Low(), kRateHeight);
            const int high = rateBase + Height(rate.High(), kRateHeight);
            canvas.Fill(mid - 1, low, mid + 1, high + 1, kWhisker);
            canvas.Fill(mid - 3, low, mid + 3, low + 1, kWhisker);
            canvas.Fill(mid - 3, high, mid + 3, high + 1, kWhisker);
        }
        // 6 balls landed of 12 needed is a margin of 0.5, drawn at 0.5 / 3 * 120 = 20 pixels above
        // the base. Height clamps, so a margin above 3 stops at the panel's top.
        const int worst = marginBase + Height(report.WorstMargin() / kMostMargin, kMarginHeight);
        const int best = marginBase + Height(report.BestMargin() / kMostMargin, kMarginHeight);
        // Equal margins, as with a single trial, would give a bar of no height; two rows keep it
        // visible.
        canvas.Fill(x + 3, worst, x + kColumn - 3, std::max(best, worst + 2), kMarginBar);
        // Every fifth level is marked under the axis, so that a level is found by counting.
        if (i % 5 == 0) canvas.Fill(x + kColumn / 2 - 1, marginBase - 6, x + kColumn / 2 + 1, marginBase - 1, kAxis);
    }
    return engine::PngFile::WriteBottomUp(file, canvas.Width(), canvas.Height(), canvas.Pixels());
}
