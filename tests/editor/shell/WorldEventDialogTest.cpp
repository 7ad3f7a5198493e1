// The world-map event's dialog in real windows: opened with "編集" on the
// event layer's menu and by the two event switches, every field written on
// OK as one undo level, nothing on Cancel, numbers out of range refused with
// their message, and the start stage chosen inside the project only.
#include "framework/Base.h"
#include "editor/shell/WorldEventDialog.h"
#include "resources/editor/shell/WorldEventIds.h"
#include "tests/editor/shell/WorldMapFixture.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/DialogScript.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const char CAPTION[] = "イベントの編集";
const char BROWSE_CAPTION[] = "開始ステージの選択";
const char ERROR_CAPTION[] = "エラー";

BOOL CALLBACK JoinStatic(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "Static") == 0 && GetWindowTextLengthA(hWnd) > 0) {
        std::string& str = *(std::string*)lParam;
        str += (str.empty() ? "" : "\n") + WindowText(hWnd);
    }
    return TRUE;
}

// The text of a message box.
std::string BoxText(HWND hBox)
{
    std::string str;
    EnumChildWindows(hBox, JoinStatic, (LPARAM)&str);
    return str;
}

// A button pressed, its notice handled before the call returns.
void SendPress(HWND hDlg, int nId)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

// Waits until no window of the caption shows.
cDialogScript::tStep Gone(const char* lpCaption)
{
    return [lpCaption] { return FindDialog(lpCaption) == nullptr; };
}

// The file dialog answered with a path typed into its name box.
cDialogScript::tStep ChooseFile(std::string strPath)
{
    return On(BROWSE_CAPTION, [strPath](HWND h) {
        const int NAME_IDS[] = { 0x47C, 0x480 };
        for (int nId : NAME_IDS) {
            if (GetDlgItem(h, nId)) {
                SetDlgItemTextA(h, nId, strPath.c_str());
                break;
            }
        }
        Press(h, IDOK);
    });
}

// The item of the popup menu now shown with the command nCmd, clicked with
// the mouse.
bool ClickMenuItem(UINT nCmd)
{
    HWND hPopup = FindWindowA("#32768", nullptr);
    if (!hPopup || !IsWindowVisible(hPopup)) {
        return false;
    }
    HMENU hMenu = (HMENU)SendMessageA(hPopup, MN_GETHMENU, 0, 0);
    for (int i = 0; hMenu && i < GetMenuItemCount(hMenu); i++) {
        RECT rc;
        if (GetMenuItemID(hMenu, i) == nCmd && GetMenuItemRect(nullptr, hMenu, i, &rc)) {
            SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            SendMouse(MOUSEEVENTF_LEFTUP);
            return true;
        }
    }
    return false;
}

// What a case does to the dialog before OK, and what the event is then.
struct EDITCASE {
    const char* lpName;
    std::function<void(HWND)> edit;
    std::function<void(const cEdWorldEvent&)> expect;
};

class cWorldEventDialogTest : public cWorldMapWindowTest {
protected:
    void SetUp() override
    {
        cWorldMapWindowTest::SetUp();
        m_lpWorld->SetLayer(WORLD_LAYER_EVENTS);
        // The event every case starts from: one world page.
        m_Base.m_strName = "森";
        cEdWorldEventCmd& page = m_Base.m_vPage.At(0);
        page.m_nType = WORLD_EVENT_WORLD;
        page.m_nGraphic = 1;
        page.m_nWorldNo = 1;
        page.m_strWorldName = "ワールド1";
        page.m_strStartStage = ".\\data\\stg4\\Sample.stg4_962";
    }
    // The base event alone at (2, 1), with no undo levels and no changes.
    void PlaceBase()
    {
        g_EdWorldMap.m_vEvent.clear();
        m_Base.m_nX = 2;
        m_Base.m_nY = 1;
        g_EdWorldMap.PlaceEvent(m_Base, 2, 1);
        g_WorldMapEditBuffer.Reset(g_EdWorldMap);
        g_WorldMapEditBuffer.SetLayer(WORLD_LAYER_EVENTS);
        g_EditBuffer.m_bWorldMapChanged = 0;
    }
    // The script runs while the event menu at (x, y) is open and "編集" is
    // clicked, and while the dialog that opens runs.
    void EditFromMenu(int x, int y, std::vector<cDialogScript::tStep> vSteps)
    {
        vSteps.insert(vSteps.begin(), [] { return ClickMenuItem(IDM_WORLD_EVENT_EDIT); });
        cDialogScript script(std::move(vSteps));
        ClickMap(m_lpWorld->GetHandle(), Centre(m_lpWorld->CellPos(x, y)), TRUE);
        while (!script.Finished() && !script.TimedOut()) {
            PumpMessages(50);
        }
        EXPECT_TRUE(script.Finished());
        // The last step's button was posted: the dialog ends as it is handled.
        EXPECT_TRUE(PumpUntilState([] { return !FindDialog(CAPTION); })) << "the dialog stayed open";
    }
    const cEdWorldEvent* At(int x, int y) { return g_EdWorldMap.FindEvent(x, y); }

