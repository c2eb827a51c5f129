#pragma once
#include <string>
#include <vector>

namespace engine {

// One line of a play script: the command word and its arguments, quotes already removed.
struct PlayCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

}  // namespace engine
