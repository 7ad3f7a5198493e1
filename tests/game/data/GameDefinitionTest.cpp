#include "framework/Base.h"
#include "editor/data/EdChara.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

cEdFlow MakeFlow(int nId, int bTestPlay, const char* lpMemo = "memo")
{
    cEdFlow flow;
    flow.m_nId = (char)nId;
    flow.m_bTestPlayOnly = (char)bTestPlay;
    flow.m_strMemo = lpMemo;
    return flow;
}

std::string FlowIds(const cVector<cEdFlow>& vFlows)
{
    std::string s;
    for (const cEdFlow& f : vFlows) {
        s += f.m_nId ? (char)('A' + f.m_nId - 1) : '-';
    }
    return s;
}

// Writes records with the editor's rules, reads them back with the current ones.
template <class T>
BOOL WriteRecord(T& rec, const char* lpPath)
{
    int nRules = IsGameReadRules() ? READ_RULES_GAME : READ_RULES_EDITOR;
    SetReadRules(READ_RULES_EDITOR);
    FILE* fp = OpenSaveFile(lpPath);
    if (fp) {
        rec.Write(fp);
    }
    SetReadRules(nRules);
    return fp && CloseDataFile(fp);
}

template <class T>
BOOL ReadRecord(T& rec, const char* lpPath)
{
    FILE* fp = OpenLoadFile(lpPath);
    if (!fp) {
        return FALSE;
    }
    rec.Read(fp);
    return CloseDataFile(fp);
}

cEdChara CharaWithFlows()
{
    cEdChara chara;
    chara.m_sGraphic = 1;
    chara.m_vFlow.push_back(MakeFlow(1, 1));
    chara.m_vFlow.push_back(MakeFlow(2, 0));
    chara.m_vFlow.push_back(MakeFlow(3, 1));
    return chara;
}

class cGameDefinitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        PrepareProjectFolders();
        g_SystemData = cEdSystem();
        g_CommonPalette.SetDefaults();
        UseGameDataRules();
    }
    void TearDown() override
    {
        g_SystemData = cEdSystem();
        g_CommonPalette.SetDefaults();
        ResetGameDataState();
    }
};

TEST_F(cGameDefinitionTest, TestPlayFlowsOfACharacterByRule)
{
    struct CASE {
        BOOL bTestPlay;
        int bAlways;
        const char* lpIds;
    };
    const CASE cases[] = { { FALSE, 0, "B" }, { TRUE, 0, "ABC" }, { FALSE, 1, "ABC" } };
    cEdChara chara = CharaWithFlows();
    ASSERT_TRUE(WriteRecord(chara, "chara.dat"));
    for (const CASE& c : cases) {
        g_SystemData.m_bTestFlowsAlways = c.bAlways;
        SetGameTestPlay(c.bTestPlay);
        cEdChara back;
        ASSERT_TRUE(ReadRecord(back, "chara.dat"));
        EXPECT_EQ(c.lpIds, FlowIds(back.m_vFlow)) << c.bTestPlay << c.bAlways;
        for (const cEdFlow& f : back.m_vFlow) {
            EXPECT_EQ("", std::string(f.m_strMemo)) << "memos are empty in a test play too";
        }
    }
}

TEST_F(cGameDefinitionTest, MemoOnlyFlowIsErasedByTheGameOnly)
{
    cEdChara chara;
    chara.m_sGraphic = 1;
    chara.m_vFlow.push_back(MakeFlow(0, 0, "only a memo"));
    chara.m_vFlow.push_back(MakeFlow(2, 0));
    ASSERT_TRUE(WriteRecord(chara, "chara.dat"));
    cEdChara game;
    ASSERT_TRUE(ReadRecord(game, "chara.dat"));
    EXPECT_EQ("B", FlowIds(game.m_vFlow));

    ResetGameDataState();
    cEdChara editor;
    ASSERT_TRUE(ReadRecord(editor, "chara.dat"));
    EXPECT_EQ("-B", FlowIds(editor.m_vFlow));
    EXPECT_EQ("only a memo", std::string(editor.m_vFlow[0].m_strMemo));
}

// A common palette file laid out as given, without the writer's padding.
BOOL WritePaletteFile(cVector<cEdBlock>& vBlocks, cVector<cEdChara>& vCharas, cVector<cEdItem>& vItems)
{
    SetReadRules(READ_RULES_EDITOR);
    FILE* fp = OpenSaveFile(g_lpCommonPalettePath);
    if (!fp) {
        return FALSE;
    }
    DataWriteInt(fp, 0);
    DataWriteInt(fp, 0);
    cRecord::WriteVector(vBlocks, fp);
    cRecord::WriteVector(vCharas, fp);
    cRecord::WriteVector(vItems, fp);
    SetReadRules(READ_RULES_GAME);
    return CloseDataFile(fp);
}

