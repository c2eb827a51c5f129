// The save files' XML: the exact layout of both records, round trips, and the lenient reader.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/XmlArchive.h"
#include "game/foundation/ChapterData.h"
#include "game/foundation/GameData.h"

namespace {
using engine::XmlArchive;
using game::ChapterData;
using game::GameData;
using Chapter = game::TheEnumManager::CHAPTER;

// The file is opened in binary so that line ends are compared as they are stored. A file that
// cannot be opened gives an empty string, which fails the comparison. Only one final line break is
// removed, so a second one would show up as a difference.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(ESCAPE_TEST_DIR) + "/game/golden/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    if (!s.empty() && s.back() == '\n') s.pop_back();  // the file ends its last line; the writer does not
    return s;
}

// The reset on both sides keeps engine state from passing between these tests and others in the
// same process.
class XmlRecords : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(XmlRecords, GlobalRecordHasTheSaveFileLayout) {
    GameData g;
    g.InitializeFromServer(false, 1, 2, 3, 4, 5, 6);  // remote values never reach the file
    g.iPlayingCountTime(3);
    g.bSoundMuted(true);
    g.isCurrentRoom(2);
    // A negative amount shows that the sign is written, and the same file is read back below to
    // show that it is kept.
    g.iCOIN(-4);
    EXPECT_EQ(XmlArchive::Write(GameData::kXmlRoot, g), Golden("GameData.xml"));
}

TEST_F(XmlRecords, ChapterRecordHasTheSaveFileLayout) {
    ChapterData c;
    c.ListPlayerCollectionItem = {"brass_key", "small_gear"};
    c.thisTheStatusOfPuzzles.ListUnlockedPuzzleID = {"Puzzle12"};
    // The flag belongs to the chapter's saved layout, unlike the global record's isModified, which
    // reading leaves false.
    c.IsModified(true);
    EXPECT_EQ(XmlArchive::Write(ChapterData::kXmlRoot, c), Golden("ChapterData.xml"));
}

TEST_F(XmlRecords, GoldenFilesReadBack) {
    GameData g;
    std::string error;
    ASSERT_TRUE(XmlArchive::Read(Golden("GameData.xml"), GameData::kXmlRoot, g, error)) << error;
    EXPECT_EQ(g.iCOIN(), -4);
    EXPECT_TRUE(g.bSoundMuted());
    EXPECT_EQ(g.iPlayingCountTime(), 3);
    EXPECT_FALSE(g.isModified);  // reading is not a change

    ChapterData c;
    ASSERT_TRUE(XmlArchive::Read(Golden("ChapterData.xml"), ChapterData::kXmlRoot, c, error)) << error;
    EXPECT_EQ(c.ListPlayerCollectionItem, (std::vector<std::string>{"brass_key", "small_gear"}));
    EXPECT_TRUE(c.IsModified());
}

// One case: fill changes a fresh record, and fields it leaves alone are tested with their
// defaults. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct RoundTrip {
    const char* what;
    std::function<void(ChapterData&)> fill;
};

