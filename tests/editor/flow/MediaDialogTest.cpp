// The picture, screen-colour, background and music command dialogs in real
// windows.
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/CmdDialogIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/MediaIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<std::string> s_vPlayed;
int s_nStops = 0;
BOOL s_bPlayable = TRUE;
BOOL PlayMusic(const char* lpPath, int nVolume)
{
    s_vPlayed.push_back(std::string(lpPath) + "@" + std::to_string(nVolume));
    return s_bPlayable;
}
void StopMusic() { s_nStops++; }

class cMediaDialogTest : public cCmdPageDbTest {
protected:
    void SetUp() override
    {
        m_Db.m_vPictures.resize(2);
        m_Db.m_vPictures[1].m_strName = "タイトル";
        m_Db.m_vBgms.resize(2);
        m_Db.m_vBgms[1].m_strName = "草原";
        m_Db.m_vBgms[1].m_strPath = "bgm\\field.ogg";
        m_Db.m_vBgms[1].m_nVolume = 80;
        cCmdPageDbTest::SetUp();
        s_vPlayed.clear();
        s_nStops = 0;
        s_bPlayable = TRUE;
        FlowEditContext().m_lpfnPlayMusic = PlayMusic;
        FlowEditContext().m_lpfnStopMusic = StopMusic;
    }
};

// The user's move of a trackbar's thumb.
void Slide(HWND hDlg, int nId, int nPos)
{
    HWND hTrack = GetDlgItem(hDlg, nId);
    SendMessageA(hTrack, TBM_SETPOS, TRUE, nPos);
    SendMessageA(hDlg, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, nPos), (LPARAM)hTrack);
}

COLORREF SampleColor(HWND hDlg, int nId)
{
    return PaintedPixel(GetDlgItem(hDlg, nId), 8, 8);
}

} // namespace

TEST_F(cMediaDialogTest, ANewPictureWaitsForTheKeyAndErasingDisablesItsSettings)
{
    std::vector<std::string> vShown;
    std::vector<BOOL> vNew, vErase;
    BOOL bFront = FALSE, bPause = FALSE;
    const std::initializer_list<int> ids = { IDC_PC_POS, IDC_PC_UNIT, IDC_PC_X, IDC_PC_DX, IDC_PC_SCALE,
                                             IDC_PC_FRONT, IDC_PC_FOLLOW, IDC_PC_DURATION, IDC_PC_TIME,
                                             IDC_PC_INSTANT, IDC_PC_PAUSE, IDC_PC_PICTURE, IDC_PC_ID_ON, IDC_PC_ID };
    ASSERT_TRUE(InsertNew(CMD_PICTURE, "ピクチャーの表示", [&](HWND h) {
        vShown = { Shown(h, IDC_PC_PICTURE), Shown(h, IDC_PC_POS), ItemText(h, IDC_PC_SCALE),
                   Shown(h, IDC_PC_DURATION) };
        bFront = Checked(h, IDC_PC_FRONT);
        bPause = Checked(h, IDC_PC_PAUSE);
        vNew = Enables(h, ids);
        Pick(h, IDC_PC_PICTURE, 0);
        Click(h, IDC_PC_ID_ON, TRUE);
        vErase = Enables(h, ids);
        Pick(h, IDC_PC_PICTURE, 1);
        Type(h, IDC_PC_ID, "1000");
        Press(h, IDC_DLG_OK);
    }));
    const BOOL F = FALSE, T = TRUE;
    EXPECT_EQ((std::vector<std::string>{ "001 タイトル", "画面中央に表示", "100", "進行キーが押されるまで表示" }),
              vShown);
    EXPECT_TRUE(bFront);
    EXPECT_TRUE(bPause);
    EXPECT_EQ((std::vector<BOOL>{ T, F, F, T, T, T, F, T, F, F, F, T, T, F }), vNew);
    EXPECT_EQ((std::vector<BOOL>{ F, F, F, F, F, F, F, F, F, F, F, T, T, T }), vErase);
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 1, 0, 1, 999, 0, 0 }), Params(1));
    EXPECT_EQ(0, Page().m_vCmds[1].m_bParallel);
}

TEST_F(cMediaDialogTest, TheScreenColourSampleFollowsTheTrackbarsAndRestoringDisablesThem)
{
    COLORREF nBefore = 0, nAfter = 0;
    std::string strShown;
    std::vector<BOOL> vRestore, vFlash;
    ASSERT_TRUE(InsertNew(CMD_SCREEN_COLOR, "画面の色を変更", [&](HWND h) {
        nBefore = SampleColor(h, IDC_SCR_SAMPLE);
        strShown = ItemText(h, IDC_SCR_STRENGTH_VALUE);
        Slide(h, IDC_SCR_RED, 255);
        Slide(h, IDC_SCR_BLUE, 128);
        nAfter = SampleColor(h, IDC_SCR_SAMPLE);
        Click(h, IDC_SCR_FLASH, TRUE);
        vFlash = Enables(h, { IDC_SCR_FLASHES });
        Click(h, IDC_SCR_RESTORE, TRUE);
        vRestore = Enables(h, { IDC_SCR_RED, IDC_SCR_GREEN, IDC_SCR_BLUE, IDC_SCR_STRENGTH, IDC_SCR_FLASH,
                                IDC_SCR_FLASHES, IDC_SCR_TIME });
        vRestore.push_back(Checked(h, IDC_SCR_FLASH));
        Type(h, IDC_SCR_TIME, "1000");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ(RGB(0, 0, 0), nBefore);
    EXPECT_EQ("50", strShown);
    EXPECT_EQ(RGB(255, 0, 128), nAfter);
    EXPECT_EQ((std::vector<BOOL>{ TRUE }), vFlash);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE }), vRestore);
    // The flash count stores at least 1.
    EXPECT_EQ((std::vector<int>{ 255, 0, 128, 50, 1, 999, 0, 1 }), Params(1));
}

