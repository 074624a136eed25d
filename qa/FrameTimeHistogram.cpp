/*
 * Maps each time to a bin by its logarithm and finds a percentile by adding up counts from the
 * shortest bin.
 */
#include "qa/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLowest = 1e-6;
constexpr double kStep = 1.005;
const double kLogStep = std::log(kStep);
const size_t kBins = static_cast<size_t>(std::ceil(std::log(10.0 / kLowest) / kLogStep)) + 1;
}  // namespace

FrameTimeHistogram::FrameTimeHistogram() : bins_(kBins, 0) {}

void FrameTimeHistogram::Add(double seconds) {
    const double bin = seconds <= kLowest ? 0.0 : std::ceil(std::log(seconds / kLowest) / kLogStep);
    // Times beyond the last bin are counted in it.
    ++bins_[std::min(static_cast<size_t>(bin), kBins - 1)];
    ++count_;
}

double FrameTimeHistogram::Percentile(double fraction) const {
    if (count_ == 0) return 0;
    // The rank is rounded up: 0.5 of 3 frames gives 2, the second shortest.
    const auto wanted = static_cast<uint64_t>(std::ceil(fraction * static_cast<double>(count_)));
    uint64_t seen = 0;
    for (size_t bin = 0; bin < kBins; ++bin) {
        seen += bins_[bin];
        if (seen >= std::max<uint64_t>(wanted, 1)) return kLowest * std::pow(kStep, static_cast<double>(bin));
    }
    return kLowest * std::pow(kStep, static_cast<double>(kBins - 1));
}
