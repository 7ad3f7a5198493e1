#include "framework/Base.h"

#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/PosStack.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DSound.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameRequests.h"
#include "game/shell/OptionScene.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/SystemMenuScene.h"
#include "game/shell/WorldMapScene.h"
#include "tests/game/shell/MenuSceneFixture.h"
#include "tests/support/TestBitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

const int SOUND = WM_USER + 5;

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

void Touch(const char* lpPath)
{
    FILE* fp = fopen(lpPath, "wb");
    if (fp) {
        fputs("x", fp);
        fclose(fp);
    }
}

// The file of story slot n, its folders made and no file left from before.
std::string FreshSlotFile(int nSlot)
{
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);
    char szSlot[MAX_PATH] = "";
    GetSlotFileName(szSlot, nSlot);
    DeleteFileA(szSlot);
    return szSlot;
}

class cMenuScenesTest : public cMenuSceneFixture {
protected:
    void SetUp() override
    {
        cMenuSceneFixture::SetUp();
        CreateDirectoryA("bmp", nullptr);
        auto plain = [](int, int) { return (DWORD)0x406080; };
        ASSERT_TRUE(WriteBmp24("bmp\\Accessory.bmp", 128, 128, plain));
        ASSERT_TRUE(WriteBmp24("bmp\\Window.bmp", 64, 64, plain));
        ASSERT_TRUE(WriteBmp24("bmp\\WorldMapChip.bmp", 160, 64, plain));
        ASSERT_TRUE(WriteBmp24("bmp\\WorldEvent.bmp", 64, 64, plain));
        ASSERT_TRUE(StartLayer(Direct3D()));
        g_Progress.Reset(40);
        g_Option = cOption();
    }
    void TearDown() override
    {
        g_WorldMap = cEdWorldMap();
        g_FreeListState = cFreeListState();
        g_ReplayChoice = REPLAYLISTCHOICE{ 0, std::string(), 0 };
        g_Option = cOption();
        cMenuSceneFixture::TearDown();
    }
    void Open(int nScene)
    {
        g_SceneManager.m_nCurrent = nScene;
    }
    template <class T>
    T* Scene(int nScene)
    {
        return static_cast<T*>(g_SceneManager.m_lpScenes[nScene]);
    }
    // A 20 x 15 map of open chips with a blocking chip at (4, 6), a wall at
    // (3, 7) and a stage entrance at (5, 7) that opens without decide.
    void BuildMap()
    {
        cEdWorldMap& map = g_WorldMap;
        map.Reset();
        std::fill(map.m_vGrid.begin(), map.m_vGrid.end(), 0);
        map.m_vChip.Reset(2);
        map.m_vChip[0].m_nImpassable = 0;
        map.m_vChip[1].m_nImpassable = 1;
        map.m_vGrid[map.GetCellIndex(4, 6)] = 1;
        cEdWorldEvent wall;
        wall.m_vPage[0].m_nType = WORLD_EVENT_WALL;
        map.PlaceEvent(wall, 3, 7);
        cEdWorldEvent stage;
        stage.m_vPage[0].m_nType = WORLD_EVENT_WORLD;
        stage.m_vPage[0].m_nWorldNo = 1;
        stage.m_vPage[0].m_nPassable = 0;
        stage.m_vPage[0].m_strStartStage = "data\\stg4\\missing.stg4";
        map.PlaceEvent(stage, 5, 7);
        g_Progress.m_nMapX = 4;
        g_Progress.m_nMapY = 7;
    }
    int LastSound() { return (int)m_Requests.LastWParam(SOUND); }
    virtual int Direct3D() const { return 0; }
};

class cMenuScenesDirect3DTest : public cMenuScenesTest {
protected:
    int Direct3D() const override { return 1; }
};

