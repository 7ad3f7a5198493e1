#include "framework/Base.h"
#include "game/data/StageForPlay.h"
#include "editor/data/StageFile.h"
#include "framework/Failure.h"
#include "game/data/GameCommonPalette.h"
#include "game/data/GameRules.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

cEdChara PlacedChara(int nX, int nY, int nControl, const char* lpName)
{
    cEdChara chara;
    chara.m_sGraphic = 1;
    chara.m_cControl = (char)nControl;
    chara.m_sCellX = (short)nX;
    chara.m_sCellY = (short)nY;
    chara.m_nCarryItem = -1;
    chara.m_strName = lpName;
    return chara;
}

// A 30 x 20 stage with two enemies around a player, two items and one block.
cPlayStage MakeStage(const char* lpName, bool bPlayer = true)
{
    cPlayStage stage;
    stage.m_strName = lpName;
    stage.m_nWidth = 30;
    stage.m_nHeight = 20;
    stage.m_vCharaCell.push_back(PlacedChara(1, 1, CONTROL_COMPUTER, "enemy1"));
    stage.m_vCharaCell.push_back(PlacedChara(3, 4, bPlayer ? CONTROL_PLAYER : CONTROL_COMPUTER, "hero"));
    stage.m_vCharaCell.push_back(PlacedChara(5, 4, CONTROL_PLAYER, "second hero"));
    stage.m_vCharaCell[0].m_nCarryItem = 1;
    stage.m_vItemCell.resize(2);
    stage.m_vItemCell[1].m_sGraphic = 4;
    stage.m_vItemCell[1].m_sCellX = 1;
    stage.m_vItemCell[1].m_sCellY = 1;
    stage.m_vBlockCell.resize(1);
    stage.m_vBlockCell[0].m_sGraphic = 2;
    stage.m_vBlockCell[0].m_sCellX = 29;
    stage.m_vBlockCell[0].m_sCellY = 19;
    stage.m_vVarName.resize(3);
    stage.m_vVarName[2].m_strName = "var2";
    return stage;
}

class cStageForPlayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
        CreateDirectoryA("stg", nullptr);
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        g_PlayerRecord = cEdChara();
        g_strStagePath = "";
    }
    void TearDown() override
    {
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        g_CommonPalette.SetDefaults();
        ResetGameDataState();
    }
    static void Save(cPlayStage stage, const char* lpPath) { ASSERT_TRUE(stage.Save(lpPath)); }
    cTestMainWindow m_Window;
};

