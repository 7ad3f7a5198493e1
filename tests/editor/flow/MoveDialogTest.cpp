#include "framework/Base.h"
#include "editor/data/EdMove.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/MoveDialogs.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/MoveIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text of a message box's message.
std::string BoxText(HWND hBox) { return ItemText(hBox, 0xFFFF); }

class cMoveDialogTest : public cCmdPageTest {
protected:
    // An existing command of the kind, with a movement record, as row 0.
    cEdFlowCmd& Existing(int nKind)
    {
        cEdFlowCmd& cmd = Page().m_vCmds[0];
        cmd = cEdFlowCmd();
        cmd.m_nKind = (char)nKind;
        cmd.m_nTime = 12;
        cmd.m_move.Create();
        cmd.m_move->m_nSpeed = 7;
        cmd.m_move->m_nDistance = 9;
        cmd.m_move->m_nMaxSpeed = 33;
        Page().Cmds().Refill();
        Page().Choose(0);
        return cmd;
    }
};

struct cKindCase {
    int nKind;
    const char* lpCaption;
    short nSpeedMax;     // the speed clone factor's maximum
    short nMaxSpeed;     // a new command's maximum speed
    short nDistance;     // a new command's distance as stored
};

const cKindCase s_Kinds[] = {
    { CMD_MOVE_LINE, "直線移動", 200, 200, 1 },
    { CMD_MOVE_GROUND, "地上折り返し移動", 200, 200, 1 },
    // The circle's distance is its end angle.
    { CMD_MOVE_CIRCLE, "円移動", 180, 0, 360 },
    { CMD_MOVE_CHARGE, "突撃移動", 200, 200, 1 },
    { CMD_MOVE_HOMING, "誘導移動", 200, 200, 1 },
    { CMD_MOVE_DODGE, "画面外回避移動", 200, 200, 1 },
};

} // namespace

TEST(MoveRatio, DistanceOverSpeedAndTime)
{
    EXPECT_DOUBLE_EQ(0.0, DistPerSpeed(5, 0, 0));
    EXPECT_DOUBLE_EQ(0.08, DistPerSpeed(1, 200, 0));
    EXPECT_FALSE(IsDistPerSpeedValid(1, 200, 0));
    EXPECT_TRUE(IsDistPerSpeedValid(2, 200, 0));
    EXPECT_TRUE(IsDistPerSpeedValid(5, -50, 1));
    EXPECT_FALSE(IsDistPerSpeedValid(5, -51, 1));
    EXPECT_FALSE(IsDistPerSpeedValid(5, 0, 1));
    EXPECT_DOUBLE_EQ(1024.0, DistPerTime(64, 1, 0));
    EXPECT_FALSE(IsDistPerTimeValid(64, 1, 0));
    EXPECT_TRUE(IsDistPerTimeValid(64, 2, 0));
    EXPECT_TRUE(IsDistPerTimeValid(600, 1, 1));
    EXPECT_FALSE(IsDistPerTimeValid(-601, 1, 1));
}