    cEdWorldEvent m_Base;
};

TEST_F(cWorldEventDialogTest, OkWritesTheFieldsAsOneUndoLevel)
{
    const std::vector<EDITCASE> vCases = {
        { "every field of a world page",
          [](HWND h) {
              Type(h, IDC_WEV_NAME, "城");
              Type(h, IDC_WEV_GRAPHIC, "2");
              Type(h, IDC_WEV_WORLD_NO, "７");  // full-width digits are numbers too
              Type(h, IDC_WEV_WORLD_NAME, "はじまりの森");
              Click(h, IDC_WEV_PASSABLE, TRUE);
              Click(h, IDC_WEV_REPLAYABLE, TRUE);
              Pick(h, IDC_WEV_GAME_CLEAR, 1);
              Click(h, IDC_WEV_VARIATION, TRUE);
              Pick(h, IDC_WEV_VARIATION_VAR, 2);
              Type(h, IDC_WEV_VARIATION_VALUE, "-25");
              Type(h, IDC_WEV_REQUIRED, "3");
              Pick(h, IDC_WEV_COND_VAR, 5);
              Type(h, IDC_WEV_COND_VALUE, "999999");
              Pick(h, IDC_WEV_COND_COMPARE, 3);
              Type(h, IDC_WEV_TOTAL_SCORE, "1200");
          },
          [](const cEdWorldEvent& e) {
              EXPECT_EQ(std::string("城"), e.m_strName.CStr());
              ASSERT_EQ(1u, e.m_vPage.size());
              const cEdWorldEventCmd& p = e.m_vPage[0];
              EXPECT_EQ(WORLD_EVENT_WORLD, p.m_nType);
              EXPECT_EQ(2, p.m_nGraphic);
              EXPECT_EQ(7, p.m_nWorldNo);
              EXPECT_EQ(std::string("はじまりの森"), p.m_strWorldName.CStr());
              EXPECT_EQ(1, p.m_nPassable);
              EXPECT_EQ(1, p.m_nReplayable);
              EXPECT_EQ(1, p.m_nGameClear);  // "2周目へ突入"
              EXPECT_EQ(1, p.m_nVariationOn);
              EXPECT_EQ(3, p.m_nVariationVar);  // the third common variable
              EXPECT_EQ(-25, p.m_nVariationValue);
              EXPECT_EQ(3, p.m_nRequiredWorld);
              EXPECT_EQ(5, p.m_nCondVar);
              EXPECT_EQ(999999, p.m_nCondValue);
              EXPECT_EQ(3, p.m_nCondCompare);  // "以下"
              EXPECT_EQ(1200, p.m_nTotalScore);
              EXPECT_EQ(std::string(".\\data\\stg4\\Sample.stg4_962"), p.m_strStartStage.CStr());
          } },
        { "a wall page switches its world fields off and keeps them",
          [](HWND h) {
              Pick(h, IDC_WEV_TYPE, 2);
              EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE }),
                        Enables(h, { IDC_WEV_WORLD_NO, IDC_WEV_WORLD_NAME, IDC_WEV_STAGE_BROWSE, IDC_WEV_PASSABLE,
                                     IDC_WEV_VARIATION, IDC_WEV_REQUIRED, IDC_WEV_TOTAL_SCORE }));
              // Out of range, but switched off: not read.
              Type(h, IDC_WEV_WORLD_NO, "1000");
          },
          [](const cEdWorldEvent& e) {
              ASSERT_EQ(1u, e.m_vPage.size());
              EXPECT_EQ(WORLD_EVENT_WALL, e.m_vPage[0].m_nType);
              EXPECT_EQ(1, e.m_vPage[0].m_nWorldNo);
              EXPECT_EQ(std::string("ワールド1"), e.m_vPage[0].m_strWorldName.CStr());
          } },
        { "a second page added after the first",
          [](HWND h) {
              EXPECT_FALSE(Enabled(h, IDC_WEV_PAGE_DELETE));
              SendPress(h, IDC_WEV_PAGE_ADD);
              EXPECT_EQ((std::vector<std::string>{ "1", "2" }), ComboLines(h, IDC_WEV_PAGE));
              EXPECT_EQ("2", Shown(h, IDC_WEV_PAGE));
              EXPECT_TRUE(Enabled(h, IDC_WEV_PAGE_DELETE));
              // The new page shows a new page's values.
              EXPECT_EQ("0", ItemText(h, IDC_WEV_WORLD_NO));
              EXPECT_EQ("", ItemText(h, IDC_WEV_STAGE));
              Pick(h, IDC_WEV_TYPE, 1);
              Type(h, IDC_WEV_REQUIRED, "2");
              Type(h, IDC_WEV_TOTAL_SCORE, "50");
              // Back to the first page and forth again: both kept.
              Pick(h, IDC_WEV_PAGE, 0);
              EXPECT_EQ("1", ItemText(h, IDC_WEV_WORLD_NO));
              Type(h, IDC_WEV_WORLD_NAME, "一");
              Pick(h, IDC_WEV_PAGE, 1);
              EXPECT_EQ("2", ItemText(h, IDC_WEV_REQUIRED));
          },
          [](const cEdWorldEvent& e) {
              ASSERT_EQ(2u, e.m_vPage.size());
              EXPECT_EQ(std::string("一"), e.m_vPage[0].m_strWorldName.CStr());
              EXPECT_EQ(1, e.m_vPage[0].m_nWorldNo);
              const cEdWorldEventCmd& p = e.m_vPage[1];
              EXPECT_EQ(WORLD_EVENT_ROAD, p.m_nType);
              EXPECT_EQ(2, p.m_nRequiredWorld);
              EXPECT_EQ(50, p.m_nTotalScore);
              EXPECT_EQ(0, p.m_nWorldNo);
              EXPECT_EQ(1, p.m_nVariationVar);
              EXPECT_EQ(std::string(""), p.m_strStartStage.CStr());
          } },
        { "the first of two pages deleted",
          [](HWND h) {
              SendPress(h, IDC_WEV_PAGE_ADD);
              Type(h, IDC_WEV_WORLD_NAME, "残る");
              Pick(h, IDC_WEV_PAGE, 0);
              SendPress(h, IDC_WEV_PAGE_DELETE);
              EXPECT_EQ((std::vector<std::string>{ "1" }), ComboLines(h, IDC_WEV_PAGE));
              EXPECT_EQ("残る", ItemText(h, IDC_WEV_WORLD_NAME));
              EXPECT_FALSE(Enabled(h, IDC_WEV_PAGE_DELETE));
          },
          [](const cEdWorldEvent& e) {
              ASSERT_EQ(1u, e.m_vPage.size());
              EXPECT_EQ(std::string("残る"), e.m_vPage[0].m_strWorldName.CStr());
              EXPECT_EQ(0, e.m_vPage[0].m_nWorldNo);
              EXPECT_EQ(0, e.m_vPage[0].m_nGraphic);
          } },
    };
    for (const EDITCASE& c : vCases) {
        SCOPED_TRACE(c.lpName);
        PlaceBase();
        bool bShown = false;
        EditFromMenu(2, 1, { On(CAPTION, [&](HWND h) {
                                bShown = true;
                                // The event's own values first.
                                EXPECT_EQ("森", ItemText(h, IDC_WEV_NAME));
                                EXPECT_EQ("ワールド", Shown(h, IDC_WEV_TYPE));
                                EXPECT_EQ("1", ItemText(h, IDC_WEV_WORLD_NO));
                                EXPECT_EQ(".\\data\\stg4\\Sample.stg4_962", ItemText(h, IDC_WEV_STAGE));
                                EXPECT_EQ("変数条件なし", Shown(h, IDC_WEV_COND_VAR));
                                EXPECT_FALSE(Enabled(h, IDC_WEV_COND_VALUE));
                                EXPECT_FALSE(Enabled(h, IDC_WEV_VARIATION_VAR));
                                c.edit(h);
                                Press(h, IDOK);
                            }) });
        ASSERT_TRUE(bShown);
        ASSERT_TRUE(At(2, 1));
        c.expect(*At(2, 1));
        EXPECT_EQ(1u, g_EdWorldMap.m_vEvent.size());
        EXPECT_EQ(1, g_EditBuffer.m_bWorldMapChanged);
        EXPECT_EQ(1, g_WorldMapEditBuffer.GetUndoCount());
        // Undo gives the event back as it was; redo the edit again.
        CtrlKey('Z');
        ASSERT_TRUE(At(2, 1));
        EXPECT_TRUE(SameWorldEvent(m_Base, *At(2, 1)));
        CtrlKey('Y');
        ASSERT_TRUE(At(2, 1));
        c.expect(*At(2, 1));
    }
}

