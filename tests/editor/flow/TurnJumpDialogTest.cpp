#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "editor/flow/TurnJumpDialogs.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/CmdDialogIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The user's pick of a line, its notification posted: the error box it may
// open must not run inside the script's step.
void PostPick(HWND hDlg, int nId, int nPos)
{
    SendDlgItemMessageA(hDlg, nId, CB_SETCURSEL, (WPARAM)nPos, 0);
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)GetDlgItem(hDlg, nId));
}

class cTurnJumpTest : public cCmdPageDbTest {
protected:
    void SetUp() override
    {
        m_Db.m_vSounds.resize(3);
        m_Db.m_vSounds[1].m_strName = "爆発音";
        m_Db.m_vSounds[1].m_strPath = std::string(ZT_TESTDATA_DIR) + "\\wav\\mono_pcm_16_44100.wav";
        m_Db.m_vSounds[2].m_strName = "無い音";
        m_Db.m_vSounds[2].m_strPath = "wave\\missing.wav";
        m_Db.m_vAnimes.resize(2);
        m_Db.m_vAnimes[1].m_strName = "歩く";
        cCmdPageDbTest::SetUp();
    }
};

} // namespace

TEST_F(cTurnJumpTest, ANewTurnFacesAwayFromTheLastBlockAndStoresTheChoices)
{
    Page().Choose(1);
    std::string strFacing, strTime;
    std::vector<std::string> vSounds, vAnimes;
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_FACING)); }),
                           On("向き変更", [&](HWND h) {
                               strFacing = Shown(h, IDC_TURN_FACING);
                               strTime = ItemText(h, IDC_CMD_TIME);
                               vSounds = ComboLines(h, IDC_CMD_SOUND);
                               vAnimes = ComboLines(h, IDC_CMD_ANIME);
                               Pick(h, IDC_TURN_FACING, 3);
                               Pick(h, IDC_CMD_ANIME, 1);
                               Type(h, IDC_CMD_TIME, "10000");
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("最後にブロックが当たった方の逆を向く", strFacing);
    EXPECT_EQ("1", strTime);
    EXPECT_EQ((std::vector<std::string>{ "なし", "01 爆発音", "02 無い音" }), vSounds);
    EXPECT_EQ((std::vector<std::string>{ "なし（変更しない）", "01 歩く" }), vAnimes);
    const cEdFlowCmd& cmd = Page().m_vCmds[1];
    EXPECT_EQ(CMD_FACING, cmd.m_nKind);
    EXPECT_EQ(std::vector<int>{ 3 }, Params(1));
    EXPECT_EQ(1, cmd.m_nAnime);
    EXPECT_EQ(0, cmd.m_nSound);
    EXPECT_EQ(9999, cmd.m_nTime);
}

TEST_F(cTurnJumpTest, ANewJumpEnablesTheSpeedEditsOnlyByInertiaAndClampsOnStore)
{
    Page().Choose(1);
    std::vector<BOOL> vBefore, vAfter;
    std::vector<std::string> vTexts;
    BOOL bMute = FALSE;
    const int ids[] = { IDC_JUMP_MAX_SPEED, IDC_JUMP_MAX_HEIGHT, IDC_JUMP_MIN_SPEED, IDC_JUMP_MIN_HEIGHT };
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_JUMP)); }),
                           On("ジャンプ", [&](HWND h) {
                               for (int nId : ids) {
                                   vBefore.push_back(Enabled(h, nId));
                                   vTexts.push_back(ItemText(h, nId));
                               }
                               bMute = Checked(h, IDC_CMD_MUTE_OFF_SCREEN);
                               Pick(h, IDC_JUMP_TYPE, 2);
                               for (int nId : ids) {
                                   vAfter.push_back(Enabled(h, nId));
                               }
                               Type(h, IDC_JUMP_MAX_SPEED, "250");
                               Type(h, IDC_JUMP_MAX_HEIGHT, "0");
                               Type(h, IDC_JUMP_MIN_SPEED, "30");
                               Type(h, IDC_JUMP_MIN_HEIGHT, "21");
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ((std::vector<std::string>{ "100", "7", "0", "4" }), vTexts);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, TRUE, FALSE, FALSE }), vBefore);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, TRUE }), vAfter);
    EXPECT_TRUE(bMute);
    const cEdFlowCmd& cmd = Page().m_vCmds[1];
    EXPECT_EQ(CMD_JUMP, cmd.m_nKind);
    EXPECT_EQ((std::vector<int>{ 2, 200, 1, 30, 20 }), Params(1));
    EXPECT_EQ(1, cmd.m_bParallel);
    EXPECT_EQ(1, cmd.m_nTime);
}

