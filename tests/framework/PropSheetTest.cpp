#include "framework/Base.h"
#include "framework/Failure.h"
#include "framework/FrameWindow.h"
#include "framework/Log.h"
#include "framework/PropSheet.h"
#include "tests/framework/WindowTestUtil.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// An owner frame that counts the WM_CLOSE it is sent.
class cOwnerFrame : public cFrameWindow {
public:
    cOwnerFrame()
    {
        Init(0, nullptr, nullptr);
        static BOOL s_bRegistered = RegisterClass("ZtTestSheetOwner", 0, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(s_bRegistered);
        Create(0, "ZtTestSheetOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr);
    }
    ~cOwnerFrame() override
    {
        if (HasWindow()) {
            DestroyWindow(m_hWnd);
        }
    }
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT nResult = BaseProc(hWnd, uMsg, wParam, lParam);
        if (uMsg == WM_CLOSE) {
            m_nCloses++;
            return 1;
        }
        return nResult;
    }
    int m_nCloses = 0;
};

class cTestSheet : public cPropSheet {
public:
    cTestSheet(cWindow* lpOwner, cWindowList* lpList, WORD nSecondPage)
        : cPropSheet(0, lpOwner, lpList), m_Page1(IDD_TEST_PAGE, lpList, WINDOW_KIND_PAGE),
          m_Page2(nSecondPage, lpList, WINDOW_KIND_PAGE)
    {
        AddPage(&m_Page1);
        AddPage(&m_Page2);
        s_nAlive++;
    }
    ~cTestSheet() override { s_nAlive--; }

    cTestDialog m_Page1;
    cTestDialog m_Page2;
    static int s_nAlive;
};
int cTestSheet::s_nAlive = 0;

class cPropSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        SetDialogScale(1.0, 1.0);
    }
    void TearDown() override
    {
        SetDialogScale(1.0, 1.0);
        SetTraceFile(0, "");
        ResetFrameworkState();
    }
    // A private copy of a template of the test program.
    static std::vector<BYTE> TemplateCopy(WORD nId)
    {
        HINSTANCE hInst = GetModuleHandleA(nullptr);
        HRSRC hRes = FindResourceA(hInst, MAKEINTRESOURCEA(nId), (LPCSTR)RT_DIALOG);
        const BYTE* lpData = (const BYTE*)LockResource(LoadResource(hInst, hRes));
        return std::vector<BYTE>(lpData, lpData + SizeofResource(hInst, hRes));
    }
    static WORD WordAt(const std::vector<BYTE>& v, size_t nOffset) { return (WORD)(v[nOffset] | v[nOffset + 1] << 8); }
};

TEST_F(cPropSheetTest, ScalingChangesTheWidthAndHeightOfPlainAndExtendedTemplates)
{
    // Width at bytes 14-15 of a plain template, 22-23 of an extended one
    // (version 1, signature 0xFFFF); the height follows.
    struct {
        WORD nId;
        size_t nCx;
    } cases[] = { { IDD_TEST_SCALE_PLAIN, 14 }, { IDD_TEST_SCALE_EX, 22 } };
    for (const auto& c : cases) {
        std::vector<BYTE> v = TemplateCopy(c.nId);
        ASSERT_EQ(201, WordAt(v, c.nCx)) << c.nId;
        ASSERT_EQ(100, WordAt(v, c.nCx + 2)) << c.nId;
        std::vector<BYTE> vSame = v;
        ScaleDialogTemplate(GetModuleHandleA(nullptr), c.nId, vSame.data());
        EXPECT_EQ(v, vSame) << c.nId;
        SetDialogScale(1.25, 1.5);
        ScaleDialogTemplate(GetModuleHandleA(nullptr), c.nId, v.data());
        SetDialogScale(1.0, 1.0);
        EXPECT_EQ(251, WordAt(v, c.nCx)) << c.nId;
        EXPECT_EQ(150, WordAt(v, c.nCx + 2)) << c.nId;
        // The item keeps its place (its x follows the dialog's font in both forms).
        EXPECT_EQ(TemplateCopy(c.nId).size(), v.size());
    }
}

TEST_F(cPropSheetTest, ScalingTracesTheTemplateWordsOnlyWhenTheWidthChanges)
{
    char szTrace[MAX_PATH];
    GetFullPathNameA("SheetTrace.txt", MAX_PATH, szTrace, nullptr);
    DeleteFileA(szTrace);
    SetTraceFile(1, szTrace);
    std::vector<BYTE> v = TemplateCopy(IDD_TEST_SCALE_PLAIN);
    ScaleDialogTemplate(GetModuleHandleA(nullptr), IDD_TEST_SCALE_PLAIN, v.data());
    EXPECT_TRUE(ReadLines(szTrace).empty());
    SetDialogScale(1.25, 1.0);
    ScaleDialogTemplate(GetModuleHandleA(nullptr), IDD_TEST_SCALE_PLAIN, v.data());
    SetTraceFile(0, "");
    std::vector<std::string> lines = ReadLines(szTrace);
    ASSERT_EQ(20u, lines.size());
    EXPECT_NE(std::string::npos, lines[7].find("pNext_t[7] = , (short)251, (WORD)251"));
}

