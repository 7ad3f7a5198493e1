#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/Database.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/IniSettings.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/data/FlowTables.h"
#include "editor/data/OptionTables.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/ReadRules.h"
#include "editor/data/StageGrid.h"
#include "editor/data/WorldMap.h"
#include "framework/DataFile.h"
#include "framework/Dib.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/UserOptions.h"
#include "game/data/StageForPlay.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDInit.h"
#include "game/media/DDSurface.h"
#include "game/media/DSound.h"
#include "game/media/WaveFile.h"
#include "game/shell/PaletteVariant.h"
#include "tests/editor/data/ProjectDirFixture.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <fstream>

#include <functional>
#include <map>
#include <string>

namespace {

// The files of the tree whose names end in the extension.
std::vector<std::string> FilesEndingIn(const std::map<std::string, std::string>& tree, const char* lpExt)
{
    std::vector<std::string> v;
    for (const auto& entry : tree) {
        const std::string& s = entry.first;
        if (s.size() > strlen(lpExt) && s.compare(s.size() - strlen(lpExt), std::string::npos, lpExt) == 0) {
            v.push_back(s);
        }
    }
    return v;
}

bool FileExists(const std::string& strPath)
{
    DWORD dw = GetFileAttributesA(strPath.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FullPath(const char* lpName)
{
    char sz[MAX_PATH];
    GetFullPathNameA(lpName, MAX_PATH, sz, nullptr);
    return sz;
}

// Width, height and bit count from a BMP file's header.
struct BMPSIZE {
    int w, h, bits;
};
BMPSIZE BmpSize(const std::string& strBytes)
{
    auto le = [&](size_t at, int n) {
        DWORD v = 0;
        for (int i = n - 1; i >= 0; i--) {
            v = (v << 8) | (unsigned char)strBytes[at + i];
        }
        return (int)v;
    };
    if (strBytes.size() < 54) {
        return { 0, 0, 0 };
    }
    return { le(18, 4), le(22, 4), le(28, 2) };
}

const char* const STAGE_FILES[] = { SAMPLE_STAGE_FILE,        SAMPLE_WORLD_STAGE_FILE,
                                    SAMPLE_CHALLENGE_STAGE_1, SAMPLE_CHALLENGE_STAGE_2,
                                    SAMPLE_CHALLENGE_STAGE_3, "data\\stg4\\Default.stg4_962",
                                    "default\\stg4\\Default.stg4_962" };

// The sample is written once into the scratch folder; each test runs with
// the project folder as its current directory, as the programs do.
class cSampleProjectTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_strScratch = FullPath(".");
        s_strProject = FullPath("sample");
        ASSERT_TRUE(WriteSampleProject(s_strProject.c_str()));
    }
    void SetUp() override
    {
        ResetGameDataState();
        ASSERT_TRUE(SetCurrentDirectoryA(s_strProject.c_str()));
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(s_strScratch.c_str());
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        ResetGameDataState();
    }
    static std::string s_strScratch;
    static std::string s_strProject;
    cTestMainWindow m_Window;
};
std::string cSampleProjectTest::s_strScratch;
std::string cSampleProjectTest::s_strProject;

TEST_F(cSampleProjectTest, TwoRunsWriteTheSameBytes)
{
    SetCurrentDirectoryA(s_strScratch.c_str());
    ASSERT_TRUE(WriteSampleProject("again"));
    std::map<std::string, std::string> first = ReadTree(s_strProject.c_str()), second = ReadTree("again");
    EXPECT_GT(first.size(), 90u);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& entry : first) {
        auto it = second.find(entry.first);
        ASSERT_TRUE(it != second.end()) << entry.first;
        EXPECT_TRUE(it->second == entry.second) << entry.first;
    }
    // Writing over an existing project gives the same bytes again.
    ASSERT_TRUE(WriteSampleProject("again"));
    EXPECT_TRUE(ReadTree("again") == first);
}

// The generator program the build runs, in two processes of their own: the
// same bytes as each other and as the library wrote here, so a build writes
// the sample it wrote before.
TEST_F(cSampleProjectTest, TheGeneratorProgramWritesTheSameBytesInEveryProcess)
{
    std::vector<std::map<std::string, std::string>> trees;
    for (const char* lpName : { "program_a", "program_b" }) {
        const std::string strFolder = s_strScratch + "\\" + lpName;
        std::string strCmd = std::string("\"") + ZT_MAKE_SAMPLE_EXE + "\" \"" + strFolder + "\"";
        std::vector<char> cmd(strCmd.begin(), strCmd.end());
        cmd.push_back('\0');
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                   s_strScratch.c_str(), &si, &pi))
            << strCmd;
        cHandle hProcess(pi.hProcess);
        CloseHandle(pi.hThread);
        // A console program without windows: nothing to pump while it runs.
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hProcess.Get(), 300000)) << "the generator did not end";
        DWORD dwCode = 1;
        GetExitCodeProcess(hProcess.Get(), &dwCode);
        ASSERT_EQ(0u, dwCode);
        trees.push_back(ReadTree(strFolder));
    }
    const std::map<std::string, std::string> here = ReadTree(s_strProject);
    EXPECT_GT(trees[0].size(), 90u);
    EXPECT_TRUE(trees[0] == trees[1]) << "two runs of the program differ";
    ASSERT_EQ(here.size(), trees[0].size());
    for (const auto& entry : here) {
        auto it = trees[0].find(entry.first);
        ASSERT_TRUE(it != trees[0].end()) << entry.first;
        EXPECT_TRUE(it->second == entry.second) << entry.first;
    }
}

