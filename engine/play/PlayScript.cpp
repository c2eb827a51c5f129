/*
 * Turns script text into a list of commands, each with its line number, name and arguments. Load
 * reads the whole file and hands it to Parse, which cuts it at newlines and has SplitLine break
 * each line into words, with ReadQuoted taking the quoted ones. The first malformed line ends the
 * parse, and `out` then still holds the commands before it.
 */
#include "engine/play/PlayScript.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
// Load reads in binary, so '\r' must count as blank for files with CRLF line ends to give the same
// words.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Reads a quoted word starting at line[i] == '"'; leaves i after the closing quote.
bool ReadQuoted(std::string_view line, size_t& i, std::string& word, std::string& error) {
    for (++i; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            ++i;
            // Without this test, "a"b would pass as two words, a and b.
            if (i < line.size() && !IsBlank(line[i])) {
                error = "text right after a closing quote";
                return false;
            }
            return true;
        }
        if (c == '\\') {
            // A backslash at the end of the line has nothing to escape, so it is reported as an
            // unterminated quote.
            if (i + 1 >= line.size()) break;
            char next = line[++i];
            if (next != '"' && next != '\\') {
                error = std::string("unknown escape \\") + next + " (only \\\" and \\\\ are allowed)";
                return false;
            }
            word += next;
            continue;
        }
        word += c;
    }
    error = "unterminated quote";
    return false;
}
}  // namespace

bool PlayScript::SplitLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // Looked for only where a word would start: a#b is one word, while a #b gives just a.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            if (!ReadQuoted(line, i, word, error)) return false;
        } else {
            for (; i < line.size() && !IsBlank(line[i]); ++i) {
                if (line[i] == '"') {
                    error = "a quote inside a word (quote the whole word)";
                    return false;
                }
                word += line[i];
            }
        }
        // A quoted "" arrives here as an empty word and still counts as an argument.
        words.push_back(std::move(word));
    }
    return true;
}

bool PlayScript::Parse(std::string_view text, std::string file, PlayScript& out, std::string& error) {
    out = PlayScript{};
    out.file_ = std::move(file);
    // A UTF-8 byte order mark would otherwise become part of the first word.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    std::vector<std::string> words;
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        std::string why;
        if (!SplitLine(line, words, why)) {
            error = out.file_ + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        }
        if (words.empty()) continue;
        PlayCommand cmd;
        cmd.line = lineNo;
        cmd.name = std::move(words.front());
        cmd.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        out.commands_.push_back(std::move(cmd));
    }
    return true;
}

bool PlayScript::Load(const std::string& path, PlayScript& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the play script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, out, error);
}

}  // namespace engine
