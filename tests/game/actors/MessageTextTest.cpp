#include "framework/Base.h"
#include "game/actors/MessageText.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct cCase {
    const char* lpText;
    int nValue;  // common variable 3 and stage variable 3
    const char* lpShown;
};

// Values written out by hand from the escape rules.
const cCase s_Cases[] = {
    { "#C3", 42, "42" },
    { "#C3_4", 42, "  42" },
    { "#C3_4Z", 42, "0042" },
    { "#C3_P", 42, "+42" },
    { "#C3.5", 42, "425" },            // the closing "." goes with the escape
    { "#C3_3Z", -7, "-007" },
    { "#C3_4", -7, "-   7" },
    { "#C3_P", -7, "-7" },
    { "#C3_P", 0, "+0" },
    { "#c3_z4", 5, "0005" },           // lower case, options in any order
    { "#C3_49", 5, "        5" },      // the last width digit counts
    { "#3C", 42, "42" },               // the mark may follow the number
    { "#S3", 42, "42" },
    { "#s3_2", 1, " 1" },
    { "#C3S", 42, "42" },              // C is checked first
    { "HP #C3 / 100", 42, "HP 42 / 100" },
    { "#C3#C3", 42, "4242" },
    { "[#C3]", 42, "[42]" },
    { "#C3_10", 42, "42" },            // width 0 (the last digit)
    { "#C3", INT_MIN, "-2147483648" },
    { "#C3_P", INT_MAX, "+2147483647" },
    { "#C3", 0, "0" },
    { "#C0", 42, "#C0" },
    { "#C1001", 42, "#C1001" },
    { "#C99999999999999999999", 42, "#C99999999999999999999" }, // saturates, never wraps to a number
    { "#C00000000000000000003", 42, "42" },
    { "#X", 42, "#X" },
    { "#", 42, "#" },
    { "#C", 42, "#C" },
    { "#_4", 42, "#_4" },
    { "%s%n#C3", 42, "%s%n42" },       // printf marks are plain text
    { "\x81#C3", 42, "\x81#C3" },      // "#" as the second byte of a double-byte character
    { "\x82\xa0#C3", 42, "\x82\xa0" "42" },
    { "#C3\x82\xa0", 42, "42\x82\xa0" },
    { "\x81", 42, "\x81" },            // a lead byte at the end
};

TEST(MessageText, EscapesShowTheVariables)
{
    for (const cCase& c : s_Cases) {
        cVector<int> common(1001, 0), stage(1000, 0);
        common[3] = stage[3] = c.nValue;
        std::string text = c.lpText;
        ExpandMessageVars(text, common, stage);
        EXPECT_EQ(c.lpShown, text) << c.lpText;
    }
}

// The stage has 1,000 variables numbered 0..999: #S1000 names none of them
// and stays as written, while common variable 1000 exists.
TEST(MessageText, AVariableOutsideItsVectorLeavesTheText)
{
    cVector<int> common(1001, 0), stage(1000, 0);
    common[1000] = 8;
    std::string text = "#S1000 #C1000 #S999";
    stage[999] = 9;
    ExpandMessageVars(text, common, stage);
    EXPECT_EQ("#S1000 8 9", text);
    cVector<int> none;
    text = "#C5.";
    ExpandMessageVars(text, none, none);
    EXPECT_EQ("#C5.", text);
}

TEST(MessageText, TheValueForm)
{
    EXPECT_EQ("-2147483648", FormatMessageValue(INT_MIN, 9, TRUE, TRUE));
    EXPECT_EQ("-0002147483648", FormatMessageValue(INT_MIN, 13, TRUE, FALSE));
    EXPECT_EQ("+   0", FormatMessageValue(0, 4, FALSE, TRUE));
}

} // namespace
