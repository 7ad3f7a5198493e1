// The graphic picker clicked for real (SendInput at the display's cursor),
// and each page of the character window at the editor's dialog scale: a
// clean layout, and a picture of it for a person to look at.
#include "framework/Base.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/database/BlockPage.h"
#include "editor/database/GraphicDialog.h"
#include "editor/database/ItemDataSheet.h"
#include "framework/PropSheet.h"
#include "resources/editor/database/CharaDataIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/ThreadJoin.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <prsht.h>
#include <thread>

void ExpectCleanLayout(HWND hPage, const char* lpName);
void MeasureEditorScale(double* lpX, double* lpY);

namespace {

// The character window's graphic page, after the basic page.
const int GRAPHIC_PAGE = 1;

// The picker opens modally on the test thread: on a busy machine it can take
// seconds to show, and a driver that gave up early would leave it open for good.
HWND WaitForPicker()
{
    for (int i = 0; i < 3000; i++) {
        HWND hWnd = FindWindowW(L"#32770", L"グラフィック");
        if (hWnd && IsWindowVisible(hWnd)) {
            return hWnd;
        }
        Sleep(10);
    }
    return nullptr;
}

// Waits for the picker to go; a click that did not land is tried again, and a
// picker still open after that is closed, so the test fails instead of hanging.
// False when the picker had to be closed.
bool ClickUntilPicked(HWND hWnd, POINT pt)
{
    for (int nTry = 0; nTry < 4; nTry++) {
        if (!IsWindow(hWnd) || !IsWindowVisible(hWnd)) {
            return true;
        }
        ClickAt(pt.x, pt.y);
        for (int i = 0; i < 300 && IsWindow(hWnd) && IsWindowVisible(hWnd); i++) {
            Sleep(10);
        }
    }
    if (!IsWindow(hWnd) || !IsWindowVisible(hWnd)) {
        return true;
    }
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    return false;
}

// Runs the picker on the test thread while another thread works the window.
BOOL RunPicker(short* lpValue, int nSheet, std::function<void(HWND)> fnDrive)
{
    std::atomic<bool> bFound(false);
    std::thread driver([&] {
        HWND hWnd = WaitForPicker();
        bFound = hWnd != nullptr;
        if (hWnd) {
            fnDrive(hWnd);
        }
    });
    BOOL bPicked = PickGraphicOnSheet(lpValue, nSheet, nullptr, nullptr);
    JoinOrEnd(driver, "the thread that clicks the picker");
    EXPECT_TRUE(bFound);
    return bPicked;
}

POINT CellPoint(HWND hWnd, int nColumn, int nRow)
{
    POINT pt = { nColumn * 32 + 16, nRow * 32 + 16 };
    ClientToScreen(hWnd, &pt);
    return pt;
}

class cPicker : public cCharaWindowTest {};

TEST_F(cPicker, ClickingCellColumnCRowRPicksCTimesFifteenPlusR)
{
    struct {
        int nColumn, nRow, nNumber;
    } cases[] = { { 0, 0, 0 }, { 7, 14, 119 }, { 3, 5, 50 }, { 1, 0, 15 }, { 0, 14, 14 } };
    for (const auto& c : cases) {
        short sValue = -5;
        BOOL bPicked = RunPicker(&sValue, 2, [&](HWND hWnd) {
            RECT rc;
            GetClientRect(hWnd, &rc);
            EXPECT_EQ(256, rc.right);
            EXPECT_EQ(480, rc.bottom);
            EXPECT_TRUE(ClickUntilPicked(hWnd, CellPoint(hWnd, c.nColumn, c.nRow)));
        });
        EXPECT_TRUE(bPicked) << c.nNumber;
        EXPECT_EQ(c.nNumber, sValue) << c.nColumn << "," << c.nRow;
        EXPECT_EQ(2, g_TestHooks.nLastSheet);
    }
}

TEST_F(cPicker, TheCellUnderThePointerIsFramedInWhite)
{
    short sValue = 0;
    COLORREF nFrame = 0, nInside = 0, nAway = 0;
    RunPicker(&sValue, 0, [&](HWND hWnd) {
        POINT pt = CellPoint(hWnd, 2, 3);
        SetCursorPos(pt.x, pt.y);
        // Cell (2, 3) spans x 64..95, y 96..127; the pen is 2 pixels wide.
        POINT ptFrame = { 64, 110 }, ptInside = { 80, 112 }, ptAway = { 160, 300 };
        for (POINT* p : { &ptFrame, &ptInside, &ptAway }) {
            ClientToScreen(hWnd, p);
        }
        // Read once the picker has drawn a frame for the pointer (or in 5 s).
        for (const DWORD nStart = GetTickCount(); GetTickCount() - nStart < 5000; Sleep(20)) {
            HDC hDC = GetDC(nullptr);
            nFrame = GetPixel(hDC, ptFrame.x, ptFrame.y);
            nInside = GetPixel(hDC, ptInside.x, ptInside.y);
            nAway = GetPixel(hDC, ptAway.x - 16, ptAway.y);
            ReleaseDC(nullptr, hDC);
            if (nFrame == RGB(255, 255, 255)) {
                break;
            }
        }
        EXPECT_TRUE(ClickUntilPicked(hWnd, pt));
    });
    EXPECT_EQ(RGB(255, 255, 255), nFrame);
    EXPECT_NE(RGB(255, 255, 255), nInside);
    EXPECT_NE(RGB(255, 255, 255), nAway);
    EXPECT_EQ(2 * 15 + 3, sValue);
}

TEST_F(cPicker, ClosingTheWindowPicksNothingAndLeavesTheValue)
{
    short sValue = 42;
    BOOL bPicked = RunPicker(&sValue, 4, [](HWND hWnd) { PostMessageA(hWnd, WM_CLOSE, 0, 0); });
    EXPECT_FALSE(bPicked);
    EXPECT_EQ(42, sValue);
}

TEST_F(cPicker, TheSpecialBitmapKindHasNoSheetAndOpensNothing)
{
    short sValue = 42;
    EXPECT_FALSE(PickGraphic(&sValue, GRAPHIC_KIND_SPECIAL, nullptr, nullptr));
    EXPECT_EQ(42, sValue);
    EXPECT_EQ(0, g_TestHooks.nSheetDrawn);
    EXPECT_EQ(nullptr, FindWindowW(L"#32770", L"グラフィック"));
}

TEST_F(cPicker, TheGraphicPagesListButtonPicksIntoTheGraphicNumberAndTheMarkButtonOnTheMarkSheet)
{
    Open(EDIT_KIND_DEFAULT, &m_Default, 0);
    SelectTab(GRAPHIC_PAGE);
    PumpFor(50, &m_Windows);
    HWND hButton = GetDlgItem(Page(GRAPHIC_PAGE), IDC_CG_GRAPHIC_LIST);
    std::thread driver([&] {
        HWND hWnd = WaitForPicker();
        if (hWnd) {
            EXPECT_TRUE(ClickUntilPicked(hWnd, CellPoint(hWnd, 4, 2)));
        }
    });
    PostMessageA(hButton, BM_CLICK, 0, 0);
    // The click runs the picker on this thread until the driver has picked.
    EXPECT_TRUE(WaitPostedHandled(&m_Windows, 60000));
    JoinOrEnd(driver, "the thread that clicks the picker");
    PumpFor(50, &m_Windows);
    char szText[16] = "";
    GetDlgItemTextA(Page(GRAPHIC_PAGE), IDC_CG_GRAPHIC, szText, sizeof(szText));
    EXPECT_STREQ("62", szText);
    // The record is a character graphic: the character sheet.
    EXPECT_EQ(1, g_TestHooks.nLastSheet);
    SelectCombo(GRAPHIC_PAGE, IDC_CG_MARK_KIND, 1);
    std::thread markDriver([&] {
        HWND hWnd = WaitForPicker();
        if (hWnd) {
            EXPECT_TRUE(ClickUntilPicked(hWnd, CellPoint(hWnd, 0, 9)));
        }
    });
    PostMessageA(GetDlgItem(Page(GRAPHIC_PAGE), IDC_CG_MARK_LIST), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitPostedHandled(&m_Windows, 60000));
    JoinOrEnd(markDriver, "the thread that clicks the mark picker");
    PumpFor(50, &m_Windows);
    EXPECT_EQ(SHEET_MARK, g_TestHooks.nLastSheet);
    Press(PSBTN_OK);
    EXPECT_EQ(62, m_Default.m_sGraphic);
    EXPECT_EQ(9, m_Default.m_sMarkNo);
    EXPECT_EQ(1, m_Default.m_cMark);
}

// A 24-bit picture of a window as the screen shows it.
void SaveWindowBmp(HWND hWnd, const std::string& strPath)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* lpBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &lpBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBmp);
    BitBlt(hMem, 0, 0, w, h, hScreen, rc.left, rc.top, SRCCOPY);
    GdiFlush();
    int nStride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER bf = {};
    bf.bfType = 0x4D42;
    bf.bfOffBits = sizeof(bf) + sizeof(bi.bmiHeader);
    bf.bfSize = bf.bfOffBits + (DWORD)(nStride * h);
    FILE* fp = fopen(strPath.c_str(), "wb");
    if (fp) {
        fwrite(&bf, sizeof(bf), 1, fp);
        fwrite(&bi.bmiHeader, sizeof(bi.bmiHeader), 1, fp);
        fwrite(lpBits, (size_t)(nStride * h), 1, fp);
        fclose(fp);
    }
    SelectObject(hMem, hOld);
    DeleteObject(hBmp);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
}

