// The settings windows opened from the stage editor's menu in real windows:
// each shows the project's values, OK writes exactly what was set, Cancel
// writes nothing; the data-move dialog and cutting a palette entry on the
// real palette windows.
#include "framework/Base.h"
#include "tests/editor/shell/OptionWindowsFixture.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/PaletteMove.h"
#include "editor/data/PrjOption.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/Editor.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/OptionWindows.h"
#include "editor/shell/PaletteClip.h"
#include "editor/shell/PaletteWindow.h"
#include "editor/shell/PrjOptionSheet.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/SystemSettingsSheet.h"
#include "framework/WindowList.h"
#include "resources/editor/shell/OptionIds.h"
#include "resources/editor/shell/ShellIds.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/FolderTree.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

TEST_F(cOptionWindowsTest, TheProjectOptionsShowTheValuesAndOkWritesExactlyWhatWasSet)
{
    g_EdPrjOption.m_bAutoFindGame = 1;
    g_EdPrjOption.m_nBackupHours = 3;
    g_EdPrjOption.m_nOldStageFiles = OLD_STAGE_KEEP;
    g_EdPrjOption.m_nStagePlaceSrcChara = SRC_STAGE;
    cEdPrjOption expected = g_EdPrjOption;
    Command(IDM_PROJECT_OPTIONS);
    PumpEditor(100);
    ASSERT_TRUE(PrjSheet());
    char szTitle[64] = "";
    GetWindowTextA(PrjSheet()->GetSheetWindow(), szTitle, sizeof(szTitle));
    EXPECT_STREQ("プロジェクトオプション", szTitle);
    EXPECT_FALSE(IsWindowEnabled(m_lpEditor->GetHandle()));
    HWND hGeneral = PrjSheet()->GetGeneralPage()->GetHandle();
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(hGeneral, IDC_PRJ_AUTO_EXE));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hGeneral, IDC_PRJ_EXE_PATH)));
    EXPECT_EQ(3u, GetDlgItemInt(hGeneral, IDC_PRJ_BACKUP_HOURS, nullptr, FALSE));
    EXPECT_EQ(OLD_STAGE_KEEP, Selected(hGeneral, IDC_PRJ_OLD_STAGE));
    // The path edit follows the check box; its text stays.
    SetCheck(hGeneral, IDC_PRJ_AUTO_EXE, FALSE);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hGeneral, IDC_PRJ_EXE_PATH)));
    SetText(hGeneral, IDC_PRJ_EXE_PATH, "game\\Play.exe");
    SetText(hGeneral, IDC_PRJ_BACKUP_HOURS, "12");
    Choose(hGeneral, IDC_PRJ_OLD_STAGE, OLD_STAGE_DELETE);
    SetCheck(hGeneral, IDC_PRJ_BACKUP_ON_START, FALSE);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hGeneral, IDC_PRJ_BACKUP_HOURS)));
    // The inheritance page: the stage-to-map character source shows
    // "ステージパレット" (stored 2); set it to none, and two flags.
    PrjSheet()->SetPage(1);
    PumpEditor(100);
    HWND hInherit = PrjSheet()->GetInheritPage()->GetHandle();
    ASSERT_TRUE(hInherit);
    EXPECT_EQ(1, Selected(hInherit, IDC_INH_CHARA_STAGE));
    Choose(hInherit, IDC_INH_CHARA_STAGE, 0);
    EXPECT_EQ(expected.m_bbStageInheritBlock[0] ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(hInherit, 1257));
    SetCheck(hInherit, 1257, !expected.m_bbStageInheritBlock[0]);
    SetCheck(hInherit, 1362, !expected.m_bbStagePlaceInheritItem[12]);  // item "効果", stage to map
    Press(PrjSheet(), PSBTN_OK);
    EXPECT_FALSE(PrjSheet());
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));

    expected.m_bAutoFindGame = 0;
    expected.m_strGamePath = "game\\Play.exe";
    expected.m_nBackupHours = 12;
    expected.m_nOldStageFiles = OLD_STAGE_DELETE;
    expected.m_bBackupOnStart = 0;
    expected.m_nStagePlaceSrcChara = 0;
    expected.m_bbStageInheritBlock[0] = !expected.m_bbStageInheritBlock[0];
    expected.m_bbStagePlaceInheritItem[12] = !expected.m_bbStagePlaceInheritItem[12];
    EXPECT_TRUE(cRecord::IsEqual(expected, g_EdPrjOption));
    cEdPrjOption saved;
    ASSERT_TRUE(saved.Load(PRJ_OPTION_FILE));
    EXPECT_TRUE(cRecord::IsEqual(expected, saved));
}

