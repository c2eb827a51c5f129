#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/play/PlayCommand.h"

namespace engine {

// A play script: one command per line, words separated by blanks, '#' starts a comment (outside quotes),
// "quoted words" may hold blanks and the escapes \" and \\. Whether a command exists is the runner's
// business; the script only knows words.
class PlayScript {
  public:
    // False and "FILE:LINE: reason" in error on a malformed line.
    static bool Parse(std::string_view text, std::string file, PlayScript& out, std::string& error);
    static bool Load(const std::string& path, PlayScript& out, std::string& error);
    // Splits one line; blank and comment-only lines give no words.
    static bool SplitLine(std::string_view line, std::vector<std::string>& words, std::string& error);

    const std::string& file() const { return file_; }
    const std::vector<PlayCommand>& commands() const { return commands_; }

  private:
    std::string file_;
    std::vector<PlayCommand> commands_;
};

}  // namespace engine
