#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A scratch folder of this fuzzing process (removed when it exits) and the input as text.
class FuzzFolder {
  public:
    static const std::string& Path();
    // Writes `text` to Path()/relative, making its folders; returns the file's path.
    static std::string Write(const std::string& relative, std::string_view text);
    static std::string_view Text(const uint8_t* data, size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
};

// One run of a target: the engine log is quiet (thousands of refusals a second would drown the fuzzer's
// report) and emptied afterwards, so a run frees what it made and the fuzzer's leak check stays idle.
class FuzzRun {
  public:
    FuzzRun();
    ~FuzzRun();
};

}  // namespace fuzz