TEST_F(cOptionWindowsTest, CancelOfTheProjectOptionsWritesNothing)
{
    std::string strBefore = ReadBytes(PRJ_OPTION_FILE);
    cEdPrjOption before = g_EdPrjOption;
    Command(IDM_PROJECT_OPTIONS);
    PumpEditor(100);
    ASSERT_TRUE(PrjSheet());
    HWND hGeneral = PrjSheet()->GetGeneralPage()->GetHandle();
    SetCheck(hGeneral, IDC_PRJ_AUTO_EXE, !before.m_bAutoFindGame);
    SetText(hGeneral, IDC_PRJ_BACKUP_HOURS, "77");
    PrjSheet()->SetPage(1);
    PumpEditor(50);
    SetCheck(PrjSheet()->GetInheritPage()->GetHandle(), 1268, !before.m_bbStageInheritChara[0]);
    Press(PrjSheet(), PSBTN_CANCEL);
    EXPECT_FALSE(PrjSheet());
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    EXPECT_TRUE(cRecord::IsEqual(before, g_EdPrjOption));
    EXPECT_TRUE(strBefore == ReadBytes(PRJ_OPTION_FILE));
}

// Each default-record button opens its data window on the project's default,
// with the project and hooks installed by the button itself; OK writes the
// default only, and the project options come back enabled.
TEST_F(cOptionWindowsTest, TheDefaultRecordButtonsOpenTheirWindowsOnTheProjectDefaults)
{
    SetDataEditorHooks(DATAEDITORHOOKS{});
    SetDataEditorProject(DATAEDITORPROJECT{});
    g_nBlockSheetPage = g_nCharaSheetPage = g_nItemSheetPage = 0;
    const cVector<cEdChara> vStageCharas = g_EdStage.m_vCharaPalette;
    Command(IDM_PROJECT_OPTIONS);
    PumpEditor(100);
    ASSERT_TRUE(PrjSheet());
    HWND hOptions = PrjSheet()->GetSheetWindow();
    HWND hGeneral = PrjSheet()->GetGeneralPage()->GetHandle();
    struct {
        WORD nId;
        const char* lpTitle;
        const cString* lpName;
    } cases[] = {
        { IDC_PRJ_DEF_BLOCK, "ブロックデータ", &g_EdPrjOption.m_DefBlock.m_strName },
        { IDC_PRJ_DEF_CHARA, "キャラデータ", &g_EdPrjOption.m_DefChara.m_strName },
        { IDC_PRJ_DEF_ITEM, "アイテムデータ", &g_EdPrjOption.m_DefItem.m_strName },
    };
    for (const auto& c : cases) {
        Click(hGeneral, c.nId);
        PumpEditor(200);
        cPropSheet* lpData = g_lpBlockSheet ? g_lpBlockSheet
                             : g_lpCharaSheet ? (cPropSheet*)g_lpCharaSheet
                                              : (cPropSheet*)g_lpItemSheet;
        ASSERT_TRUE(lpData) << c.lpTitle;
        char szTitle[64] = "";
        GetWindowTextA(lpData->GetSheetWindow(), szTitle, sizeof(szTitle));
        EXPECT_STREQ(c.lpTitle, szTitle);
        EXPECT_EQ(&g_EdDatabase, GetDataEditorProject().lpDatabase) << c.lpTitle;
        EXPECT_EQ(EDIT_KIND_DEFAULT, g_nEditKind);
        EXPECT_EQ(DATA_CONTEXT_DEFAULT, g_EditBuffer.m_nDataContext);
        EXPECT_FALSE(IsWindowEnabled(hOptions));
        HWND hPage = (HWND)SendMessageA(lpData->GetSheetWindow(), PSM_GETCURRENTPAGEHWND, 0, 0);
        SetDlgItemTextA(hPage, 1002, "既定");
        SendMessageA(lpData->GetSheetWindow(), PSM_PRESSBUTTON, PSBTN_OK, 0);
        PumpEditor(300);
        EXPECT_FALSE(g_lpBlockSheet || g_lpCharaSheet || g_lpItemSheet) << c.lpTitle;
        EXPECT_EQ("既定", *c.lpName) << c.lpTitle;
        // The project options are back; the editor waits for them.
        EXPECT_TRUE(IsWindowEnabled(hOptions)) << c.lpTitle;
        EXPECT_FALSE(IsWindowEnabled(m_lpEditor->GetHandle())) << c.lpTitle;
    }
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
    EXPECT_EQ(0, g_EditBuffer.m_bCommonPaletteChanged);
    EXPECT_TRUE(vStageCharas == g_EdStage.m_vCharaPalette);
    Press(PrjSheet(), PSBTN_CANCEL);
    // The loop's filter runs on the next message.
    PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
    PumpEditor(100);
    EXPECT_FALSE(PrjSheet());
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
}

TEST_F(cOptionWindowsTest, AFailedSaveOfTheProjectOptionsSaysSoAndKeepsTheOldFile)
{
    std::string strBefore = ReadBytes(PRJ_OPTION_FILE);
    ASSERT_TRUE(CreateDirectoryA("data\\PrjOption.dat.temp", nullptr));
    Command(IDM_PROJECT_OPTIONS);
    PumpEditor(100);
    ASSERT_TRUE(PrjSheet());
    SetText(PrjSheet()->GetGeneralPage()->GetHandle(), IDC_PRJ_BACKUP_HOURS, "5");
    cDialogDriver box("エラー", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); });
    Press(PrjSheet(), PSBTN_APPLYNOW);
    box.Join();
    EXPECT_TRUE(box.Done());
    EXPECT_NE(std::string::npos, box.Text().find("PrjOption.dat")) << box.Text();
    EXPECT_TRUE(strBefore == ReadBytes(PRJ_OPTION_FILE));
    EXPECT_EQ(5, g_EdPrjOption.m_nBackupHours);
    Press(PrjSheet(), PSBTN_CANCEL);
    EXPECT_FALSE(PrjSheet());
    RemoveDirectoryA("data\\PrjOption.dat.temp");
}

