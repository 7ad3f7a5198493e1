// The settings windows at the editor's dialog scale, opened from their menu
// commands: every control inside its page, apart from every other, its text
// fitting at the dialog's font. The modal dialogs are checked from a timer
// of the test's own thread while their loop runs, and always closed.
#include "framework/Base.h"
#include "tests/editor/shell/OptionWindowsFixture.h"
#include "framework/Dialog.h"
#include "resources/editor/shell/SystemIds.h"
#include "tests/support/DialogLayout.h"

namespace {

// Runs step on the visible window of the caption from a timer inside the
// modal loop the test's next call starts, then cancels that window. A
// window that never shows, or will not close, is closed after a time so
// the loop always ends.
class cModalStep {
public:
    cModalStep(const char* lpCaption, std::function<void(HWND)> step)
        : m_strCaption(lpCaption), m_Step(std::move(step)), m_nStart(GetTickCount())
    {
        s_lpCurrent = this;
        m_nTimer = SetTimer(nullptr, 0, 30, OnTimer);
    }
    ~cModalStep()
    {
        KillTimer(nullptr, m_nTimer);
        s_lpCurrent = nullptr;
    }
    bool Done() const { return m_bDone; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_lpCurrent && !s_lpCurrent->m_bBusy) {
            s_lpCurrent->m_bBusy = true;
            s_lpCurrent->Tick();
            s_lpCurrent->m_bBusy = false;
        }
    }
    void Tick()
    {
        HWND hWnd = FindOwnWindow(m_strCaption.c_str());
        const bool bShown = hWnd != nullptr;
        if (bShown && !m_bDone) {
            m_bDone = true;
            m_Step(hWnd);
            m_nStart = GetTickCount();
            PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(IDC_OPTION_CANCEL, BN_CLICKED),
                         (LPARAM)GetDlgItem(hWnd, IDC_OPTION_CANCEL));
        } else if (GetTickCount() - m_nStart > 5000) {
            ADD_FAILURE() << m_strCaption << (m_bDone ? " did not close" : " did not show");
            m_bDone = true;
            m_nStart = GetTickCount();
            HWND hActive = hWnd ? hWnd : GetActiveWindow();
            if (hActive) {
                PostMessageA(hActive, WM_CLOSE, 0, 0);
            }
        }
    }

    std::string m_strCaption;
    std::function<void(HWND)> m_Step;
    DWORD m_nStart;
    UINT_PTR m_nTimer = 0;
    bool m_bDone = false;
    bool m_bBusy = false;
    static cModalStep* s_lpCurrent;
};

cModalStep* cModalStep::s_lpCurrent = nullptr;

// The editor's dialog scale, measured once as the editor measures it on its
// start, before any test has opened a window.
double s_dScaleX = 1.0;
double s_dScaleY = 1.0;

class cScaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        MeasureSheetScale(&s_dScaleX, &s_dScaleY);
        SetDialogScale(1.0, 1.0);
    }
};

const ::testing::Environment* const s_lpScaleEnvironment =
    ::testing::AddGlobalTestEnvironment(new cScaleEnvironment);

class cOptionLayoutTest : public cSystemSettingsTest {
protected:
    void SetUp() override
    {
        cSystemSettingsTest::SetUp();
        SetDialogScale(s_dScaleX, s_dScaleY);
    }
    void TearDown() override
    {
        cSystemSettingsTest::TearDown();
        SetDialogScale(1.0, 1.0);
    }
    // The modal dialog the command opens, its layout checked.
    void ExpectCleanModal(HWND hTarget, WORD nCommand, const char* lpCaption)
    {
        cModalStep step(lpCaption, [&](HWND h) { ExpectCleanLayout(h, lpCaption); });
        SendMessageA(hTarget, WM_COMMAND, nCommand, 0);
        EXPECT_TRUE(step.Done()) << lpCaption;
    }
};

TEST_F(cOptionLayoutTest, TheProjectOptionsPagesLayOutCleanly)
{
    Command(IDM_PROJECT_OPTIONS);
    PumpEditor(100);
    ASSERT_TRUE(PrjSheet());
    ExpectCleanLayout(PrjSheet()->GetGeneralPage()->GetHandle(), "project options 1");
    PrjSheet()->SetPage(1);
    PumpEditor(50);
    ExpectCleanLayout(PrjSheet()->GetInheritPage()->GetHandle(), "project options 2");
    Press(PrjSheet(), PSBTN_CANCEL);
}

TEST_F(cOptionLayoutTest, EverySystemSettingsPageLaysOutCleanly)
{
    Command(IDM_PROJECT_SYSTEM);
    PumpEditor(100);
    ASSERT_TRUE(Sheet());
    for (int i = 0; i < Sheet()->GetSystemPageCount(); i++) {
        HWND hPage = Page(i);
        char szName[32] = "";
        wsprintfA(szName, "system page %d", i + 1);
        ExpectCleanLayout(hPage, szName);
    }
    Press(Sheet(), PSBTN_CANCEL);
}

TEST_F(cOptionLayoutTest, TheModalOptionDialogsLayOutCleanly)
{
    ExpectCleanModal(m_lpEditor->GetHandle(), IDM_STAGE_OPTIONS, "ステージオプション");
    ExpectCleanModal(m_lpEditor->GetHandle(), IDM_EDIT_OPTIONS, "エディットオプション");
    cPaletteWindow* lpPalette = m_lpEditor->GetPalette(PaletteWindowIndex(0, TRUE));
    ASSERT_TRUE(lpPalette);
    ExpectCleanModal(lpPalette->GetHandle(), IDM_PALETTE_MOVE, "データの移動");
    EXPECT_TRUE(IsWindowEnabled(m_lpEditor->GetHandle()));
    // The option description's own dialog, from its button on page 4.
    Command(IDM_PROJECT_SYSTEM);
    PumpEditor(100);
    ASSERT_TRUE(Sheet());
    HWND hStatus = Page(3);
    ExpectCleanModal(hStatus, IDC_SYS_NOTE_EDIT, "オプションの説明");
    Press(Sheet(), PSBTN_CANCEL);
}

} // namespace
