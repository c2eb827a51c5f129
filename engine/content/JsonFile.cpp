#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/NestingLimit.h"

namespace engine {

bool JsonFile::Read(const std::string& path, std::string_view label, Json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string(label) + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), label, out, error);
}

bool JsonFile::Parse(std::string_view text, std::string_view label, Json& out, std::string& error) {
    if (!NestingLimit::JsonWithin(text)) {
        error = std::string(label) + ": " + NestingLimit::Refusal();
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const Json::exception& e) {
        // Syntax errors and numbers too large for a double ("9e999") alike. The library's text reads
        // "[json.exception.parse_error.101] parse error at line 3, ...": keep the part after the tag.
        std::string what = e.what();
        auto tag = what.find("] ");
        error = std::string(label) +
                ": malformed JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
        return false;
    }
}

}  // namespace engine
