#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A fault in a content file. The message is complete: file, object path, field and what is wrong.
// Thrown only inside engine/content and caught at its edges (scene load, asset load, Instantiate).
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
