#include "framework/Base.h"
#include "tools/sample/SampleStage.h"
#include "tools/sample/SampleFiles.h"

// The playable stages, drawn cell by cell from the top row down to the row
// above the floor (the floor, the earth under it and the walls at both ends
// are every stage's frame). Letters: # ground, = earth, B brick, S stone,
// ? star block, J spring, > conveyor belt to the right, H hero, W walker,
// C chaser, T shooter, N knight, K the boss with the world gem it carries,
// M sign (a message), D locked door, L lift, G gem (next stage), g gem
// (world clear), c coin, h heart, k key, P power item, w warp. The hero jumps three blocks high, so no step of a route is
// higher than two blocks, and nothing hangs low over a step, where it would
// stop the jump; the floor runs the whole width, so a missed jump only sends
// the player back to try again. The gem stands against a wall (one too high
// to jump, or the stage's end), where a player who keeps right ends up.
// What a player must take on the way (the key, the warp, the power item)
// lies in a passage under a wall too high to jump or against one, where no
// jump carries the hero past it; the lift carries the hero to coins of its
// own, off the way to the gem.
namespace {

const char* const SAMPLE_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "", "", "", "", "", "", "",
    ".............cc.........................",
    "...............cccc.....................",
    "......?.......SSSSS..................S..",
    "..........................h..........S..",
    "...........SSS...........SSS.........S..",
    "..H.......B....W....B.......W...B...GS..",
};

const char* const WORLD1_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "", "", "", "", "", "", "", "", "",
    "...........c..................",
    "........................c.....",
    "....................SS..S.....",
    "..H.....B....W....B..N..S...g.",
};

const char* const WORLD2_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "......................................S...",
    "......................................S...",
    "......................................S...",
    "......................................S...",
    "......................................S...",
    "......................................S...",
    "................................ccc...S...",
    "..............SSS.....................S...",
    "..............SSS...cc................S...",
    "..............SSS............SL.....S.S...",
    "........ccc...SSS.....................S...",
    "........SSS...SSS...........S.........S...",
    "..H..M......C..k....J...>>>>S..C..h...D.g.",
};

const char* const WORLD3_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "..................................SS....",
    "..................................SS....",
    "..................................SS....",
    "..................................SS....",
    "..................................SS....",
    "..................................SS....",
    "..................................SS....",
    "..................................SS....",
    "......SSS.........................SS....",
    "......SSS.........................SS....",
    "......SSS................h........SS....",
    "......SSS.........................SS....",
    "..H....P............T.........T..wSS..g.",
};

// The boss walks behind a wall too high to jump; the hero's shots fly
// through blocks.
const char* const WORLD4_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "", "", "", "", "", "", "", "", "",
    "..............................S.........",
    "..............................S.........",
    "..............................S.........",
    "..H.....B....W....B.....C.....S....K....",
};

const char* const C01_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "", "", "", "", "", "", "", "", "", "",
    ".........ccc..................",
    "...............S..............",
    "..H.....B......S.....W......G.",
};

const char* const C02_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "", "", "", "", "", "", "", "",
    "....................ccc.................",
    "...................SSSSS................",
    "",
    "..............SSS.......................",
    "..H....B...W..............B...W....B..G.",
};

const char* const C03_1_ROWS[SAMPLE_LAYOUT_ROWS] = {
    "", "", "", "", "", "", "",
    "",
    ".........................c..S...W.....G.",
    "..........................SSSSSSSSSSSSS.",
    ".....................c..SSSSSSSSSSSSSSS.",
    "......................SSSSSSSSSSSSSSSSS.",
    "..H...B.....W.....B.SSSSSSSSSSSSSSSSSSS.",
};

} // namespace

const std::vector<SAMPLESTAGE>& SampleStageTable()
{
    static const std::vector<SAMPLESTAGE> s_Table = {
        { SAMPLE_STAGE_FILE, "サンプルステージ", 40, 120, SAMPLE_ROWS },
        { SAMPLE_WORLD_STAGE_FILE, "ワールド1-1", 30, 90, WORLD1_1_ROWS },
        { SAMPLE_WORLD2_STAGE_FILE, "ワールド2-1", 42, 120, WORLD2_1_ROWS },
        { SAMPLE_WORLD3_STAGE_FILE, "ワールド3-1", 40, 120, WORLD3_1_ROWS },
        { SAMPLE_FINAL_STAGE_FILE, "最終ワールド", 40, 150, WORLD4_1_ROWS },
        { SAMPLE_CHALLENGE_STAGE_1, "チャレンジ1", 30, 90, C01_1_ROWS },
        { SAMPLE_CHALLENGE_STAGE_2, "チャレンジ2", 40, 120, C02_1_ROWS },
        { SAMPLE_CHALLENGE_STAGE_3, "チャレンジ3", 40, 120, C03_1_ROWS },
    };
    return s_Table;
}