// Under Direct3D the visible chips of the world map go to the device together,
// and then its event icons together: drawing the map again costs two copy
// draws, not one for each chip.
TEST_F(cMenuScenesDirect3DTest, TheWorldMapsChipsAndIconsAreEachDrawnInOneGo)
{
    BuildMap();
    Open(SCENE_WORLD_MAP);
    ASSERT_TRUE(RunUntilStep(SCENE_WORLD_MAP, cWorldMapScene::STEP_WALK));
    int nBefore = DDCopyDrawCalls();
    Frame();
    const int nFrame = DDCopyDrawCalls() - nBefore;
    g_BuiltinSurfaces[BUILTIN_WORK].bContentLost = 1;
    nBefore = DDCopyDrawCalls();
    Frame();
    EXPECT_EQ(nFrame + 2, DDCopyDrawCalls() - nBefore);
    // What the map drew: the chip of cell (3, 6), up left of the walker.
    EXPECT_EQ(0x406080u, Rgb(At(&g_BuiltinSurfaces[BUILTIN_WORK], 8 * 32 + 16, 6 * 32 + 16)));
}

TEST_F(cMenuScenesTest, TheWalkerStaysAtAWallOrABlockingChipFacingTheNewDirection)
{
    BuildMap();
    Open(SCENE_WORLD_MAP);
    ASSERT_TRUE(RunUntilStep(SCENE_WORLD_MAP, cWorldMapScene::STEP_WALK));
    cWorldMapScene* lpMap = Scene<cWorldMapScene>(SCENE_WORLD_MAP);
    Press(VK_LEFT);  // the wall at (3, 7)
    EXPECT_EQ(Cursor().n[CURSOR_COLUMN], 4);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 7);
    EXPECT_EQ(lpMap->m_nFacing, cWorldMapScene::FACE_LEFT);
    Press(VK_UP);  // the blocking chip at (4, 6)
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 7);
    EXPECT_EQ(lpMap->m_nFacing, cWorldMapScene::FACE_UP);
    Press(VK_DOWN);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 8);
    EXPECT_EQ(g_Progress.m_nMapDir, cWorldMapScene::FACE_DOWN);
    EXPECT_EQ(lpMap->m_nViewX, 4 - 9);  // the view may start left of the map
    EXPECT_EQ(lpMap->m_nViewY, 8 - 7);
    EXPECT_EQ(Cursor().n[CURSOR_X], 288);
    EXPECT_EQ(Cursor().n[CURSOR_Y], 224);
    // Cancel anywhere opens the system menu.
    Frame({ 'X' });
    EXPECT_EQ(LastSound(), 4);
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_SYSTEM_MENU);
    EXPECT_EQ(g_Progress.m_nMapY, 8);
}

TEST_F(cMenuScenesTest, AnUnclearedStageOpensItsMenuAtOnceAndCancellingStepsBack)
{
    BuildMap();
    cErrorBoxRecorder boxes;
    Open(SCENE_WORLD_MAP);
    ASSERT_TRUE(RunUntilStep(SCENE_WORLD_MAP, cWorldMapScene::STEP_WALK));
    Press(VK_RIGHT);
    cWorldMapScene* lpMap = Scene<cWorldMapScene>(SCENE_WORLD_MAP);
    EXPECT_EQ(lpMap->m_nState, cWorldMapScene::STEP_STAGE_MENU);
    // The stage file does not load: its box, and the menu opens on
    // "やっぱりやめる" and cannot start it.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Text(0).find("data\\stg4\\missing.stg4 が読み込めません"), std::string::npos);
    EXPECT_EQ(lpMap->m_bStageLoaded, 0);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 1);
    Press(VK_UP);
    Frame({ 'Z' });  // row 0 of a stage that did not load leaves the menu
    EXPECT_EQ(lpMap->m_nState, cWorldMapScene::STEP_WALK);
    EXPECT_EQ(Cursor().n[CURSOR_COLUMN], 4);
    Frame();
    Press(VK_RIGHT);
    EXPECT_EQ(lpMap->m_nState, cWorldMapScene::STEP_STAGE_MENU);
    Frame({ 'X' });
    EXPECT_EQ(LastSound(), 2);
    EXPECT_EQ(lpMap->m_nState, cWorldMapScene::STEP_WALK);
    EXPECT_EQ(Cursor().n[CURSOR_COLUMN], 4);
    EXPECT_EQ(g_PosStack.GetCount(), 1);
    // Once cleared, the stage keeps the walker on it and decide is ignored
    // without the enter-again flag.
    g_Progress.m_vnMapCleared[1] = 1;
    Frame();
    Press(VK_RIGHT);
    EXPECT_EQ(Cursor().n[CURSOR_COLUMN], 5);
    EXPECT_EQ(lpMap->m_nState, cWorldMapScene::STEP_WALK);
    Frame({ 'Z' });
    EXPECT_EQ(lpMap->m_nState, cWorldMapScene::STEP_WALK);
    EXPECT_EQ(boxes.Count(), 2u);  // the one of the second opening only
}

