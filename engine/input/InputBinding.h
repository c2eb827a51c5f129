#pragma once
#include <string>

namespace engine {

// One control an action listens to, as written in an action set file.
struct InputBinding {
    std::string id;
    std::string name;
    std::string path;  // e.g. "<Mouse>/leftButton"
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;  // the action's name or id
    bool isComposite = false;
    bool isPartOfComposite = false;
};

}  // namespace engine
