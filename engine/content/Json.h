#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// Content JSON keeps the key order of the file, so messages and written files follow it.
using Json = nlohmann::ordered_json;

}  // namespace engine