TEST_F(cMenuScenesTest, AnAutomaticStageUnderTheWalkerStartsAfterTheFadeButNotAfterTheSystemMenu)
{
    BuildMap();
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\stg4", nullptr);
    ASSERT_TRUE(WriteHeroStage("data\\stg4\\hero.stg4_962"));
    g_WorldMap.FindEvent(5, 7)->m_vPage[0].m_strStartStage = "data\\stg4\\hero.stg4";
    g_Progress.m_nMapX = 5;
    g_SceneManager.m_nPrevious = SCENE_SYSTEM_MENU;
    Open(SCENE_WORLD_MAP);
    ASSERT_TRUE(RunUntilStep(SCENE_WORLD_MAP, cWorldMapScene::STEP_WALK, false));
    // Back from the system menu: the walk step opens the menu, nothing starts.
    Frame();
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_WORLD_MAP]->m_nState, cWorldMapScene::STEP_STAGE_MENU);
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_TITLE);
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nPrevious = SCENE_TITLE;
    Open(SCENE_WORLD_MAP);
    for (int i = 0; i < 100 && g_SceneManager.m_nRequested != SCENE_STAGE_PLAY; i++) {
        Frame();
    }
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_STAGE_PLAY);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_WORLD_MAP]->m_nState, cWorldMapScene::STEP_FADE_OUT);
    EXPECT_EQ(g_Progress.m_nStageNo, 1);
    EXPECT_EQ(g_Progress.m_nSubStage, 1);
    EXPECT_EQ(g_Progress.m_nPrevMapX, 5);
    DeleteFileA("data\\stg4\\hero.stg4_962");
}

TEST_F(cMenuScenesTest, ReturningFromAStageWithAutoSaveOnSavesTheSlot)
{
    BuildMap();
    std::string strSlot = FreshSlotFile(2);
    const char* szSlot = strSlot.c_str();
    g_Progress.m_nSlot = 2;
    g_Progress.m_bAutoSave = 1;
    g_SceneManager.m_nPrevious = SCENE_SYSTEM_MENU;
    Open(SCENE_WORLD_MAP);
    Frame();
    EXPECT_FALSE(FileExists(szSlot));  // not after the system menu
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_nPrevious = SCENE_STAGE_PLAY;
    Open(SCENE_WORLD_MAP);
    Frame();
    EXPECT_TRUE(FileExists(szSlot));
    cProgress loaded;
    ASSERT_TRUE(loaded.LoadFile(szSlot));
    EXPECT_EQ(loaded.m_nMapX, 4);
    DeleteFileA(szSlot);
}