// A sheet still held when the options are opened again is replaced quietly:
// its removal from the window list is its own destructor's, done once.
TEST_F(cOptionWindowsTest, OpeningTheProjectOptionsAgainReplacesTheHeldSheetWithoutAnErrorBox)
{
    Command(IDM_PROJECT_OPTIONS);
    PumpEditor(100);
    ASSERT_TRUE(PrjSheet());
    cDialogDriver box("エラー", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); });
    EXPECT_TRUE(OpenProjectOptions(m_lpEditor));
    // A box posted for later shows while the loop runs: the driver still looks.
    PumpEditor(100);
    box.Join();
    EXPECT_FALSE(box.Done()) << box.Text();
    ASSERT_TRUE(PrjSheet());
    Press(PrjSheet(), PSBTN_CANCEL);
    EXPECT_FALSE(PrjSheet());
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
}

TEST_F(cOptionWindowsTest, TheStageOptionsSetTheUndoDepthAndWheelAndCancelChangesNothing)
{
    g_EdStage.m_nUndoSteps = 2;
    g_EdStage.m_nWheelDirection = 0;
    g_EditBuffer.InitUndo(2, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    int nShownUndo = -1, nShownWheel = -1;
    {
        cDialogDriver dlg("ステージオプション", [&](HWND h) {
            nShownUndo = (int)GetDlgItemInt(h, IDC_STAGE_UNDO, nullptr, FALSE);
            nShownWheel = Selected(h, IDC_STAGE_WHEEL);
            SetText(h, IDC_STAGE_UNDO, "5");
            Choose(h, IDC_STAGE_WHEEL, 1);
            PostClick(h, IDC_OPTION_CANCEL);
        });
        Command(IDM_STAGE_OPTIONS);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }
    EXPECT_EQ(2, nShownUndo);
    EXPECT_EQ(0, nShownWheel);
    EXPECT_EQ(2, g_EdStage.m_nUndoSteps);
    EXPECT_EQ(0, g_EdStage.m_nWheelDirection);
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
    // OK with nothing changed is no change of the stage.
    {
        cDialogDriver dlg("ステージオプション", [&](HWND h) { PostClick(h, IDC_OPTION_OK); });
        Command(IDM_STAGE_OPTIONS);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }
    EXPECT_EQ(2, g_EdStage.m_nUndoSteps);
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
    {
        cDialogDriver dlg("ステージオプション", [&](HWND h) {
            SetText(h, IDC_STAGE_UNDO, "5");
            Choose(h, IDC_STAGE_WHEEL, 1);
            PostClick(h, IDC_OPTION_OK);
        });
        Command(IDM_STAGE_OPTIONS);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }
    EXPECT_EQ(5, g_EdStage.m_nUndoSteps);
    EXPECT_EQ(1, g_EdStage.m_nWheelDirection);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_EQ(5, g_EditBuffer.m_nUndoLevels);
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
}

size_t TinyMemory()
{
    return cEditBuffer::SnapshotSize(g_EdStage.m_nWidth, g_EdStage.m_nHeight) * 13;
}

TEST_F(cOptionWindowsTest, ALargerUndoDepthThanTheMemoryHoldsKeepsTheOldOneWithTheMessage)
{
    g_EdStage.m_nUndoSteps = 2;
    g_EditBuffer.InitUndo(2, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    // Room for 13 snapshots: 2 -> 9 needs 14.
    SetAvailableMemorySource(TinyMemory);
    cDialogDriver box("エラー", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); });
    {
        cDialogDriver dlg("ステージオプション", [&](HWND h) {
            SetText(h, IDC_STAGE_UNDO, "9");
            PostClick(h, IDC_OPTION_OK);
        });
        Command(IDM_STAGE_OPTIONS);
        dlg.Join();
    }
    box.Join();
    ASSERT_TRUE(box.Done());
    EXPECT_NE(std::string::npos, box.Text().find("メモリ不足により、「元に戻せる回数」が変更できませんでした！"))
        << box.Text();
    EXPECT_EQ(2, g_EdStage.m_nUndoSteps);
    EXPECT_EQ(2, g_EditBuffer.m_nUndoLevels);
    // A smaller depth needs no memory.
    cDialogDriver dlg("ステージオプション", [&](HWND h) {
        SetText(h, IDC_STAGE_UNDO, "1");
        PostClick(h, IDC_OPTION_OK);
    });
    Command(IDM_STAGE_OPTIONS);
    dlg.Join();
    EXPECT_EQ(1, g_EdStage.m_nUndoSteps);
    EXPECT_EQ(1, g_EditBuffer.m_nUndoLevels);
}

TEST_F(cOptionWindowsTest, TheEditOptionsOpenAndClose)
{
    for (int nButton : { IDC_OPTION_OK, IDC_OPTION_CANCEL }) {
        cDialogDriver dlg("エディットオプション", [&](HWND h) { PostClick(h, nButton); });
        Command(IDM_EDIT_OPTIONS);
        dlg.Join();
        EXPECT_TRUE(dlg.Done());
        EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    }
}


