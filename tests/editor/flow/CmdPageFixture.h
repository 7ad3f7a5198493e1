// A test page whose command list holds one wait, bound as the flow page binds
// it, for the tests that open command dialogs from the list.
#pragma once
#include "framework/Base.h"
#include "editor/flow/FlowEditContext.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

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

    cWindowList m_Windows;
    std::unique_ptr<cFlowTestPage> m_lpPage;
};