TEST_F(cMenuScenesTest, TheSaveConfirmationStartsOnTheCancelRowAndSavingWritesTheSlot)
{
    std::string strSlot = FreshSlotFile(0);
    const char* szSlot = strSlot.c_str();
    g_Progress.m_nMapX = 7;
    Open(SCENE_SYSTEM_MENU);
    ASSERT_TRUE(RunUntilStep(SCENE_SYSTEM_MENU, cSystemMenuScene::STEP_COMMANDS));
    Frame({ 'Z' });  // "セーブ"
    cSystemMenuScene* lpMenu = Scene<cSystemMenuScene>(SCENE_SYSTEM_MENU);
    EXPECT_EQ(lpMenu->m_nState, cSystemMenuScene::STEP_SAVE);
    Frame();
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 0);  // no current slot: the first
    Frame({ 'Z' });
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 1);  // "やっぱりやめる"
    Frame();
    Frame({ 'Z' });
    EXPECT_FALSE(FileExists(szSlot));
    EXPECT_EQ(LastSound(), 1);
    EXPECT_EQ(g_Progress.m_nSlot, -1);
    Frame();
    Frame({ 'Z' });
    Press(VK_UP);
    Frame({ 'Z' });  // "セーブする"
    EXPECT_EQ(LastSound(), 5);
    EXPECT_EQ(g_Progress.m_nSlot, 0);
    ASSERT_TRUE(FileExists(szSlot));
    ASSERT_FALSE(g_vSaveSlots.empty());
    EXPECT_TRUE(g_vSaveSlots[0].m_bUsed);
    cProgress loaded;
    ASSERT_TRUE(loaded.LoadFile(szSlot));
    EXPECT_EQ(loaded.m_nMapX, 7);
    // Cancel twice: the slot list, then the commands; cancel there goes to the map.
    Frame();
    Frame({ 'X' });
    EXPECT_EQ(lpMenu->m_nState, cSystemMenuScene::STEP_COMMANDS);
    Frame();
    Frame({ 'X' });
    Frame();
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_WORLD_MAP);
    DeleteFileA(szSlot);
}

// A save the player chose that cannot be written is told, with the refusal
// sound in place of the save sound; what stood in the slot's place stays.
TEST_F(cMenuScenesTest, AFailedStorySaveIsReportedAndLeavesTheSlotAsItWas)
{
    std::string strSlot = FreshSlotFile(0);
    ASSERT_TRUE(CreateDirectoryA(strSlot.c_str(), nullptr));
    cErrorBoxRecorder boxes;
    Open(SCENE_SYSTEM_MENU);
    ASSERT_TRUE(RunUntilStep(SCENE_SYSTEM_MENU, cSystemMenuScene::STEP_COMMANDS));
    Frame({ 'Z' });  // "セーブ"
    Frame();
    Frame({ 'Z' });  // slot 1
    Frame();
    Press(VK_UP);
    Frame({ 'Z' });  // "セーブする"
    EXPECT_EQ(LastSound(), 3);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Text(0).find("Story01.dat"), std::string::npos);
    EXPECT_EQ(GetFileAttributesA(strSlot.c_str()) & FILE_ATTRIBUTE_DIRECTORY, (DWORD)FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(g_vSaveSlots[0].m_bUsed);
    // Switching the automatic save on saves at once: told the same way.
    Frame();
    Frame({ 'X' });
    Frame();
    Press(VK_DOWN);
    Frame({ 'Z' });  // "オートセーブ"
    Frame();
    Press(VK_UP);     // from "オートセーブＯＦＦ"
    Frame({ 'Z' });  // "オートセーブＯＮ"
    EXPECT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(g_Progress.m_bAutoSave, 1);
    RemoveDirectoryA(strSlot.c_str());
}

TEST_F(cMenuScenesTest, AutoSaveWithoutASlotOnlyShowsTheMessage)
{
    Open(SCENE_SYSTEM_MENU);
    ASSERT_TRUE(RunUntilStep(SCENE_SYSTEM_MENU, cSystemMenuScene::STEP_COMMANDS));
    Press(VK_DOWN);
    Frame({ 'Z' });  // "オートセーブ"
    Frame();
    cSystemMenuScene* lpMenu = Scene<cSystemMenuScene>(SCENE_SYSTEM_MENU);
    EXPECT_EQ(lpMenu->SubStep(), 2);
    Frame({ 'Z' });
    EXPECT_EQ(lpMenu->m_nState, cSystemMenuScene::STEP_COMMANDS);
    EXPECT_EQ(g_Progress.m_bAutoSave, 0);
}

