#include "framework/Base.h"
#include "editor/flow/KeyCondDialog.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

cDialogScript::tStep On(std::function<void(HWND)> fn) { return On("キー条件", fn); }

class cKeyCondTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_lpPage.reset(new cFlowTestPage(&m_Windows));
        ASSERT_TRUE(m_lpPage->Create(0, TRUE));
        Pump(50);
    }
    void TearDown() override
    {
        m_lpPage.reset();
        Pump(20);
    }
    cFlowTestPage& Page() { return *m_lpPage; }

    cWindowList m_Windows;
    std::unique_ptr<cFlowTestPage> m_lpPage;
};

} // namespace

TEST_F(cKeyCondTest, ANewKeyConditionStoresItsKeysTimesAndJudgement)
{
    Page().ChooseKey(0);
    std::vector<std::string> vShown;
    std::string strJudge, strFrom, strTo, strRaised;
    cDialogScript script({ On([&](HWND h) {
        for (WORD nId : g_anKeyCondCombos) {
            vShown.push_back(Shown(h, nId));
        }
        strJudge = Shown(h, IDC_KEY_JUDGE);
        Pick(h, g_anKeyCondCombos[KEYCOND_LEFT], 1);
        Pick(h, g_anKeyCondCombos[KEYCOND_Z], 2);
        Pick(h, g_anKeyCondCombos[KEYCOND_ANY_DIR], 1);
        Pick(h, IDC_KEY_JUDGE, 2);
        Click(h, IDC_KEY_SWAP, TRUE);
        Type(h, IDC_KEY_TIME_MAX, "10");
        Type(h, IDC_KEY_TIME_MIN, "30");
        strRaised = ItemText(h, IDC_KEY_TIME_MAX);
        Press(h, IDC_DLG_OK);
    }) });
    EXPECT_TRUE(InsertKeyCond(Page().Keys(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(std::vector<std::string>(KEYCOND_COUNT, "--"), vShown);
    EXPECT_EQ("全てのキーが真なら成立", strJudge);
    EXPECT_EQ("30", strRaised);
    ASSERT_EQ(1u, Page().m_vKeys.size());
    const cKeyCond& k = Page().m_vKeys[0];
    std::vector<BYTE> keys(KEYCOND_COUNT, KEYSTATE_ANY);
    keys[KEYCOND_LEFT] = KEYSTATE_PRESSED;
    keys[KEYCOND_Z] = KEYSTATE_RELEASED;
    keys[KEYCOND_ANY_DIR] = KEYSTATE_PRESSED;
    EXPECT_EQ(keys, std::vector<BYTE>(k.m_vKeyState.begin(), k.m_vKeyState.end()));
    EXPECT_EQ(2, k.m_cJudge);
    EXPECT_EQ(1, k.m_cFrontBack);
    EXPECT_EQ(30, k.m_sPressMin);
    EXPECT_EQ(30, k.m_sPressMax);
    EXPECT_EQ(0, k.m_cPressInfinite);
}

TEST_F(cKeyCondTest, UnlimitedTimeDisablesBothEditsAndKeepsTheirValues)
{
    cKeyCond key;
    key.m_sPressMin = 5;
    key.m_sPressMax = 40;
    key.m_vKeyState[KEYCOND_F] = KEYSTATE_PRESSED;
    Page().m_vKeys = { key };
    Page().Keys().Refill();
    Page().ChooseKey(0);
    BOOL abOn[2] = {}, abOff[2] = { TRUE, TRUE }, abAgain[2] = {};
    std::string strF, strFrom, strTo;
    cDialogScript script({ On([&](HWND h) {
        strF = Shown(h, g_anKeyCondCombos[KEYCOND_F]);
        abOn[0] = Enabled(h, IDC_KEY_TIME_MIN);
        abOn[1] = Enabled(h, IDC_KEY_TIME_MAX);
        Click(h, IDC_KEY_INFINITE, TRUE);
        abOff[0] = Enabled(h, IDC_KEY_TIME_MIN);
        abOff[1] = Enabled(h, IDC_KEY_TIME_MAX);
        Click(h, IDC_KEY_INFINITE, FALSE);
        abAgain[0] = Enabled(h, IDC_KEY_TIME_MIN);
        abAgain[1] = Enabled(h, IDC_KEY_TIME_MAX);
        strFrom = ItemText(h, IDC_KEY_TIME_MIN);
        strTo = ItemText(h, IDC_KEY_TIME_MAX);
        Click(h, IDC_KEY_INFINITE, TRUE);
        Press(h, IDC_DLG_OK);
    }) });
    EXPECT_EQ(1, EditKeyCond(Page().Keys(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("押", strF);
    for (int i = 0; i < 2; i++) {
        EXPECT_TRUE(abOn[i]) << i;
        EXPECT_FALSE(abOff[i]) << i;
        EXPECT_TRUE(abAgain[i]) << i;
    }
    EXPECT_EQ("5", strFrom);
    EXPECT_EQ("40", strTo);
    EXPECT_EQ(1, Page().m_vKeys[0].m_cPressInfinite);
    EXPECT_EQ(40, Page().m_vKeys[0].m_sPressMax);
}

TEST_F(cKeyCondTest, CancelWritesNothingAndANewOneGoesAgain)
{
    cKeyCond key;
    key.m_sPressMin = 5;
    key.m_sPressMax = 40;
    Page().m_vKeys = { key };
    Page().Keys().Refill();
    Page().ChooseKey(0);
    cDialogScript edit({ On([](HWND h) {
        Pick(h, g_anKeyCondCombos[KEYCOND_UP], 1);
        Type(h, IDC_KEY_TIME_MIN, "20");
        Press(h, IDC_DLG_CANCEL);
    }) });
    EXPECT_EQ(0, EditKeyCond(Page().Keys(), &m_Windows));
    EXPECT_TRUE(edit.Finished());
    EXPECT_TRUE(key == Page().m_vKeys[0]);
    cDialogScript insert({ On([](HWND h) {
        Pick(h, g_anKeyCondCombos[KEYCOND_UP], 1);
        PostMessageA(h, WM_CLOSE, 0, 0);
    }) });
    EXPECT_FALSE(InsertKeyCond(Page().Keys(), &m_Windows));
    EXPECT_TRUE(insert.Finished());
    ASSERT_EQ(1u, Page().m_vKeys.size());
    EXPECT_TRUE(key == Page().m_vKeys[0]);
    // Escape, as the dialog manager hands it over, cancels too (a dialog
    // left open keeps the script waiting until it times out).
    cDialogScript escape({ On([](HWND h) {
                               Pick(h, g_anKeyCondCombos[KEYCOND_UP], 1);
                               MSG msg = { h, WM_KEYDOWN, VK_ESCAPE, 0 };
                               IsDialogMessageA(h, &msg);
                           }),
                           [] { return FindDialog("キー条件") == nullptr; } });
    EXPECT_EQ(0, EditKeyCond(Page().Keys(), &m_Windows));
    EXPECT_FALSE(escape.TimedOut());
    EXPECT_TRUE(key == Page().m_vKeys[0]);
}

// A record with fewer keys than the dialog binds (a damaged or old file)
// gets the missing ones as "--" rather than controls bound past its end.
TEST_F(cKeyCondTest, AShortKeyListIsCompletedBeforeItIsBound)
{
    cKeyCond key;
    key.m_vKeyState.assign({ KEYSTATE_ANY, KEYSTATE_PRESSED });
    Page().m_vKeys = { key };
    Page().Keys().Refill();
    Page().ChooseKey(0);
    cDialogScript script({ On([](HWND h) { Press(h, IDC_DLG_OK); }) });
    EXPECT_EQ(1, EditKeyCond(Page().Keys(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    std::vector<BYTE> keys(KEYCOND_COUNT, KEYSTATE_ANY);
    keys[KEYCOND_LEFT] = KEYSTATE_PRESSED;
    const cKeyCond& k = Page().m_vKeys[0];
    EXPECT_EQ(keys, std::vector<BYTE>(k.m_vKeyState.begin(), k.m_vKeyState.end()));
}

// Opened on a condition with limited times: clean at its size, and both
// time up-downs (no buddy style of their own) step the edits beside them.
TEST_F(cKeyCondTest, TheDialogLaysOutCleanlyAndItsUpDownsStep)
{
    cKeyCond key;
    key.m_sPressMin = 5;
    key.m_sPressMax = 40;
    key.m_cPressInfinite = 0;
    Page().m_vKeys = { key };
    Page().Keys().Refill();
    Page().ChooseKey(0);
    std::vector<cUpDownClicks> v;
    RECT rcUnits = { 0, 0, 271, 271 };
    RECT rcClient = {};
    cDialogScript script({ On([&](HWND h) {
        MapDialogRect(h, &rcUnits);
        GetClientRect(h, &rcClient);
        ExpectCleanLayout(h, "key condition");
        v = ClickEveryUpDown(h);
        Press(h, IDC_DLG_CANCEL);
    }) });
    EXPECT_EQ(0, EditKeyCond(Page().Keys(), &m_Windows));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(rcUnits.right, rcClient.right);
    EXPECT_EQ(rcUnits.bottom, rcClient.bottom);
    EXPECT_EQ(2u, v.size());
    ExpectEveryUpDownSteps(v, "key condition");
}