TEST_F(cTurnJumpTest, CancelWritesNothingToAnExistingJump)
{
    cEdFlowCmd& cmd = Page().m_vCmds[0];
    cmd = cEdFlowCmd();
    cmd.m_nKind = CMD_JUMP;
    cmd.m_nTime = 5;
    cmd.m_vecParam = { 1, 50, 3, 10, 2 };
    cmd.m_nSound = 1;
    Page().Cmds().Refill();
    Page().Choose(0);
    const cEdFlowCmd before = cmd;
    std::string strSound;
    cDialogScript script({ On("ジャンプ", [&](HWND h) {
        strSound = Shown(h, IDC_CMD_SOUND);
        Pick(h, IDC_JUMP_TYPE, 0);
        Type(h, IDC_JUMP_MAX_HEIGHT, "9");
        Press(h, IDC_DLG_CANCEL);
    }) });
    EXPECT_EQ(0, EditCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("01 爆発音", strSound);
    EXPECT_TRUE(before == Page().m_vCmds[0]);
}

// Choosing a sound plays it, a file that cannot be played says so once and
// keeps the choice, and closing the dialog stops the sound.
TEST_F(cTurnJumpTest, TheSoundPreviewPlaysSaysWhenItCannotAndStopsWithTheDialog)
{
    Page().Choose(1);
    BOOL bPlaying = FALSE, bPlayingAfterMissing = TRUE;
    std::string strError, strShown;
    int nBoxes = 0;
    cDialogScript script({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_FACING)); }),
                           On("向き変更",
                              [&](HWND h) {
                                  Pick(h, IDC_CMD_SOUND, 1);
                                  bPlaying = IsSoundPreviewPlaying();
                                  PostPick(h, IDC_CMD_SOUND, 2);
                              }),
                           On("エラー",
                              [&](HWND h) {
                                  nBoxes++;
                                  strError = ItemText(h, 0xFFFF);
                                  Press(h, IDOK);
                              }),
                           On("向き変更", [&](HWND h) {
                               if (FindDialog("エラー")) {
                                   nBoxes++;
                               }
                               bPlayingAfterMissing = IsSoundPreviewPlaying();
                               strShown = Shown(h, IDC_CMD_SOUND);
                               Pick(h, IDC_CMD_SOUND, 1);
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(bPlaying);
    EXPECT_EQ(1, nBoxes);
    EXPECT_EQ("読み込み失敗！", strError);
    EXPECT_FALSE(bPlayingAfterMissing);
    EXPECT_EQ("02 無い音", strShown);
    EXPECT_EQ(1, Page().m_vCmds[1].m_nSound);
    EXPECT_FALSE(IsSoundPreviewPlaying());
}

TEST_F(cTurnJumpTest, AGameWaitAndASoundEffectStoreTheirParameters)
{
    Page().Choose(1);
    std::string strWait;
    cDialogScript wait({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_GAME_WAIT)); }),
                         On("ゲームウエイト", [&](HWND h) {
                             strWait = ItemText(h, IDC_CMD_TIME);
                             Type(h, IDC_CMD_TIME, "1000");
                             Press(h, IDC_DLG_OK);
                         }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(wait.Finished());
    EXPECT_EQ("20", strWait);
    EXPECT_EQ(std::vector<int>{ 999 }, Params(1));
    EXPECT_EQ(0, Page().m_vCmds[1].m_nTime);
    EXPECT_EQ(0, Page().m_vCmds[1].m_bParallel);

    Page().Choose(2);
    std::vector<std::string> vLines;
    std::string strShown;
    cDialogScript sound({ On("コマンド", [](HWND h) { Press(h, CmdKindButtonId(CMD_SOUND)); }),
                          On("効果音の再生", [&](HWND h) {
                              vLines = ComboLines(h, IDC_CMD_SOUND);
                              strShown = Shown(h, IDC_CMD_SOUND);
                              Pick(h, IDC_CMD_SOUND, 0);
                              Click(h, IDC_CMD_MUTE_OFF_SCREEN, FALSE);
                              Press(h, IDC_DLG_OK);
                          }) });
    EXPECT_TRUE(InsertCommand(Page().Cmds(), &m_Windows));
    EXPECT_TRUE(sound.Finished());
    EXPECT_EQ((std::vector<std::string>{ "001 爆発音", "002 無い音" }), vLines);
    EXPECT_EQ("001 爆発音", strShown);
    EXPECT_EQ(std::vector<int>{ 1 }, Params(2));
    EXPECT_EQ(0, Page().m_vCmds[2].m_bMuteOffScreen);
    EXPECT_EQ(1, Page().m_vCmds[2].m_bParallel);
    // The preview the pick started ended with the dialog.
    EXPECT_FALSE(IsSoundPreviewPlaying());
}

TEST_F(cTurnJumpTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_FACING, "向き変更", 177, 175 },
                         { CMD_JUMP, "ジャンプ", 290, 195 },
                         { CMD_GAME_WAIT, "ゲームウエイト", 125, 71 },
                         { CMD_SOUND, "効果音の再生", 151, 85 } });
}

// The up-downs carry no buddy style of their own: each edit drives the one
// beside it by its ID, so a click on either arrow steps the edit's value.
TEST_F(cTurnJumpTest, EveryUpDownStepsTheEditBesideIt)
{
    ExpectUpDownsStep({ { CMD_FACING, "向き変更", 1 },
                        // The third jump type enables all four speed and height edits.
                        { CMD_JUMP, "ジャンプ", 4, [](HWND h) { Pick(h, IDC_JUMP_TYPE, 2); } },
                        { CMD_GAME_WAIT, "ゲームウエイト", 1 } });
}