// With the rankings of the challenge on and the display switch on, the
// shown table stands at (292, 108) of the list; nothing above it changes.
TEST_F(cMenuScenesTest, TheStageSelectShowsTheRankingTableWhileItsSwitchIsOn)
{
    CreateMenuFont();
    g_SystemData.m_vModeRankings.resize(3);
    g_SystemData.m_vModeRankings[1].m_bOn = 1;
    g_SystemData.m_vModeRankings[1].m_bbItems.assign(5, 1);
    std::vector<DWORD> vScreens[2];
    for (int bShown = 0; bShown < 2; bShown++) {
        g_SceneManager.DeleteScenes();
        g_Progress.m_bRankingShown = bShown;
        Open(SCENE_STAGE_SELECT);
        ASSERT_TRUE(RunUntilStep(SCENE_STAGE_SELECT, cStageSelectScene::STEP_LIST));
        ASSERT_FALSE(g_vPictureSurfaces.empty());
        DDSURFACEDATA* lpList = g_vPictureSurfaces[0].get();
        for (int y = 0; y < 480; y += 2) {
            for (int x = 0; x < 640; x += 2) {
                vScreens[bShown].push_back(Rgb(At(lpList, x, y)));
            }
        }
    }
    int nInside = 0, nOutside = 0;
    for (int y = 0; y < 480; y += 2) {
        for (int x = 0; x < 640; x += 2) {
            const size_t i = (size_t)(y / 2) * 320 + (size_t)(x / 2);
            if (vScreens[0][i] == vScreens[1][i]) {
                continue;
            }
            const bool bInTable = x >= 292 && x < 292 + 272 && y >= 108 && y < 108 + 352;
            (bInTable ? nInside : nOutside)++;
            if (!bInTable && y < 108) {
                ADD_FAILURE() << "changed above the table at (" << x << ", " << y << ")";
                return;
            }
        }
    }
    EXPECT_GT(nInside, 50) << nOutside << " changed beside it";
}

TEST_F(cMenuScenesTest, AFreshStageSelectListsStageOneAndTheAllStagesListWraps)
{
    g_SystemData.m_bAllWorldsOpen = 0;
    Open(SCENE_STAGE_SELECT);
    ASSERT_TRUE(RunUntilStep(SCENE_STAGE_SELECT, cStageSelectScene::STEP_LIST));
    cStageSelectScene* lpList = Scene<cStageSelectScene>(SCENE_STAGE_SELECT);
    EXPECT_EQ(lpList->m_nCount, 1);
    EXPECT_EQ(g_Progress.m_strStagePath, "data\\stg4\\c01.");
    g_SceneManager.DeleteScenes();
    g_SystemData.m_bAllWorldsOpen = 1;
    g_SystemData.m_nChallengeWorlds = 40;
    Open(SCENE_STAGE_SELECT);
    ASSERT_TRUE(RunUntilStep(SCENE_STAGE_SELECT, cStageSelectScene::STEP_LIST));
    lpList = Scene<cStageSelectScene>(SCENE_STAGE_SELECT);
    EXPECT_EQ(lpList->m_nCount, 40);
    Press(VK_UP);  // from the first row to the last stage, its page shown
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 39);
    EXPECT_EQ(lpList->m_nTop, 30);
    EXPECT_EQ(Cursor().n[CURSOR_Y], 160 + 32 * 9);
    EXPECT_EQ(g_Progress.m_strStagePath, "data\\stg4\\c40.");
    // A stage that does not load: sound 3 and its box; the list stays.
    cErrorBoxRecorder boxes;
    Frame({ 'Z' });
    EXPECT_EQ(LastSound(), 3);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(lpList->m_nState, cStageSelectScene::STEP_LIST);
}

TEST_F(cMenuScenesTest, TheStageFileListReopensOnTheRememberedFile)
{
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\stg4", nullptr);
    for (int i = 0; i < 21; i++) {
        char szPath[64];
        sprintf(szPath, "data\\stg4\\s%02d.stg4_962", i);
        Touch(szPath);
    }
    std::vector<cStageFileEntry> vFiles;
    BuildStageFileList(vFiles);
    ASSERT_EQ(vFiles.size(), 21u);
    g_FreeListState.m_nIndex = 20;
    g_FreeListState.m_strFile = vFiles[20].strName.c_str();
    Open(SCENE_STAGE_FILE);
    ASSERT_TRUE(RunUntilStep(SCENE_STAGE_FILE, cStageFileScene::STEP_LIST));
    cStageFileScene* lpList = Scene<cStageFileScene>(SCENE_STAGE_FILE);
    EXPECT_EQ(lpList->m_nTop, 1);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 20);
    EXPECT_EQ(Cursor().n[CURSOR_Y], 160 + 16 * 19);
    Press(VK_DOWN);  // wraps to the first
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 0);
    EXPECT_EQ(lpList->m_nTop, 0);
    // Another name at the remembered index: the list opens at the top.
    g_SceneManager.DeleteScenes();
    g_FreeListState.m_nIndex = 20;
    g_FreeListState.m_strFile = "gone.stg4_962";
    Open(SCENE_STAGE_FILE);
    ASSERT_TRUE(RunUntilStep(SCENE_STAGE_FILE, cStageFileScene::STEP_LIST));
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 0);
    EXPECT_EQ(g_FreeListState.m_nIndex, 0);
    EXPECT_EQ(g_FreeListState.m_strFile, "");
    for (const cStageFileEntry& e : vFiles) {
        DeleteFileA(e.strPath.c_str());
    }
}

