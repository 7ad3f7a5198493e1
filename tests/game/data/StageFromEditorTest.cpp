#include "framework/Base.h"
#include "game/data/StageForPlay.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "game/data/GameRules.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

cEdChara Chara(int nControl, const char* lpName)
{
    cEdChara chara;
    chara.m_sGraphic = 1;
    chara.m_cControl = (char)nControl;
    chara.m_strName = lpName;
    return chara;
}

// A 30 x 20 stage as the editor holds it: a hero at (3, 4), an enemy at (1, 1)
// carrying the item of its cell, a second item at (2, 1) and a block at (29, 19).
cEdStage EditorStage(const char* lpName)
{
    cEdStage stage;
    stage.m_strName = lpName;
    EXPECT_TRUE(stage.SetSize(30, 20, 0, 0));
    stage.PutCharaAt(stage.GetCellIndex(3, 4), Chara(CONTROL_PLAYER, "hero"));
    cEdChara enemy = Chara(CONTROL_COMPUTER, "enemy");
    enemy.m_cCarrySameCell = 1;
    stage.m_vCharaCell.At(stage.GetCellIndex(1, 1)) = enemy;
    stage.m_vItemCell.At(stage.GetCellIndex(2, 1)).m_sGraphic = 3;
    stage.m_vItemCell.At(stage.GetCellIndex(1, 1)).m_sGraphic = 4;
    stage.m_vBlockCell.At(stage.GetCellIndex(29, 19)).m_sGraphic = 2;
    stage.m_vVarName.resize(3);
    stage.m_vVarName[2].m_strName = "var2";
    return stage;
}

// Stages are written by the editor's rules, then the game switches to its own.
class cStageFromEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        CreateDirectoryA("stg", nullptr);
    }
    void TearDown() override
    {
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        ResetGameDataState();
    }
    void SwitchToGame()
    {
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
    }
    cTestMainWindow m_Window;
};

TEST_F(cStageFromEditorTest, AStageWrittenByTheEditorLoadsForPlay)
{
    cEdStage stage = EditorStage("from editor");
    ASSERT_TRUE(stage.Save("stg\\ed.stg4_962"));
    SwitchToGame();
    ASSERT_EQ(1, LoadStageForPlay("stg\\ed.stg4", TRUE, &g_StageHeader, &g_PlayerRecord));
    EXPECT_EQ(30, g_PlayStage.m_nWidth);
    EXPECT_EQ(32, g_PlayStage.m_nPitch);
    // The layers hold the placed records only, row by row, left to right.
    ASSERT_EQ(2u, g_PlayStage.m_vCharaCell.size());
    EXPECT_EQ("enemy", std::string(g_PlayStage.m_vCharaCell[0].m_strName));
    EXPECT_EQ(1, g_PlayStage.m_vCharaCell[0].m_sCellX);
    EXPECT_EQ(1, g_PlayStage.m_vCharaCell[0].m_sCellY);
    EXPECT_EQ(1, g_PlayStage.FindPlayer());
    EXPECT_EQ(3, g_PlayStage.m_vCharaCell[1].m_sCellX);
    EXPECT_EQ(4, g_PlayStage.m_vCharaCell[1].m_sCellY);
    ASSERT_EQ(2u, g_PlayStage.m_vItemCell.size());
    EXPECT_EQ(4, g_PlayStage.m_vItemCell[0].m_sGraphic) << "(1, 1) comes before (2, 1)";
    EXPECT_EQ(0, g_PlayStage.m_vCharaCell[0].m_nCarryItem) << "the enemy carries the item of its cell";
    EXPECT_EQ(-1, g_PlayStage.m_vCharaCell[1].m_nCarryItem);
    ASSERT_EQ(1u, g_PlayStage.m_vBlockCell.size());
    EXPECT_EQ(29, g_PlayStage.m_vBlockCell[0].m_sCellX);
    EXPECT_EQ(19, g_PlayStage.m_vBlockCell[0].m_sCellY);
    EXPECT_EQ("hero", std::string(g_PlayerRecord.m_strName));
    EXPECT_EQ("from editor", std::string(g_StageHeader.m_strName));
    ASSERT_EQ(3u, g_StageHeader.m_vVarName.size());
    EXPECT_EQ("var2", std::string(g_StageHeader.m_vVarName[2].m_strName));
}

TEST_F(cStageFromEditorTest, AStageTheGameWritesBackReadsTheSame)
{
    cEdStage stage = EditorStage("again");
    ASSERT_TRUE(stage.Save("stg\\ed.stg4_962"));
    SwitchToGame();
    ASSERT_EQ(1, LoadStageForPlay("stg\\ed.stg4_962", FALSE, nullptr, nullptr));
    ASSERT_TRUE(g_PlayStage.Save("stg\\game.stg4_962"));
    cPlayStage first = g_PlayStage;
    ASSERT_EQ(1, LoadStageForPlay("stg\\game.stg4_962", FALSE, nullptr, nullptr));
    ASSERT_EQ(first.m_vCharaCell.size(), g_PlayStage.m_vCharaCell.size());
    for (size_t i = 0; i < first.m_vCharaCell.size(); i++) {
        EXPECT_EQ(first.m_vCharaCell[i].m_sCellX, g_PlayStage.m_vCharaCell[i].m_sCellX);
        EXPECT_EQ(first.m_vCharaCell[i].m_sCellY, g_PlayStage.m_vCharaCell[i].m_sCellY);
        EXPECT_EQ(first.m_vCharaCell[i].m_nCarryItem, g_PlayStage.m_vCharaCell[i].m_nCarryItem);
    }
    EXPECT_EQ(first.m_vItemCell.size(), g_PlayStage.m_vItemCell.size());
}