// Each kind: a new command opens on its defaults, OK stores the typed values,
// a value typed past its range is stored clamped.
TEST_F(cMoveDialogTest, ANewMoveOfEachKindStoresTheTypedValuesWithinTheirRanges)
{
    for (const cKindCase& k : s_Kinds) {
        Page().m_vCmds.resize(1);
        Page().Cmds().Refill();
        Page().Choose(1);
        std::string strTime, strSpeed;
        const int nKind = k.nKind;
        cDialogScript script({ On("コマンド", [nKind](HWND h) { Press(h, CmdKindButtonId(nKind)); }),
                               On(k.lpCaption, [&](HWND h) {
                                   strTime = ItemText(h, IDC_CMD_TIME);
                                   strSpeed = ItemText(h, IDC_MV_SPEED);
                                   Type(h, IDC_MV_SPEED, "-50");
                                   Type(h, IDC_MV_SPEED_CLONE, "999");
                                   Type(h, IDC_CMD_CLONE, "-30000");
                                   Press(h, IDC_DLG_OK);
                               }) });
        EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows)) << k.lpCaption;
        EXPECT_TRUE(script.Finished()) << k.lpCaption;
        ASSERT_EQ(2u, Page().m_vCmds.size()) << k.lpCaption;
        const cEdFlowCmd& cmd = Page().m_vCmds[1];
        EXPECT_EQ(nKind, cmd.m_nKind);
        EXPECT_EQ("1", strTime) << k.lpCaption;
        EXPECT_EQ(nKind == CMD_MOVE_CIRCLE ? "20" : "10", strSpeed) << k.lpCaption;
        EXPECT_EQ(1, cmd.m_nTime) << k.lpCaption;
        EXPECT_EQ(-500, cmd.m_nTimePerClone) << k.lpCaption;
        ASSERT_TRUE(cmd.m_move.IsHeld()) << k.lpCaption;
        EXPECT_EQ(-50, cmd.m_move->m_nSpeed) << k.lpCaption;
        EXPECT_EQ(k.nSpeedMax, cmd.m_move->m_nSpeedPerClone) << k.lpCaption;
        EXPECT_EQ(k.nMaxSpeed, cmd.m_move->m_nMaxSpeed) << k.lpCaption;
        EXPECT_EQ(k.nDistance, cmd.m_move->m_nDistance) << k.lpCaption;
    }
    // The circle's own defaults.
    Page().m_vCmds.resize(1);
    Page().Cmds().Refill();
    Page().Choose(1);
    BOOL bTimeOn = TRUE, bSpeedOn = FALSE;
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_MOVE_CIRCLE)); }),
                           On("円移動", [&](HWND h) {
                               bTimeOn = Enabled(h, IDC_CMD_TIME);
                               bSpeedOn = Enabled(h, IDC_MV_SPEED);
                               Type(h, IDC_MV_C_RADIUS, "21");
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(bTimeOn);
    EXPECT_TRUE(bSpeedOn);
    const cEdMove& m = *Page().m_vCmds[1].m_move.Get();
    EXPECT_EQ(1, m.m_nTimeMode);
    EXPECT_EQ(20, m.m_nSpeed);
    EXPECT_EQ(0, m.m_nAngle);
    EXPECT_EQ(360, m.m_nDistance);
    EXPECT_EQ(20, m.m_nHoming);
}

TEST_F(cMoveDialogTest, CancelLeavesAnExistingMoveOfEachKindAsItWas)
{
    for (const cKindCase& k : s_Kinds) {
        Existing(k.nKind);
        const cEdFlowCmd before = Page().m_vCmds[0];
        cDialogScript script({ On(k.lpCaption, [](HWND h) {
            Type(h, IDC_MV_SPEED, "44");
            Type(h, IDC_CMD_TIME, "99");
            Press(h, IDC_DLG_CANCEL);
        }) });
        EXPECT_EQ(0, EditCommand(Page().Cmds(), &m_Windows)) << k.lpCaption;
        EXPECT_TRUE(script.Finished()) << k.lpCaption;
        EXPECT_TRUE(before == Page().m_vCmds[0]) << k.lpCaption;
        EXPECT_EQ(7, Page().m_vCmds[0].m_move->m_nSpeed) << k.lpCaption;
    }
}

TEST_F(cMoveDialogTest, SpeedAndDistanceAreRefusedUnderATenthAndShownAsTyped)
{
    Existing(CMD_MOVE_LINE);
    std::string strRatio, strHint, strError;
    BOOL bRatioShown = FALSE;
    cDialogScript script({ On("直線移動",
                              [&](HWND h) {
                                  Pick(h, IDC_MV_TIME_MODE, 2);
                                  Pick(h, IDC_MV_DIST_UNIT, 0);
                                  Type(h, IDC_MV_DIST, "1");
                                  Type(h, IDC_MV_SPEED, "200");
                                  strRatio = ItemText(h, IDC_MV_RATIO);
                                  strHint = ItemText(h, IDC_MV_HINT);
                                  bRatioShown = IsWindowVisible(GetDlgItem(h, IDC_MV_RATIO));
                                  Press(h, IDC_DLG_OK);
                              }),
                           On("エラー",
                              [&](HWND h) {
                                  strError = BoxText(h);
                                  Press(h, IDOK);
                              }),
                           On("直線移動", [](HWND h) {
                               Type(h, IDC_MV_DIST, "2");
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_EQ(1, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("距離(dot)÷速度　＝　0.08 (※分身は無視)", strRatio);
    EXPECT_EQ("※距離(dot)÷速度を0.10以上(-0.10以下)にすること", strHint);
    EXPECT_TRUE(bRatioShown);
    EXPECT_EQ("「距離÷速度」を0.10以上、または-0.10以下にして下さい！", strError);
    const cEdMove& m = *Page().m_vCmds[0].m_move.Get();
    EXPECT_EQ(2, m.m_nTimeMode);
    EXPECT_EQ(2, m.m_nDistance);
    EXPECT_EQ(200, m.m_nSpeed);
}

TEST_F(cMoveDialogTest, TimeAndDistanceOverSixHundredAsksAndNoKeepsTheDialog)
{
    Existing(CMD_MOVE_GROUND);
    std::string strRatio, strQuestion;
    cDialogScript script({ On("地上折り返し移動",
                              [&](HWND h) {
                                  Pick(h, IDC_MV_TIME_MODE, 1);
                                  Pick(h, IDC_MV_DIST_UNIT, 0);
                                  Type(h, IDC_MV_DIST, "64");
                                  Type(h, IDC_CMD_TIME, "1");
                                  strRatio = ItemText(h, IDC_MV_RATIO);
                                  Press(h, IDC_DLG_OK);
                              }),
                           On("警告",
                              [&](HWND h) {
                                  strQuestion = BoxText(h);
                                  Press(h, IDNO);
                              }),
                           On("地上折り返し移動", [](HWND h) { Press(h, IDC_DLG_OK); }),
                           On("警告", [](HWND h) { Press(h, IDYES); }) });
    EXPECT_EQ(1, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("距離(dot)÷時間　＝　1024.0 (※分身は無視)", strRatio);
    EXPECT_EQ("なるべく「距離÷時間」を-600～600にして下さい！\nそうしないと速度制限がかかって、移動距離も指定した「距離」より"
              "短くなります。\nそれでもこの設定でよろしいですか？",
              strQuestion);
    const cEdFlowCmd& cmd = Page().m_vCmds[0];
    EXPECT_EQ(1, cmd.m_nTime);
    EXPECT_EQ(64, cmd.m_move->m_nDistance);
    EXPECT_EQ(1, cmd.m_move->m_nTimeMode);
}

TEST_F(cMoveDialogTest, TheStraightMovesRulesFollowTheShownChoices)
{
    Existing(CMD_MOVE_LINE);
    Page().m_vCmds[0].m_move->m_bMirrorX = 1;
    Page().m_vCmds[0].m_move->m_bMirrorY = 1;
    Page().m_vCmds[0].m_move->m_bInertia = 1;
    BOOL bRotByInput = TRUE, bRotOther = FALSE, bMirrorX = TRUE, bMirrorXChecked = TRUE, bTargetX = TRUE;
    BOOL bRatioShown = TRUE, bMaxSpeed = TRUE, bTurn = TRUE, bAnime = TRUE, bAnimeOther = FALSE, bDist = TRUE;
    cDialogScript script({ On("直線移動", [&](HWND h) {
        bRatioShown = IsWindowVisible(GetDlgItem(h, IDC_MV_RATIO));
        bDist = Enabled(h, IDC_MV_DIST);
        Pick(h, IDC_MV_DESIGNATION, 0);
        Pick(h, IDC_MV_DIRECTION, 12);
        bRotByInput = Enabled(h, IDC_MV_MIRROR_ROT);
        Pick(h, IDC_MV_DIRECTION, 3);
        bRotOther = Enabled(h, IDC_MV_MIRROR_ROT);
        Pick(h, IDC_MV_DESIGNATION, 1);
        Pick(h, IDC_MV_TARGET_TYPE, 2);
        bMirrorX = Enabled(h, IDC_MV_MIRROR_X);
        bMirrorXChecked = Checked(h, IDC_MV_MIRROR_X);
        Click(h, IDC_MV_TARGET_X_ON, FALSE);
        bTargetX = Enabled(h, IDC_MV_TARGET_X);
        Click(h, IDC_MV_INERTIA, FALSE);
        bMaxSpeed = Enabled(h, IDC_MV_MAX_SPEED);
        bTurn = Enabled(h, IDC_MV_TURN);
        bAnime = Enabled(h, IDC_MV_ANIME);
        Pick(h, IDC_MV_ANIME_KIND, 2);
        bAnimeOther = Enabled(h, IDC_MV_ANIME);
        Press(h, IDC_DLG_OK);
    }) });
    EXPECT_EQ(1, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(bRatioShown);
    EXPECT_FALSE(bDist);
    EXPECT_FALSE(bRotByInput);
    EXPECT_TRUE(bRotOther);
    EXPECT_FALSE(bMirrorX);
    EXPECT_FALSE(bMirrorXChecked);
    EXPECT_FALSE(bTargetX);
    EXPECT_FALSE(bMaxSpeed);
    EXPECT_FALSE(bTurn);
    EXPECT_FALSE(bAnime);
    EXPECT_TRUE(bAnimeOther);
    const cEdFlowCmd& cmd = Page().m_vCmds[0];
    const cEdMove& m = *cmd.m_move.Get();
    EXPECT_EQ(1, m.m_nDesignation);
    EXPECT_EQ(3, m.m_nDirection);
    EXPECT_EQ(2, m.m_nTargetType);
    EXPECT_EQ(0, m.m_bMirrorX);
    EXPECT_EQ(0, m.m_bMirrorY);
    EXPECT_EQ(0, m.m_bTargetX);
    EXPECT_EQ(0, m.m_bInertia);
    // Disabled edits keep their values.
    EXPECT_EQ(33, m.m_nMaxSpeed);
    EXPECT_EQ(2, m.m_nAnimeKind);
    // The first animation line stands for "no change".
    EXPECT_EQ(0, cmd.m_nAnime);
}

TEST_F(cMoveDialogTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_WAIT, "ウエイト", 171, 91 },
                         { CMD_MOVE_LINE, "直線移動", 403, 321 },
                         { CMD_MOVE_GROUND, "地上折り返し移動", 215, 351 },
                         { CMD_MOVE_CIRCLE, "円移動", 351, 301 },
                         { CMD_MOVE_CHARGE, "突撃移動", 411, 311 },
                         { CMD_MOVE_HOMING, "誘導移動", 411, 311 },
                         { CMD_MOVE_DODGE, "画面外回避移動", 285, 311 },
                         { CMD_MOVE_CANCEL, "移動の無効化", 210, 125 } });
}

// The up-downs carry no buddy style of their own: each edit drives the one
// beside it by its ID, so a click on either arrow steps the edit's value.
TEST_F(cMoveDialogTest, EveryUpDownStepsTheEditBesideIt)
{
    ExpectUpDownsStep({ { CMD_WAIT, "ウエイト", 1 },
                        { CMD_MOVE_LINE, "直線移動", 1 },
                        { CMD_MOVE_GROUND, "地上折り返し移動", 1 },
                        { CMD_MOVE_CIRCLE, "円移動", 1 },
                        { CMD_MOVE_CHARGE, "突撃移動", 1 },
                        { CMD_MOVE_HOMING, "誘導移動", 1 },
                        { CMD_MOVE_DODGE, "画面外回避移動", 1 },
                        { CMD_MOVE_CANCEL, "移動の無効化", 1 } });
}
