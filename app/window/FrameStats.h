#pragma once

#include <string>
#include <vector>

namespace yuki {

// Frame times of one kind of frame, in milliseconds.
class FrameStats {
  public:
    void Add(double milliseconds) { _samples.push_back(milliseconds); }
    std::size_t count() const { return _samples.size(); }
    double Mean() const;
    // The time 95 % of the frames took at most (nearest rank); 0 without samples.
    double Percentile95() const;
    // "scene mean 6.12 ms p95 7.40 ms (812 frames)"
    std::string Line(const std::string& name) const;

  private:
    std::vector<double> _samples;
};

}  // namespace yuki