TEST_F(cSampleProjectTest, TheTemplatesAreTheDataFilesOfANewProject)
{
    std::map<std::string, std::string> tree = ReadTree(".");
    int nCompared = 0;
    for (const auto& entry : tree) {
        if (entry.first.compare(0, 8, "default\\") != 0 || entry.second.empty()) {
            continue;
        }
        std::string strData = "data\\" + entry.first.substr(8);
        ASSERT_TRUE(tree.count(strData)) << strData;
        EXPECT_TRUE(tree[strData] == entry.second) << strData;
        nCompared++;
    }
    // Ten database files, system data, common palette, options, world map,
    // variable names and the template stage.
    EXPECT_EQ(DBLIST_COUNT + 6, nCompared);
    // Every record file is of this program's version (its first four bytes).
    for (const auto& entry : tree) {
        if (entry.first.compare(0, 5, "data\\") == 0 && !entry.second.empty()) {
            ASSERT_GE(entry.second.size(), 4u) << entry.first;
            EXPECT_EQ(DATA_VERSION, *(const int*)entry.second.data()) << entry.first;
        }
    }
}

TEST_F(cSampleProjectTest, TheEditorLoadsEveryDataFile)
{
    cBoxAnswerer answerer;
    for (const char* lpFolder : { "data\\", "default\\" }) {
        SCOPED_TRACE(lpFolder);
        const BOOL bTemplate = lpFolder[1] == 'e';
        // LoadFiles reads the data folder; the templates are read list by list.
        cEdDatabase db;
        EXPECT_TRUE(bTemplate || db.LoadFiles());
        cVector<cEdAnimeSet> vSets;
        EXPECT_TRUE(LoadListFile(vSets, DatabasePath(DBLIST_ANIMESET, bTemplate)));
        cVector<cEdSound> vSounds;
        EXPECT_TRUE(LoadListFile(vSounds, DatabasePath(DBLIST_SOUND, bTemplate)));
        EXPECT_EQ(4u, vSounds.size());
        const int k = bTemplate ? 1 : 0;
        cEdSystem system;
        EXPECT_TRUE(system.Load(g_PathTable[PATH_SYSTEM + k]));
        cEdCommonPalette palette;
        EXPECT_TRUE(palette.Load(g_PathTable[PATH_COMMON_PALETTE + k]));
        cEdPrjOption option;
        EXPECT_TRUE(option.Load(g_PathTable[PATH_PRJ_OPTION + k]));
        cEdWorldMap map;
        EXPECT_TRUE(map.Load(g_PathTable[PATH_WORLD_MAP + k]));
        cVector<cEdVarName> vNames;
        EXPECT_TRUE(LoadListFile(vNames, g_PathTable[PATH_GVAL_INFO + k]));
        EXPECT_EQ((size_t)STAGE_VAR_COUNT, vNames.size());
        // The stages, with the common palette as the source of inheritance.
        cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());
        for (const char* lpStage : STAGE_FILES) {
            cEdStage stage;
            EXPECT_TRUE(stage.Load(lpStage)) << lpStage;
            EXPECT_TRUE(stage.HasPlayer()) << lpStage;
        }
    }
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cSampleProjectTest, TheGameLoadsTheProjectAndItsStages)
{
    cBoxAnswerer answerer;
    UseGameDataRules();
    g_hMainWnd = m_Window.Handle();
    ASSERT_TRUE(LoadGameDatabase());
    ASSERT_TRUE(LoadGameSystemData());
    ASSERT_TRUE(LoadGameCommonPalette());
    ASSERT_TRUE(LoadGameWorldMap());
    for (const char* lpStage : STAGE_FILES) {
        EXPECT_EQ(1, LoadStageForPlay(lpStage, FALSE, &g_StageHeader, &g_PlayerRecord)) << lpStage;
        EXPECT_EQ(CONTROL_PLAYER, g_PlayerRecord.m_cControl) << lpStage;
    }
    // The sample level by its name, as a world page or the stage list names it.
    ASSERT_EQ(1, LoadStageForPlay("data\\stg4\\Sample.stg4", TRUE, &g_StageHeader, &g_PlayerRecord));
    EXPECT_EQ(1, g_StageHeader.m_nTimeLimitOn);
    EXPECT_GT(g_StageHeader.m_nTimeLimit, 0);
    // Every stage the challenge's stage select lists, by the name it builds.
    EXPECT_GE(g_SystemData.m_nChallengeWorlds, 3);
    for (int n = 1; n <= g_SystemData.m_nChallengeWorlds; n++) {
        char szName[MAX_PATH];
        wsprintfA(szName, "data\\stg4\\c%02d-1.stg4", n);
        EXPECT_EQ(1, LoadStageForPlay(szName, TRUE, &g_StageHeader, &g_PlayerRecord)) << szName;
    }
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cSampleProjectTest, EveryNamedFileExists)
{
    std::vector<std::string> vNames;
    // The built-in surfaces without the work surfaces ("E"), with the
    // background placeholders that the table names until a stage's set-up
    // puts its own backgrounds there.
    int nPlaceholders = 0;
    for (int i = 0; i < BUILTIN_SURFACE_COUNT; i++) {
        std::string strFile = g_BuiltinSurfaceTable[i].szFile;
        if (strFile != "E") {
            vNames.push_back(strFile);
        }
        nPlaceholders += strFile.compare(0, strlen("背景その"), "背景その") == 0;
    }
    EXPECT_EQ(BUILTIN_BACKGROUND_COUNT, nPlaceholders);
    // The editor's palette pictures and sound preview, the game's options.
    for (const char* lpName : { "bmp\\plt\\Palette.bmp", "bmp\\plt\\Palette2.bmp", "wave\\free.wav", "System.ini" }) {
        vNames.push_back(lpName);
    }
    // The 8-bit mode's blend table of every colour scheme of the options.
    for (int n = 0; n <= OPTION_COLOR_MAX; n++) {
        char sz[MAX_PATH];
        wsprintfA(sz, "bmp\\hbt\\hbt%02d.dat", n);
        vNames.push_back(sz);
    }
    for (const char* lpName : { "Title", "WorldMap", "Challenge", "Free", "Replay", "Option", "Stage" }) {
        vNames.push_back(std::string("bgm\\") + lpName + ".mid");
    }
    cEdDatabase db;
    ASSERT_TRUE(db.LoadFiles());
    auto add = [&](const std::string& strPath) {
        if (!strPath.empty()) {
            vNames.push_back(strPath);
        }
    };
    size_t nBefore = vNames.size();
    for (const cEdBmpCharaExc& e : db.m_vBmpCharaExcs) add(e.m_strPath);
    for (const cEdSwordType& e : db.m_vSwordTypes) { add(e.m_strBmpLeft); add(e.m_strBmpRight); }
    for (const cEdEffect& e : db.m_vEffects) add(e.m_strPath);
    for (const cEdPicture& e : db.m_vPictures) add(e.m_strPath);
    for (const cEdSound& e : db.m_vSounds) add(e.m_strPath);
    for (const cEdBgm& e : db.m_vBgms) add(e.m_strPath);
    EXPECT_EQ(nBefore + 12, vNames.size()) << "the sample's database entries name their files";
    cEdSystem system;
    ASSERT_TRUE(system.Load(g_lpSystemDataPath));
    ASSERT_EQ((size_t)SYSTEM_SOUND_COUNT, system.m_vstrSounds.size());
    for (const cString& s : system.m_vstrSounds) {
        EXPECT_FALSE(std::string(s.CStr()).empty());
        add(s.CStr());
    }
    // The challenge course's stages by the names the stage select builds.
    EXPECT_GE(system.m_nChallengeWorlds, 3);
    for (int n = 1; n <= system.m_nChallengeWorlds; n++) {
        char sz[MAX_PATH];
        wsprintfA(sz, "data\\stg4\\c%02d-1.stg4_962", n);
        vNames.push_back(sz);
    }
    cEdCommonPalette palette;
    ASSERT_TRUE(palette.Load(g_lpCommonPalettePath));
    cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());
    for (const char* lpStage : STAGE_FILES) {
        cEdStage stage;
        ASSERT_TRUE(stage.Load(lpStage));
        if (stage.m_nBgm > 0) {
            EXPECT_LT((size_t)stage.m_nBgm, db.m_vBgms.size()) << lpStage;
        }
        for (const cEdBackground& back : stage.m_vBackground) {
            if (!back.m_nByColor) add(back.m_strPicture.CStr());
        }
    }
    cEdWorldMap map;
    ASSERT_TRUE(map.Load(g_PathTable[PATH_WORLD_MAP]));
    if (map.m_nUseBackImage) add(map.m_strBackImage.CStr());
    for (const cEdWorldEvent& event : map.m_vEvent) {
        for (const cEdWorldEventCmd& page : event.m_vPage) {
            std::string strStage = page.m_strStartStage.CStr();
            ASSERT_EQ(".\\", strStage.substr(0, 2));
            add(strStage.substr(2));
        }
    }
    for (const std::string& strName : vNames) {
        // The build encodes each Ogg file from the WAV the generator writes.
        const bool bOgg = strName.size() > 4 && strName.compare(strName.size() - 4, 4, ".ogg") == 0;
        const std::string strWritten = bOgg ? strName.substr(0, strName.size() - 4) + ".wav" : strName;
        EXPECT_TRUE(FileExists(strWritten)) << strWritten;
    }
}

