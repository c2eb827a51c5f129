#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace engine {

// Documents read from files and the network are walked and copied recursively once parsed, so a deeply
// nested one (broken or hostile) would run the stack out. Every reader checks its text or tree against one
// fixed limit before any such walk, far above what the game writes or ships.
class NestingLimit {
  public:
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxObjectDepth = 128;  // object hierarchies in content, prefabs included

    // JSON text: arrays and objects nest at most kMaxDepth deep. Strings and comments are skipped, so a
    // valid document is measured exactly; text that is not JSON is left to the parser to refuse.
    static bool JsonWithin(std::string_view text);
    // The same for a stream read from where it stands; the stream is put back there afterwards.
    static bool JsonWithin(std::istream& in);
    // A parsed XML tree: elements nest at most kMaxDepth deep below `root`. Walks without recursion.
    static bool XmlWithin(const pugi::xml_node& root);

    // The cause a reader gives when it refuses: "nested deeper than 256 levels".
    static std::string Refusal();
};

}  // namespace engine