TEST_F(cMenuScenesTest, AnEmptyStageFolderRefusesDecideWithSoundThree)
{
    std::vector<cStageFileEntry> vFiles;
    BuildStageFileList(vFiles);
    for (const cStageFileEntry& e : vFiles) {
        DeleteFileA(e.strPath.c_str());
    }
    Open(SCENE_STAGE_FILE);
    ASSERT_TRUE(RunUntilStep(SCENE_STAGE_FILE, cStageFileScene::STEP_LIST));
    EXPECT_EQ(Scene<cStageFileScene>(SCENE_STAGE_FILE)->m_nCount, 0);
    Frame({ 'Z' });
    EXPECT_EQ(LastSound(), 3);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_STAGE_FILE]->m_nState, cStageFileScene::STEP_LIST);
    Frame();
    Frame({ 'X' });
    EXPECT_EQ(g_SceneManager.m_nRequested, SCENE_TITLE);
}

TEST_F(cMenuScenesTest, OptionValuesWrapCancelRestoresAndTheFileIsWrittenOnLeaving)
{
    CreateDirectoryA("user_data", nullptr);
    DeleteFileA(g_lpOptionPath);
    g_Option.m_nColor = 0;
    Open(SCENE_OPTION);
    ASSERT_TRUE(RunUntilStep(SCENE_OPTION, cOptionScene::STEP_LIST));
    Frame({ 'Z' });  // "カラー"
    cOptionScene* lpOptions = Scene<cOptionScene>(SCENE_OPTION);
    EXPECT_EQ(lpOptions->SubStep(), 2);
    Press(VK_DOWN);  // 0 wraps to 23
    EXPECT_EQ(g_Option.m_nColor, 23);
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(g_Option.m_nColor, 1);
    Frame({ 'X' });  // back to the old value
    EXPECT_EQ(g_Option.m_nColor, 0);
    EXPECT_EQ(lpOptions->SubStep(), 1);
    Frame();
    // "SE" (row 3): up from 10 wraps to 0, decide keeps it.
    g_Option.m_nSeVolume = 10;
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_DOWN);
    Frame({ 'Z' });
    Press(VK_UP);
    EXPECT_EQ(g_Option.m_nSeVolume, 0);
    Frame({ 'Z' });
    EXPECT_EQ(lpOptions->SubStep(), 1);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 3);
    Frame();
    Frame({ 'X' });
    FadeOut();
    EXPECT_EQ(g_SceneManager.m_nCurrent, SCENE_TITLE);
    cOption saved;
    ASSERT_TRUE(saved.LoadFile(g_lpOptionPath));
    EXPECT_EQ(saved.m_nSeVolume, 0);
    EXPECT_EQ(saved.m_nColor, 0);
}

// A 22,050 Hz 8-bit mono wave of silence.
bool WriteWave(const char* lpPath)
{
    const DWORD dwData = 2205;
    FILE* fp = fopen(lpPath, "wb");
    if (!fp) {
        return false;
    }
    auto u32 = [&](DWORD v) { fwrite(&v, 4, 1, fp); };
    auto u16 = [&](WORD v) { fwrite(&v, 2, 1, fp); };
    fwrite("RIFF", 1, 4, fp);
    u32(36 + dwData);
    fwrite("WAVEfmt ", 1, 8, fp);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(22050);
    u16(1);
    u16(8);
    fwrite("data", 1, 4, fp);
    u32(dwData);
    std::vector<unsigned char> v(dwData, 0x80);
    fwrite(v.data(), 1, v.size(), fp);
    return fclose(fp) == 0;
}