// The sample's own System.ini, as the game reads it: DirectDraw in a window
// at the desktop's depth, no vertical sync nor frame counter, MIDI through
// the program's own player; it ends with "Exit", so nothing falls back.
TEST_F(cSampleProjectTest, TheSystemIniRunsInAWindowThroughDirectDraw)
{
    cEdSystem system;
    ASSERT_TRUE(system.Load(g_lpSystemDataPath));
    INISETTINGS s;
    LoadIniDefaults(s, system.m_vIniOptions);
    ASSERT_EQ(1, ReadSystemIni("System.ini", s, system.m_vIniOptions));
    EXPECT_EQ(0, s.Direct3D);
    EXPECT_EQ(1, s.WindowMode);
    EXPECT_EQ(0, s.Bpp);
    EXPECT_EQ(0, s.VSync);
    EXPECT_EQ(1, s.DD_FontCache);
    EXPECT_EQ(0, s.DD_VideoStretch);
    EXPECT_EQ(0, s.ShowFps);
    EXPECT_EQ(0, s.English);
    EXPECT_EQ(0, s.Midi_DirectMusic);
    EXPECT_STREQ("", s.FreeStage);
}

// The program folder the build made: each Ogg file the sample names is
// there, encoded, and its WAV is gone.
TEST_F(cSampleProjectTest, TheBuiltProjectCarriesItsOggMusic)
{
    cEdDatabase db;
    ASSERT_TRUE(db.LoadFiles());
    int nOgg = 0;
    for (const cEdBgm& e : db.m_vBgms) {
        const std::string strPath = e.m_strPath;
        if (strPath.size() < 4 || strPath.compare(strPath.size() - 4, 4, ".ogg") != 0) {
            continue;
        }
        nOgg++;
        const std::string strBuilt = std::string(ZT_PROJECT_DIR) + "\\" + strPath;
        std::ifstream f(strBuilt, std::ios::binary);
        std::string strBytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_GT(strBytes.size(), 1000u) << strBuilt;
        EXPECT_EQ("OggS", strBytes.substr(0, 4)) << strBuilt;
        EXPECT_NE(std::string::npos, strBytes.find("\x01vorbis")) << strBuilt;
        EXPECT_FALSE(FileExists(strBuilt.substr(0, strBuilt.size() - 4) + ".wav")) << strBuilt;
    }
    EXPECT_EQ(3, nOgg);
}

