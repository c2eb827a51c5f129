// Masked values: they round-trip, compare like their plain type, and never hold the plain bits.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "engine/storage/Obscured.h"

namespace {
using engine::ObscuredBool;
using engine::ObscuredInt;
using engine::ObscuredString;

// Stores plain values in the masked types, reads them back, and checks that the masked form
// differs from the plain one. The edge values matter because the mask must change zero as well as
// the extremes.
TEST(ObscuredValue, IntsRoundTripAndTheMemoryNeverHoldsThePlainNumber) {
    // Equal sizes let the memcmp below cover the whole object.
    static_assert(sizeof(ObscuredInt) == sizeof(int));
    for (int v : {0, 1, -1, 8, INT_MIN, INT_MAX, 123456}) {
        ObscuredInt o = v;
        EXPECT_EQ(o.value(), v);
        EXPECT_EQ(static_cast<int>(o), v);
        EXPECT_NE(o.masked(), static_cast<uint32_t>(v));
        EXPECT_NE(std::memcmp(&o, &v, sizeof v), 0) << v;
    }
}

TEST(ObscuredValue, BoolsRoundTripAndAreMaskedAway) {
    for (bool b : {false, true}) {
        ObscuredBool o = b;
        EXPECT_EQ(o.value(), b);
        EXPECT_EQ(static_cast<bool>(o), b);
        // Neither value may be stored as 0 or 1, whichever was put in.
        EXPECT_NE(o.masked(), 0u);
        EXPECT_NE(o.masked(), 1u);
    }
    EXPECT_FALSE(ObscuredBool().value());
}

TEST(ObscuredValue, StringsRoundTripWithEveryByteMasked) {
    // The explicit length 10 keeps the text after the embedded nul, which a plain literal would
    // lose.
    const std::string cases[] = {
        "", "a", "player", std::string("nul\0inside", 10), std::string(1000, 'x'), "caf\xc3\xa9"};
    for (const auto& s : cases) {
        ObscuredString o = s;
        EXPECT_EQ(o.value(), s);
        ASSERT_EQ(o.masked().size(), s.size());
        for (size_t i = 0; i < s.size(); ++i) EXPECT_NE(o.masked()[i], s[i]) << "byte " << i;
    }
}

TEST(ObscuredValue, AssignmentAndComparisonBehaveLikeThePlainType) {
    ObscuredInt coins;
    EXPECT_EQ(coins, 0);
    coins = 8;
    ObscuredInt same = 8, other = 9;
    EXPECT_EQ(coins, same);
    EXPECT_NE(coins, other);
    EXPECT_TRUE(coins == 8 && 8 == coins && coins != 9);
    // Reads as an int, subtracts, then masks the result again: 8 - 3 gives 5.
    coins = coins - 3;
    EXPECT_EQ(coins.value(), 5);

    ObscuredString name = "ghost";
    EXPECT_TRUE(name == "ghost" && name != "host");
    name = std::string();
    EXPECT_EQ(name.value(), "");

    ObscuredBool flag = true;
    EXPECT_TRUE(flag == true && flag != ObscuredBool(false));
    if (!flag) ADD_FAILURE() << "converts to bool in a condition";
}

}  // namespace
