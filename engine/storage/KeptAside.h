#pragma once
#include <string>

namespace engine {

// Where a damaged file is kept: "<path>.bad", then "<path>.bad.2" up to ".5" while the earlier copies
// stay, so a second damaged copy never replaces the first; once all are taken the last one is replaced.
class KeptAside {
  public:
    static constexpr int kCopies = 5;
    static std::string PathFor(const std::string& path);
};

}  // namespace engine