// The editor's previews of the sample's animation set and animation draw a
// graphic: graphic number 0 draws nothing.
TEST_F(cSampleProjectTest, TheAnimationsPreviewAGraphic)
{
    cEdDatabase db;
    ASSERT_TRUE(db.LoadFiles());
    ASSERT_GE(db.m_vAnimeSets.size(), 1u);
    ASSERT_FALSE(db.m_vAnimeSets[0].m_vAnimes.empty());
    EXPECT_NE(0, db.m_vAnimeSets[0].m_vAnimes[0].m_nSampleNum);
    ASSERT_GE(db.m_vAnimes.size(), 2u);
    EXPECT_NE(0, db.m_vAnimes[1].m_nSampleNum);
}

std::string KindName(const cEdFlowCmd& cmd)
{
    const cCmdKindInfo* lpInfo = cmd.GetKindInfo();
    return lpInfo ? lpInfo->m_strName.CStr() : "?";
}

// The sample level as the editor reads it: ordinary flows and commands of the
// record classes make it playable.
TEST_F(cSampleProjectTest, TheSampleStageIsASmallLevel)
{
    cEdCommonPalette palette;
    ASSERT_TRUE(palette.Load(g_lpCommonPalettePath));
    cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());
    cEdStage stage;
    ASSERT_TRUE(stage.Load(SAMPLE_STAGE_FILE));
    EXPECT_EQ(1, stage.m_nTimeLimitOn);
    EXPECT_GT(stage.m_nTimeLimit, 0);
    POINT hero = stage.FindPlayer();
    EXPECT_LT(hero.x, 4) << "the hero starts at the left";
    const int nFloor = stage.m_nHeight - 2;
    for (int x = 0; x < stage.m_nWidth; x++) {
        EXPECT_EQ(BLOCK_TYPE_SOLID, stage.m_vBlockCell.At(stage.GetCellIndex(x, nFloor)).m_cBlockType) << x;
    }
    // The walkers: each walks forward and turns when a block meets its side,
    // and has a block on either side of it on the floor to turn at.
    int nWalkers = 0;
    for (int y = 0; y < stage.m_nHeight; y++) {
        for (int x = 0; x < stage.m_nWidth; x++) {
            const cEdChara& c = stage.m_vCharaCell.At(stage.GetCellIndex(x, y));
            if (c.IsEmpty() || c.m_cControl != CONTROL_COMPUTER) {
                continue;
            }
            nWalkers++;
            EXPECT_EQ(1, c.m_cFixedDir) << "a turn command turns only a character of fixed facing";
            ASSERT_EQ(2u, c.m_vFlow.size());
            const cEdFlow& walk = c.m_vFlow[0];
            EXPECT_EQ("常時", std::string(g_TriggerTable[(int)walk.m_nTrigger].CStr()));
            ASSERT_EQ(1u, walk.m_vecCmd.size());
            EXPECT_EQ("直線移動", KindName(walk.m_vecCmd[0]));
            ASSERT_TRUE(walk.m_vecCmd[0].m_move.IsHeld());
            EXPECT_EQ("前", std::string(g_DirectionTable[walk.m_vecCmd[0].m_move->m_nDirection]));
            EXPECT_GT(walk.m_vecCmd[0].m_move->m_nSpeed, 0);
            const cEdFlow& turn = c.m_vFlow[1];
            EXPECT_EQ("自分の左右にブロックが当たった時", std::string(g_TriggerTable[(int)turn.m_nTrigger].CStr()));
            ASSERT_EQ(1u, turn.m_vecCmd.size());
            EXPECT_EQ("向き変更", KindName(turn.m_vecCmd[0]));
            ASSERT_EQ(1u, turn.m_vecCmd[0].m_vecParam.size());
            EXPECT_EQ("最後にブロックが当たった方の逆を向く", std::string(g_FacingTable[turn.m_vecCmd[0].m_vecParam[0]]));
            int nLeft = x, nRight = x;
            while (nLeft > 0 && stage.m_vBlockCell.At(stage.GetCellIndex(nLeft, y)).IsEmpty()) nLeft--;
            while (nRight < stage.m_nWidth - 1 && stage.m_vBlockCell.At(stage.GetCellIndex(nRight, y)).IsEmpty()) nRight++;
            EXPECT_EQ(BLOCK_TYPE_SOLID, stage.m_vBlockCell.At(stage.GetCellIndex(nLeft, y)).m_cBlockType);
            EXPECT_EQ(BLOCK_TYPE_SOLID, stage.m_vBlockCell.At(stage.GetCellIndex(nRight, y)).m_cBlockType);
            EXPECT_EQ(BLOCK_TYPE_SOLID, stage.m_vBlockCell.At(stage.GetCellIndex(x, y + 1)).m_cBlockType);
        }
    }
    EXPECT_GE(nWalkers, 1);
    // An item whose list commands clear the stage, to the right of the hero.
    int nClears = 0;
    for (int y = 0; y < stage.m_nHeight; y++) {
        for (int x = 0; x < stage.m_nWidth; x++) {
            const cEdItem& item = stage.m_vItemCell.At(stage.GetCellIndex(x, y));
            for (const cEdFlowCmd& cmd : item.m_vEffect) {
                if (KindName(cmd) == "ステージクリア") {
                    EXPECT_EQ(1, cmd.m_nFamily);
                    EXPECT_GT(x, hero.x + 20);
                    EXPECT_EQ("次のステージへ", std::string(g_ClearDestTable[cmd.m_vecParam.At(0)]));
                    nClears++;
                }
            }
        }
    }
    EXPECT_EQ(1, nClears);
    // The hero's keys: walk in the input direction, jump, shoot, swing the
    // sword; the flows without keys answer what happens to it.
    const cEdChara& player = stage.m_vCharaCell.At(stage.GetCellIndex(hero.x, hero.y));
    std::vector<std::string> vKinds;
    for (const cEdFlow& flow : player.m_vFlow) {
        ASSERT_EQ(1u, flow.m_vecCmd.size());
        if (!flow.m_vecKeyCond.empty()) {
            ASSERT_EQ(1u, flow.m_vecKeyCond.size());
            vKinds.push_back(KindName(flow.m_vecCmd[0]));
        }
    }
    EXPECT_EQ((std::vector<std::string>{ "直線移動", "ジャンプ", "ショット", "ソード" }), vKinds);
    EXPECT_EQ(0, player.m_cFixedDir) << "the hero faces the way it walks";
    EXPECT_EQ("入力方向", std::string(g_DirectionTable[player.m_vFlow[0].m_vecCmd[0].m_move->m_nDirection]));
}

