/*
 * Keeps every sample and works out the figures anew at each call, so asking costs more as the run
 * grows.
 */
#include "app/window/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace yuki {

double FrameStats::Mean() const {
    if (_samples.empty()) return 0;
    return std::accumulate(_samples.begin(), _samples.end(), 0.0) / static_cast<double>(_samples.size());
}

double FrameStats::Percentile95() const {
    if (_samples.empty()) return 0;
    // Sorts a copy, so the samples keep their order of arrival.
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    // With 30 samples, 28.5 rounds up to rank 29, which is index 28.
    auto rank = static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

std::string FrameStats::Line(const std::string& name) const {
    char line[160];
    std::snprintf(line, sizeof line, "%s mean %.2f ms p95 %.2f ms (%zu frames)", name.c_str(), Mean(),
                  Percentile95(), count());
    return line;
}

}  // namespace yuki
