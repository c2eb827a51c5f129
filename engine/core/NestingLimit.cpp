/*
 * Measures how deeply JSON text or an XML tree nests, using a counter instead of recursion, so the
 * check itself cannot exhaust the stack. Both walks stop at the first level beyond kMaxDepth.
 */
#include "engine/core/NestingLimit.h"

#include <istream>
#include <iterator>
#include <pugixml.hpp>

namespace engine {

bool NestingLimit::JsonWithin(std::string_view text) {
    int depth = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            for (i += 2; i + 1 < n && !(text[i] == '*' && text[i + 1] == '/'); ++i) {
            }
            ++i;
        } else if (c == '[' || c == '{') {
            // The 256th open bracket passes, the 257th refuses.
            if (++depth > kMaxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool NestingLimit::JsonWithin(std::istream& in) {
    // The rest of the stream is read into memory and then rewound, so it must be seekable.
    const auto start = in.tellg();
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.clear();
    in.seekg(start);
    return JsonWithin(text);
}

bool NestingLimit::XmlWithin(const pugi::xml_node& root) {
    // Depth-first by the tree's own links: down to the first child, else on to the next sibling of the
    // nearest node that has one.
    int depth = 0;
    // An empty or null root has no child and passes.
    pugi::xml_node node = root.first_child();
    if (node) depth = 1;
    while (node) {
        if (depth > kMaxDepth) return false;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        // Climbing back to root ends the walk; root's own siblings are not visited.
        if (!node || node == root) break;
        node = node.next_sibling();
    }
    return true;
}

std::string NestingLimit::Refusal() {
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
}

}  // namespace engine