// The world map's events lead, world after world, into the worlds' stages,
// each opened by the clear of the one before and each cleared by a world
// gem; the last world's gem is carried by its boss.
TEST_F(cSampleProjectTest, TheWorldMapLeadsThroughItsWorlds)
{
    const char* const STAGES[] = { SAMPLE_WORLD_STAGE_FILE, SAMPLE_WORLD2_STAGE_FILE, SAMPLE_WORLD3_STAGE_FILE,
                                   SAMPLE_FINAL_STAGE_FILE };
    cEdWorldMap map;
    ASSERT_TRUE(map.Load(g_PathTable[PATH_WORLD_MAP]));
    ASSERT_EQ(4u, map.m_vEvent.size());
    EXPECT_FALSE(map.m_vChip.At(map.m_vGrid.At(map.GetCellIndex(map.m_nStartX, map.m_nStartY))).m_nImpassable);
    cEdCommonPalette palette;
    ASSERT_TRUE(palette.Load(g_lpCommonPalettePath));
    cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());
    for (int n = 0; n < 4; n++) {
        SCOPED_TRACE(STAGES[n]);
        const cEdWorldEventCmd& page = map.m_vEvent[n].m_vPage.At(0);
        EXPECT_EQ(WORLD_EVENT_WORLD, page.m_nType);
        EXPECT_EQ(n + 1, page.m_nWorldNo);
        EXPECT_EQ(n, page.m_nRequiredWorld) << "opened by the world before";
        EXPECT_EQ(std::string(".\\") + STAGES[n], page.m_strStartStage.CStr());
        // The world is known by its first stage's name without the "-1".
        const std::string strWorld = ".\\data\\stg4\\World" + std::to_string(n + 1) + ".";
        EXPECT_TRUE(map.IsWorldStage(strWorld.c_str(), FALSE, 0, 0));
        EXPECT_FALSE(map.m_vChip.At(map.m_vGrid.At(map.GetCellIndex(map.m_vEvent[n].m_nX, map.m_vEvent[n].m_nY)))
                         .m_nImpassable);
        cEdStage stage;
        ASSERT_TRUE(stage.Load(STAGES[n]));
        int nWorldClears = 0, nCarried = 0;
        for (int y = 0; y < stage.m_nHeight; y++) {
            for (int x = 0; x < stage.m_nWidth; x++) {
                const int nCell = stage.GetCellIndex(x, y);
                for (const cEdFlowCmd& cmd : stage.m_vItemCell.At(nCell).m_vEffect) {
                    if (KindName(cmd) == "ステージクリア" &&
                        std::string(g_ClearDestTable[cmd.m_vecParam.At(0)]) == "ワールドクリア") {
                        nWorldClears++;
                        const cEdChara& c = stage.m_vCharaCell.At(nCell);
                        nCarried += !c.IsEmpty() && c.m_cCarrySameCell && c.m_nHp > 1;
                    }
                }
            }
        }
        EXPECT_EQ(1, nWorldClears);
        EXPECT_EQ(n == 3 ? 1 : 0, nCarried) << "the last world's gem falls from its boss";
    }
}