TEST_F(cSystemSettingsTest, TheSystemSettingsShowTheRecordAndOkWritesExactlyWhatWasSet)
{
    g_EdSystem.Validate();
    g_EdSystem.m_strTitle = "Old title";
    g_EdSystem.m_bOneUpOnClear = 1;
    g_EdSystem.m_nOneUpScore = 250;
    cEdSystem expected = g_EdSystem;
    Command(IDM_PROJECT_SYSTEM);
    PumpEditor(100);
    ASSERT_TRUE(Sheet());
    char szTitle[64] = "";
    GetWindowTextA(Sheet()->GetSheetWindow(), szTitle, sizeof(szTitle));
    EXPECT_STREQ("システムの設定", szTitle);
    EXPECT_FALSE(IsWindowEnabled(m_lpEditor->GetHandle()));
    HWND hGeneral = Page(0);
    char szText[128] = "";
    GetDlgItemTextA(hGeneral, 1317, szText, sizeof(szText));
    EXPECT_STREQ("Old title", szText);
    EXPECT_EQ(250u, GetDlgItemInt(hGeneral, 1327, nullptr, FALSE));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hGeneral, 1327)));
    SetText(hGeneral, 1317, "New title");
    // Unchecked, the score edit greys but keeps its value, written back on OK.
    SetCheck(hGeneral, 1357, FALSE);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hGeneral, 1327)));
    Choose(hGeneral, 1455, 1);
    HWND hTerms = Page(4);
    GetDlgItemTextA(hTerms, 1375, szText, sizeof(szText));
    EXPECT_EQ(expected.m_vstrTerms[0], cString(szText));
    SetText(hTerms, 1375, "");
    SetText(hTerms, 1413, "Name");
    HWND hIni = Page(5);
    GetDlgItemTextA(hIni, 1418, szText, sizeof(szText));
    EXPECT_EQ(expected.m_vIniOptions[INI_DIRECT3D].m_strKey, cString(szText));
    SetText(hIni, 1418, "UseD3D");
    SetText(hIni, 1423, "7");
    Choose(hIni, 1467, 0);
    SetCheck(CompatPage(278), 1376, TRUE);
    SetCheck(CompatPage(286), 1501, TRUE);
    Press(Sheet(), PSBTN_OK);
    EXPECT_FALSE(Sheet());
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));

    expected.m_strTitle = "New title";
    expected.m_bOneUpOnClear = 0;
    expected.m_nCharaDrawType = 1;
    expected.m_vstrTerms[0] = "";
    expected.m_vstrTerms[38] = "Name";
    expected.m_vIniOptions[INI_DIRECT3D].m_strKey = "UseD3D";
    expected.m_vIniOptions[INI_DIRECT3D].m_nValue = 7;
    expected.m_nDDAutoBpp = 0;
    // The 7.51 box edits record switch 16, the 9.12 box switch 49.
    expected.m_bCompat16 = 1;
    expected.m_bCompat49 = 1;
    EXPECT_TRUE(cRecord::IsEqual(expected, g_EdSystem));
    cEdSystem saved;
    ASSERT_TRUE(saved.Load(SYSTEM_FILE));
    EXPECT_TRUE(cRecord::IsEqual(expected, saved));
    EXPECT_EQ(250, saved.m_nOneUpScore);
}

TEST_F(cSystemSettingsTest, CancelAfterEditingSeveralPagesWritesNothing)
{
    g_EdSystem.Validate();
    std::string strBefore = ReadBytes(SYSTEM_FILE);
    cEdSystem before = g_EdSystem;
    Command(IDM_PROJECT_SYSTEM);
    PumpEditor(100);
    ASSERT_TRUE(Sheet());
    SetText(Page(0), 1317, "Changed");
    SetCheck(Page(1), 1320, !before.m_bShareLives);
    SetText(Page(2), 1355, "wave\\other.wav");
    SetCheck(Page(2), 1327, !before.m_bbStock.At(0));
    SetText(Page(3), 1007, "Begin");
    SetText(Page(4), 1380, "X");
    SetText(Page(5), 1419, "Win");
    SetCheck(CompatPage(282), 1485, TRUE);
    Press(Sheet(), PSBTN_CANCEL);
    EXPECT_FALSE(Sheet());
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    EXPECT_TRUE(cRecord::IsEqual(before, g_EdSystem));
    EXPECT_TRUE(strBefore == ReadBytes(SYSTEM_FILE));
}

