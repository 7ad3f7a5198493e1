#include "framework/Base.h"
#include "game/shell/TitleScene.h"

#include "framework/Failure.h"
#include "game/data/ShellState.h"
#include "framework/PosStack.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/data/GameFonts.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WorldMapScene.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestBitmaps.h"
#include "tests/game/shell/MenuSceneFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const DWORD TITLE = 0x2040A0;
const DWORD LARGE_CURSOR = 0xFFFF00;
const DWORD WINDOW = 0x808080;
const DWORD FRAME = 0x00C000;
const int PICTURE_WIDTH = 128;

DWORD StripColor(int k)
{
    return 0xC00000 | (DWORD)(20 * k + 10) << 8 | 0x40;
}

// The title screen drawn by the real scene into a DirectDraw back buffer at
// 32 bits, from pictures written by the test.
class cTitleSceneTest : public cMenuSceneFixture {
protected:
    void SetUp() override
    {
        cMenuSceneFixture::SetUp();
        CreateDirectoryA("bmp", nullptr);
        ASSERT_TRUE(WriteBmp24("bmp\\Title.bmp", 640, 480, [](int, int) { return TITLE; }));
        ASSERT_TRUE(WriteBmp24("bmp\\GameMode.bmp", PICTURE_WIDTH, 7 * 32,
                               [](int, int y) { return StripColor(y / 32); }));
        ASSERT_TRUE(WriteBmp24("bmp\\Accessory.bmp", 128, 128, [](int x, int y) {
            return x < 32 && y < 32 ? LARGE_CURSOR : 0;
        }));
        ASSERT_TRUE(WriteBmp24("bmp\\Window.bmp", 64, 64, [](int, int) { return WINDOW; }));
    }
    // Frames until the title's menu step runs (the fade in takes several),
    // then one frame of it.
    void EnterMenu()
    {
        for (int i = 0; i < 100; i++) {
            Frame();
            cScene* lpTitle = g_SceneManager.m_lpScenes[SCENE_TITLE];
            if (lpTitle && lpTitle->m_nState == cTitleScene::STEP_MENU) {
                break;
            }
        }
        Frame();
    }
};

TEST_F(cTitleSceneTest, ThePictureMenuShowsEachCommandsStripWithTheCursorOnTheFirstRow)
{
    ASSERT_TRUE(StartLayer());
    EnterMenu();
    ASSERT_FALSE(g_bFatalError);
    // The picture menu is centred on 288: x = 288 - 128 / 2.
    const int x = 224, y = 240;
    EXPECT_EQ(g_nTitleMenuX, x);
    EXPECT_EQ(Pixel(10, 10), TITLE);
    for (int k = 0; k < 7; k++) {
        EXPECT_EQ(Pixel(x + 32 + 5, y + 32 * k + 5), StripColor(k)) << k;
        EXPECT_EQ(Pixel(x + 32 + PICTURE_WIDTH - 1, y + 32 * k + 31), StripColor(k)) << k;
    }
    // Left of the strips the menu surface is transparent; the large cursor
    // stands on row 0.
    EXPECT_EQ(Pixel(x + 5, y + 5), LARGE_CURSOR);
    EXPECT_EQ(Pixel(x + 5, y + 32 + 5), TITLE);
    EXPECT_EQ(Pixel(x + 32 + PICTURE_WIDTH + 2, y + 5), TITLE);
}

TEST_F(cTitleSceneTest, TheCursorMovesWrapsAndDecidingFreePlayRequestsTheStageFileScene)
{
    ASSERT_TRUE(StartLayer());
    EnterMenu();
    const int x = 224, y = 240;
    Press(VK_DOWN);
    EXPECT_EQ(Pixel(x + 5, y + 32 + 5), LARGE_CURSOR);
    EXPECT_EQ(Pixel(x + 5, y + 5), TITLE);
    // Up from row 0 wraps to the last row.
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(Pixel(x + 5, y + 32 * 6 + 5), LARGE_CURSOR);
    Press(VK_DOWN);  // row 0
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_DOWN);  // row 3, "フリー"
    EXPECT_EQ(Pixel(x + 5, y + 32 * 3 + 5), LARGE_CURSOR);

    Frame({ 'Z' });
    // The decide sound goes to the window thread as system sound 1.
    EXPECT_EQ(m_Requests.Count(WM_USER + 5), 1);
    EXPECT_EQ(m_Requests.LastWParam(WM_USER + 5), 1u);
    EXPECT_EQ(g_SceneManager.m_nPlayType, 3);
    EXPECT_EQ(g_SceneManager.m_nPlayMode, 2);
    EXPECT_EQ(g_SceneManager.m_bRanking, g_SystemData.m_vModeRankings[2].m_bOn);
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_STAGE_FILE);
    FadeOut();  // the fade out hands over
    EXPECT_EQ(g_SceneManager.m_nCurrent, SCENE_STAGE_FILE);
    EXPECT_EQ(g_SceneManager.m_nPrevious, SCENE_TITLE);
    // Cancel on the stage-file list goes back to the title, its cursor on the
    // command last decided.
    ASSERT_TRUE(RunUntilStep(SCENE_STAGE_FILE, 1));
    Frame({ 'X' });
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_TITLE);
    FadeOut();
    EXPECT_EQ(g_SceneManager.m_nPrevious, SCENE_STAGE_FILE);
    EnterMenu();
    EXPECT_EQ(g_SceneManager.m_nCurrent, SCENE_TITLE);
    EXPECT_EQ(Pixel(x + 5, y + 32 * 3 + 5), LARGE_CURSOR);
    EXPECT_EQ(Pixel(x + 5, y + 5), TITLE);
}

