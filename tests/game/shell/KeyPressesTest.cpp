#include "framework/Base.h"
#include "game/shell/KeyPresses.h"

#include "game/shell/InputDevices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the window thread is told between two reads of the input, per frame:
// 'd' the key goes down (again: a repeat), 'u' up, 'L' the window loses the
// keyboard; then the frame reads the key. Each read holds the key when it is
// down or was pressed since the last read, so every press shows as one run
// of held reads, and a tap between two reads as exactly one.
TEST(cKeyPressesTest, EachPressIsOneRunOfHeldReads)
{
    const struct {
        std::vector<const char*> vFrames;
        const char* lpHeld;
    } cases[] = {
        { { "du", "", "" }, "100" },                // a tap between two reads
        { { "", "du", "", "du", "" }, "01010" },    // two taps, two frames apart
        { { "d", "", "u", "" }, "1100" },           // held over two reads
        { { "d", "d", "d", "u", "" }, "11100" },    // repeats are no new press
        { { "dud", "", "u", "" }, "1100" },         // let go and pressed again at once
        { { "dudu", "" }, "10" },                   // two taps within one frame count once
        { { "d", "uL", "" }, "100" },               // a key-up after the keyboard is lost
        { { "d", "L", "", "d", "u" }, "10010" },    // lost while held, then pressed again
        { { "", "", "" }, "000" },
    };
    SetInputApi(nullptr);
    for (const auto& c : cases) {
        ClearKeyPresses();
        std::string strHeld;
        for (const char* lpEvents : c.vFrames) {
            for (const char* p = lpEvents; *p; p++) {
                if (*p == 'd') {
                    NoteKeyDown('Z');
                } else if (*p == 'u') {
                    NoteKeyUp('Z');
                } else {
                    NoteKeyboardLost();
                }
            }
            TakeKeyPresses();
            strHeld += IsKeyHeld('Z') ? '1' : '0';
            // Other keys are untouched.
            EXPECT_FALSE(IsKeyHeld('X'));
        }
        EXPECT_EQ(strHeld, c.lpHeld) << c.vFrames.size() << " frames from \"" << c.vFrames[0] << "\"";
    }
    ClearKeyPresses();
}

// Codes outside the keyboard's 256 are never held and never noted.
TEST(cKeyPressesTest, CodesOutsideTheKeyboardAreNeverHeld)
{
    SetInputApi(nullptr);
    ClearKeyPresses();
    NoteKeyDown(256);
    NoteKeyDown(0xFFFFFFFFu);
    TakeKeyPresses();
    EXPECT_FALSE(IsKeyHeld(256));
    EXPECT_FALSE(IsKeyHeld(-1));
    EXPECT_FALSE(IsKeyNotedDown(256));
    ClearKeyPresses();
}