TEST_F(cStageForPlayTest, StageLoadsWithHeaderAndPlayerHandedOver)
{
    Save(MakeStage("first"), "stg\\s.stg4_962");
    cBoxAnswerer answerer;
    ASSERT_EQ(1, LoadStageForPlay("stg\\s.stg4", TRUE, &g_StageHeader, &g_PlayerRecord));
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_EQ("stg\\s.stg4_962", std::string(g_strStagePath));

    ASSERT_EQ(3u, g_PlayStage.m_vCharaCell.size());
    EXPECT_EQ(1, g_PlayStage.FindPlayer()) << "the player earlier in the layer";
    EXPECT_EQ(1, g_PlayStage.m_vCharaCell[0].m_nCarryItem);
    ASSERT_EQ(2u, g_PlayStage.m_vItemCell.size());
    ASSERT_EQ(1u, g_PlayStage.m_vBlockCell.size());
    EXPECT_EQ(29, g_PlayStage.m_vBlockCell[0].m_sCellX);
    EXPECT_EQ(2u, g_PlayStage.m_vCharaPalette.size());

    EXPECT_EQ("first", std::string(g_StageHeader.m_strName));
    EXPECT_EQ(30, g_StageHeader.m_nWidth);
    EXPECT_EQ(3u, g_StageHeader.m_vVarName.size());
    EXPECT_EQ("var2", std::string(g_StageHeader.m_vVarName[2].m_strName));
    EXPECT_TRUE(g_StageHeader.m_vCharaPalette.empty());
    EXPECT_TRUE(g_StageHeader.m_vCharaCell.empty());
    EXPECT_TRUE(g_StageHeader.m_vItemCell.empty());
    EXPECT_EQ("hero", std::string(g_PlayerRecord.m_strName));
    EXPECT_EQ(3, g_PlayerRecord.m_sCellX);
    EXPECT_EQ(4, g_PlayerRecord.m_sCellY);
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cStageForPlayTest, SearchLoadsTheHighestVersionAndASecondLoadReplaces)
{
    Save(MakeStage("older"), "stg\\a.stg4_950");
    Save(MakeStage("newer"), "stg\\a.stg4_962");
    Save(MakeStage("other"), "stg\\b.stg4_962");
    ASSERT_EQ(1, LoadStageForPlay("stg\\a.stg4", TRUE, &g_StageHeader, &g_PlayerRecord));
    EXPECT_EQ("newer", std::string(g_PlayStage.m_strName));
    ASSERT_EQ(1, LoadStageForPlay("stg\\b.stg4_962", FALSE, &g_StageHeader, &g_PlayerRecord));
    EXPECT_EQ("other", std::string(g_PlayStage.m_strName));
    EXPECT_EQ("other", std::string(g_StageHeader.m_strName));
    EXPECT_EQ("stg\\b.stg4_962", std::string(g_strStagePath));

    EXPECT_EQ(0, LoadStageForPlay("stg\\c.stg4", TRUE, &g_StageHeader, &g_PlayerRecord));
    EXPECT_EQ("stg\\b.stg4_962", std::string(g_strStagePath)) << "a search that finds nothing changes nothing";
}

TEST_F(cStageForPlayTest, StageWithoutPlayerIsRefused)
{
    Save(MakeStage("with"), "stg\\with.stg4_962");
    ASSERT_EQ(1, LoadStageForPlay("stg\\with.stg4_962", FALSE, &g_StageHeader, &g_PlayerRecord));
    cPlayStage stage = MakeStage("without", false);
    stage.m_vCharaCell.pop_back();
    Save(stage, "stg\\without.stg4_962");
    cBoxAnswerer answerer;
    EXPECT_EQ(0, LoadStageForPlay("stg\\without.stg4_962", FALSE, &g_StageHeader, &g_PlayerRecord));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("主人公が配置されていないのでプレイできません！", answerer.Seen()[0].strText);
    EXPECT_TRUE(g_bFatalError);
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());
    EXPECT_EQ("without", std::string(g_PlayStage.m_strName));
    EXPECT_EQ("with", std::string(g_StageHeader.m_strName)) << "the handed-over records keep the previous stage";
    EXPECT_EQ("hero", std::string(g_PlayerRecord.m_strName));
}

TEST_F(cStageForPlayTest, DamagedEndMarkerIsRefusedBeforeReading)
{
    Save(MakeStage("good"), "stg\\bad.stg4_962");
    std::vector<unsigned char> bytes = ReadWholeFile("stg\\bad.stg4_962");
    bytes[0] = 174;
    bytes[1] = 0;
    bytes.back() ^= 1;
    ASSERT_TRUE(WriteWholeFile("stg\\bad.stg4_962", bytes));
    cBoxAnswerer answerer;
    EXPECT_EQ(0, LoadStageForPlay("stg\\bad.stg4_962", FALSE, &g_StageHeader, &g_PlayerRecord));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("ステージファイル stg\\bad.stg4_962 が破損しています！", answerer.Seen()[0].strText);
    EXPECT_TRUE(g_bFatalError);
    m_Window.Pump();
    EXPECT_EQ(1, m_Window.CloseCount());
}