TEST_F(cMediaDialogTest, TheMusicPlaysOnlyARecordAndStopsWithTheDialog)
{
    int nStopsBeforeOk = -1;
    size_t nPlayedOnStop = 99;
    ASSERT_TRUE(InsertNew(CMD_BGM, "BGMの再生", [&](HWND h) {
        Pick(h, IDC_BGM_MUSIC, 0);
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_BGM_PLAY, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_BGM_PLAY));
        nPlayedOnStop = s_vPlayed.size();
        Pick(h, IDC_BGM_MUSIC, 1);
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_BGM_PLAY, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_BGM_PLAY));
        nStopsBeforeOk = s_nStops;
        Click(h, IDC_BGM_LOOP, TRUE);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ(0u, nPlayedOnStop);
    EXPECT_EQ((std::vector<std::string>{ "bgm\\field.ogg@80" }), s_vPlayed);
    EXPECT_GT(s_nStops, nStopsBeforeOk);
    EXPECT_EQ((std::vector<int>{ 1, 1 }), Params(1));

    // A file that cannot be played says so once; Cancel stops the music.
    s_bPlayable = FALSE;
    std::string strError;
    int nBoxes = 0;
    const int nStops = s_nStops;
    ASSERT_FALSE(InsertNew(CMD_BGM, "BGMの再生",
                           [&](HWND h) {
                               PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_BGM_PLAY, BN_CLICKED),
                                            (LPARAM)GetDlgItem(h, IDC_BGM_PLAY));
                           },
                           { On("エラー",
                                [&](HWND h) {
                                    nBoxes++;
                                    strError = ItemText(h, 0xFFFF);
                                    Press(h, IDOK);
                                }),
                             [&] {
                                 HWND h = FindDialog("BGMの再生");
                                 if (!h || FindDialog("エラー")) {
                                     return false;
                                 }
                                 Press(h, IDC_DLG_CANCEL);
                                 return true;
                             } }));
    EXPECT_EQ(1, nBoxes);
    EXPECT_EQ("読み込み失敗！", strError);
    EXPECT_GT(s_nStops, nStops);
}

TEST_F(cMediaDialogTest, EachDialogLaysOutCleanlyAtItsSize)
{
    ExpectCleanDialogs({ { CMD_PICTURE, "ピクチャーの表示", 219, 261 },
                         { CMD_SCREEN_COLOR, "画面の色を変更", 207, 225 },
                         { CMD_BACKGROUND, "背景の変更", 165, 71 },
                         { CMD_SOUND, "効果音の再生", 151, 85 },
                         { CMD_BGM, "BGMの再生", 182, 91 } });
}

// Each kind's new command stores its defaults; opened again, Cancel after
// changes keeps it.
TEST_F(cMediaDialogTest, NewCommandsStoreTheirDefaultsAndCancelWritesNothing)
{
    const struct {
        int nKind;
        const char* lpCaption;
        std::vector<int> vParams;
    } cases[] = { { CMD_PICTURE, "ピクチャーの表示", { 1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 1, 0, 0, 0, 0, 0 } },
                  { CMD_SCREEN_COLOR, "画面の色を変更", { 0, 0, 0, 50, 0, 0, 0, 1 } },
                  { CMD_BACKGROUND, "背景の変更", { 1, 0 } },
                  { CMD_SOUND, "効果音の再生", { 1 } },
                  { CMD_BGM, "BGMの再生", { 1, 0 } } };
    for (const auto& c : cases) {
        ASSERT_TRUE(InsertNew(c.nKind, c.lpCaption, [](HWND h) { Press(h, IDC_DLG_OK); })) << c.lpCaption;
        EXPECT_EQ(c.vParams, Params(1)) << c.lpCaption;
        EXPECT_EQ(c.nKind == CMD_PICTURE ? 0 : 1, Page().m_vCmds[1].m_bParallel) << c.lpCaption;
    }
    ExpectCancelKeeps({ { CMD_PICTURE, "ピクチャーの表示" },
                        { CMD_SCREEN_COLOR, "画面の色を変更" },
                        { CMD_BACKGROUND, "背景の変更" },
                        { CMD_SOUND, "効果音の再生" },
                        { CMD_BGM, "BGMの再生" } },
                      [](HWND h) {
                          for (int nId : { IDC_PC_PICTURE, IDC_BG_ACTION, IDC_BGM_MUSIC }) {
                              if (GetDlgItem(h, nId)) {
                                  Pick(h, nId, 0);
                              }
                          }
                          for (int nId : { IDC_SCR_RESTORE, IDC_PC_FRONT, IDC_BGM_LOOP, IDC_CMD_MUTE_OFF_SCREEN }) {
                              if (GetDlgItem(h, nId)) {
                                  Click(h, nId, !Checked(h, nId));
                              }
                          }
                      });
}
