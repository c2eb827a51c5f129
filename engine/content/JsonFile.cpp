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
    } catch (const Json::parse_error& e) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 3, ...": keep the
        // part from "parse error" on.
        std::string what = e.what();
        auto at = what.find("parse error");
        error =
            std::string(label) + ": malformed JSON: " + (at == std::string::npos ? what : what.substr(at));
        return false;
    }
}

}  // namespace engine
