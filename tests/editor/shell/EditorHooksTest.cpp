// The editor's services installed with the project, seen where the author
// sees them: the database window's previews (the special-character images
// rebuilt by Apply, the world-map chip sheet, the character drawer), and the
// command dialogs' graphic drawing, picker, shot picture, music and the
// common-palette flag.
#include "framework/Base.h"
#include "framework/BgmEntries.h"
#include "framework/Dib.h"
#include "framework/PropSheet.h"
#include "editor/data/Database.h"
#include "editor/data/CommonPalette.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "editor/shell/CharaGraphics.h"
#include "editor/shell/DatabaseWindowHost.h"
#include "editor/shell/Editor.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorMedia.h"
#include "editor/shell/ProjectLoad.h"
#include "resources/editor/database/DatabaseIds.h"
#include "tests/editor/shell/ShellTestEnv.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/UserInput.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/ThreadJoin.h"

#include <algorithm>
#include <atomic>
#include <prsht.h>
#include <thread>

namespace {

// Character picture 1: frame column c is coloured (c, 200, 50).
DWORD CharaColour(int nColumn)
{
    return (DWORD)(nColumn << 16 | 200 << 8 | 50);
}
// The special bitmap, giant 2 x 2: frame f (8 to a row of 64-dot cells) is
// coloured (200, f, 90).
DWORD SpecialColour(int nFrame)
{
    return (DWORD)(200 << 16 | nFrame << 8 | 90);
}
// World chip n is coloured (n, 120, 240).
DWORD ChipColour(int n)
{
    return (DWORD)(n << 16 | 120 << 8 | 240);
}
COLORREF Ref(DWORD dwRgb)
{
    return RGB(dwRgb >> 16 & 0xFF, dwRgb >> 8 & 0xFF, dwRgb & 0xFF);
}
COLORREF DibPixel(const cDib& dib, int x, int y)
{
    const BYTE* p = dib.PixelAt(x, y);
    return RGB(p[2], p[1], p[0]);
}
const char SPECIAL_FILE[] = "bmp\\chara_sp\\Giant.bmp";

std::string StandInFolderA()
{
    std::string s = ZT_STANDIN_DIR;
    std::replace(s.begin(), s.end(), '/', '\\');
    return s + "\\";
}
std::string VoxCalls()
{
    HMODULE h = GetModuleHandleW(L"Vox.dll");
    auto lpCalls = h ? (const char*(WINAPI*)())GetProcAddress(h, "StandInCalls") : nullptr;
    return lpCalls ? lpCalls() : "";
}

// The error boxes seen while it lives, each answered OK from a timer; other
// dialogs (the database window is one) are left alone.
std::vector<std::string> g_vErrors;
BOOL CALLBACK JoinStatics(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "", szText[512] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "Static") == 0 && GetWindowTextA(hWnd, szText, sizeof(szText)) > 0) {
        *(std::string*)lParam += szText;
    }
    return TRUE;
}
BOOL CALLBACK AnswerErrorBox(HWND hWnd, LPARAM)
{
    char szCaption[64] = "";
    GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    if (IsWindowVisible(hWnd) && lstrcmpA(szCaption, "エラー") == 0 && !GetPropA(hWnd, "ZtSeen")) {
        SetPropA(hWnd, "ZtSeen", (HANDLE)1);
        std::string strText;
        EnumChildWindows(hWnd, JoinStatics, (LPARAM)&strText);
        g_vErrors.push_back(strText);
        PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
    }
    return TRUE;
}
void CALLBACK ErrorBoxTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), AnswerErrorBox, 0);
}
class cErrorBoxes {
public:
    cErrorBoxes() : m_nTimer(SetTimer(nullptr, 0, 50, ErrorBoxTimer)) { g_vErrors.clear(); }
    ~cErrorBoxes() { KillTimer(nullptr, m_nTimer); }
    const std::vector<std::string>& Seen() const { return g_vErrors; }

private:
    UINT_PTR m_nTimer;
};

