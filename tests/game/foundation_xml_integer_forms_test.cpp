// The integer forms the save-file reader accepts and the ones that make a file unreadable.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/XmlArchive.h"
#include "game/foundation/GameData.h"

namespace {

// One spelling of a number as it would stand inside the element, spaces included.
struct IntegerForm {
    const char* text;
    bool ok;
    int value;  // when ok
};

TEST(XmlIntegerForms, OneOptionalSignAndSurroundingSpacesOnly) {
    // A plain test has no fixture to reset the engine, so the reset is done by hand here and at
    // the end.
    engine::Engine::Reset();
    // The last two rows mark the edge of a 32-bit int: 2147483648 is one above the largest value,
    // while its negative is exactly the smallest.
    const IntegerForm forms[] = {
        {"42", true, 42},
        {"-42", true, -42},
        {"+42", true, 42},
        {" 7 ", true, 7},
        {"007", true, 7},
        {"+-5", false, 0},
        {"++5", false, 0},
        {"--5", false, 0},
        {"-+5", false, 0},
        {"5-", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"4 2", false, 0},
        {"0x10", false, 0},
        {"2147483648", false, 0},
        {"-2147483648", true, -2147483647 - 1},
    };
    for (const IntegerForm& f : forms) {
        const std::string xml = std::string("<GameData><iCOIN>") + f.text + "</iCOIN></GameData>";
        game::GameData g;
        std::string error;
        const bool ok = engine::XmlArchive::Read(xml, game::GameData::kXmlRoot, g, error);
        EXPECT_EQ(ok, f.ok) << "'" << f.text << "' " << error;
        // The value is compared only when the read was meant to succeed and did, so a wrong
        // outcome gives one message and the loop goes on to the next form.
        if (ok && f.ok) {
            EXPECT_EQ(g.iCOIN(), f.value) << "'" << f.text << "'";
        }
    }
    engine::Engine::Reset();
}

}  // namespace