class cPageLayout : public cCharaWindowTest {
protected:
    // What was posted handled and the window with its children painted
    // now, before its layout is read and its picture taken.
    void Painted(HWND hWnd)
    {
        EXPECT_TRUE(WaitPostedHandled(&m_Windows));
        RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
};

TEST_F(cPageLayout, EachPageAtTheEditorsDialogScaleLaysOutCleanly)
{
    double dX = 1.0, dY = 1.0;
    MeasureEditorScale(&dX, &dY);
    PumpFor(50, &m_Windows);
    SetDialogScale(dX, dY);
    m_Stage.m_vCharaPalette[2].m_cControl = CONTROL_PLAYER;
    Open(EDIT_KIND_STAGE, RecordOf(EDIT_KIND_STAGE, 2), 2);
    SetWindowPos(Sheet(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    const char* lpNames[] = { "chara_basic_page", "chara_graphic_page", "chara_ability_page", "chara_flow_page" };
    for (int i = 0; i < 4; i++) {
        SelectTab(i);
        Painted(Sheet());
        ExpectCleanLayout(Page(i), lpNames[i]);
        SaveWindowBmp(Sheet(), std::string(ZT_SCREEN_DIR) + "\\" + lpNames[i] + ".bmp");
    }
    Press(PSBTN_CANCEL);
    // The block window's page.
    ASSERT_TRUE(OpenBlockDataWindow(EDIT_KIND_STAGE, &m_Stage.m_vBlockPalette[1], 1, nullptr, &m_lpSlot, &m_Windows));
    ASSERT_TRUE(g_lpBlockSheet);
    HWND hBlockSheet = g_lpBlockSheet->GetSheetWindow();
    SetWindowPos(hBlockSheet, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    Painted(hBlockSheet);
    ExpectCleanLayout(cBlockPage::GetInstance()->GetHandle(), "block_page");
    SaveWindowBmp(hBlockSheet, std::string(ZT_SCREEN_DIR) + "\\block_page.bmp");
    SendMessageA(hBlockSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    PumpFor(50, &m_Windows);
    // The item window's two pages.
    ASSERT_TRUE(OpenItemDataWindow(EDIT_KIND_STAGE, &m_Stage.m_vItemPalette[1], 1, nullptr, &m_lpSlot, &m_Windows));
    ASSERT_TRUE(g_lpItemSheet);
    HWND hItemSheet = g_lpItemSheet->GetSheetWindow();
    SetWindowPos(hItemSheet, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    const char* lpItemNames[] = { "item_basic_page", "item_get_page" };
    for (int i = 0; i < 2; i++) {
        SendMessageA(hItemSheet, PSM_SETCURSEL, (WPARAM)i, 0);
        Painted(hItemSheet);
        ExpectCleanLayout(g_lpItemSheet->GetItemPage(i)->GetHandle(), lpItemNames[i]);
        SaveWindowBmp(hItemSheet, std::string(ZT_SCREEN_DIR) + "\\" + lpItemNames[i] + ".bmp");
    }
    SendMessageA(hItemSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    PumpFor(50, &m_Windows);
    // The picker at its fixed client size.
    short sValue = 0;
    RunPicker(&sValue, 0, [](HWND hWnd) {
        POINT pt = CellPoint(hWnd, 1, 1);
        SetCursorPos(pt.x, pt.y);
        // Pictured once the cell under the pointer is framed (or in 5 s):
        // its left edge at x 32.
        POINT ptFrame = { 32, 46 };
        ClientToScreen(hWnd, &ptFrame);
        for (const DWORD nStart = GetTickCount(); GetTickCount() - nStart < 5000; Sleep(20)) {
            HDC hDC = GetDC(nullptr);
            const COLORREF n = GetPixel(hDC, ptFrame.x, ptFrame.y);
            ReleaseDC(nullptr, hDC);
            if (n == RGB(255, 255, 255)) {
                break;
            }
        }
        SaveWindowBmp(hWnd, std::string(ZT_SCREEN_DIR) + "\\graphic_picker.bmp");
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
    });
    printf("dialog scale %.3f x %.3f; pictures in %s\n", dX, dY, ZT_SCREEN_DIR);
}

} // namespace