TEST_F(cMenuScenesTest, TheRankingNameRowOpensItsDialogAndKeepsTheCursorOnTheRow)
{
    Open(SCENE_OPTION);
    ASSERT_TRUE(RunUntilStep(SCENE_OPTION, cOptionScene::STEP_LIST));
    cOptionScene* lpOptions = Scene<cOptionScene>(SCENE_OPTION);
    for (int i = 0; i < 5; i++) {
        Press(VK_DOWN);
    }
    ASSERT_EQ(Cursor().n[CURSOR_ROW], 5);  // "ランキング登録名"
    Frame({ 'Z' });
    EXPECT_EQ(m_Requests.Count(WM_GAME_RANKING_NAME), 1);
    EXPECT_EQ(LastSound(), 1);
    // No value is edited: the list goes on choosing, on the same row.
    EXPECT_EQ(lpOptions->SubStep(), 1);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 5);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_OPTION]->m_nState, cOptionScene::STEP_LIST);
    Frame();
    Press(VK_DOWN);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 6);
}

TEST_F(cMenuScenesTest, TheSoundLevelSetsTheVolumeAtOnceAndCancelRestoresIt)
{
    ASSERT_TRUE(DS_Init(m_Window.Handle(), 22050, 8, 1));
    ASSERT_TRUE(WriteWave("se.wav"));
    g_vSoundSlots.assign(1, DSSOUNDDATA{});
    ASSERT_TRUE(DSCreateSound(&g_vSoundSlots[0], "se.wav", 1, 0));
    g_Option.m_nSeVolume = 10;
    Open(SCENE_OPTION);
    ASSERT_TRUE(RunUntilStep(SCENE_OPTION, cOptionScene::STEP_LIST));
    for (int i = 0; i < 3; i++) {
        Press(VK_DOWN);  // "SE"
    }
    Frame({ 'Z' });
    Press(VK_DOWN);  // 9: -30 hundredths of a decibel
    EXPECT_EQ(g_Option.m_nSeVolume, 9);
    EXPECT_EQ(DSGetVolume(&g_vSoundSlots[0], 0), -30);
    Press(VK_DOWN);
    Press(VK_DOWN);  // 7: -150
    EXPECT_EQ(DSGetVolume(&g_vSoundSlots[0], 0), -150);
    Frame({ 'X' });  // the old level and its volume come back
    EXPECT_EQ(g_Option.m_nSeVolume, 10);
    EXPECT_EQ(DSGetVolume(&g_vSoundSlots[0], 0), 0);
    DSReleaseSound(&g_vSoundSlots[0]);
    g_vSoundSlots.clear();
    DS_Release();
}

TEST_F(cMenuScenesTest, AFailedOptionsSaveIsReported)
{
    // A folder where the file should be: the save cannot replace it.
    CreateDirectoryA("user_data", nullptr);
    DeleteFileA(g_lpOptionPath);
    ASSERT_TRUE(CreateDirectoryA(g_lpOptionPath, nullptr));
    cErrorBoxRecorder boxes;
    Open(SCENE_OPTION);
    ASSERT_TRUE(RunUntilStep(SCENE_OPTION, cOptionScene::STEP_LIST));
    Frame({ 'X' });
    FadeOut();
    EXPECT_EQ(g_SceneManager.m_nCurrent, SCENE_TITLE);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Text(0).find("Option.dat"), std::string::npos);
    RemoveDirectoryA(g_lpOptionPath);
}

