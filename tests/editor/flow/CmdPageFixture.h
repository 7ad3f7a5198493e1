// A test page whose command list holds one wait, bound as the flow page binds
// it, for the tests that open command dialogs from the list.
#pragma once
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

class cCmdPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_lpPage.reset(new cFlowTestPage(&m_Windows));
        cEdFlowCmd wait;
        wait.m_nKind = CMD_WAIT;
        wait.m_nTime = 10;
        m_lpPage->m_vCmds = { wait };
        ASSERT_TRUE(m_lpPage->Create(0, TRUE));
        FlowEditContext() = cFlowEditContext();
        FlowEditContext().m_lpCmdList = &m_lpPage->Cmds();
        Pump(50);
    }
    void TearDown() override
    {
        FlowEditContext() = cFlowEditContext();
        m_lpPage.reset();
        Pump(20);
    }
    cFlowTestPage& Page() { return *m_lpPage; }
    std::vector<int> Params(int nRow)
    {
        const cVector<int>& v = Page().m_vCmds[nRow].m_vecParam;
        return std::vector<int>(v.begin(), v.end());
    }

    // Inserts a new command of the kind after row 0 through the chooser and
    // runs fn, then the further steps, on its dialog; TRUE when the new
    // command was kept.
    bool InsertNew(int nKind, const char* lpCaption, std::function<void(HWND)> fn,
                   std::vector<cDialogScript::tStep> vMore = {})
    {
        Page().m_vCmds.resize(1);
        Page().Cmds().Refill();
        Page().Choose(1);
        std::vector<cDialogScript::tStep> vSteps = {
            On("コマンド", [nKind](HWND h) { Press(h, CmdKindButtonId(nKind)); }), On(lpCaption, fn)
        };
        vSteps.insert(vSteps.end(), vMore.begin(), vMore.end());
        cDialogScript script(vSteps);
        const bool bKept = m_lpfnInsert(Page().Cmds(), &m_Windows) != 0;
        EXPECT_TRUE(script.Finished()) << lpCaption;
        return bKept;
    }
    // Row 0 becomes cmd, whose dialog opens at once; fn runs on it. The
    // dialog's result.
    int EditExisting(const cEdFlowCmd& cmd, const char* lpCaption, std::function<void(HWND)> fn)
    {
        Page().m_vCmds.resize(1);
        Page().m_vCmds[0] = cmd;
        Page().Cmds().Refill();
        Page().Choose(0);
        cDialogScript script({ On(lpCaption, fn) });
        const int nResult = m_lpfnEdit(Page().Cmds(), &m_Windows);
        EXPECT_TRUE(script.Finished()) << lpCaption;
        return nResult;
    }
    struct cLayoutCase {
        int nKind;
        const char* lpCaption;
        int nWidth; // dialog units
        int nHeight;
    };
    // Each kind's dialog, opened new (fn may change its choices first), has
    // its size and lays out cleanly; Cancel ends it.
    void ExpectCleanDialogs(std::initializer_list<cLayoutCase> cases, std::function<void(HWND)> fn = nullptr)
    {
        for (const cLayoutCase& c : cases) {
            const char* lpCaption = c.lpCaption;
            RECT rcUnits = { 0, 0, c.nWidth, c.nHeight };
            RECT rcClient = {};
            InsertNew(c.nKind, lpCaption, [&](HWND h) {
                MapDialogRect(h, &rcUnits);
                GetClientRect(h, &rcClient);
                if (fn) {
                    fn(h);
                }
                ExpectCleanLayout(h, lpCaption);
                Press(h, IDC_DLG_CANCEL);
            });
            EXPECT_EQ(rcUnits.right, rcClient.right) << lpCaption;
            EXPECT_EQ(rcUnits.bottom, rcClient.bottom) << lpCaption;
        }
    }

    struct cUpDownCase {
        int nKind;
        const char* lpCaption;
        size_t nAtLeast; // up-downs enabled once fnFirst has run
        std::function<void(HWND)> fnFirst;
    };
    // Each kind's dialog, opened new (fnFirst may change its choices first):
    // every enabled up-down steps the edit beside it; Cancel ends it.
    void ExpectUpDownsStep(std::initializer_list<cUpDownCase> cases)
    {
        for (const cUpDownCase& c : cases) {
            std::vector<cUpDownClicks> v;
            InsertNew(c.nKind, c.lpCaption, [&](HWND h) {
                if (c.fnFirst) {
                    c.fnFirst(h);
                }
                v = ClickEveryUpDown(h);
                Press(h, IDC_DLG_CANCEL);
            });
            EXPECT_LE(c.nAtLeast, v.size()) << c.lpCaption;
            ExpectEveryUpDownSteps(v, c.lpCaption);
        }
    }

    struct cCaptionCase {
        int nKind;
        const char* lpCaption;
    };
    // Each kind's new command, made with OK, opened again: fn's changes and
    // Cancel leave it as it was.
    void ExpectCancelKeeps(std::initializer_list<cCaptionCase> cases, std::function<void(HWND)> fn)
    {
        for (const cCaptionCase& c : cases) {
            InsertNew(c.nKind, c.lpCaption, [](HWND h) { Press(h, IDC_DLG_OK); });
            const cEdFlowCmd before = Page().m_vCmds[1];
            Page().Choose(1);
            cDialogScript script({ On(c.lpCaption, [&](HWND h) {
                fn(h);
                Press(h, IDC_DLG_CANCEL);
            }) });
            EXPECT_EQ(0, m_lpfnEdit(Page().Cmds(), &m_Windows)) << c.lpCaption;
            EXPECT_TRUE(script.Finished()) << c.lpCaption;
            EXPECT_TRUE(before == Page().m_vCmds[1]) << c.lpCaption;
        }
    }

    struct cStoreCase {
        int nKind;
        const char* lpCaption;
        // The command's fields (after the kind's defaults) and what OK
        // changes of them (none: nothing).
        std::function<void(cEdFlowCmd&)> fnFill;
        std::function<void(cEdFlowCmd&)> fnStored;
    };
    // Each kind's command, filled, opened as row 0 and accepted with OK: row
    // 0 holds it with fnStored's changes.
    void ExpectOkStores(std::initializer_list<cStoreCase> cases)
    {
        for (const cStoreCase& c : cases) {
            cEdFlowCmd cmd;
            cmd.m_nKind = (char)c.nKind;
            cmd.Validate();
            c.fnFill(cmd);
            EXPECT_EQ(1, EditExisting(cmd, c.lpCaption, [](HWND h) { Press(h, IDC_DLG_OK); })) << c.lpCaption;
            cEdFlowCmd expected = cmd;
            if (c.fnStored) {
                c.fnStored(expected);
            }
            const std::vector<int> vExpected(expected.m_vecParam.begin(), expected.m_vecParam.end());
            EXPECT_EQ(vExpected, Params(0)) << c.lpCaption;
            EXPECT_TRUE(expected == Page().m_vCmds[0]) << c.lpCaption;
        }
    }

    // The list's edit and insert: the character-flow chooser's, or the
    // effect list's picker.
    int (*m_lpfnEdit)(cCtrlList<cEdFlowCmd>&, cWindowList*) = EditCommand;
    BOOL (*m_lpfnInsert)(cCtrlList<cEdFlowCmd>&, cWindowList*) = InsertCommand;
    cWindowList m_Windows;
    std::unique_ptr<cFlowTestPage> m_lpPage;
};

// The same page with a database registered for the dialogs' lists; a test
// fills m_Db before this SetUp runs.
class cCmdPageDbTest : public cCmdPageTest {
protected:
    void SetUp() override
    {
        cFlowProject project;
        project.m_lpDatabase = &m_Db;
        SetFlowProject(project);
        cCmdPageTest::SetUp();
    }
    void TearDown() override
    {
        SetFlowProject(cFlowProject());
        cCmdPageTest::TearDown();
    }

    cEdDatabase m_Db;
};