class cEditorHooksTest : public cProjectTest {
protected:
    void SetUp() override
    {
        cProjectTest::SetUp();
        ASSERT_TRUE(WriteBmp24("bmp\\Character1.bmp", 640, 480, [](int x, int) { return CharaColour(x / 32); }));
        ASSERT_TRUE(WriteBmp24("bmp\\WorldMapChip.bmp", 160, 480,
                               [](int x, int y) { return ChipColour((y / 32) * 5 + x / 32); }));
        CreateDirectoryA("bmp\\chara_sp", nullptr);
        ASSERT_TRUE(WriteBmp24(SPECIAL_FILE, 512, 128, [](int x, int y) { return SpecialColour((y / 64) * 8 + x / 64); }));
        cBoxAnswerer boxes;
        ASSERT_TRUE(LoadProject());
    }
    void TearDown() override
    {
        CloseEditorDatabase();
        PumpMessages(50);
        StopEditorMedia();
        SetMusicLibraryFolder(nullptr);
        cProjectTest::TearDown();
    }
    cDatabaseSheet* Sheet() { return static_cast<cDatabaseSheet*>(GetEditorDatabaseWindow()); }
    HWND Page(int nTab)
    {
        cDatabasePage* lpPage = Sheet() ? Sheet()->GetDbPage(nTab) : nullptr;
        return lpPage && lpPage->HasWindow() ? lpPage->GetHandle() : nullptr;
    }
    void SelectTab(int nTab)
    {
        SendMessageA(Sheet()->GetSheetWindow(), PSM_SETCURSEL, nTab, 0);
        EXPECT_TRUE(WaitEditorPosted());
    }
    // The centre of a page's 32 x 32 preview as the screen shows it.
    COLORREF PreviewCentre(int nTab, int nId)
    {
        for (int i = 0; i < 6; i++) {
            Sheet()->OnIdle(1);
            PumpMessages(20);
        }
        HWND hPicture = GetDlgItem(Page(nTab), nId);
        HDC hDC = GetDC(hPicture);
        COLORREF n = GetPixel(hDC, 16, 16);
        ReleaseDC(hPicture, hDC);
        return n;
    }
    void ChooseCombo(int nTab, WORD nId, int nItem)
    {
        HWND hCombo = GetDlgItem(Page(nTab), nId);
        SendMessageA(hCombo, CB_SETCURSEL, nItem, 0);
        SendMessageA(Page(nTab), WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
        PumpMessages(30);
    }
    void SetEdit(int nTab, WORD nId, const char* lpText)
    {
        SetDlgItemTextA(Page(nTab), nId, lpText);
        PumpMessages(30);
    }
};

// The animation sample draws with the shell's character drawer: a character
// graphic from its picture, a special bitmap only once Apply has rebuilt the
// images from the path the author gave; the chip page shows its cell of the
// world-map chip sheet.
TEST_F(cEditorHooksTest, TheDatabaseWindowsPreviewsShowTheProjectsPictures)
{
    ASSERT_GE(g_EdDatabase.m_vAnimes.size(), 2u);
    cEdAnime& anime = g_EdDatabase.m_vAnimes[1];
    anime.m_vFrames.assign(1, cEdAnimeFrame());
    anime.m_vFrames[0].m_nFrame = 0;
    anime.m_nSampleKind = 1;
    anime.m_nSampleNum = 1;
    anime.m_nSampleStart = 0;
    g_EdDatabase.m_vBmpCharaExcs.resize(2);
    g_EdDatabase.m_vBmpCharaExcs[1].m_strPath.clear();
    cErrorBoxes boxes;
    ASSERT_TRUE(OpenEditorDatabase(nullptr));
    ASSERT_TRUE(Sheet());
    SelectTab(DB_TAB_ANIME);
    ASSERT_TRUE(Page(DB_TAB_ANIME));
    EXPECT_EQ(Ref(CharaColour(0)), PreviewCentre(DB_TAB_ANIME, IDC_DB_PREVIEW));
    SetEdit(DB_TAB_ANIME, IDC_DB_SAMPLE_START, "3");
    EXPECT_EQ(Ref(CharaColour(3)), PreviewCentre(DB_TAB_ANIME, IDC_DB_PREVIEW));

    // Kind 専用bmp: entry 1 has no path yet, so nothing is drawn.
    ChooseCombo(DB_TAB_ANIME, IDC_DB_SAMPLE_KIND, 4);
    SetEdit(DB_TAB_ANIME, IDC_DB_SAMPLE_START, "9");
    EXPECT_EQ(RGB(0, 0, 0), PreviewCentre(DB_TAB_ANIME, IDC_DB_PREVIEW));
    SelectTab(DB_TAB_CHARA_BITMAP);
    ASSERT_TRUE(Page(DB_TAB_CHARA_BITMAP));
    SetEdit(DB_TAB_CHARA_BITMAP, IDC_DB_PATH, SPECIAL_FILE);
    SendMessageA(GetDlgItem(Page(DB_TAB_CHARA_BITMAP), IDC_DB_GIANT), BM_CLICK, 0, 0);
    PumpMessages(30);
    ChooseCombo(DB_TAB_CHARA_BITMAP, IDC_DB_GIANT_SIZE, 0);
    SendMessageA(Sheet()->GetSheetWindow(), PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    EXPECT_TRUE(WaitEditorPosted());
    EXPECT_EQ(0u, boxes.Seen().size()) << "the file was read";
    SelectTab(DB_TAB_ANIME);
    // Frame 9 of a 2 x 2 giant: row 1, column 1 of 64-dot cells.
    EXPECT_EQ(Ref(SpecialColour(9)), PreviewCentre(DB_TAB_ANIME, IDC_DB_PREVIEW));

    SelectTab(DB_TAB_WORLD_CHIP);
    ASSERT_TRUE(Page(DB_TAB_WORLD_CHIP));
    SetEdit(DB_TAB_WORLD_CHIP, IDC_DB_CHIP_GRAPHIC, "7");
    EXPECT_EQ(Ref(ChipColour(7)), PreviewCentre(DB_TAB_WORLD_CHIP, IDC_DB_CHIP_PICTURE));
}

// A special bitmap that cannot be read says its path and then the page's own
// message, at each of Apply's two passes.
TEST_F(cEditorHooksTest, ASpecialBitmapThatCannotBeReadIsSaidOnApply)
{
    g_EdDatabase.m_vBmpCharaExcs.resize(2);
    g_EdDatabase.m_vBmpCharaExcs[1].m_strPath = "bmp\\chara_sp\\None.bmp";
    cErrorBoxes boxes;
    ASSERT_TRUE(OpenEditorDatabase(nullptr));
    SendMessageA(Sheet()->GetSheetWindow(), PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    EXPECT_TRUE(WaitEditorPosted());
    EXPECT_EQ((std::vector<std::string>{ "bmp\\chara_sp\\None.bmp の読み込みに失敗！", "キャラの専用bmpの生成に失敗しました！",
                                         "bmp\\chara_sp\\None.bmp の読み込みに失敗！", "キャラの専用bmpの生成に失敗しました！" }),
              boxes.Seen());
}

// The graphic-change preview draws the character's frame of its shift, the
// special bitmap's frame, and nothing for number 0.
TEST_F(cEditorHooksTest, TheCommandDialogsGraphicDrawingFollowsKindNumberAndShift)
{
    g_EdDatabase.m_vBmpCharaExcs.resize(2);
    g_EdDatabase.m_vBmpCharaExcs[1].m_strPath = SPECIAL_FILE;
    g_EdDatabase.m_vBmpCharaExcs[1].m_bGiant = TRUE;
    g_EdDatabase.m_vBmpCharaExcs[1].m_nGiantSize = 2;
    ASSERT_TRUE(LoadCharaSpecialBitmaps());
    auto draw = FlowEditContext().m_lpfnDrawCharaGraphic;
    ASSERT_TRUE(draw);
    struct {
        int nKind, nNumber, nShift;
        COLORREF nExpected;
    } cases[] = {
        { 1, 1, 0, Ref(CharaColour(0)) }, { 1, 1, 19, Ref(CharaColour(19)) }, { 1, 1, 25, Ref(CharaColour(0)) },
        { 4, 1, 0, Ref(SpecialColour(0)) }, { 4, 1, 10, Ref(SpecialColour(10)) }, { 1, 0, 0, RGB(0, 0, 0) },
        { 4, 2, 0, RGB(0, 0, 0) },
    };
    for (const auto& c : cases) {
        cDib back;
        ASSERT_TRUE(back.Create(32, 32, 24, FALSE));
        back.Clear(RGB(0, 0, 0));
        draw(back, c.nKind, c.nNumber, c.nShift);
        EXPECT_EQ(c.nExpected, DibPixel(back, 16, 16)) << c.nKind << " " << c.nNumber << " " << c.nShift;
    }
    // The shot dialog's picture is the one the shot sheet is cut from.
    ASSERT_TRUE(FlowEditContext().m_lpShotPicture);
    EXPECT_TRUE(FlowEditContext().m_lpShotPicture->GetDC());
    EXPECT_EQ(&g_EdSystem, GetFlowProject().m_lpSystem);
}

// The list button opens the real picker on the kind's sheet, drawn from the
// project's pictures, and gives back the cell clicked; 専用bmp has no sheet.
TEST_F(cEditorHooksTest, TheCommandDialogsPickerReturnsTheCellClicked)
{
    auto pick = FlowEditContext().m_lpfnPickGraphic;
    ASSERT_TRUE(pick);
    short sValue = 3;
    COLORREF nCell = 0;
    std::atomic<bool> bFound(false);
    std::thread driver([&] {
        for (int i = 0; i < 400 && !bFound; i++) {
            HWND hWnd = FindWindowW(L"#32770", L"グラフィック");
            if (hWnd && IsWindowVisible(hWnd)) {
                bFound = true;
                // Column 1, row 2: number 17, row 2 of character picture 2 (plain here: black).
                POINT pt = { 1 * 32 + 16, 2 * 32 + 16 };
                POINT ptFirst = { 16, 1 * 32 + 16 };
                // Read once the picker has drawn its cells (or in 5 s).
                for (const DWORD nStart = GetTickCount(); GetTickCount() - nStart < 5000; Sleep(20)) {
                    HDC hDC = GetDC(hWnd);
                    nCell = GetPixel(hDC, ptFirst.x, ptFirst.y);
                    ReleaseDC(hWnd, hDC);
                    if (nCell == Ref(CharaColour(0))) {
                        break;
                    }
                }
                ClientToScreen(hWnd, &pt);
                ClickAt(pt.x, pt.y);
            }
            Sleep(10);
        }
    });
    BOOL bPicked = pick(&sValue, 1, nullptr, nullptr);
    JoinOrEnd(driver, "the thread that clicks the picker");
    ASSERT_TRUE(bFound);
    EXPECT_TRUE(bPicked);
    EXPECT_EQ(17, sValue);
    // Cell 1 of the character sheet: the first frame of row 1 of picture 1.
    EXPECT_EQ(Ref(CharaColour(0)), nCell);
    short sKept = 5;
    EXPECT_FALSE(pick(&sKept, 4, nullptr, nullptr));
    EXPECT_EQ(5, sKept);
}

// The music dialog's 再生 and its stop reach the editor's music manager.
TEST_F(cEditorHooksTest, TheCommandDialogsMusicPlaysAndStopsOnTheEditorsManager)
{
    auto play = FlowEditContext().m_lpfnPlayMusic;
    auto stop = FlowEditContext().m_lpfnStopMusic;
    ASSERT_TRUE(play && stop);
    // Not started: nothing can play, and it says so.
    EXPECT_FALSE(play("bgm\\song.ogg", 80));
    CreateDirectoryA("bgm", nullptr);
    WriteBytes("bgm\\song.ogg", "OggS");
    const std::string strFolder = StandInFolderA();
    const std::wstring strWide(strFolder.begin(), strFolder.end());
    SetMusicLibraryFolder(strWide.c_str());
    {
        cBoxAnswerer boxes;
        StartEditorMedia();
    }
    ASSERT_TRUE(g_EditorBgm.IsStarted());
    EXPECT_TRUE(play("bgm\\song.ogg", 80));
    EXPECT_NE(std::string::npos, VoxCalls().find("load bgm\\song.ogg")) << VoxCalls();
    EXPECT_NE(std::string::npos, VoxCalls().find("play")) << VoxCalls();
    EXPECT_EQ(0, g_EditorBgm.GetCurrentEntry());
    const size_t nBefore = VoxCalls().size();
    stop();
    EXPECT_NE(std::string::npos, VoxCalls().find("stop", nBefore)) << VoxCalls();
    // A file of no music kind cannot be played.
    EXPECT_FALSE(play("bgm\\song.txt", 80));
}

// A common-palette entry's window says so to the command dialogs; closing it
// clears what it published and leaves the editor's services installed.
TEST_F(cEditorHooksTest, ACommonEntrysWindowSetsTheCommonFlagAndItsEndKeepsTheServices)
{
    {
        cBoxAnswerer boxes;
        ASSERT_TRUE(LoadLastStage("data\\stg4\\Sample.stg4_962"));
    }
    ASSERT_GE(g_EdCommonPalette.m_vChara.size(), 2u);
    ASSERT_GE(g_EdStage.m_vCharaPalette.size(), 2u);
    cPropSheet* lpSlot = nullptr;
    cErrorBoxes boxes;
    for (int nKind : { EDIT_KIND_COMMON, EDIT_KIND_STAGE }) {
        cEdChara* lpRecord = nKind == EDIT_KIND_COMMON ? &g_EdCommonPalette.m_vChara[1] : &g_EdStage.m_vCharaPalette[1];
        ASSERT_TRUE(OpenCharaDataWindow(nKind, lpRecord, 1, nullptr, &lpSlot, &GetEditorWindows())) << nKind;
        EXPECT_TRUE(WaitEditorPosted());
        EXPECT_EQ(nKind, FlowEditContext().m_nEditKind);
        EXPECT_EQ(DATA_WINDOW_CHARA, FlowEditContext().m_nOpenWindow);
        cPropSheet* lpSheet = lpSlot;
        lpSlot = nullptr;
        delete lpSheet;
        PumpMessages(50);
        EXPECT_EQ(DATA_WINDOW_NONE, FlowEditContext().m_nOpenWindow);
        EXPECT_EQ(0, FlowEditContext().m_nEditKind);
        EXPECT_TRUE(FlowEditContext().m_lpfnPickGraphic);
        EXPECT_TRUE(FlowEditContext().m_lpfnDrawCharaGraphic);
        EXPECT_TRUE(FlowEditContext().m_lpfnPlayMusic && FlowEditContext().m_lpfnStopMusic);
        EXPECT_TRUE(FlowEditContext().m_lpShotPicture);
    }
}

} // namespace
