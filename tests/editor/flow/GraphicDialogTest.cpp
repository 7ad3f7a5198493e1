// The graphic, animation and effect command dialogs in real windows.
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "framework/Dib.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/GraphicIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

template <class T>
void Named(cVector<T>& v, std::initializer_list<const char*> names)
{
    v.clear();
    for (const char* p : names) {
        T t;
        t.m_strName = p;
        v.push_back(t);
    }
}

int s_nDrawnKind = -1, s_nDrawnNumber = -1, s_nDrawnShift = -99;
void RecordDraw(cDib&, int nKind, int nNumber, int nShift)
{
    s_nDrawnKind = nKind;
    s_nDrawnNumber = nNumber;
    s_nDrawnShift = nShift;
}

class cGraphicDialogTest : public cCmdPageDbTest {
protected:
    void SetUp() override
    {
        Named(m_Db.m_vAnimeSets, { "標準", "飛行" });
        Named(m_Db.m_vAnimes, { "", "歩く", "跳ぶ" });
        Named(m_Db.m_vEffects, { "", "爆発" });
        Named(m_Db.m_vCharaEffects, { "", "点滅" });
        Named(m_Db.m_vScrEffects, { "", "揺れ", "暗転" });
        Named(m_Db.m_vBmpCharaExcs, { "", "竜", "城" });
        cCmdPageDbTest::SetUp();
        FlowEditContext().m_lpfnDrawCharaGraphic = RecordDraw;
    }
};

} // namespace

TEST_F(cGraphicDialogTest, TheGraphicKindSetsTheRangesAndThePreviewFollowsTheControls)
{
    std::vector<std::string> vShown;
    std::vector<BOOL> vChara, vBlock, vOwn;
    std::string strClamped, strOwn;
    int nPreviewKind = -1, nPreviewNumber = -1;
    ASSERT_TRUE(InsertNew(CMD_GRAPHIC, "グラフィックの変更", [&](HWND h) {
        vShown = { Shown(h, IDC_GR_KIND), ItemText(h, IDC_GR_NUMBER), ItemText(h, IDC_GR_SHIFT) };
        nPreviewKind = s_nDrawnKind;
        nPreviewNumber = s_nDrawnNumber;
        vChara = Enables(h, { IDC_GR_SHIFT, IDC_GR_PICK });
        Type(h, IDC_GR_NUMBER, "500");
        Type(h, IDC_GR_SHIFT, "25");
        Pick(h, IDC_GR_KIND, 0);
        vBlock = Enables(h, { IDC_GR_SHIFT, IDC_GR_PICK });
        strClamped = ItemText(h, IDC_GR_NUMBER);
        Pick(h, IDC_GR_KIND, 4);
        vOwn = Enables(h, { IDC_GR_SHIFT, IDC_GR_PICK });
        strOwn = ItemText(h, IDC_GR_NUMBER);
        Type(h, IDC_GR_SHIFT, "-300");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<std::string>{ "キャラ", "1", "0" }), vShown);
    EXPECT_EQ(1, nPreviewKind);
    EXPECT_EQ(1, nPreviewNumber);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE }), vChara);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, TRUE }), vBlock);
    EXPECT_EQ("119", strClamped);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, FALSE }), vOwn);
    // Two bitmaps of their own: numbers 1 and 2.
    EXPECT_EQ("2", strOwn);
    EXPECT_EQ((std::vector<int>{ 4, 2, -239 }), Params(1));
    EXPECT_EQ(4, s_nDrawnKind);
    EXPECT_EQ(1, Page().m_vCmds[1].m_bParallel);
    EXPECT_EQ(0, Page().m_vCmds[1].m_nTime);
}

