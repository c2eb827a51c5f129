#pragma once
#include <string>

namespace engine {

// What an ad client says went wrong: a code of its own and a message for the log.
struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

}  // namespace engine