TEST_F(cGameDefinitionTest, CommonPaletteIsPaddedToTwoEntries)
{
    cVector<cEdBlock> vBlocks;
    cVector<cEdChara> vCharas(1);
    vCharas[0].m_sGraphic = 5;
    vCharas[0].m_strName = "entry zero";
    cVector<cEdItem> vItems(3);
    vItems[2].m_sGraphic = 9;
    vItems[2].m_strName = "third";
    ASSERT_TRUE(WritePaletteFile(vBlocks, vCharas, vItems));
    ASSERT_TRUE(LoadGameCommonPalette());
    ASSERT_EQ(2u, g_CommonPalette.m_vBlock.size());
    ASSERT_EQ(2u, g_CommonPalette.m_vChara.size());
    EXPECT_EQ(0, g_CommonPalette.m_vChara[0].m_sGraphic) << "entry 0 is the empty entry";
    EXPECT_EQ("", std::string(g_CommonPalette.m_vChara[0].m_strName));
    EXPECT_TRUE(g_CommonPalette.m_vChara[1] == cEdChara()) << "the second is a default character";
    ASSERT_EQ(3u, g_CommonPalette.m_vItem.size());
    EXPECT_EQ("third", std::string(g_CommonPalette.m_vItem[2].m_strName));
}

TEST_F(cGameDefinitionTest, CommonPaletteEntriesKeepValuesAndLoseFlags)
{
    cEdCommonPalette src;
    src.m_vChara.resize(3);
    for (int i = 1; i < 3; i++) {
        src.m_vChara[i].m_sGraphic = (short)(10 + i);
        src.m_vChara[i].m_strName = "c" + std::to_string(i);
        src.m_vChara[i].m_bbInherit.Fill(1);
        src.m_vChara[i].m_vFlow.push_back(MakeFlow(i, 0));
    }
    SetReadRules(READ_RULES_EDITOR);
    ASSERT_TRUE(src.Save(g_lpCommonPalettePath));
    SetReadRules(READ_RULES_GAME);
    ASSERT_TRUE(LoadGameCommonPalette());
    ASSERT_EQ(3u, g_CommonPalette.m_vChara.size());
    for (int i = 1; i < 3; i++) {
        const cEdChara& c = g_CommonPalette.m_vChara[i];
        EXPECT_EQ(10 + i, c.m_sGraphic);
        EXPECT_EQ("c" + std::to_string(i), std::string(c.m_strName));
        EXPECT_EQ(1u, c.m_vFlow.size());
        for (BYTE b : c.m_bbInherit) {
            EXPECT_EQ(0, b);
        }
    }
}

TEST_F(cGameDefinitionTest, InheritingOnlyTestPlayFlowsEndsWithNone)
{
    cVector<cEdBlock> vBlocks(2);
    cVector<cEdChara> vCharas(2);
    vCharas[1].m_sGraphic = 3;
    vCharas[1].m_vFlow.push_back(MakeFlow(1, 1));
    vCharas[1].m_vFlow.push_back(MakeFlow(2, 1));
    cVector<cEdItem> vItems(2);
    ASSERT_TRUE(WritePaletteFile(vBlocks, vCharas, vItems));
    ASSERT_TRUE(LoadGameCommonPalette());
    EXPECT_TRUE(g_CommonPalette.m_vChara[1].m_vFlow.empty());

    cEdChara placed = CharaWithFlows();
    placed.m_cSrcKind = SRC_COMMON;
    placed.m_sSrcIndex = 1;
    placed.m_bbInherit.At(CHARA_GROUP_FLOWS) = 1;
    SetReadRules(READ_RULES_EDITOR);
    SetCommonPaletteLists(cEdPaletteLists());
    ASSERT_TRUE(WriteRecord(placed, "placed.dat"));
    SetReadRules(READ_RULES_GAME);
    g_CommonPalette.RegisterAsCommon();
    cEdChara back;
    ASSERT_TRUE(ReadRecord(back, "placed.dat"));
    EXPECT_EQ(SRC_COMMON, back.m_cSrcKind);
    EXPECT_TRUE(back.m_vFlow.empty()) << FlowIds(back.m_vFlow);
}

TEST_F(cGameDefinitionTest, CloneOffsets)
{
    cEdChara chara;
    chara.m_sStartX = 5;
    chara.m_sCloneX = 3;
    chara.m_cInvertX = 1;
    chara.m_sStartY = -2;
    chara.m_sCloneY = 7;
    chara.m_cInvertY = 0;
    cEdShot shot;
    shot.m_nOffsetX = 5;
    shot.m_nOffsetXPerClone = 3;
    shot.m_bMirrorOffsetX = 1;
    shot.m_nOffsetY = -2;
    shot.m_nOffsetYPerClone = 7;
    shot.m_bMirrorOffsetY = 0;
    struct CASE {
        int nClone, nFacing;
        double dX, dY;
    };
    const CASE cases[] = {
        { 0, 0, 5, -2 },
        { 0, 1, -5, -2 },
        { 2, 1, -11, 12 },
        { 2, 0, 11, 12 },
        { 2, 2, 11, 12 },
        { -1, 0, 2, -9 },
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(c.dX, chara.GetOffsetX(c.nClone, c.nFacing)) << c.nClone << " " << c.nFacing;
        EXPECT_EQ(c.dY, chara.GetOffsetY(c.nClone, c.nFacing)) << c.nClone << " " << c.nFacing;
        EXPECT_EQ(c.dX, shot.GetOffsetX(c.nClone, c.nFacing)) << c.nClone << " " << c.nFacing;
        EXPECT_EQ(c.dY, shot.GetOffsetY(c.nClone, c.nFacing)) << c.nClone << " " << c.nFacing;
    }
    shot.m_nOffsetYPerClone = 2;
    shot.m_nOffsetY = 0;
    EXPECT_EQ(-2.0, shot.GetOffsetY(0x7FFFFFFF, 0)) << "32-bit arithmetic wraps";
}

} // namespace