// Sizes the loaders expect: the editor's 256 x 480 sheets of 32 x 32 cells
// and the sheets it builds them from, the game's 640 x 480 screens.
TEST_F(cSampleProjectTest, PicturesHaveTheirSheetSizes)
{
    struct SIZE_ROW {
        const char* lpPath;
        int w, h;
    };
    const SIZE_ROW ROWS[] = {
        { "bmp\\Block.bmp", 256, 480 },      { "bmp\\Mark.bmp", 256, 480 },
        { "bmp\\Character1.bmp", 640, 480 }, { "bmp\\Character8.bmp", 640, 480 },
        { "bmp\\Item.bmp", 512, 480 },       { "bmp\\Shot.bmp", 128, 480 },
        { "bmp\\Item_Mini.bmp", 256, 240 },  { "bmp\\Title.bmp", 640, 480 },
        { "bmp\\Window.bmp", 640, 480 },     { "bmp\\WorldMapChip.bmp", 160, 64 },
    };
    std::map<std::string, std::string> tree = ReadTree(".");
    for (const SIZE_ROW& row : ROWS) {
        BMPSIZE size = BmpSize(tree[row.lpPath]);
        EXPECT_EQ(row.w, size.w) << row.lpPath;
        EXPECT_EQ(row.h, size.h) << row.lpPath;
        EXPECT_EQ(8, size.bits) << row.lpPath;
    }
    // The transparent colour is the palette picture's first pixel: colour 0,
    // the same entry every sheet leaves its empty cells in.
    const std::string& strPalette = tree["bmp\\plt\\Palette.bmp"];
    BMPSIZE p = BmpSize(strPalette);
    size_t nPixels = 14 + 40 + 1024;
    size_t nTopRow = nPixels + (size_t)((p.w + 3) & ~3) * (p.h - 1);
    ASSERT_GT(strPalette.size(), nTopRow);
    EXPECT_EQ(0, strPalette[nTopRow]);
    const std::string& strBlock = tree["bmp\\Block.bmp"];
    EXPECT_EQ(0, strBlock[nPixels + 256 * 479]) << "graphic 0 is an empty cell";
}

// The 8-bit mode's blend table for the default colour scheme: 256 rows of 256
// entries, row a column b the mix of a and b.
TEST_F(cSampleProjectTest, TheBlendTableMixesThePaletteColours)
{
    std::map<std::string, std::string> tree = ReadTree(".");
    const std::string& strTable = tree["bmp\\hbt\\hbt00.dat"];
    ASSERT_EQ(65536u, strTable.size());
    const std::string& strPalette = tree["bmp\\plt\\Palette.bmp"];
    ASSERT_GT(strPalette.size(), 54u + 1024u);
    auto rgb = [&](int i) {
        const unsigned char* q = (const unsigned char*)strPalette.data() + 54 + 4 * i;
        return (q[2] << 16) | (q[1] << 8) | q[0];
    };
    auto at = [&](int a, int b) { return (unsigned char)strTable[a * 256 + b]; };
    for (int a = 1; a < 256; a++) {
        EXPECT_EQ(rgb(a), rgb(at(a, a))) << a << ": a colour mixed with itself stays";
        for (int b = 0; b < 256; b += 17) {
            EXPECT_EQ(at(a, b), at(b, a)) << a << ", " << b;
            EXPECT_NE(0, at(a, b)) << "never the transparent entry";
        }
    }
    // Black and white give a middle grey.
    int nGrey = rgb(at(1, 5));
    EXPECT_NEAR(128, nGrey >> 16, 16);
    EXPECT_EQ(nGrey >> 16, (nGrey >> 8) & 0xFF);
    EXPECT_EQ(nGrey >> 16, nGrey & 0xFF);
}

