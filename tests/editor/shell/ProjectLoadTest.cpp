#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/ProjectLoad.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"

namespace {

void SetFileVersion(const char* lpPath, int nVersion)
{
    FILE* fp = fopen(lpPath, "r+b");
    ASSERT_TRUE(fp) << lpPath;
    fwrite(&nVersion, 4, 1, fp);
    fclose(fp);
}

int FileVersion(const char* lpPath)
{
    int n = -1;
    FILE* fp = fopen(lpPath, "rb");
    if (fp) {
        if (fread(&n, 4, 1, fp) != 1) {
            n = -1;
        }
        fclose(fp);
    }
    return n;
}

class cLoadProjectTest : public cProjectTest {};

TEST_F(cLoadProjectTest, SampleLoadsAndRegistersTheDatabaseAndPalettesAsReferenceSource)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(LoadProject());
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_EQ(1000u, g_vGValNames.size());
    const cCmdRefSource* lpSrc = GetCmdRefSource();
    ASSERT_NE(nullptr, lpSrc);
    EXPECT_EQ((int)g_EdDatabase.m_vBgms.size(), lpSrc->GetListLength(DBLIST_BGM));
    EXPECT_EQ((int)g_EdDatabase.m_vEffects.size(), lpSrc->GetListLength(DBLIST_EFFECT));
    EXPECT_EQ((int)g_EdCommonPalette.m_vChara.size(), lpSrc->GetPaletteLength(PALETTE_COMMON, PALETTE_CHARA));
    EXPECT_EQ(g_EdCommonPalette.m_vBlock.size(), GetPaletteLists(SRC_COMMON).m_lpBlocks->size());
    EXPECT_TRUE(GetPaletteLists(SRC_STAGE).IsRegistered());
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cLoadProjectTest, DefaultStageTemplateIsCopiedOnlyWhenTheStageFolderHasNone)
{
    cBoxAnswerer boxes;
    std::string strTemplate = ReadBytes("default\\stg4\\Default.stg4_962");
    ASSERT_FALSE(strTemplate.empty());
    ASSERT_TRUE(DeleteFileA("data\\stg4\\Default.stg4_962"));
    ASSERT_TRUE(LoadProject());
    EXPECT_EQ(strTemplate, ReadBytes("data\\stg4\\Default.stg4_962"));
    // An existing one is kept as it is.
    WriteBytes("data\\stg4\\Default.stg4_961", "own");
    ASSERT_TRUE(DeleteFileA("data\\stg4\\Default.stg4_962"));
    ASSERT_TRUE(LoadProject());
    EXPECT_FALSE(Exists("data\\stg4\\Default.stg4_962"));
}

struct LOADFAULT {
    const char* lpPath;
    bool bDelete;     // else: made version 963
    bool bTooNew;
};

TEST_F(cLoadProjectTest, FirstFileThatFailsIsNamedAndTheRestIsNotRead)
{
    const LOADFAULT cases[] = {
        { "data\\GValInfo.dat", true, false },
        { "data\\System.dat", false, true },
        { "data\\PrjOption.dat", true, false },
        { "data\\CommonPalette.cplt4", false, true },
        { "data\\WorldMap.dat", true, false },
    };
    for (const LOADFAULT& c : cases) {
        SCOPED_TRACE(c.lpPath);
        std::string strOld = ReadBytes(c.lpPath);
        if (c.bDelete) {
            ASSERT_TRUE(DeleteFileA(c.lpPath));
        } else {
            SetFileVersion(c.lpPath, 963);
        }
        cBoxAnswerer boxes;
        SetDataVersion(962, 0);
        EXPECT_FALSE(LoadProject());
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_NE(std::string::npos, boxes.Seen()[0].strText.find(c.lpPath)) << boxes.Seen()[0].strText;
        EXPECT_EQ(c.bTooNew, (bool)g_bFileTooNew);
        WriteBytes(c.lpPath, strOld);
    }
}

TEST_F(cLoadProjectTest, MissingPalettePicturesStopTheLoadWithTheirBox)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(DeleteFileA("bmp\\plt\\Palette2.bmp"));
    EXPECT_FALSE(LoadProject());
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_EQ("パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！", boxes.Seen()[0].strText);
    EXPECT_TRUE(g_bFatalError);
}