TEST_F(cWorldEventDialogTest, CancelAndAnUnchangedOkLeaveTheEventAsItWas)
{
    const int aAnswers[] = { IDCANCEL, IDOK };
    for (int nAnswer : aAnswers) {
        PlaceBase();
        const cEdWorldEvent before = *At(2, 1);
        EditFromMenu(2, 1, { On(CAPTION, [&](HWND h) {
                                if (nAnswer == IDCANCEL) {
                                    ExpectCleanLayout(h, CAPTION);
                                    // One page that fits a 640 x 480 screen.
                                    RECT rc;
                                    GetWindowRect(h, &rc);
                                    EXPECT_LE(rc.right - rc.left, 640);
                                    EXPECT_LE(rc.bottom - rc.top, 480);
                                    Type(h, IDC_WEV_NAME, "消える");
                                    Type(h, IDC_WEV_WORLD_NO, "9");
                                    SendPress(h, IDC_WEV_PAGE_ADD);
                                }
                                Press(h, nAnswer);
                            }) });
        ASSERT_TRUE(At(2, 1));
        EXPECT_TRUE(SameWorldEvent(before, *At(2, 1))) << nAnswer;
        EXPECT_EQ(0, g_WorldMapEditBuffer.GetUndoCount()) << nAnswer;
        EXPECT_EQ(0, g_EditBuffer.m_bWorldMapChanged) << nAnswer;
    }
}