TEST_F(cGraphicDialogTest, TheListDialogsShowTheDatabaseLinesAndStoreTheRecordIndex)
{
    struct {
        int nKind;
        const char* lpCaption;
        int nCombo;
        std::vector<std::string> vLines;
        std::string strShown;
        int nPick;
        std::vector<int> vParams;
    } cases[] = {
        { CMD_ANIME_SET, "基本アニメセットの変更", IDC_AS_SET, { "001 標準", "002 飛行" }, "001 標準", 1, { 1 } },
        { CMD_ANIME, "アニメの実行", IDC_AN_ANIME, { "001 歩く", "002 跳ぶ" }, "001 歩く", 1, { 2, 0 } },
        { CMD_CHARA_EFFECT, "キャラエフェクトの実行", IDC_CE_EFFECT, { "なし", "001 点滅" }, "001 点滅", 0,
          { 0, 0, 0 } },
        { CMD_SCR_EFFECT, "画面エフェクトの実行", IDC_SE_EFFECT, { "なし", "001 揺れ", "002 暗転" }, "001 揺れ", 2,
          { 2, 2, 1 } },
    };
    for (const auto& c : cases) {
        std::vector<std::string> vLines;
        std::string strShown;
        const int nCombo = c.nCombo, nPick = c.nPick, nKind = c.nKind;
        ASSERT_TRUE(InsertNew(nKind, c.lpCaption, [&](HWND h) {
            vLines = ComboLines(h, nCombo);
            strShown = Shown(h, nCombo);
            Pick(h, nCombo, nPick);
            if (nKind == CMD_SCR_EFFECT) {
                Pick(h, IDC_XE_RUN_TYPE, 2);
                Click(h, IDC_XE_LOOP, TRUE);
            }
            Press(h, IDC_DLG_OK);
        })) << c.lpCaption;
        EXPECT_EQ(c.vLines, vLines) << c.lpCaption;
        EXPECT_EQ(c.strShown, strShown) << c.lpCaption;
        EXPECT_EQ(c.vParams, Params(1)) << c.lpCaption;
        EXPECT_EQ(1, Page().m_vCmds[1].m_bParallel) << c.lpCaption;
    }
}

TEST_F(cGraphicDialogTest, TheEffectEnablesItsPlaceByPositionAndRunsBesideUnlessItPauses)
{
    std::vector<std::string> vShown;
    std::vector<std::vector<BOOL>> vByPos;
    std::vector<BOOL> vErase;
    const std::initializer_list<int> place = { IDC_EF_UNIT, IDC_EF_X, IDC_EF_Y };
    ASSERT_TRUE(InsertNew(CMD_EFFECT, "エフェクトの実行", [&](HWND h) {
        vShown = { Shown(h, IDC_EF_EFFECT), Shown(h, IDC_EF_POS), ItemText(h, IDC_EF_SCALE) };
        for (int nPos = 0; nPos < 7; nPos++) {
            Pick(h, IDC_EF_POS, nPos);
            vByPos.push_back(Enables(h, place));
        }
        Pick(h, IDC_EF_EFFECT, 0);
        vErase = Enables(h, { IDC_EF_POS, IDC_EF_UNIT, IDC_EF_X, IDC_EF_Y, IDC_EF_DX, IDC_EF_DY, IDC_EF_SCALE,
                              IDC_EF_PAUSE, IDC_EF_EFFECT });
        Type(h, IDC_EF_SCALE, "2000");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<std::string>{ "001 爆発", "画面中央に表示", "100" }), vShown);
    for (int nPos = 0; nPos < 7; nPos++) {
        const BOOL b = nPos >= 3;
        EXPECT_EQ((std::vector<BOOL>{ b, b, b }), vByPos[nPos]) << nPos;
    }
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE }), vErase);
    EXPECT_EQ((std::vector<int>{ 0, 6, 0, 0, 0, 0, 1000, 0, 0 }), Params(1));
    EXPECT_EQ(1, Page().m_vCmds[1].m_bParallel);
    ASSERT_TRUE(InsertNew(CMD_EFFECT, "エフェクトの実行", [&](HWND h) {
        Click(h, IDC_EF_PAUSE, TRUE);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ(0, Page().m_vCmds[1].m_bParallel);
    EXPECT_EQ(1, Params(1).at(7));
}

TEST_F(cGraphicDialogTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_GRAPHIC, "グラフィックの変更", 230, 81 },
                         { CMD_ANIME_SET, "基本アニメセットの変更", 165, 71 },
                         { CMD_ANIME, "アニメの実行", 151, 91 },
                         { CMD_EFFECT, "エフェクトの実行", 225, 165 },
                         { CMD_CHARA_EFFECT, "キャラエフェクトの実行", 175, 105 },
                         { CMD_SCR_EFFECT, "画面エフェクトの実行", 171, 105 } });
}

// A command made by each dialog, opened again: Cancel after changes keeps it.
TEST_F(cGraphicDialogTest, CancelWritesNothing)
{
    ExpectCancelKeeps({ { CMD_GRAPHIC, "グラフィックの変更" },
                        { CMD_ANIME_SET, "基本アニメセットの変更" },
                        { CMD_ANIME, "アニメの実行" },
                        { CMD_EFFECT, "エフェクトの実行" },
                        { CMD_CHARA_EFFECT, "キャラエフェクトの実行" },
                        { CMD_SCR_EFFECT, "画面エフェクトの実行" } },
                      [](HWND h) {
                          for (int nId : { IDC_GR_KIND, IDC_AS_SET, IDC_AN_ANIME, IDC_EF_EFFECT, IDC_CE_EFFECT,
                                           IDC_SE_EFFECT }) {
                              if (GetDlgItem(h, nId)) {
                                  Pick(h, nId, 1);
                              }
                          }
                      });
}