// Each colour scheme's table mixes the colours of the palette as the game
// shows it in that scheme: a colour mixed with itself stays, in every one.
TEST_F(cSampleProjectTest, EveryColourSchemeHasTheBlendTableOfItsPalette)
{
    std::map<std::string, std::string> tree = ReadTree(".");
    const std::string& strPalette = tree["bmp\\plt\\Palette.bmp"];
    ASSERT_GT(strPalette.size(), 54u + 1024u);
    for (int n = 0; n <= OPTION_COLOR_MAX; n++) {
        SCOPED_TRACE(n);
        char szName[MAX_PATH];
        wsprintfA(szName, "bmp\\hbt\\hbt%02d.dat", n);
        const std::string& strTable = tree[szName];
        ASSERT_EQ(65536u, strTable.size());
        PALETTEENTRY pe[256];
        for (int i = 0; i < 256; i++) {
            const unsigned char* q = (const unsigned char*)strPalette.data() + 54 + 4 * i;
            pe[i] = { q[2], q[1], q[0], 0 };
        }
        ApplyPaletteVariant(pe, n);
        auto rgb = [&](int i) { return (pe[i].peRed << 16) | (pe[i].peGreen << 8) | pe[i].peBlue; };
        int nWrong = 0;
        for (int a = 1; a < 256; a++) {
            nWrong += rgb(a) != rgb((unsigned char)strTable[a * 257]);
        }
        EXPECT_EQ(0, nWrong);
    }
    EXPECT_NE(tree["bmp\\hbt\\hbt00.dat"], tree["bmp\\hbt\\hbt01.dat"]) << "the schemes' palettes differ";
}

TEST_F(cSampleProjectTest, EveryPictureLoadsThroughBothReaders)
{
    cBoxAnswerer answerer;
    std::vector<std::string> vBmps = FilesEndingIn(ReadTree("."), ".bmp");
    ASSERT_GT(vBmps.size(), 30u);
    for (const std::string& strPath : vBmps) {
        cDib dib;
        EXPECT_TRUE(dib.LoadBmp(strPath.c_str(), 24, FALSE, 0, 0, 0, 0, 0)) << strPath;
    }
    for (int bDirect3D : { 0, 1 }) {
        SCOPED_TRACE(bDirect3D);
        ASSERT_TRUE(DDInit(bDirect3D, m_Window.Handle(), 640, 480, 32, 0, 1, 1, 60, 0, g_BuiltinSurfaces,
                           g_BuiltinSurfaceTable, BUILTIN_SURFACE_COUNT));
        for (const std::string& strPath : vBmps) {
            DDSURFACEDATA sd;
            EXPECT_EQ(DDLOAD_OK, DDCreateSurfaceFromFile(&sd, strPath.c_str(), 1, 32, 1, DTMEMORYTYPE_SYSTEM, 0, 0,
                                                         0, 0, 0)) << strPath;
            DDReleaseSurface(&sd);
        }
        // Every screen's list of built-in surfaces loads without a message.
        for (const SURFACELIST* lpList : { &g_StartupSurfaceList, &g_StageSurfaceList, &g_BackgroundSurfaceList,
                                           &g_ListScreenSurfaceList, &g_SystemMenuSurfaceList, &g_TitleSurfaceList,
                                           &g_WorldMapSurfaceList }) {
            EXPECT_TRUE(DDLoadTableSurfaces(g_BuiltinSurfaces, lpList->lpIndices, lpList->nCount));
        }
        for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
            DDReleaseSurface(&sd);
        }
        DDReleaseAll();
    }
    EXPECT_EQ(0u, answerer.Count());
}

