// What a data window publishes for the condition dialogs (its appearance
// list, its kind and edit kind) follows the basic page's list when the page
// rebuilds its tables, and is cleared when the window goes, whichever page
// was current and however often the tables were rebuilt.
#include "framework/Base.h"
#include "editor/database/BlockDataSheet.h"
#include "editor/database/BlockPage.h"
#include "editor/database/CharaBasicPage.h"
#include "editor/database/ItemBasicPage.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/flow/FlowEditContext.h"
#include "resources/editor/database/CharaDataIds.h"
#include "tests/editor/database/CharaTestSupport.h"

#include <prsht.h>

namespace {

void StopNoMusic() {}

class cPublishedCondList : public cCharaWindowTest {
protected:
    void SetUp() override
    {
        cCharaWindowTest::SetUp();
        g_nBlockSheetPage = 0;
        g_nItemSheetPage = 0;
    }
    void TearDown() override
    {
        cCharaWindowTest::TearDown();
        g_lpEditBlock = nullptr;
        g_lpEditItem = nullptr;
        FlowEditContext() = cFlowEditContext();
    }
    // Common palette entry 1 of the window, on its first page.
    void OpenOnFirstPage(int nWindow)
    {
        const int nKind = EDIT_KIND_COMMON;
        switch (nWindow) {
        case DATA_WINDOW_BLOCK:
            ASSERT_TRUE(OpenBlockDataWindow(nKind, &m_vCommonBlocks[1], 1, nullptr, &m_lpSlot, &m_Windows));
            break;
        case DATA_WINDOW_CHARA:
            g_nCharaSheetPage = 0;
            ASSERT_TRUE(OpenCharaDataWindow(nKind, &m_vCommon[1], 1, nullptr, &m_lpSlot, &m_Windows));
            break;
        default:
            ASSERT_TRUE(OpenItemDataWindow(nKind, &m_vCommonItems[1], 1, nullptr, &m_lpSlot, &m_Windows));
            break;
        }
        PumpFor(50, &m_Windows);
        ASSERT_TRUE(m_lpSlot);
    }
    HWND SheetWindow() const { return m_lpSlot ? m_lpSlot->GetSheetWindow() : nullptr; }
    // The basic page: its window and its list now.
    cDialog* BasicPage(int nWindow) const
    {
        switch (nWindow) {
        case DATA_WINDOW_BLOCK: return cBlockPage::GetInstance();
        case DATA_WINDOW_CHARA: return cCharaBasicPage::GetInstance();
        default: return cItemBasicPage::GetInstance();
        }
    }
    cControl* BasicList(int nWindow) const
    {
        switch (nWindow) {
        case DATA_WINDOW_BLOCK: return cBlockPage::GetInstance()->GetCondList();
        case DATA_WINDOW_CHARA: return cCharaBasicPage::GetInstance()->GetCondList();
        default: return cItemBasicPage::GetInstance()->GetCondList();
        }
    }
};

// Each row rebuilds the basic page's tables before the window goes: "→" on
// the first page, or OK pressed on the second page (the commit brings the
// second page's copy to the first).
TEST_F(cPublishedCondList, ARebuiltBasicPageKeepsTheContextOnItsListAndItsWindowClearsItOnClosing)
{
    struct {
        int nWindow;
        BOOL bOkOnSecondPage;
    } cases[] = {
        { DATA_WINDOW_BLOCK, FALSE },
        { DATA_WINDOW_CHARA, FALSE },
        { DATA_WINDOW_ITEM, FALSE },
        { DATA_WINDOW_CHARA, TRUE },
        { DATA_WINDOW_ITEM, TRUE },
    };
    for (const auto& c : cases) {
        FlowEditContext() = cFlowEditContext();
        FlowEditContext().m_lpfnStopMusic = StopNoMusic;
        ASSERT_NO_FATAL_FAILURE(OpenOnFirstPage(c.nWindow)) << c.nWindow;
        ASSERT_TRUE(BasicPage(c.nWindow)) << c.nWindow;
        EXPECT_EQ(c.nWindow, FlowEditContext().m_nOpenWindow) << c.nWindow;
        EXPECT_EQ(EDIT_KIND_COMMON, FlowEditContext().m_nEditKind) << c.nWindow;
        cControl* lpFirst = BasicList(c.nWindow);
        EXPECT_EQ(lpFirst, FlowEditContext().m_lpAppearCondList) << c.nWindow;
        if (c.bOkOnSecondPage) {
            SendMessageA(SheetWindow(), PSM_SETCURSEL, 1, 0);
            PumpFor(20, &m_Windows);
        } else {
            HWND hPage = BasicPage(c.nWindow)->GetHandle();
            SendMessageA(GetDlgItem(hPage, IDC_NAV_NEXT), BM_CLICK, 0, 0);
            PumpFor(20, &m_Windows);
            // The tables are new; the context names their list.
            EXPECT_NE(lpFirst, BasicList(c.nWindow)) << c.nWindow;
            EXPECT_EQ(BasicList(c.nWindow), FlowEditContext().m_lpAppearCondList) << c.nWindow;
        }
        SendMessageA(SheetWindow(), PSM_PRESSBUTTON, PSBTN_OK, 0);
        PumpFor(50, &m_Windows);
        EXPECT_EQ(nullptr, m_lpSlot) << c.nWindow;
        EXPECT_EQ(DATA_WINDOW_NONE, FlowEditContext().m_nOpenWindow) << c.nWindow;
        EXPECT_EQ(nullptr, FlowEditContext().m_lpAppearCondList) << c.nWindow;
        EXPECT_EQ(0, FlowEditContext().m_nEditKind) << c.nWindow;
        EXPECT_EQ(StopNoMusic, FlowEditContext().m_lpfnStopMusic) << c.nWindow;
    }
}

} // namespace
