#include "framework/Base.h"
#include "game/shell/GameSounds.h"

#include <gtest/gtest.h>

// Database sounds follow the 17 system sounds: entry id is slot id + 16,
// taken as a 16-bit number; 0 is none, and a negative number, which would
// name a system sound, is none too.
TEST(GameSounds, DatabaseSoundsFollowTheSystemSounds)
{
    struct CASE {
        int nSound, nSlot;
    };
    const CASE cases[] = {
        { 0, -1 }, { 1, 17 }, { 5, 21 }, { 32767, 32783 }, { 65536, -1 }, { 65537, 17 }, { -1, -1 }, { 65535, -1 },
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(c.nSlot, DatabaseSoundSlot(c.nSound)) << c.nSound;
    }
}
