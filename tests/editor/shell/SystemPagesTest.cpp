// The play-mode, stock-and-sound and status-and-menu pages of the system
// settings in the real editor: each shows the record, its enabling rules
// grey what they follow without losing values, OK writes exactly what was
// set, and the option description's dialog writes on its own OK only.
#include "framework/Base.h"
#include "tests/editor/shell/OptionWindowsFixture.h"
#include "resources/editor/shell/SystemIds.h"

namespace {

enum { PAGE_PLAY = 1, PAGE_STOCK = 2, PAGE_STATUS = 3 };

BOOL Enabled(HWND hDlg, int nId)
{
    return IsWindowEnabled(GetDlgItem(hDlg, nId));
}

BOOL Checked(HWND hDlg, int nId)
{
    return IsDlgButtonChecked(hDlg, nId) == BST_CHECKED;
}

std::string Text(HWND hDlg, int nId)
{
    char szText[1024] = "";
    GetDlgItemTextA(hDlg, nId, szText, sizeof(szText));
    return szText;
}

class cSystemPagesTest : public cSystemSettingsTest {
protected:
    void SetUp() override
    {
        cSystemSettingsTest::SetUp();
        g_EdSystem.Validate();
    }
    void Open()
    {
        Command(IDM_PROJECT_SYSTEM);
        PumpEditor(100);
        ASSERT_TRUE(Sheet());
    }
    // OK, then the record and the file both hold expected.
    void ExpectOkWrites(const cEdSystem& expected)
    {
        Press(Sheet(), PSBTN_OK);
        EXPECT_FALSE(Sheet());
        EXPECT_TRUE(cRecord::IsEqual(expected, g_EdSystem));
        cEdSystem saved;
        ASSERT_TRUE(saved.Load(SYSTEM_FILE));
        EXPECT_TRUE(cRecord::IsEqual(expected, saved));
    }
};

TEST_F(cSystemPagesTest, ThePlayModePageShowsTheModesAndOkWritesWhatWasSet)
{
    cEdSystem& s = g_EdSystem;
    s.m_nnLives.At(PLAY_STORY) = 7;
    s.m_nnInfiniteLives.At(PLAY_STORY) = 0;
    s.m_nnInfiniteLives.At(PLAY_CHALLENGE) = 1;
    s.m_nChallengeWorlds = 40;
    s.m_bShareLives = 1;
    s.m_bMapOnEachDeath = 1;
    s.m_bShowLivesOnMap = 1;
    s.m_bAutoSaveEachStage = 0;
    s.m_vModeRankings.At(PLAY_FREE).m_bOn = 0;
    s.m_vModeRankings.At(PLAY_FREE).m_bbItems.At(1) = 1;
    s.m_vModeRankings.At(PLAY_STORY).m_bOn = 1;
    s.m_vModeRankings.At(PLAY_STORY).m_bbItems.At(4) = 0;
    cEdSystem expected = s;
    Open();
    HWND h = Page(PAGE_PLAY);
    EXPECT_EQ("7", Text(h, 1321));
    EXPECT_TRUE(Enabled(h, 1321));
    EXPECT_FALSE(Enabled(h, 1330));  // challenge lives: "∞" is checked
    EXPECT_EQ("40", Text(h, 1336));
    // Free mode's rankings off: its tables greyed, their state kept.
    EXPECT_FALSE(Enabled(h, 1340));
    EXPECT_TRUE(Checked(h, 1340));
    EXPECT_TRUE(Enabled(h, 1351));
    EXPECT_TRUE(Checked(h, 1356));
    // Unsharing the lives greys and clears the two that need it.
    SetCheck(h, 1320, FALSE);
    EXPECT_FALSE(Enabled(h, 1356));
    EXPECT_FALSE(Checked(h, 1356));
    EXPECT_FALSE(Enabled(h, 1358));
    EXPECT_FALSE(Checked(h, 1358));
    // Checked again, they come back unchecked.
    SetCheck(h, 1320, TRUE);
    EXPECT_TRUE(Enabled(h, 1356));
    EXPECT_FALSE(Checked(h, 1356));
    SetCheck(h, 1320, FALSE);
    // "∞" greys the lives edit and keeps the lives.
    SetCheck(h, 1327, TRUE);
    EXPECT_FALSE(Enabled(h, 1321));
    EXPECT_EQ("7", Text(h, 1321));
    SetText(h, 1336, "12");
    SetCheck(h, 1365, TRUE);
    SetCheck(h, 1351, TRUE);
    SetCheck(h, 1342, TRUE);
    EXPECT_TRUE(Enabled(h, 1340));

    expected.m_bShareLives = 0;
    expected.m_bMapOnEachDeath = 0;
    expected.m_bShowLivesOnMap = 0;
    expected.m_nnInfiniteLives.At(PLAY_STORY) = 1;
    expected.m_nChallengeWorlds = 12;
    expected.m_bAutoSaveEachStage = 1;
    expected.m_vModeRankings.At(PLAY_STORY).m_bbItems.At(4) = 1;
    expected.m_vModeRankings.At(PLAY_FREE).m_bOn = 1;
    ExpectOkWrites(expected);
    EXPECT_EQ(7, g_EdSystem.m_nnLives.At(PLAY_STORY));
}

TEST_F(cSystemPagesTest, TheStockAndSoundPageShowsTheRecordAndOkWritesWhatWasSet)
{
    cEdSystem& s = g_EdSystem;
    s.m_nBitmapFormat = 0;
    s.m_byTransparentG = 40;
    s.m_bbStock.At(0) = 1;
    s.m_bbStockReset.At(0) = 1;
    s.m_bbStock.At(24) = 0;
    s.m_vstrSounds.At(0) = "wave\\cursor.wav";
    s.m_nnBgm.At(0) = 0;
    s.m_bbBgmLoop.At(0) = 1;
    ASSERT_GE(g_EdDatabase.m_vBgms.size(), 2u);
    cEdSystem expected = s;
    Open();
    HWND h = Page(PAGE_STOCK);
    // 8-bit: the transparent colour greyed, its value kept.
    EXPECT_FALSE(Enabled(h, 1412));
    EXPECT_EQ("40", Text(h, 1412));
    EXPECT_EQ("wave\\cursor.wav", Text(h, 1355));
    EXPECT_TRUE(Checked(h, 1327));
    EXPECT_TRUE(Enabled(h, 1457));
    EXPECT_FALSE(Enabled(h, 1481));  // BGM not stocked: its reset greyed
    // The music lines: "なし", then the records numbered in three digits.
    ASSERT_EQ((LRESULT)g_EdDatabase.m_vBgms.size(), SendDlgItemMessageA(h, 1349, CB_GETCOUNT, 0, 0));
    char szLine[128] = "";
    SendDlgItemMessageA(h, 1349, CB_GETLBTEXT, 0, (LPARAM)szLine);
    EXPECT_STREQ("なし", szLine);
    SendDlgItemMessageA(h, 1349, CB_GETLBTEXT, 1, (LPARAM)szLine);
    EXPECT_EQ("001 " + std::string(g_EdDatabase.m_vBgms[1].m_strName), std::string(szLine));
    // Unstocking greys the reset box and keeps its state.
    SetCheck(h, 1327, FALSE);
    EXPECT_FALSE(Enabled(h, 1457));
    EXPECT_TRUE(Checked(h, 1457));
    Choose(h, 1409, 1);
    EXPECT_TRUE(Enabled(h, 1410));
    SetText(h, 1410, "200");
    SetText(h, 1358, "wave\\ok.wav");
    Choose(h, 1349, 1);
    SetCheck(h, 1453, FALSE);
    SetCheck(h, 1417, TRUE);

    expected.m_nBitmapFormat = 1;
    expected.m_byTransparentR = 200;
    expected.m_bbStock.At(0) = 0;
    expected.m_bbStock.At(24) = 1;
    expected.m_vstrSounds.At(1) = "wave\\ok.wav";
    expected.m_nnBgm.At(0) = 1;
    expected.m_bbBgmLoop.At(0) = 0;
    ExpectOkWrites(expected);
    EXPECT_EQ(1, g_EdSystem.m_bbStockReset.At(0));
}

TEST_F(cSystemPagesTest, PlayingASoundRowPlaysItsFileAndSaysSoWhenItCannot)
{
    const cString strRow = g_EdSystem.m_vstrSounds.At(1);
    Open();
    HWND h = Page(PAGE_STOCK);
    // An empty row plays nothing and says nothing.
    SetText(h, 1358, "");
    {
        cBoxAnswerer boxes;
        Click(h, 1360);
        EXPECT_TRUE(MessageBoxes(boxes).empty());
    }
    SetText(h, 1358, "wave\\missing.wav");
    cDialogDriver box("エラー", [](HWND hBox) { PostMessageA(hBox, WM_COMMAND, IDOK, 0); });
    Click(h, 1360);
    box.Join();
    EXPECT_TRUE(box.Done());
    EXPECT_NE(std::string::npos, box.Text().find("読み込み失敗！")) << box.Text();
    // The edit was not yet applied: the record keeps its path.
    EXPECT_EQ(strRow, g_EdSystem.m_vstrSounds.At(1));
    Press(Sheet(), PSBTN_CANCEL);
}

TEST_F(cSystemPagesTest, TheStatusAndMenuPageGreysFollowersAndOkWritesWhatWasSet)
{
    cEdSystem& s = g_EdSystem;
    s.m_vStatusItems.At(1).m_bShown = 1;
    s.m_vStatusItems.At(1).m_nDigits = 3;
    s.m_vStatusItems.At(1).m_strLabel = "SC";
    s.m_vOptionMenu.At(4).m_bShown = 1;
    s.m_bShowNote = 1;
    s.m_vStatusItems.At(2).m_nWarnUnit = 0;
    cEdSystem expected = s;
    Open();
    HWND h = Page(PAGE_STATUS);
    EXPECT_EQ("SC", Text(h, 1003));
    EXPECT_EQ("3", Text(h, 1363));
    EXPECT_TRUE(Enabled(h, 1024));
    EXPECT_TRUE(Enabled(h, IDC_SYS_NOTE_EDIT));
    // Unshown, the score's symbol, label and digits grey with their values.
    SetCheck(h, 1361, FALSE);
    EXPECT_FALSE(Enabled(h, 1362));
    EXPECT_FALSE(Enabled(h, 1003));
    EXPECT_FALSE(Enabled(h, 1363));
    EXPECT_EQ("SC", Text(h, 1003));
    // The ranking-registration item greys its four kind names.
    SetCheck(h, 1388, FALSE);
    for (int nId : { 1024, 1025, 1026, 1027 }) {
        EXPECT_FALSE(Enabled(h, nId)) << nId;
    }
    EXPECT_FALSE(Enabled(h, 1021));
    SetCheck(h, IDC_SYS_NOTE_SHOWN, FALSE);
    EXPECT_FALSE(Enabled(h, IDC_SYS_NOTE_EDIT));
    SetText(h, 1002, "WS");
    SetText(h, 1007, "Start");
    SetText(h, 1028, "None");
    SetText(h, 1392, "150");
    Choose(h, 1463, 1);

    expected.m_vStatusItems.At(1).m_bShown = 0;
    expected.m_vOptionMenu.At(4).m_bShown = 0;
    expected.m_bShowNote = 0;
    expected.m_vStatusItems.At(0).m_strLabel = "WS";
    expected.m_vTitleMenu.At(0).m_strLabel = "Start";
    expected.m_vstrReplaySaveModes.At(0) = "None";
    expected.m_vStatusItems.At(2).m_nWarnValue = 150;
    expected.m_vStatusItems.At(2).m_nWarnUnit = 1;
    ExpectOkWrites(expected);
}

TEST_F(cSystemPagesTest, TheDescriptionDialogWritesOnItsOwnOkEvenWhenTheSheetIsCancelled)
{
    std::string strBefore = ReadBytes(SYSTEM_FILE);
    g_EdSystem.m_strNote = "Old note";
    Open();
    HWND h = Page(PAGE_STATUS);
    // Its default button only fills the edit; Cancel keeps the record.
    std::string strShown, strDefault;
    {
        cDialogDriver dlg("オプションの説明", [&](HWND hDlg) {
            strShown = Text(hDlg, IDC_SYS_NOTE_TEXT);
            Click(hDlg, IDC_SYS_NOTE_DEFAULT);
            strDefault = Text(hDlg, IDC_SYS_NOTE_TEXT);
            PostClick(hDlg, IDC_SYS_CANCEL);
        });
        Click(h, IDC_SYS_NOTE_EDIT);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }
    EXPECT_EQ("Old note", strShown);
    EXPECT_EQ(std::string(g_lpDefaultSystemNote), strDefault);
    EXPECT_EQ(cString("Old note"), g_EdSystem.m_strNote);
    {
        cDialogDriver dlg("オプションの説明", [&](HWND hDlg) {
            SetText(hDlg, IDC_SYS_NOTE_TEXT, "New note\r\nline 2");
            PostClick(hDlg, IDC_SYS_OK);
        });
        Click(h, IDC_SYS_NOTE_EDIT);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }
    EXPECT_EQ(cString("New note\r\nline 2"), g_EdSystem.m_strNote);
    Press(Sheet(), PSBTN_CANCEL);
    EXPECT_FALSE(Sheet());
    EXPECT_EQ(cString("New note\r\nline 2"), g_EdSystem.m_strNote);
    EXPECT_TRUE(strBefore == ReadBytes(SYSTEM_FILE));
}

// The description dialog opens at its button "説明の編集", not wherever the
// screen's corner is.
TEST_F(cSystemPagesTest, TheDescriptionDialogOpensBesideItsButton)
{
    Open();
    HWND h = Page(PAGE_STATUS);
    RECT rcButton = {}, rcDialog = {};
    GetWindowRect(GetDlgItem(h, IDC_SYS_NOTE_EDIT), &rcButton);
    {
        cDialogDriver dlg("オプションの説明", [&](HWND hDlg) {
            GetWindowRect(hDlg, &rcDialog);
            PostClick(hDlg, IDC_SYS_CANCEL);
        });
        Click(h, IDC_SYS_NOTE_EDIT);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }
    RECT rcBoth;
    EXPECT_TRUE(IntersectRect(&rcBoth, &rcButton, &rcDialog))
        << "button " << rcButton.left << "," << rcButton.top << " dialog " << rcDialog.left << "," << rcDialog.top;
    Press(Sheet(), PSBTN_CANCEL);
}

// The general page's preview draws its sample text in the face the combo
// shows, white on black, and follows the combo before the page is applied.
TEST_F(cSystemPagesTest, TheFontPreviewDrawsTheChosenFaceAtOnce)
{
    const int nFont = g_EdSystem.m_nFont;
    Open();
    HWND h = Page(0);
    cSystemPage* lpPage = Sheet()->GetSystemPage(0);
    cDib& back = lpPage->m_FontPreview.m_Ctrl.GetBackBuffer();
    auto countLit = [&] {
        int nLit = 0;
        for (int y = 0; y < back.GetHeight(); y++) {
            for (int x = 0; x < back.GetWidth(); x++) {
                nLit += GetPixel(back.GetDC(), x, y) != RGB(0, 0, 0);
            }
        }
        return nLit;
    };
    ASSERT_EQ(430, back.GetWidth());
    ASSERT_EQ(19, back.GetHeight());
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpEditor(50);
    const int nLit = countLit();
    EXPECT_GT(nLit, 50);
    EXPECT_LT(nLit, 430 * 19 / 2);
    // Another face: drawn again at once, the record not yet changed.
    back.Clear(RGB(0, 0, 0));
    Choose(h, IDC_SYS_FONT, nFont == 0 ? 1 : 0);
    EXPECT_GT(countLit(), 50);
    EXPECT_EQ(nFont, g_EdSystem.m_nFont);
    Press(Sheet(), PSBTN_CANCEL);
}

} // namespace
