/*
 * Demangles a type's name through the C++ ABI and keeps the part after the last "::".
 */
#include "engine/content/TypeLabel.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeLabel(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && raw) ? raw : type.name();
    // __cxa_demangle allocates with malloc; freeing null is harmless.
    std::free(raw);
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