// Each check box edits the record's switch of the release its label names:
// switch 9 has none, so from the 6.96 box on the box of the k-th label edits
// switch k + 1. Ticking every box and pressing OK saves each of them.
TEST_F(cSystemSettingsTest, TheCompatibilityPagesListEverySwitchWithItsLabel)
{
    // The record's switches by the release (and a word of the topic) in the
    // label of their box.
    const struct {
        int nSwitch;
        const char* lpVersion;
        const char* lpTopic;
    } table[] = {
        { 1, "2.12", "" }, { 2, "2.60", "" }, { 3, "5.23", "" }, { 4, "5.54", "" }, { 5, "6.16", "" },
        { 6, "6.68", "" }, { 7, "6.76", "" }, { 8, "6.94", "" }, { 10, "6.96", "ステージ開始前" },
        { 11, "7.20", "" }, { 12, "7.22", "" }, { 13, "7.32", "" }, { 14, "7.34", "" }, { 15, "7.47", "ジャンプ" },
        { 16, "7.51", "コードの実行" }, { 17, "7.59", "タイミング" }, { 18, "7.59", "ショット" },
        { 19, "7.59", "直線移動" }, { 20, "7.72", "" }, { 21, "7.80", "" }, { 22, "7.81", "" }, { 23, "7.82", "" },
        { 24, "7.92", "" }, { 25, "8.04", "" }, { 26, "8.07", "" }, { 27, "8.16", "" }, { 28, "8.17以前", "" },
        { 29, "8.18", "" }, { 30, "8.21", "" }, { 31, "8.25", "" }, { 32, "8.29", "" }, { 33, "8.17～8.32", "" },
        { 34, "8.36", "" }, { 35, "8.37", "" }, { 36, "8.40", "" }, { 37, "8.44", "主人公のフロー" },
        { 38, "8.44", "敵のフロー" }, { 39, "8.44", "高さ" }, { 40, "6.56～8.44", "" }, { 41, "8.60", "" },
        { 42, "8.73", "" }, { 43, "8.22～8.90", "" }, { 44, "8.90", "ステータスの操作" },
        { 45, "8.90", "歩行の巨大化" }, { 46, "8.96", "" }, { 47, "9.03", "" }, { 48, "9.11", "" },
        { 49, "9.12", "" },
    };
    g_EdSystem.Validate();
    ASSERT_EQ(48u, g_CompatSwitches.size());
    Command(IDM_PROJECT_SYSTEM);
    PumpEditor(100);
    ASSERT_TRUE(Sheet());
    for (const auto& t : table) {
        SCOPED_TRACE(t.nSwitch);
        const COMPATSWITCH* lpBox = nullptr;
        for (const COMPATSWITCH& sw : g_CompatSwitches) {
            if (sw.nSwitch == t.nSwitch) {
                EXPECT_FALSE(lpBox) << "one box a switch";
                lpBox = &sw;
            }
        }
        ASSERT_TRUE(lpBox);
        HWND hPage = CompatPage(lpBox->nDialog);
        HWND hBox = GetDlgItem(hPage, lpBox->nId);
        ASSERT_TRUE(hBox);
        char szLabel[512] = "";
        GetWindowTextA(hBox, szLabel, sizeof(szLabel));
        const std::string strLabel = szLabel;
        EXPECT_NE(std::string::npos, strLabel.find(std::string("バージョン") + t.lpVersion)) << strLabel;
        EXPECT_NE(std::string::npos, strLabel.find(t.lpTopic)) << strLabel;
        EXPECT_NE(std::string::npos, strLabel.find("の動作を適用する")) << strLabel;
        if (t.nSwitch == 16) {
            EXPECT_STREQ("「コードの実行」コマンドの動作は、バージョン7.51以前の動作を適用する（「=」を除いて演算子が2つ以上ある式で、"
                         "「=」を除いて最も左にある演算子の計算結果が式全体の結果になってしまう）",
                         szLabel);
        }
        SetCheck(hPage, lpBox->nId, TRUE);
    }
    Press(Sheet(), PSBTN_OK);
    cEdSystem saved;
    ASSERT_TRUE(saved.Load(SYSTEM_FILE));
    for (int i = 1; i <= 49; i++) {
        ASSERT_TRUE(CompatSwitchField(i));
        EXPECT_EQ(i == 9 ? 0 : 1, *CompatSwitchField(i)) << "switch " << i;
    }
    EXPECT_EQ(nullptr, CompatSwitchField(50));
    EXPECT_EQ(0, saved.m_bCompat9) << "no box";
    EXPECT_EQ(1, saved.m_bCompat10);
    EXPECT_EQ(1, saved.m_bCompat16);
    EXPECT_EQ(1, saved.m_bCompat49);
}