TEST_F(cMenuScenesTest, TheReplayListReopensOnTheRememberedReplay)
{
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\rpl4", nullptr);
    std::vector<std::string> vPaths;
    for (int i = 0; i < 21; i++) {
        char szPath[64];
        sprintf(szPath, "user_data\\rpl4\\r%02d.rpl4_962", i);
        Touch(szPath);
        vPaths.push_back(szPath);
    }
    g_ReplayChoice = REPLAYLISTCHOICE{ 20, "r20.rpl4_962", 2 };
    Open(SCENE_REPLAY_LIST);
    ASSERT_TRUE(RunUntilStep(SCENE_REPLAY_LIST, cReplayListScene::STEP_LIST));
    cReplayListScene* lpList = Scene<cReplayListScene>(SCENE_REPLAY_LIST);
    ASSERT_EQ(lpList->m_nCount, 21);
    EXPECT_EQ(lpList->m_nTop, 1);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 20);
    EXPECT_EQ(Cursor().n[CURSOR_Y], 160 + 16 * 19);
    EXPECT_EQ(g_ReplayChoice.strName, "r20.rpl4_962");
    // Another replay at the remembered index: the list opens at the top and
    // the remembered choice is forgotten.
    g_SceneManager.DeleteScenes();
    g_ReplayChoice = REPLAYLISTCHOICE{ 20, "gone.rpl4_962", 2 };
    Open(SCENE_REPLAY_LIST);
    ASSERT_TRUE(RunUntilStep(SCENE_REPLAY_LIST, cReplayListScene::STEP_LIST));
    lpList = Scene<cReplayListScene>(SCENE_REPLAY_LIST);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 0);
    EXPECT_EQ(lpList->m_nTop, 0);
    EXPECT_EQ(g_ReplayChoice.nIndex, 0);
    EXPECT_EQ(g_ReplayChoice.strName, "");
    for (const std::string& strPath : vPaths) {
        DeleteFileA(strPath.c_str());
    }
}

TEST_F(cMenuScenesTest, TheReplayListChangesItsOrderAndExplorerOnlyOpensInAWindow)
{
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\rpl4", nullptr);
    Touch("user_data\\rpl4\\b.rpl4");
    Touch("user_data\\rpl4\\a_CLEAR_.rpl4");
    Touch("user_data\\rpl4\\c.rpl4");
    g_ReplayChoice.nSort = 2;
    Open(SCENE_REPLAY_LIST);
    ASSERT_TRUE(RunUntilStep(SCENE_REPLAY_LIST, cReplayListScene::STEP_LIST));
    cReplayListScene* lpList = Scene<cReplayListScene>(SCENE_REPLAY_LIST);
    ASSERT_EQ(lpList->m_nCount, 3);
    EXPECT_EQ(g_vReplays[0].strName, "a_CLEAR_.rpl4");
    Press(VK_DOWN);
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 1);
    Frame({ 'C' });  // order 3: names descending, the cursor back on the first row
    EXPECT_EQ(g_ReplayChoice.nSort, 3);
    EXPECT_EQ(g_vReplays[0].strName, "c.rpl4");
    EXPECT_EQ(Cursor().n[CURSOR_ROW], 0);
    Frame();
    Frame({ 'C' });  // 3 wraps to 0
    EXPECT_EQ(g_ReplayChoice.nSort, 0);
    Frame();
    // Full screen: button 4 does nothing.
    g_DD.nWindowMode = 0;
    int nSounds = m_Requests.Count(SOUND);
    Frame({ 'V' });
    EXPECT_EQ(m_Requests.Count(SOUND), nSounds);
    g_DD.nWindowMode = 1;
    Frame();
    // The cleared-only playback order lists the cleared replay alone.
    g_Option.m_nReplayOrder = 1;
    Frame({ 'A' });
    ASSERT_EQ(g_vReplays.size(), 1u);
    EXPECT_EQ(g_vReplays[0].strName, "a_CLEAR_.rpl4");
    DeleteFileA("user_data\\rpl4\\a_CLEAR_.rpl4");
    DeleteFileA("user_data\\rpl4\\b.rpl4");
    DeleteFileA("user_data\\rpl4\\c.rpl4");
    // An empty list refuses decide and button 3 with sound 3.
    Frame();
    Frame({ 'A' });
    Frame();
    Frame({ 'Z' });
    EXPECT_EQ(LastSound(), 3);
    Frame();
    Frame({ 'C' });
    EXPECT_EQ(LastSound(), 3);
    EXPECT_EQ(g_ReplayChoice.nSort, 0);
}

} // namespace