TEST_F(cPropSheetTest, ModelessSheetHasNoHelpButtonAndGoesAtTheMessageAfterOk)
{
    cWindowList list;
    cOwnerFrame owner;
    ASSERT_TRUE(owner.HasWindow());
    cPropSheet* lpHolder = new cTestSheet(&owner, &list, IDD_TEST_PAGE2);
    cTestSheet* lpSheet = static_cast<cTestSheet*>(lpHolder);
    list.AddSheet(lpHolder, &lpHolder);
    ASSERT_TRUE(lpSheet->Create());
    HWND hSheet = lpSheet->GetSheetWindow();
    ASSERT_TRUE(hSheet);
    EXPECT_FALSE(GetWindowLongA(hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    EXPECT_EQ(1, lpSheet->m_Page1.m_nInits);
    EXPECT_EQ(hSheet, lpSheet->m_Page1.GetSheetWindow());
    EXPECT_EQ(RUN_MODELESS, lpSheet->m_Page2.GetRunMode());
    EXPECT_EQ(lpSheet->m_Page1.GetHandle(), lpSheet->GetCurrentPageWindow());
    EXPECT_EQ(0, lpSheet->GetPage());
    lpSheet->SetPage(1);
    EXPECT_EQ(1, lpSheet->GetPage());
    EXPECT_EQ(1, lpSheet->m_Page2.m_nInits);

    SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    // The sheet's window is still there; its current page is gone.
    EXPECT_TRUE(IsWindow(hSheet));
    EXPECT_EQ(nullptr, lpSheet->GetCurrentPageWindow());
    EXPECT_EQ(1, cTestSheet::s_nAlive);
    MSG msg = { owner.GetHandle(), WM_NULL, 0, 0 };
    list.PreTranslateMessage(&msg);
    EXPECT_EQ(nullptr, lpHolder);
    EXPECT_EQ(0, cTestSheet::s_nAlive);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_EQ(0u, list.GetSheetCount());
    EXPECT_TRUE(list.GetWindows().empty());
}

TEST_F(cPropSheetTest, MessageThatArrivesWhileAFinishedSheetGoesIsNotSwallowed)
{
    cWindowList list;
    cOwnerFrame owner;
    cPropSheet* lpHolder = new cTestSheet(&owner, &list, IDD_TEST_PAGE2);
    list.AddSheet(lpHolder, &lpHolder);
    ASSERT_TRUE(lpHolder->Create());
    SendMessageA(lpHolder->GetSheetWindow(), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    MSG msg = { owner.GetHandle(), WM_CLOSE, 0, 0 };
    EXPECT_FALSE(list.PreTranslateMessage(&msg));
    EXPECT_EQ(nullptr, lpHolder);
}

TEST_F(cPropSheetTest, MissingPageTemplateFailsTheSheetWithoutACrash)
{
    cBoxAnswerer answerer;
    cWindowList list;
    cOwnerFrame owner;
    cPropSheet* lpHolder = new cTestSheet(&owner, &list, 9999);
    list.AddSheet(lpHolder, &lpHolder);
    EXPECT_FALSE(lpHolder->Create());
    EXPECT_EQ(nullptr, lpHolder->GetSheetWindow());
    EXPECT_TRUE(g_bFatalError);
    ASSERT_TRUE(answerer.WaitFor(1));
    EXPECT_EQ("ウインドウの生成に失敗！", answerer.Seen()[0].strText);
    // The failure closes the owner with a posted WM_CLOSE.
    EXPECT_TRUE(PumpForUntil([&] { return owner.m_nCloses >= 1; }));
    EXPECT_EQ(1, owner.m_nCloses);
    delete lpHolder;
    EXPECT_EQ(0u, list.GetSheetCount());
    EXPECT_EQ(1u, answerer.Count());
}

TEST_F(cPropSheetTest, UnregisteredSheetReportsItsDestruction)
{
    cBoxAnswerer answerer;
    cWindowList list;
    delete new cTestSheet(nullptr, &list, IDD_TEST_PAGE2);
    ASSERT_TRUE(answerer.WaitFor(1));
    EXPECT_EQ("ウインドウの破棄に失敗！", answerer.Seen()[0].strText);
}

} // namespace