TEST_F(cTitleSceneTest, HiddenCommandsAreLeftOutAndTheQuitCommandClosesTheWindow)
{
    ASSERT_TRUE(StartLayer());
    g_SystemData.m_vTitleMenu[1].m_bShown = 0;
    g_SystemData.m_vTitleMenu[2].m_bShown = 0;
    g_SceneManager.m_nPlayType = 4;  // "リプレイ", now on row 2
    EnterMenu();
    const int x = 224, y = 240;
    // One picture surface: the menu of five rows.
    ASSERT_EQ(g_vPictureSurfaces.size(), 1u);
    EXPECT_EQ(g_vPictureSurfaces[0]->nHeight, 5 * 32 + 2);
    const int nShown[] = { 0, 3, 4, 5, 6 };
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(Pixel(x + 40, y + 32 * i + 5), StripColor(nShown[i])) << i;
    }
    EXPECT_EQ(Pixel(x + 40, y + 32 * 5 + 5), TITLE);
    EXPECT_EQ(Pixel(x + 5, y + 32 * 2 + 5), LARGE_CURSOR);
    Press(VK_DOWN);
    Press(VK_DOWN);  // row 4, "しゅうりょう"
    Frame({ 'Z' });
    m_Requests.Pump();
    EXPECT_EQ(m_Requests.Count(WM_CLOSE), 1);
    EXPECT_EQ(g_SceneManager.m_nPlayType, 6);
}

TEST_F(cTitleSceneTest, TheTextMenuIsAFramedWindowOfTheLabelsInTheLargeFont)
{
    ASSERT_TRUE(StartLayer());
    static char s_szFace[] = "ＭＳ ゴシック";
    g_GameFonts[2].Create(s_szFace, 0, 30, 32, 32, 241, nullptr, 1, 240, nullptr, 0);
    g_SystemData.m_bTitleImage = 0;
    EnterMenu();
    const int x = 192, y = 240;
    // Longest label "しゅうりょう": 6 x 32 + 34 wide, 7 x 32 + 2 high; the
    // window picture from (1, 1) inside a frame of colour 240 on the edge.
    const int w = 6 * 32 + 34, h = 7 * 32 + 2;
    EXPECT_EQ(Pixel(x + w - 1, y + 1), FRAME);
    EXPECT_EQ(Pixel(x + w - 1, y + h - 1), FRAME);
    EXPECT_EQ(Pixel(x + 40, y + h - 1), FRAME);
    EXPECT_EQ(Pixel(x + w, y + 100), TITLE);
    EXPECT_EQ(Pixel(x + 1 + 63, y + 33), WINDOW);
    // Rows 1 and 6 hold glyphs of the large font.
    for (int nRow : { 1, 6 }) {
        int nGlyph = 0;
        for (int yy = y + 32 * nRow; yy < y + 32 * nRow + 32; yy++) {
            for (int xx = x + 32; xx < x + w - 2; xx++) {
                DWORD c = Pixel(xx, yy);
                nGlyph += c != TITLE && c != WINDOW && c != FRAME;
            }
        }
        EXPECT_GT(nGlyph, 20) << nRow;
    }
}

TEST_F(cTitleSceneTest, TheNewGameSlotListIsRefusedForNoFreeSlotAndCancelGoesBack)
{
    ASSERT_TRUE(StartLayer());
    static char s_szFace[] = "ＭＳ ゴシック";
    g_GameFonts[1].Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
    EnterMenu();
    Frame({ 'Z' });  // "はじめから": the slot list (every slot free until slots are built)
    Frame();
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_TITLE]->m_nState, cTitleScene::STEP_NEW_GAME);
    EXPECT_EQ(g_PosStack.GetCount(), 2);
    // Ten rows at (160, 160), the separator lines in colour 240.
    EXPECT_EQ(Pixel(200, 160 + 15), FRAME);
    EXPECT_EQ(Pixel(200, 160 + 16 * 8 + 15), FRAME);
    EXPECT_NE(Pixel(200, 160 + 16 * 9 + 15), FRAME);
    Frame({ 'X' });
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_TITLE]->m_nState, cTitleScene::STEP_MENU);
    EXPECT_EQ(g_PosStack.GetCount(), 1);
    Frame();
    Frame({ 'Z' });
    Frame({ 'Z' });
    Frame();
    // A free slot starts a new game with auto-save on that slot.
    Frame({ 'Z' });
    EXPECT_EQ(g_Progress.m_nSlot, 0);
    EXPECT_EQ(g_Progress.m_bAutoSave, 1);
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_WORLD_MAP);
}