// The stage block palette named by graphic: entry i has graphic 100 + i and
// cells (i, 0) inherit from it.
class cDataMoveTest : public cOptionWindowsTest {
protected:
    void SetUp() override
    {
        cOptionWindowsTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        g_EdStage.m_vBlockPalette.resize(7);
        for (int i = 1; i < 7; i++) {
            cEdBlock& entry = g_EdStage.m_vBlockPalette[i];
            entry = cEdBlock();
            entry.m_sGraphic = (short)(100 + i);
            cEdBlock& cell = g_EdStage.m_vBlockCell.At(g_EdStage.GetCellIndex(i, 0));
            cell = entry;
            cell.m_cSrcKind = SRC_STAGE;
            cell.m_sSrcIndex = (short)i;
            cell.m_bbInherit.Fill(0);
            cell.m_bbInherit.At(2) = 1;  // the graphic
        }
        g_EdStage.ReapplyStageBlockInheritance();
        m_lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(0, TRUE));
        ASSERT_TRUE(m_lpPalette);
    }
    std::vector<int> Graphics()
    {
        std::vector<int> v;
        for (size_t i = 1; i < g_EdStage.m_vBlockPalette.size(); i++) {
            v.push_back(g_EdStage.m_vBlockPalette[i].m_sGraphic);
        }
        return v;
    }
    // Every placed cell still shows the graphic of the entry it inherits from.
    void ExpectCellsOnTheirDefinitions()
    {
        for (int i = 1; i < 7; i++) {
            const cEdBlock& cell = g_EdStage.m_vBlockCell.At(g_EdStage.GetCellIndex(i, 0));
            if (cell.m_cSrcKind != SRC_STAGE) {
                continue;
            }
            ASSERT_LT(cell.m_sSrcIndex, (int)g_EdStage.m_vBlockPalette.size());
            EXPECT_EQ(100 + i, g_EdStage.m_vBlockPalette[(size_t)cell.m_sSrcIndex].m_sGraphic) << "cell " << i;
            EXPECT_EQ(100 + i, cell.m_sGraphic) << "cell " << i;
        }
    }
    void RunMove(int nFirst, int nLast, int nDest, int nOp)
    {
        cDialogDriver dlg("データの移動", [&](HWND h) {
            Choose(h, IDC_MOVE_OPERATION, nOp);
            m_bDestEnabled = IsWindowEnabled(GetDlgItem(h, IDC_MOVE_DEST));
            SetText(h, IDC_MOVE_FIRST, std::to_string(nFirst).c_str());
            SetText(h, IDC_MOVE_LAST, std::to_string(nLast).c_str());
            SetText(h, IDC_MOVE_DEST, std::to_string(nDest).c_str());
            PostClick(h, IDC_OPTION_OK);
        });
        SendMessageA(m_lpPalette->GetHandle(), WM_COMMAND, IDM_PALETTE_MOVE, 0);
        dlg.Join();
        ASSERT_TRUE(dlg.Done());
    }

    cPaletteWindow* m_lpPalette = nullptr;
    BOOL m_bDestEnabled = FALSE;
};

TEST_F(cDataMoveTest, TheDialogMovesCopiesAndDeletesWithEveryCellOnItsDefinition)
{
    g_EditBuffer.InitUndo(3, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    g_EditBuffer.m_vUndo.resize(1);
    RunMove(2, 3, 6, PALETTE_OP_MOVE);
    EXPECT_TRUE(m_bDestEnabled);
    EXPECT_EQ((std::vector<int>{ 101, 104, 105, 102, 103, 106 }), Graphics());
    ExpectCellsOnTheirDefinitions();
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    EXPECT_TRUE(g_EditBuffer.m_vUndo.empty());
    RunMove(5, 6, 1, PALETTE_OP_COPY);
    EXPECT_EQ((std::vector<int>{ 103, 106, 101, 104, 105, 102, 103, 106 }), Graphics());
    ExpectCellsOnTheirDefinitions();
    RunMove(1, 2, 1, PALETTE_OP_DELETE);
    EXPECT_FALSE(m_bDestEnabled);
    EXPECT_EQ((std::vector<int>{ 101, 104, 105, 102, 103, 106 }), Graphics());
    ExpectCellsOnTheirDefinitions();
    // A move onto itself changes nothing.
    RunMove(2, 4, 3, PALETTE_OP_MOVE);
    EXPECT_EQ((std::vector<int>{ 101, 104, 105, 102, 103, 106 }), Graphics());
}

TEST_F(cDataMoveTest, DeletingEveryEntryIsRefusedAndCancelChangesNothing)
{
    std::vector<int> vBefore = Graphics();
    // The refusal's box; the dialog stays open and is cancelled.
    cDialogDriver box("エラー", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); });
    cDialogDriver refusal("データの移動", [&](HWND h) {
        Choose(h, IDC_MOVE_OPERATION, PALETTE_OP_DELETE);
        SetText(h, IDC_MOVE_FIRST, "1");
        SetText(h, IDC_MOVE_LAST, "6");
        // The refusal's box runs inside this click; the dialog stays open.
        Click(h, IDC_OPTION_OK);
        PostClick(h, IDC_OPTION_CANCEL);
    });
    SendMessageA(m_lpPalette->GetHandle(), WM_COMMAND, IDM_PALETTE_MOVE, 0);
    refusal.Join();
    box.Join();
    EXPECT_TRUE(box.Done());
    EXPECT_EQ(vBefore, Graphics());
    ExpectCellsOnTheirDefinitions();
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);
}

TEST_F(cDataMoveTest, ACutEntryPastedOnAnotherMovesThereWithItsCells)
{
    g_EditBuffer.m_nRightClick = 1;
    EXPECT_FALSE(CutPaletteEntry(g_EditBuffer, g_EdStage, 0, TRUE, 0));
    ASSERT_TRUE(CutPaletteEntry(g_EditBuffer, g_EdStage, 0, TRUE, 2));
    EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104, 105, 106 }), Graphics());  // nothing moves yet
    // Not into the other palette.
    EXPECT_FALSE(PastePaletteEntry(g_EditBuffer, g_EdStage, 0, FALSE, 1));
    ASSERT_TRUE(m_lpPalette->ChooseEntry(5));
    EXPECT_TRUE(m_lpPalette->ClipEntry(TRUE, 5));
    EXPECT_EQ((std::vector<int>{ 101, 103, 104, 105, 102, 106 }), Graphics());
    ExpectCellsOnTheirDefinitions();
    EXPECT_EQ(0, g_EditBuffer.m_bPaletteClip);
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);
    // Upwards, through the window's own command.
    ASSERT_TRUE(m_lpPalette->CutEntry(6));
    EXPECT_TRUE(m_lpPalette->ClipEntry(TRUE, 1));
    EXPECT_EQ((std::vector<int>{ 106, 101, 103, 104, 105, 102 }), Graphics());
    ExpectCellsOnTheirDefinitions();
}

