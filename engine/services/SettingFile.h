#pragma once
#include <cstddef>
#include <string>

namespace engine {

// A local file that a setting names in place of a service's server (a remote-values document, a promotion
// feed): a relative name is taken from the folder that holds content/, and the file is read whole up to a
// cap.
class SettingFile {
  public:
    static std::string Path(const std::string& file);
    // False, with `error` saying why, when the file does not open or is larger than `cap` bytes.
    static bool Read(const std::string& path, size_t cap, std::string& out, std::string& error);
};

}  // namespace engine