class ChapterRoundTrip : public XmlRecords, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(ChapterRoundTrip, ReadsBackWhatWasWritten) {
    ChapterData original;
    GetParam().fill(original);
    const std::string text = XmlArchive::Write(ChapterData::kXmlRoot, original);
    ChapterData copy;
    std::string error;
    // The assertion stops a failed read here, since the comparisons below would only report a
    // half-filled copy.
    ASSERT_TRUE(XmlArchive::Read(text, ChapterData::kXmlRoot, copy, error)) << error << "\n" << text;
    EXPECT_EQ(copy.eChapter, original.eChapter);
    EXPECT_EQ(copy.strChapterName, original.strChapterName);
    EXPECT_EQ(copy.iCurrentRoom, original.iCurrentRoom);
    EXPECT_EQ(copy.ListPlayerCollectionItem, original.ListPlayerCollectionItem);
    EXPECT_EQ(copy.ListPlayerUsedItem, original.ListPlayerUsedItem);
    EXPECT_EQ(copy.thisTheStatusOfPuzzles.ListUnlockedPuzzleID,
              original.thisTheStatusOfPuzzles.ListUnlockedPuzzleID);
    EXPECT_EQ(copy.thisTheShowedHint.LIST_SHOWN_HINT, original.thisTheShowedHint.LIST_SHOWN_HINT);
    EXPECT_EQ(copy.IsModified(), original.IsModified());
    EXPECT_EQ(copy.IsFinished(), original.IsFinished());
    // Writing the copy again covers what the comparisons above do not name: any written field that
    // came back different changes the text.
    EXPECT_EQ(XmlArchive::Write(ChapterData::kXmlRoot, copy), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterRoundTrip,
    ::testing::Values(
        RoundTrip{"EmptyLists", [](ChapterData&) {}},
        RoundTrip{"Chapter2", [](ChapterData& c) { c.eChapter = Chapter::chapter2; }},
        RoundTrip{"Chapter3", [](ChapterData& c) { c.eChapter = Chapter::chapter3; }},
        RoundTrip{"Chapter4", [](ChapterData& c) { c.eChapter = Chapter::chapter4; }},
        RoundTrip{"SpecialCharacters",
                  [](ChapterData& c) {
                      // These characters have a meaning in markup and must come back as plain
                      // text. The sequence of two brackets and a greater-than sign may not stand
                      // unescaped in XML text, even outside a CDATA section.
                      c.ListPlayerCollectionItem = {"a<b>&c", "\"quoted\" 'single'", "]]>", "tab\tend"};
                      c.strChapterName = "A & B <Manor>";
                  }},
        RoundTrip{"NonAscii",
                  [](ChapterData& c) {
                      // In UTF-8 these strings hold characters of two, three and four bytes, so a
                      // writer or reader that cuts or widens single bytes damages at least one of
                      // them.
                      c.ListPlayerUsedItem = {"chìa khóa", "ключ", "鍵", "🔑"};
                      c.strChapterName = "Chương 1";
                  }},
        RoundTrip{
            "SpacesAndLineBreaks",
            [](ChapterData& c) {
                // Text made of blanks only is easily dropped as layout, and the XML standard has
                // readers turn CR LF into LF. Each string must return unchanged, so the carriage
                // return has to survive both directions.
                c.thisTheShowedHint.LIST_SHOWN_HINT = {"  ", " lead", "trail ", "two\nlines", "cr\r\nlf"};
            }},
        RoundTrip{"EmptyItemsAndName",
                  [](ChapterData& c) {
                      // Empty items keep their place: the list must come back with three entries,
                      // not one. The name is set but empty, which is a different state from the
                      // unset name of a fresh record.
                      c.ListPlayerCollectionItem = {"", "x", ""};
                      c.strChapterName = "";
                  }},
        RoundTrip{"NegativeRoomAndFlags",
                  [](ChapterData& c) {
                      // The lowest int, written as a subtraction because 2147483648 does not fit
                      // an int and so cannot simply be negated.
                      c.iCurrentRoom = -2147483647 - 1;
                      c.IsModified(true);
                      c.thisTheStatusOfPuzzles.ListUnlockedPuzzleID = {"p1", "p2", "p3"};
                  }}),
    [](const auto& info) { return std::string(info.param.what); });

// The name has two empty states, and the text keeps them apart: no element means unset, while an
// empty element means an empty string.
TEST_F(XmlRecords, UnsetChapterNameIsLeftOutAndAnEmptyOneIsAnEmptyElement) {
    ChapterData c;
    EXPECT_EQ(XmlArchive::Write(ChapterData::kXmlRoot, c).find("strChapterName"), std::string::npos);
    c.strChapterName = "";
    EXPECT_NE(XmlArchive::Write(ChapterData::kXmlRoot, c).find("<strChapterName />"), std::string::npos);
}

// The root element is left open, so each case adds its own closing tag, and the malformed case is
// made by leaving it out. The declaration names utf-16 although the text is held in bytes, and one
// case puts a UTF-8 byte order mark before it, so the reader must not go by the declared encoding.
constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<GameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

// The fields from coins on are read for one outcome only; the others hold placeholders that the
// test does not look at.
struct ReaderCase {
    const char* what;
    std::string text;
    bool ok;
    int coins;               // when ok
    std::string playerName;  // when ok
    std::string errorPart;   // when not ok
};

class LenientReader : public XmlRecords, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(LenientReader, ReadsWhatItCanAndRefusesDamage) {
    const ReaderCase& c = GetParam();
    GameData g;
    std::string error;
    bool ok = XmlArchive::Read(c.text, GameData::kXmlRoot, g, error);
    // The outcome is asserted first, so a case that wrongly succeeds does not go on to check an
    // error text that was never set.
    ASSERT_EQ(ok, c.ok) << error;
    if (ok) {
        EXPECT_EQ(g.iCOIN(), c.coins);
        EXPECT_EQ(g.strPlayerName, c.playerName);
    } else {
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

// A default GameData has 8 coins and the name Player, which is why cases that omit one of these
// elements expect those values. Leniency covers unknown elements, order, spaces and a plus sign,
// so " +15 " reads as 15. A known element with an unusable value fails the whole read instead of
// falling back to its default.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientReader,
    ::testing::Values(
        ReaderCase{"UnknownElementIsSkipped",
                   std::string(kHead) + "<iFuture><x>1</x></iFuture><iCOIN>12</iCOIN></GameData>", true, 12,
                   "Player", ""},
        ReaderCase{"MissingElementKeepsTheDefault",
                   std::string(kHead) + "<strPlayerName>Ann</strPlayerName></GameData>", true, 8, "Ann", ""},
        ReaderCase{"OtherOrderAndSpaces",
                   std::string(kHead) + "<iCOIN> +15 </iCOIN><strPlayerName /></GameData>", true, 15, "", ""},
        ReaderCase{"ByteOrderMark", "\xEF\xBB\xBF" + std::string(kHead) + "<iCOIN>3</iCOIN></GameData>", true,
                   3, "Player", ""},
        ReaderCase{"MalformedXml", std::string(kHead) + "<iCOIN>3</iCOIN>", false, 0, "", "malformed XML"},
        ReaderCase{"NotXmlAtAll", "\x01\x02garbage", false, 0, "", "malformed XML"},
        ReaderCase{"Empty", "", false, 0, "", "malformed XML"},
        ReaderCase{"WrongRoot", "<ChapterData><iCOIN>3</iCOIN></ChapterData>", false, 0, "", "root element"},
        ReaderCase{"WordForANumber", std::string(kHead) + "<iCOIN>lots</iCOIN></GameData>", false, 0, "",
                   "bad value 'lots' for integer 'iCOIN'"},
        ReaderCase{"NumberOutOfRange", std::string(kHead) + "<iCOIN>99999999999</iCOIN></GameData>", false, 0,
                   "", "iCOIN"},
        ReaderCase{"BadBool", std::string(kHead) + "<bSoundMuted>yes</bSoundMuted></GameData>", false, 0, "",
                   "bSoundMuted"}),
    [](const auto& info) { return std::string(info.param.what); });

// Unknown content is treated in two ways: a chapter name outside the known ones fails the read,
// while an unexpected child of a list is passed over.
TEST_F(XmlRecords, ChapterReaderRefusesAnUnknownChapterAndSkipsOddListItems) {
    const std::string head =
        "<?xml version=\"1.0\"?><ChapterData><eChapter>chapter9</eChapter></ChapterData>";
    ChapterData bad;
    std::string error;
    EXPECT_FALSE(XmlArchive::Read(head, ChapterData::kXmlRoot, bad, error));
    EXPECT_NE(error.find("chapter9"), std::string::npos) << error;

    ChapterData c;
    // Only the string elements count, so the int and the comment between them leave a and b as
    // neighbours. The hint record is present but has no list inside, which reads as an empty list.
    const std::string lists =
        "<ChapterData><ListPlayerUsedItem><string>a</string><int>5</int><!-- note --><string>b</string>"
        "</ListPlayerUsedItem><thisTheShowedHint /></ChapterData>";
    ASSERT_TRUE(XmlArchive::Read(lists, ChapterData::kXmlRoot, c, error)) << error;
    EXPECT_EQ(c.ListPlayerUsedItem, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(c.thisTheShowedHint.LIST_SHOWN_HINT.empty());
    // The text has no chapter element, so the default stays.
    EXPECT_EQ(c.eChapter, Chapter::chapter1);
}

}  // namespace