// "データ数の変更": the count dialog shows the definitions after entry 0;
// growing appends the project's default, shrinking drops the last entries
// as a deletion of them does; Cancel changes nothing.
TEST_F(cDataMoveTest, TheDataCountGrowsWithTheDefaultAndShrinksLikeADeletion)
{
    g_EdPrjOption.DefaultSource(PLACE_STAGE_PALETTE, PALETTE_TYPE_BLOCK) = 0;
    g_EdPrjOption.m_DefBlock.m_sGraphic = 77;
    auto runCount = [&](const char* lpValue, int nButton) {
        std::string strShown;
        cDialogDriver dlg("データ数", [&](HWND h) {
            char szText[32] = "";
            GetDlgItemTextA(h, 1003, szText, sizeof(szText));
            strShown = szText;
            SetText(h, 1003, lpValue);
            PostClick(h, nButton);
        });
        SendMessageA(m_lpPalette->GetHandle(), WM_COMMAND, IDM_PALETTE_COUNT, 0);
        dlg.Join();
        EXPECT_TRUE(dlg.Done());
        return strShown;
    };
    EXPECT_EQ("6", runCount("3", IDC_OPTION_CANCEL));
    EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104, 105, 106 }), Graphics());
    EXPECT_EQ(0, g_EditBuffer.m_bStageChanged);

    EXPECT_EQ("6", runCount("8", IDC_OPTION_OK));
    EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104, 105, 106, 77, 77 }), Graphics());
    ExpectCellsOnTheirDefinitions();
    EXPECT_EQ(1, g_EditBuffer.m_bStageChanged);

    // A number outside 1..999 is refused with a box, never taken as another
    // count; the dialog stays open and is cancelled.
    for (const char* lpBad : { "-5", "0", "1000", "-999999" }) {
        SCOPED_TRACE(lpBad);
        cDialogDriver box("エラー", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); });
        cDialogDriver dlg("データ数", [&](HWND h) {
            SetText(h, 1003, lpBad);
            Click(h, IDC_OPTION_OK);
            PostClick(h, IDC_OPTION_CANCEL);
        });
        SendMessageA(m_lpPalette->GetHandle(), WM_COMMAND, IDM_PALETTE_COUNT, 0);
        dlg.Join();
        box.Join();
        EXPECT_TRUE(box.Done());
        EXPECT_NE(std::string::npos, box.Text().find("1 から 999 までの整数")) << box.Text();
        EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104, 105, 106, 77, 77 }), Graphics());
    }

    g_EditBuffer.InitUndo(3, g_EdStage.m_nWidth, g_EdStage.m_nHeight);
    g_EditBuffer.m_vUndo.resize(1);
    // Fewer definitions delete entries: asked first, and No keeps them.
    {
        cDialogDriver ask("データ数の変更", [](HWND h) { PostMessageA(h, WM_COMMAND, IDNO, 0); });
        EXPECT_EQ("8", runCount("4", IDC_OPTION_OK));
        ask.Join();
        EXPECT_TRUE(ask.Done());
        EXPECT_NE(std::string::npos, ask.Text().find("5 番から 8 番までのデータが削除されます")) << ask.Text();
    }
    EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104, 105, 106, 77, 77 }), Graphics());
    EXPECT_EQ(1u, g_EditBuffer.m_vUndo.size());
    cDialogDriver yes("データ数の変更", [](HWND h) { PostMessageA(h, WM_COMMAND, IDYES, 0); });
    EXPECT_EQ("8", runCount("4", IDC_OPTION_OK));
    yes.Join();
    EXPECT_TRUE(yes.Done());
    EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104 }), Graphics());
    ExpectCellsOnTheirDefinitions();
    EXPECT_TRUE(g_EditBuffer.m_vUndo.empty());
    // The cells of the dropped entries keep their values, no longer inheriting.
    for (int i : { 5, 6 }) {
        const cEdBlock& cell = g_EdStage.m_vBlockCell.At(g_EdStage.GetCellIndex(i, 0));
        EXPECT_EQ(0, cell.m_cSrcKind) << i;
        EXPECT_EQ(100 + i, cell.m_sGraphic) << i;
    }
}

