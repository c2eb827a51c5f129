#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Durations of single pieces of work, in microseconds, for a median that one slow outlier cannot move.
class Samples {
  public:
    using Clock = std::chrono::steady_clock;

    void Reserve(size_t n) { us_.reserve(n); }
    void Add(Clock::duration d) { us_.push_back(std::chrono::duration<double, std::micro>(d).count()); }
    size_t size() const { return us_.size(); }
    double Median() {
        if (us_.empty()) return 0;
        auto mid = us_.begin() + static_cast<std::ptrdiff_t>(us_.size() / 2);
        std::nth_element(us_.begin(), mid, us_.end());
        return *mid;
    }

  private:
    std::vector<double> us_;
};

}  // namespace bench
