// Play-script parsing: words, quotes and escapes, comments, and malformed lines named by line number.
#include <gtest/gtest.h>

#include "engine/play/PlayScript.h"

using engine::PlayScript;

// Feeds single lines to SplitLine and whole texts to Parse, and compares the words, the line
// numbers or the reason for a refusal. SplitLine knows only its line; Parse turns the first word
// into a command's name and the rest into its args, and puts the file and line in front of a
// reason. Each case starts with empty words and an empty error.
struct SplitCase {
    const char* line;
    std::vector<std::string> words;
};

TEST(PlayScriptSplit, SplitsWordsQuotesAndComments) {
    // A # starts a comment only where a word could start, so Room#2 stays whole, as does a # in
    // quotes. A pair of quotes with nothing inside is still a word, an empty one, and a carriage
    // return at the end is dropped.
    const SplitCase cases[] = {
        {"frames 120", {"frames", "120"}},
        {"  \tframes\t 5  \r", {"frames", "5"}},
        {"", {}},
        {"   # only a comment", {}},
        {"tap 10 20 # trailing comment", {"tap", "10", "20"}},
        {"expect-text Menu/Title \"Hollow Manor\"", {"expect-text", "Menu/Title", "Hollow Manor"}},
        {"expect-log \"say \\\"hi\\\"\"", {"expect-log", "say \"hi\""}},
        {"expect-log \"back\\\\slash\"", {"expect-log", "back\\slash"}},
        {"expect-log \"# not a comment\"", {"expect-log", "# not a comment"}},
        {"expect-text A \"\"", {"expect-text", "A", ""}},
        {"tap-object Room#2", {"tap-object", "Room#2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        std::string error;
        ASSERT_TRUE(PlayScript::SplitLine(c.line, words, error)) << c.line << ": " << error;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(PlayScriptSplit, RejectsMalformedQuotes) {
    // In the second case the backslash is the last character, so the escape has nothing to work on
    // and the quote is still open.
    const std::pair<const char*, const char*> cases[] = {
        {"expect-log \"open", "unterminated quote"},
        {"expect-log \"ends in a backslash\\", "unterminated quote"},
        {"expect-log \"a\"b", "text right after a closing quote"},
        {"expect-log ab\"c\"", "a quote inside a word"},
        {"expect-log \"tab\\t\"", "unknown escape \\t"},
    };
    for (const auto& [line, reason] : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_FALSE(PlayScript::SplitLine(line, words, error)) << line;
        EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
    }
}

TEST(PlayScriptParse, KeepsSourceLineNumbersAcrossBlankAndCommentLines) {
    PlayScript script;
    std::string error;
    ASSERT_TRUE(PlayScript::Parse("\xEF\xBB\xBF# header\r\n\r\nframes 1\r\n   \n  # note\nexpect-scene Menu",
                                  "s.play", script, error))
        << error;
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].line, 3);
    EXPECT_EQ(script.commands()[0].name, "frames");
    EXPECT_EQ(script.commands()[0].args, std::vector<std::string>{"1"});
    EXPECT_EQ(script.commands()[1].line, 6);
    EXPECT_EQ(script.commands()[1].args, std::vector<std::string>{"Menu"});
}

TEST(PlayScriptParse, MalformedLineIsReportedWithFileAndLine) {
    PlayScript script;
    std::string error;
    EXPECT_FALSE(PlayScript::Parse("frames 1\n\nexpect-log \"oops\n", "dir/t.play", script, error));
    EXPECT_EQ(error, "dir/t.play:3: unterminated quote");
}

TEST(PlayScriptParse, MissingFileSaysSo) {
    PlayScript script;
    std::string error;
    EXPECT_FALSE(PlayScript::Load("/nonexistent/x.play", script, error));
    EXPECT_EQ(error, "/nonexistent/x.play: cannot read the play script");
}