TEST_F(cStageFromEditorTest, AnOldStageGetsTheUpgradesInTheGame)
{
    cEdStage stage = EditorStage("old");
    // Not stored at 174: the upgrades give them their values.
    stage.m_nShowReady = 1;
    stage.m_nStatusWindow = 0;
    for (int i = 0; i < 4; i++) {
        stage.m_nHeroArea[i] = 11 + i;
    }
    SetDataVersion(174, 0);
    ASSERT_TRUE(stage.Save("stg\\old.stg4_174"));
    SetDataVersion(DATA_VERSION, 0);
    SwitchToGame();
    ASSERT_EQ(1, LoadStageForPlay("stg\\old.stg4", TRUE, nullptr, &g_PlayerRecord));
    EXPECT_EQ("hero", std::string(g_PlayerRecord.m_strName));
    EXPECT_EQ(0, g_PlayStage.m_nShowReady);
    EXPECT_EQ(1, g_PlayStage.m_nStatusWindow);
    EXPECT_EQ(16, g_PlayStage.m_nHeroArea[0]);
    EXPECT_EQ(24, g_PlayStage.m_nHeroArea[1]);
    ASSERT_EQ(5u, g_PlayStage.m_vRankingItem.size());
    EXPECT_EQ(0, g_PlayStage.m_vRankingItem[3]);
    EXPECT_EQ(0, g_PlayStage.m_vRankingItem[4]);
    EXPECT_EQ((size_t)STAGE_VAR_COUNT, g_PlayStage.m_vVarName.size());
}

TEST_F(cStageFromEditorTest, AnEditorStageWithoutAHeroIsRefused)
{
    cEdStage stage = EditorStage("no hero");
    stage.m_vCharaCell.At(stage.GetCellIndex(3, 4)) = cEdChara();
    ASSERT_TRUE(stage.Save("stg\\nohero.stg4_962"));
    SwitchToGame();
    cBoxAnswerer answerer;
    EXPECT_EQ(0, LoadStageForPlay("stg\\nohero.stg4_962", FALSE, nullptr, nullptr));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("主人公が配置されていないのでプレイできません！", answerer.Seen()[0].strText);
    EXPECT_TRUE(g_bFatalError);
}

TEST_F(cStageFromEditorTest, ACopyTakesTheHeaderOfItsSourceAndItsOwnLayers)
{
    cEdStage stage = EditorStage("played");
    ASSERT_TRUE(stage.Save("stg\\ed.stg4_962"));
    SwitchToGame();
    ASSERT_EQ(1, LoadStageForPlay("stg\\ed.stg4_962", FALSE, nullptr, nullptr));
    cBoxAnswerer answerer;
    cPlayStage header;
    header.m_strName = "header";
    // The played stage's layers must fit the header's size.
    header.m_nWidth = 30;
    header.m_nHeight = 20;
    header.m_vVarName.resize(2);
    header.m_vCharaCell.push_back(g_PlayStage.m_vCharaCell[0]);
    FILE* fp = OpenSaveFile("stg\\copy.stg4_962");
    ASSERT_TRUE(fp != nullptr);
    g_PlayStage.WriteCopy(fp, header);
    ASSERT_TRUE(CloseDataFile(fp));
    ASSERT_EQ(1, LoadStageForPlay("stg\\copy.stg4_962", FALSE, &g_StageHeader, nullptr));
    EXPECT_EQ("header", std::string(g_StageHeader.m_strName));
    EXPECT_EQ(2u, g_StageHeader.m_vVarName.size());
    EXPECT_EQ(2u, g_PlayStage.m_vCharaCell.size()) << "the layers are the played stage's";
    EXPECT_EQ(1, g_PlayStage.FindPlayer());
    EXPECT_EQ(0u, answerer.Count());
}

// The game has no project options of its own: what pads a short palette there
// is a default entry, whatever the editor's templates hold.
TEST_F(cStageFromEditorTest, ShortPalettesArePaddedWithDefaultEntriesInTheGame)
{
    cEdChara saved = g_EdPrjOption.m_DefChara;
    g_EdPrjOption.m_DefChara.m_strName = "template";
    g_EdPrjOption.m_DefChara.m_sGraphic = 7;
    SwitchToGame();
    cEdCommonPalette common;
    common.m_vChara.resize(1);
    common.Normalize();
    cPlayStage stage;
    stage.m_vItemPalette.resize(1);
    stage.m_vCharaPalette.resize(1);
    stage.Normalize();
    g_EdPrjOption.m_DefChara = saved;
    ASSERT_EQ(2u, common.m_vChara.size());
    EXPECT_TRUE(common.m_vChara[1] == cEdChara());
    ASSERT_EQ(2u, stage.m_vCharaPalette.size());
    EXPECT_TRUE(stage.m_vCharaPalette[1] == cEdChara());
    EXPECT_EQ(SRC_NONE, stage.m_vCharaPalette[1].m_cSrcKind);
    EXPECT_EQ(2u, stage.m_vItemPalette.size());
}

} // namespace
