#pragma once
#include <map>
#include <string>

namespace engine {

// One ad request of the primary ad client: the text extras it carries ("npa" = "1" asks for
// non-personalised ads).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

}  // namespace engine