TEST_F(cWorldEventDialogTest, ANumberOutOfItsRangeIsRefusedWithItsMessage)
{
    struct BADCASE {
        int nId;
        int nSwitch;  // a control that makes the field count (0: none)
        const char* lpText;
        const char* lpMessage;
    };
    // The sample's event sheet is 128 pixels high: rows 0..3.
    const BADCASE aCases[] = {
        { IDC_WEV_WORLD_NO, 0, "1000", "「ワールド番号」には 0～999 の整数を入力してください。" },
        { IDC_WEV_GRAPHIC, 0, "4", "「グラフィック」には 0～3 の整数を入力してください。" },
        { IDC_WEV_REQUIRED, 0, "-1", "「クリア済みのワールド番号」には 0～999 の整数を入力してください。" },
        { IDC_WEV_COND_VALUE, IDC_WEV_COND_VAR, "1000000",
          "「変数条件の値」には -999999～999999 の整数を入力してください。" },
        { IDC_WEV_TOTAL_SCORE, 0, "12a", "「トータルスコア」には 0～2147483647 の整数を入力してください。" },
        { IDC_WEV_VARIATION_VALUE, IDC_WEV_VARIATION, "-1000000",
          "「バリエーションの値」には -999999～999999 の整数を入力してください。" },
        { IDC_WEV_WORLD_NO, 0, "", "「ワールド番号」には 0～999 の整数を入力してください。" },
    };
    for (const BADCASE& c : aCases) {
        SCOPED_TRACE(c.lpMessage);
        PlaceBase();
        const cEdWorldEvent before = *At(2, 1);
        std::string strSeen;
        bool bFocused = false;
        EditFromMenu(2, 1, { On(CAPTION,
                                [&](HWND h) {
                                    if (c.nSwitch == IDC_WEV_COND_VAR) {
                                        Pick(h, IDC_WEV_COND_VAR, 1);
                                    } else if (c.nSwitch) {
                                        Click(h, c.nSwitch, TRUE);
                                    }
                                    Type(h, c.nId, c.lpText);
                                    Press(h, IDOK);
                                }),
                             On(ERROR_CAPTION,
                                [&](HWND h) {
                                    strSeen = BoxText(h);
                                    Press(h, IDOK);
                                }),
                             Gone(ERROR_CAPTION), On(CAPTION, [&](HWND h) {
                                 // Still open, on the field.
                                 bFocused = GetFocus() == GetDlgItem(h, c.nId);
                                 Press(h, IDCANCEL);
                             }) });
        EXPECT_EQ(c.lpMessage, strSeen);
        EXPECT_TRUE(bFocused);
        EXPECT_TRUE(SameWorldEvent(before, *At(2, 1)));
        EXPECT_EQ(0, g_WorldMapEditBuffer.GetUndoCount());
    }
}