TEST_F(cSampleProjectTest, EveryWaveIsShort8Bit22kMono)
{
    std::vector<std::string> vWaves = FilesEndingIn(ReadTree("."), ".wav");
    // The music's sources are longer 16-bit waves, encoded into Ogg by the build.
    std::vector<std::string> vMusic;
    vWaves.erase(std::remove_if(vWaves.begin(), vWaves.end(), [&](const std::string& s) {
        const bool bMusic = s.compare(0, 4, "bgm\\") == 0;
        if (bMusic) vMusic.push_back(s);
        return bMusic;
    }), vWaves.end());
    EXPECT_EQ(3u, vMusic.size());
    for (const std::string& strPath : vMusic) {
        DSWAVEDATA wave = {};
        ASSERT_TRUE(DSReadWaveFile(strPath.c_str(), &wave)) << strPath;
        EXPECT_EQ(22050u, wave.wfx.nSamplesPerSec) << strPath;
        EXPECT_EQ(16, wave.wfx.wBitsPerSample) << strPath;
        EXPECT_GT(wave.dwSize, 22050u * 2 * 4) << strPath << ": a tune of some seconds";
        DSFreeWave(&wave);
    }
    EXPECT_EQ(21u, vWaves.size());
    for (const std::string& strPath : vWaves) {
        DSWAVEDATA wave = {};
        ASSERT_TRUE(DSReadWaveFile(strPath.c_str(), &wave)) << strPath;
        EXPECT_EQ(WAVE_FORMAT_PCM, wave.wfx.wFormatTag) << strPath;
        EXPECT_EQ(22050u, wave.wfx.nSamplesPerSec) << strPath;
        EXPECT_EQ(8, wave.wfx.wBitsPerSample) << strPath;
        EXPECT_EQ(1, wave.wfx.nChannels) << strPath;
        EXPECT_GT(wave.dwSize, 100u) << strPath;
        EXPECT_LT(wave.dwSize, 22050u) << strPath << ": under a second";
        DSFreeWave(&wave);
    }
    std::map<std::string, std::string> tree = ReadTree(".");
    for (const std::string& strPath : FilesEndingIn(tree, ".mid")) {
        const std::string& s = tree[strPath];
        EXPECT_EQ("MThd", s.substr(0, 4)) << strPath;
        EXPECT_EQ(std::string("\0\0\0\6\0\0\0\1", 8), s.substr(4, 8)) << strPath << ": format 0, one track";
        EXPECT_EQ("MTrk", s.substr(14, 4)) << strPath;
        EXPECT_EQ(std::string("\xFF\x2F\x00", 3), s.substr(s.size() - 3)) << strPath << ": ends its track";
    }
}

// A project with one required file deleted: the loader of that file names it.
struct MISSING {
    const char* lpFile;
    const char* lpExpected; // the message's text (box or log line)
    std::function<bool()> load;
    bool bLogLine;
};

class cMissingFileTest : public cSampleProjectTest, public testing::WithParamInterface<int> {};

const MISSING MISSING_CASES[] = {
    { "data\\database\\Sound.dat", "data\\database\\Sound.dat の読み込みに失敗しました！",
      [] { UseGameDataRules(); return LoadGameDatabase() != FALSE; }, false },
    { "data\\database\\AnimeSet.dat", "data\\database\\AnimeSet.dat の読み込みに失敗しました！",
      [] { cEdDatabase db; return db.LoadFiles() != FALSE; }, false },
    { SAMPLE_STAGE_FILE, "ステージファイル " SAMPLE_STAGE_FILE " の読み込みに失敗しました！",
      [] { UseGameDataRules(); return LoadStageForPlay(SAMPLE_STAGE_FILE, FALSE, nullptr, nullptr) == 1; }, false },
    { "bmp\\Block.bmp", "bmp\\Block.bmp の読み込みに失敗！",
      [] {
          cTestMainWindow window;
          if (!DDInit(0, window.Handle(), 640, 480, 32, 0, 1, 1, 60, 0, g_BuiltinSurfaces, g_BuiltinSurfaceTable,
                      BUILTIN_SURFACE_COUNT)) {
              return true;
          }
          BOOL bOk = DDLoadTableSurfaces(g_BuiltinSurfaces, g_StageSurfaceList.lpIndices, g_StageSurfaceList.nCount);
          for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
              DDReleaseSurface(&sd);
          }
          DDReleaseAll();
          return bOk != FALSE;
      },
      false },
    { "wave\\decide.wav", "wave\\decide.wav の読み込みに失敗しました！",
      [] {
          cTestMainWindow window;
          if (!DS_Init(window.Handle(), 22050, 8, 1)) {
              return true;
          }
          DSSOUNDDATA slot = {};
          bool bOk = DSCreateSound(&slot, "wave\\decide.wav", 1, 0);
          DSReleaseSound(&slot);
          DS_Release();
          return bOk;
      },
      true },
};

TEST_P(cMissingFileTest, TheLoaderNamesTheMissingFile)
{
    const MISSING& c = MISSING_CASES[GetParam()];
    SCOPED_TRACE(c.lpFile);
    SetCurrentDirectoryA(s_strScratch.c_str());
    ASSERT_TRUE(WriteSampleProject("broken"));
    ASSERT_TRUE(SetCurrentDirectoryA("broken"));
    ASSERT_TRUE(DeleteFileA(c.lpFile));
    g_hMainWnd = m_Window.Handle();
    cBoxAnswerer answerer;
    EXPECT_FALSE(c.load());
    if (c.bLogLine) {
        std::vector<std::string> lines = ReadLines(GetLogFile());
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(std::string::npos, lines.back().find(c.lpExpected)) << lines.back();
        EXPECT_EQ(0u, answerer.Count());
    } else {
        ASSERT_TRUE(answerer.WaitFor(1));
        EXPECT_EQ(0u, answerer.Seen()[0].strText.find(c.lpExpected)) << answerer.Seen()[0].strText;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, cMissingFileTest, testing::Range(0, (int)(sizeof(MISSING_CASES) / sizeof(MISSING_CASES[0]))));

} // namespace
