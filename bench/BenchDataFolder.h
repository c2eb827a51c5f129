#pragma once
#include <string>

namespace bench {

// A private, emptied data folder for benchmarks that save, beside the benchmark executable in the build
// tree (so a save's fsync is a real disk's, not a RAM disk's). $ESCAPE_BENCH_DATA picks another place.
class BenchDataFolder {
  public:
    explicit BenchDataFolder(const std::string& name);
    ~BenchDataFolder();
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace bench