// A move on the common palette reaches a stage file that is not open: its
// placed block follows the common entry it inherits from; when a file cannot
// be written a box says so and nothing moves, in memory or on disk.
TEST_F(cDataMoveTest, ACommonMoveRenumbersTheOtherStageFilesOrNothingMoves)
{
    const char* const lpOther = "data\\stg4\\Other.stg4_962";
    g_EdCommonPalette.m_vBlock.resize(6);
    for (int i = 1; i < 6; i++) {
        g_EdCommonPalette.m_vBlock[i] = cEdBlock();
        g_EdCommonPalette.m_vBlock[i].m_sGraphic = (short)(200 + i);
    }
    {
        cEdStage other;
        ASSERT_TRUE(other.RebuildLayers(3, 3));
        cEdBlock& cell = other.m_vBlockCell.At(other.GetCellIndex(0, 0));
        cell.m_sGraphic = 1;
        cell.m_cSrcKind = SRC_COMMON;
        cell.m_sSrcIndex = 4;
        cell.m_bbInherit.At(2) = 1;  // the graphic
        ASSERT_TRUE(other.Save(lpOther));
    }
    auto otherCell = [&]() {
        cEdStage other;
        EXPECT_TRUE(other.Load(lpOther));
        const cEdBlock& cell = other.m_vBlockCell.At(other.GetCellIndex(0, 0));
        return std::make_pair((int)cell.m_sSrcIndex, (int)cell.m_sGraphic);
    };
    auto commonGraphics = [&]() {
        std::vector<int> v;
        for (size_t i = 1; i < g_EdCommonPalette.m_vBlock.size(); i++) {
            v.push_back(g_EdCommonPalette.m_vBlock[i].m_sGraphic);
        }
        return v;
    };
    m_lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(0, FALSE));
    ASSERT_TRUE(m_lpPalette);

    // The files are rewritten at once: asked first, and No rewrites and
    // moves nothing.
    {
        std::map<std::string, std::string> before = ReadTree("data");
        cDialogDriver ask("データの書き換えの確認", [](HWND h) { PostMessageA(h, WM_COMMAND, IDNO, 0); });
        cDialogDriver refused("データの移動", [&](HWND h) {
            SetText(h, IDC_MOVE_FIRST, "4");
            SetText(h, IDC_MOVE_LAST, "5");
            SetText(h, IDC_MOVE_DEST, "1");
            // The question runs inside this click; the dialog stays open.
            Click(h, IDC_OPTION_OK);
            PostClick(h, IDC_OPTION_CANCEL);
        });
        SendMessageA(m_lpPalette->GetHandle(), WM_COMMAND, IDM_PALETTE_MOVE, 0);
        refused.Join();
        ask.Join();
        EXPECT_TRUE(ask.Done());
        EXPECT_NE(std::string::npos, ask.Text().find("元に戻せません")) << ask.Text();
        EXPECT_EQ((std::vector<int>{ 201, 202, 203, 204, 205 }), commonGraphics());
        EXPECT_EQ(before, ReadTree("data"));
        EXPECT_EQ(0, g_EditBuffer.m_bCommonPaletteChanged);
    }
    cDialogDriver yes("データの書き換えの確認", [](HWND h) { PostMessageA(h, WM_COMMAND, IDYES, 0); });
    // Move 4..5 to 1: the order becomes 4 5 1 2 3, so entry 4 is now 1.
    RunMove(4, 5, 1, PALETTE_OP_MOVE);
    yes.Join();
    EXPECT_TRUE(yes.Done());
    EXPECT_EQ((std::vector<int>{ 204, 205, 201, 202, 203 }), commonGraphics());
    EXPECT_EQ(std::make_pair(1, 204), otherCell());
    cEdCommonPalette saved;
    ASSERT_TRUE(saved.Load(g_lpCommonPalettePath));
    ASSERT_EQ(6u, saved.m_vBlock.size());
    EXPECT_EQ(204, saved.m_vBlock[1].m_sGraphic);
    EXPECT_EQ(1, g_EditBuffer.m_bCommonPaletteChanged);

    // Other's new file cannot be written: a folder stands where it goes.
    std::string strBlocker = std::string(lpOther) + ".renumber.temp";
    ASSERT_TRUE(CreateDirectoryA(strBlocker.c_str(), nullptr));
    std::map<std::string, std::string> before = ReadTree("data");
    cDialogDriver yesAgain("データの書き換えの確認", [](HWND h) { PostMessageA(h, WM_COMMAND, IDYES, 0); });
    cDialogDriver box("エラー", [](HWND h) { PostMessageA(h, WM_COMMAND, IDOK, 0); });
    cDialogDriver refused("データの移動", [&](HWND h) {
        SetText(h, IDC_MOVE_FIRST, "1");
        SetText(h, IDC_MOVE_LAST, "1");
        SetText(h, IDC_MOVE_DEST, "6");
        // The box runs inside this click; the dialog stays open.
        Click(h, IDC_OPTION_OK);
        PostClick(h, IDC_OPTION_CANCEL);
    });
    SendMessageA(m_lpPalette->GetHandle(), WM_COMMAND, IDM_PALETTE_MOVE, 0);
    refused.Join();
    box.Join();
    EXPECT_TRUE(box.Done());
    EXPECT_NE(std::string::npos, box.Text().find("Other.stg4_962.renumber の保存に失敗しました！")) << box.Text();
    EXPECT_EQ((std::vector<int>{ 204, 205, 201, 202, 203 }), commonGraphics());
    EXPECT_EQ(before, ReadTree("data"));
    ASSERT_TRUE(RemoveDirectoryA(strBlocker.c_str()));
    EXPECT_EQ(std::make_pair(1, 204), otherCell());
}

} // namespace
