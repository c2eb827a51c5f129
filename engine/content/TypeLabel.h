#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A readable class name for messages: "game::Door" becomes "Door".
std::string TypeLabel(const std::type_info& type);

}  // namespace engine