TEST_F(cWorldEventDialogTest, TheStartStageIsAFileInsideTheProjectOnly)
{
    PlaceBase();
    g_EdWorldMap.FindEvent(2, 1)->m_vPage.At(0).m_strStartStage = "";
    // A stage file beside the project's folder, outside it.
    const std::string strOutside = m_strFolder + "_outside.stg4_962";
    {
        FILE* fp = fopen(strOutside.c_str(), "wb");
        ASSERT_TRUE(fp);
        fputs("x", fp);
        fclose(fp);
    }
    std::string strInside, strAfterOutside, strSeen;
    EditFromMenu(2, 1,
                 { On(CAPTION, [](HWND h) { Press(h, IDC_WEV_STAGE_BROWSE); }),
                   ChooseFile(m_strFolder + "\\data\\stg4\\Sample.stg4_962"), Gone(BROWSE_CAPTION),
                   On(CAPTION,
                      [&](HWND h) {
                          strInside = ItemText(h, IDC_WEV_STAGE);
                          Press(h, IDC_WEV_STAGE_BROWSE);
                      }),
                   ChooseFile(strOutside), On(ERROR_CAPTION,
                                              [&](HWND h) {
                                                  strSeen = BoxText(h);
                                                  Press(h, IDOK);
                                              }),
                   Gone(ERROR_CAPTION), Gone(BROWSE_CAPTION), On(CAPTION, [&](HWND h) {
                       strAfterOutside = ItemText(h, IDC_WEV_STAGE);
                       Press(h, IDOK);
                   }) });
    DeleteFileA(strOutside.c_str());
    EXPECT_EQ(".\\data\\stg4\\Sample.stg4_962", strInside);
    EXPECT_EQ("プロジェクトのフォルダーの中にあるステージファイルを選んでください。", strSeen);
    EXPECT_EQ(strInside, strAfterOutside);
    ASSERT_TRUE(At(2, 1));
    EXPECT_EQ(std::string(".\\data\\stg4\\Sample.stg4_962"), At(2, 1)->m_vPage[0].m_strStartStage.CStr());
}

TEST(cWorldEventPathTest, OnlyAFileInsideTheProjectFolderIsTaken)
{
    char szCurrent[MAX_PATH];
    ASSERT_TRUE(GetCurrentDirectoryA(sizeof(szCurrent), szCurrent));
    const std::string strHere = szCurrent;
    const struct {
        std::string strChosen;
        bool bTaken;
        const char* lpResult;
    } aCases[] = {
        { strHere + "\\data\\stg4\\a-1.stg4_962", true, ".\\data\\stg4\\a-1.stg4_962" },
        { "data\\stg4\\b.stg4_962", false, "" },  // not the form a file dialog gives
        { ".\\data\\c.stg4_962", true, ".\\data\\c.stg4_962" },
        { strHere + "\\..\\d.stg4_962", false, "" },
        { strHere + "_other\\e.stg4_962", false, "" },
        { ".\\data\\..\\..\\f.stg4_962", false, "" },
        { "", false, "" },
    };
    for (const auto& c : aCases) {
        std::string strOut;
        EXPECT_EQ(c.bTaken, MakeInsideProjectPath(c.strChosen.c_str(), strOut) != FALSE) << c.strChosen;
        if (c.bTaken) {
            EXPECT_EQ(c.lpResult, strOut) << c.strChosen;
        }
    }
}