TEST_F(cTitleSceneTest, ContinuingFromAFreeSlotIsRefusedWithSoundThree)
{
    ASSERT_TRUE(StartLayer());
    EnterMenu();
    Press(VK_DOWN);
    Frame({ 'Z' });  // "つづきから"
    Frame();
    Frame({ 'Z' });  // slot 1 is free
    EXPECT_EQ(m_Requests.LastWParam(WM_USER + 5), 3u);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_TITLE]->m_nState, cTitleScene::STEP_CONTINUE);
    Frame();
    Frame({ 'X' });
    EXPECT_EQ(m_Requests.LastWParam(WM_USER + 5), 2u);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_TITLE]->m_nState, cTitleScene::STEP_MENU);
}

// A slot that was whole when the list was read and is damaged when chosen
// is refused like a free one: the game in hand does not go on under its name.
TEST_F(cTitleSceneTest, ContinuingFromASlotDamagedSinceTheListWasReadIsRefused)
{
    ASSERT_TRUE(StartLayer());
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);
    char szPath[MAX_PATH];
    ASSERT_TRUE(GetSlotFileName(szPath, 0));
    SetFileAttributesA(szPath, FILE_ATTRIBUTE_NORMAL);
    cProgress saved;
    saved.m_nStageNo = 4;
    ASSERT_TRUE(saved.SaveToSlot(0));
    g_Progress.m_nStageNo = 9;
    EnterMenu();
    Press(VK_DOWN);
    Frame({ 'Z' });  // "つづきから": the list reads slot 0 as used
    Frame();
    ASSERT_EQ(1, g_vSaveSlots[0].m_bUsed);
    std::vector<unsigned char> bytes = ReadWholeFile(szPath);
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteWholeFile(szPath, bytes));
    const int nRequested = g_SceneManager.m_nRequested;
    Frame({ 'Z' });
    EXPECT_EQ(m_Requests.LastWParam(WM_USER + 5), 3u);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_TITLE]->m_nState, cTitleScene::STEP_CONTINUE);
    EXPECT_EQ(nRequested, g_SceneManager.m_nRequested);
    EXPECT_EQ(9, g_Progress.m_nStageNo);
    EXPECT_EQ(0, g_vSaveSlots[0].m_bUsed) << "the list shows the slot as it now is";
    DeleteFileA(szPath);
}

TEST_F(cTitleSceneTest, WithTheSaveSlotSwitchOffANewGameGoesStraightToTheWorldMap)
{
    ASSERT_TRUE(StartLayer());
    g_SystemData.m_bNewGameChoosesFile = 0;
    EnterMenu();
    Frame({ 'Z' });
    Frame();
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_WORLD_MAP);
    EXPECT_EQ(g_Progress.m_nSlot, -1);
    EXPECT_EQ(g_SceneManager.m_nPlayMode, 0);
}

TEST_F(cTitleSceneTest, TheOpeningMarkPutsTheCursorOnTheFirstRowAndEndsTheSingleStage)
{
    ASSERT_TRUE(StartLayer());
    g_bOpeningStage = 1;
    g_bSingleStage = 1;
    g_SceneManager.m_nPlayType = 3;
    EnterMenu();
    EXPECT_EQ(g_bOpeningStage, 0);
    EXPECT_EQ(g_bSingleStage, 0);
    EXPECT_EQ(Pixel(224 + 5, 240 + 5), LARGE_CURSOR);
}

} // namespace

namespace {

// A story stage whose world-map event ends the game after its clear goes to
// the title, whose cursor then stands on the play type's command: the
// continued story's "つづきから" (row 1), or "はじめから" (row 0).
TEST_F(cTitleSceneTest, AStoryClearThatEndsTheGameLeavesTheTitlesCursorOnThePlayType)
{
    ASSERT_TRUE(StartLayer());
    for (int nPlayType : { PLAYTYPE_CONTINUE, PLAYTYPE_NEW_STORY }) {
        SCOPED_TRACE(nPlayType);
        g_SceneManager.m_nPlayType = nPlayType;
        g_Progress.m_nAfterClear = 2;
        g_Progress.m_nStageNo = 1;
        EXPECT_EQ(SCENE_TITLE, GoToSceneAfterPlay(1));
        EXPECT_EQ(1, g_Progress.m_vnMapCleared.At(1)) << "the stage counts as cleared";
        EnterMenu();
        EXPECT_EQ(nPlayType, g_PosStack.GetTop()->n[CURSOR_ROW]);
        EXPECT_EQ(Pixel(224 + 5, 240 + 32 * nPlayType + 5), LARGE_CURSOR);
        EXPECT_EQ(Pixel(224 + 5, 240 + 32 * (1 - nPlayType) + 5), TITLE);
        g_SceneManager.m_lpScenes[SCENE_TITLE]->m_nState = -1;
    }
}

} // namespace
