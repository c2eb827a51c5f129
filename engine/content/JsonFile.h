#pragma once
#include <string>
#include <string_view>

#include "engine/content/Json.h"

namespace engine {

// Reads content JSON; comments are allowed. On failure `error` names the file and the parser's position.
class JsonFile {
  public:
    static bool Read(const std::string& path, std::string_view label, Json& out, std::string& error);
    static bool Parse(std::string_view text, std::string_view label, Json& out, std::string& error);
};

}  // namespace engine