TEST_F(cWorldEventDialogTest, TheSwitchesEditBeforePlacingAndEditWhatIsPlaced)
{
    HWND hWnd = m_lpWorld->GetHandle();
    g_EditConfig.m_bEditBeforePlace = 1;
    g_EditConfig.m_bNumberWorlds = 1;
    ClickMap(hWnd, Centre(m_lpWorld->PaletteEntryPos(0)));
    ASSERT_EQ(0, g_WorldMapEditBuffer.m_nPaletteSel);
    struct PLACECASE {
        int x, y;
        int nAnswer;
        const char* lpName;
    };
    // Cancel places nothing; OK places the event as edited.
    const PLACECASE aCases[] = { { 5, 3, IDCANCEL, "置かない" }, { 4, 3, IDOK, "新しい" } };
    for (const PLACECASE& c : aCases) {
        std::string strNumber;
        cDialogScript script({ On(CAPTION, [&](HWND h) {
            // The world number it would take is shown.
            strNumber = ItemText(h, IDC_WEV_WORLD_NO);
            Type(h, IDC_WEV_NAME, c.lpName);
            Press(h, c.nAnswer);
        }) });
        ClickMap(hWnd, Centre(m_lpWorld->CellPos(c.x, c.y)));
        while (!script.Finished() && !script.TimedOut()) {
            PumpMessages(50);
        }
        EXPECT_TRUE(script.Finished()) << c.lpName;
        EXPECT_EQ("1", strNumber) << c.lpName;
    }
    EXPECT_FALSE(g_EdWorldMap.HasEventAt(5, 3));
    ASSERT_TRUE(At(4, 3));
    EXPECT_EQ(std::string("新しい"), At(4, 3)->m_strName.CStr());
    EXPECT_EQ(1, At(4, 3)->m_vPage[0].m_nWorldNo);
    EXPECT_EQ(1, g_WorldMapEditBuffer.GetUndoCount());
    CtrlKey('Z');
    EXPECT_FALSE(g_EdWorldMap.HasEventAt(4, 3));
    CtrlKey('Y');
    ASSERT_TRUE(At(4, 3));

    // With "配置済みなら編集" a click on a placed event edits it, not replaces it.
    g_EditConfig.m_bEditPlacedEvent = 1;
    const std::string strBefore = At(4, 3)->m_vPage[0].m_strWorldName.CStr();
    std::string strShown;
    {
        cDialogScript script({ On(CAPTION, [&](HWND h) {
            strShown = ItemText(h, IDC_WEV_NAME);
            Type(h, IDC_WEV_WORLD_NAME, "置いた後");
            Press(h, IDOK);
        }) });
        ClickMap(hWnd, Centre(m_lpWorld->CellPos(4, 3)));
        while (!script.Finished() && !script.TimedOut()) {
            PumpMessages(50);
        }
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ("新しい", strShown);
    ASSERT_EQ(1u, g_EdWorldMap.m_vEvent.size());
    ASSERT_TRUE(At(4, 3));
    EXPECT_EQ(std::string("置いた後"), At(4, 3)->m_vPage[0].m_strWorldName.CStr());
    EXPECT_EQ(2, g_WorldMapEditBuffer.GetUndoCount());
    CtrlKey('Z');
    ASSERT_TRUE(At(4, 3)) << "the undo took the event, not the edit";
    EXPECT_EQ(strBefore, At(4, 3)->m_vPage[0].m_strWorldName.CStr());

    // Both switches are on the editor's menu.
    HMENU hMenu = GetMenu(hWnd);
    EXPECT_EQ((UINT)MF_CHECKED, GetMenuState(hMenu, IDM_WORLD_EDIT_PLACED, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageA(hWnd, WM_COMMAND, IDM_WORLD_EDIT_BEFORE, 0);
    EXPECT_EQ(0, g_EditConfig.m_bEditBeforePlace);
    EXPECT_EQ(0u, GetMenuState(hMenu, IDM_WORLD_EDIT_BEFORE, MF_BYCOMMAND) & MF_CHECKED);
    // The configuration file keeps what the menu says.
    cEditConfig saved;
    ASSERT_TRUE(saved.Load("e_data\\EditConfig.dat"));
    EXPECT_EQ(0, saved.m_bEditBeforePlace);
    EXPECT_EQ(1, saved.m_bEditPlacedEvent);
}

} // namespace