TEST_F(cStageForPlayTest, UnreadableStagesFailWithTheLoadMessage)
{
    cPlayStage wide = MakeStage("wide");
    wide.m_nWidth = 5000;
    Save(wide, "stg\\wide.stg4_962");
    cPlayStage outside = MakeStage("outside");
    outside.m_vBlockCell[0].m_sCellX = 30;
    Save(outside, "stg\\outside.stg4_962");
    cPlayStage carry = MakeStage("carry");
    carry.m_vCharaCell[0].m_nCarryItem = 2;
    Save(carry, "stg\\carry.stg4_962");
    cByteBuilder newer;
    newer.I32(963).I32(STAGE_END_MARKER);
    ASSERT_TRUE(newer.WriteTo("stg\\newer.stg4_963"));
    for (const char* lpPath : { "stg\\wide.stg4_962", "stg\\outside.stg4_962", "stg\\carry.stg4_962",
                                "stg\\newer.stg4_963", "stg\\missing.stg4_962" }) {
        cBoxAnswerer answerer;
        EXPECT_EQ(0, LoadStageForPlay(lpPath, FALSE, &g_StageHeader, &g_PlayerRecord)) << lpPath;
        ASSERT_EQ(1u, answerer.Count()) << lpPath;
        EXPECT_EQ(std::string("ステージファイル ") + lpPath + " の読み込みに失敗しました！", answerer.Seen()[0].strText);
        EXPECT_FALSE(g_bFatalError) << lpPath;
    }
}

TEST_F(cStageForPlayTest, CellIndexIsNotUsedAndShortPalettesArePadded)
{
    cPlayStage stage = MakeStage("cells");
    Save(stage, "stg\\cells.stg4_962");
    cPlayStage noLayers = MakeStage("cells");
    noLayers.m_vBlockCell.clear();
    Save(noLayers, "stg\\nolayers.stg4_962");
    std::vector<unsigned char> a = ReadWholeFile("stg\\cells.stg4_962");
    std::vector<unsigned char> b = ReadWholeFile("stg\\nolayers.stg4_962");
    // The files differ first at the block layer's count; its one cell index follows.
    size_t nAt = 0;
    while (nAt < a.size() && nAt < b.size() && a[nAt] == b[nAt]) {
        nAt++;
    }
    ASSERT_EQ(1, a[nAt]);
    ASSERT_EQ(0, a[nAt + 4]);
    a[nAt + 4] = 57;
    ASSERT_TRUE(WriteWholeFile("stg\\cells.stg4_962", a));
    ASSERT_EQ(1, LoadStageForPlay("stg\\cells.stg4_962", FALSE, nullptr, nullptr));
    ASSERT_EQ(1u, g_PlayStage.m_vBlockCell.size());
    EXPECT_EQ(29, g_PlayStage.m_vBlockCell[0].m_sCellX);
    EXPECT_EQ(19, g_PlayStage.m_vBlockCell[0].m_sCellY);

    // A palette of one entry is given a second on reading.
    cPlayStage src = MakeStage("short");
    std::vector<unsigned char> c;
    {
        FILE* fp = OpenSaveFile("stg\\short.stg4_962");
        ASSERT_TRUE(fp != nullptr);
        src.m_vItemPalette.resize(1);
        src.cRecord::Write(fp);
        src.m_vRankingItem.Write(fp);
        for (auto& m : src.m_Margin) {
            m.Write(fp);
        }
        cRecord::WriteVector(src.m_vBlockPalette, fp);
        cRecord::WriteVector(src.m_vCharaPalette, fp);
        cRecord::WriteVector(src.m_vItemPalette, fp);
        DataWriteInt(fp, 0);
        DataWriteInt(fp, 1);
        DataWriteInt(fp, 0);
        src.m_vCharaCell[1].Write(fp);
        DataWriteInt(fp, 0);
        cRecord::WriteVector(src.m_vBackground, fp);
        cRecord::WriteVector(src.m_vVarName, fp);
        DataWriteInt(fp, STAGE_END_MARKER);
        ASSERT_TRUE(CloseDataFile(fp));
    }
    ASSERT_EQ(1, LoadStageForPlay("stg\\short.stg4_962", FALSE, nullptr, nullptr));
    EXPECT_EQ(2u, g_PlayStage.m_vItemPalette.size());
    EXPECT_EQ(1u, g_PlayStage.m_vCharaCell.size());
}