TEST_F(cLoadProjectTest, UpgradePassKeepsACopyOfEveryOlderFileBeforeRewritingIt)
{
    cBoxAnswerer boxes;
    SetFileVersion("data\\WorldMap.dat", 961);
    SetFileVersion("data\\database\\Bgm.dat", 961);
    std::string strMap = ReadBytes("data\\WorldMap.dat");
    std::string strBgm = ReadBytes("data\\database\\Bgm.dat");
    std::string strSystem = ReadBytes("data\\System.dat");
    ASSERT_TRUE(LoadProject());
    EXPECT_EQ(strMap, ReadBytes("data_upgrade_backup\\data\\WorldMap.dat"));
    EXPECT_EQ(strBgm, ReadBytes("data_upgrade_backup\\data\\database\\Bgm.dat"));
    EXPECT_EQ(962, FileVersion("data\\WorldMap.dat"));
    EXPECT_EQ(962, FileVersion("data\\database\\Bgm.dat"));
    // Files of the current version are neither copied nor rewritten.
    EXPECT_FALSE(Exists("data_upgrade_backup\\data\\System.dat"));
    EXPECT_EQ(strSystem, ReadBytes("data\\System.dat"));
}

TEST_F(cLoadProjectTest, UpgradePassRewritesNothingWhenACopyCannotBeMade)
{
    cBoxAnswerer boxes;
    SetFileVersion("data\\WorldMap.dat", 961);
    std::string strMap = ReadBytes("data\\WorldMap.dat");
    // A file where the copies' folder should be.
    WriteBytes("data_upgrade_backup", "x");
    ASSERT_TRUE(LoadProject());
    EXPECT_EQ(strMap, ReadBytes("data\\WorldMap.dat"));
    EXPECT_GE(boxes.Count(), 1u);
}

TEST_F(cLoadProjectTest, LastStageOpensOrLeavesAnEmptyStageOfItsSize)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(LoadProject());
    EXPECT_TRUE(LoadLastStage("data\\stg4\\Sample.stg4_962"));
    EXPECT_TRUE(g_EditBuffer.m_bStageOpen);
    EXPECT_EQ("data\\stg4\\Sample.stg4_962", g_EditBuffer.m_strStagePath);
    EXPECT_TRUE(g_EdStage.HasPlayer());
    EXPECT_FALSE(LoadLastStage("data\\stg4\\Missing.stg4_962"));
    EXPECT_FALSE(g_EditBuffer.m_bStageOpen);
    EXPECT_EQ("", g_EditBuffer.m_strStagePath);
    EXPECT_EQ(32, g_EdStage.m_nWidth);
    EXPECT_EQ(32, g_EdStage.m_nHeight);
}

TEST_F(cLoadProjectTest, GameProgramIsFoundByItsGameStringOrByTheOptionsPath)
{
    cBoxAnswerer boxes;
    ASSERT_TRUE(LoadProject());
    char szGame[MAX_PATH];
    ASSERT_TRUE(DeleteFileA("Zantomir_Game.exe"));
    g_EdPrjOption.m_bAutoFindGame = 1;
    EXPECT_FALSE(FindGameProgram(szGame));
    EXPECT_STREQ("", szGame);
    // The editor itself is no game; the stand-in says "GAME".
    ASSERT_TRUE(CopyFileA(WinPath(ZT_EDITOR_EXE).c_str(), "Zantomir.exe", FALSE));
    EXPECT_FALSE(FindGameProgram(szGame));
    ASSERT_TRUE(CopyFileA(WinPath(ZT_STANDIN_GAME).c_str(), "Play.exe", FALSE));
    EXPECT_TRUE(FindGameProgram(szGame));
    EXPECT_EQ(m_strFolder + "\\Play.exe", szGame);
    g_EdPrjOption.m_bAutoFindGame = 0;
    g_EdPrjOption.m_strGamePath = "Other.exe";
    EXPECT_FALSE(FindGameProgram(szGame));
    g_EdPrjOption.m_strGamePath = "Play.exe";
    EXPECT_TRUE(FindGameProgram(szGame));
    EXPECT_STREQ("Play.exe", szGame);
}

TEST(cEditBufferTest, UndoLevelsShrinkToWhatTheMemoryHolds)
{
    cBoxAnswerer boxes;
    static size_t s_nAvail = 0;
    SetAvailableMemorySource([]() { return s_nAvail; });
    size_t nSize = cEditBuffer::SnapshotSize(20, 15);
    cEditBuffer buf;
    s_nAvail = nSize * 100;
    buf.InitUndo(10, 20, 15);
    EXPECT_EQ(10, buf.m_nUndoLevels);
    EXPECT_EQ(0u, boxes.Count());
    // 1 + 2 x 10 steps do not fit in 11 sizes: (11 - 1) / 2 = 5 steps.
    s_nAvail = nSize * 11;
    buf.InitUndo(10, 20, 15);
    EXPECT_EQ(5, buf.m_nUndoLevels);
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_EQ("元に戻せる回数を 5回 に強制変更！", boxes.Seen()[0].strText);
    SetAvailableMemorySource(nullptr);
}

} // namespace