TEST_F(cStageForPlayTest, PlacedCharacterInheritsFromThePlayStagePalette)
{
    cPlayStage stage = MakeStage("inherit");
    stage.m_vCharaPalette.resize(3);
    stage.m_vCharaPalette[2].m_sGraphic = 8;
    stage.m_vCharaPalette[2].m_strName = "from stage palette";
    cEdChara& placed = stage.m_vCharaCell[0];
    placed.m_cSrcKind = SRC_STAGE;
    placed.m_sSrcIndex = 2;
    placed.m_bbInherit.At(0) = 1; // the name group
    // The writer checks the source against the stage palette it is written with.
    SetStagePaletteLists(stage.GetPaletteLists());
    ASSERT_TRUE(stage.Save("stg\\inherit.stg4_962"));
    SetStagePaletteLists(g_PlayStage.GetPaletteLists());
    ASSERT_EQ(1, LoadStageForPlay("stg\\inherit.stg4_962", FALSE, nullptr, nullptr));
    EXPECT_EQ("from stage palette", std::string(g_PlayStage.m_vCharaCell[0].m_strName));
}

TEST_F(cStageForPlayTest, PlacedCharacterInheritsFromTheCommonPalette)
{
    g_CommonPalette.m_vChara.resize(3);
    g_CommonPalette.m_vChara[2].m_sGraphic = 9;
    g_CommonPalette.m_vChara[2].m_strName = "from common palette";
    cPlayStage stage = MakeStage("common");
    cEdChara& placed = stage.m_vCharaCell[0];
    placed.m_cSrcKind = SRC_COMMON;
    placed.m_sSrcIndex = 2;
    placed.m_bbInherit.At(0) = 1; // the name group
    Save(stage, "stg\\common.stg4_962");
    // Written with the name it had; read, it takes the common palette's.
    g_CommonPalette.m_vChara[2].m_strName = "common palette now";
    ASSERT_EQ(1, LoadStageForPlay("stg\\common.stg4_962", FALSE, nullptr, nullptr));
    EXPECT_EQ("common palette now", std::string(g_PlayStage.m_vCharaCell[0].m_strName));
    EXPECT_EQ(SRC_COMMON, g_PlayStage.m_vCharaCell[0].m_cSrcKind);
}

TEST_F(cStageForPlayTest, ResetKeepsLayersEmptyAndTheVariableNames)
{
    cPlayStage stage;
    EXPECT_TRUE(stage.m_vCharaCell.empty());
    EXPECT_EQ((size_t)STAGE_VAR_COUNT, stage.m_vVarName.size());
    stage.m_vVarName.resize(2);
    stage.m_vCharaCell.resize(4);
    stage.m_nWidth = 100;
    stage.Reset();
    EXPECT_EQ(20, stage.m_nWidth);
    EXPECT_EQ(15, stage.m_nHeight);
    EXPECT_TRUE(stage.m_vBlockCell.empty());
    EXPECT_TRUE(stage.m_vCharaCell.empty());
    EXPECT_TRUE(stage.m_vItemCell.empty());
    EXPECT_EQ(1u, stage.m_vCharaPalette.size());
    EXPECT_EQ(2u, stage.m_vVarName.size());
}

TEST_F(cStageForPlayTest, PitchComesFromTheWidth)
{
    cPlayStage stage = MakeStage("pitch");
    stage.m_nPitch = 4;
    stage.m_nPitchShift = 2;
    Save(stage, "stg\\pitch.stg4_962");
    ASSERT_EQ(1, LoadStageForPlay("stg\\pitch.stg4_962", FALSE, nullptr, nullptr));
    EXPECT_EQ(32, g_PlayStage.m_nPitch);
    EXPECT_EQ(5, g_PlayStage.m_nPitchShift);
    EXPECT_EQ(30 * 32, g_PlayStage.m_nPixelWidth);
}

} // namespace
