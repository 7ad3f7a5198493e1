// The command page with a command list to insert into, as the flow page's
// chooser and the item effect list's picker use it: the step both open the
// kind buttons with, read and close again.
#pragma once
#include "framework/Base.h"
#include "tests/editor/flow/CmdPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class cCmdChooserTest : public cCmdPageTest {
protected:
    // A new command after row 0 through the list's insert: the chooser's
    // kind buttons are read (caption and visibility, rows 1-45) and its close
    // box pressed, which removes the new command, leaves the list as it was
    // and keeps nothing. Fatal when the chooser did not show its 45 rows.
    void ReadChooserAndClose(std::vector<std::string>& vTexts, std::vector<BOOL>& vShown)
    {
        const cVector<cEdFlowCmd> before = Page().m_vCmds;
        Page().Choose(1);
        cDialogScript script({ On("コマンド", [&](HWND h) {
            ReadKindButtons(h, vTexts, vShown);
            PostMessageA(h, WM_CLOSE, 0, 0);
        }) });
        EXPECT_FALSE(m_lpfnInsert(Page().Cmds(), &m_Windows));
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(before == Page().m_vCmds);
        ASSERT_EQ(45u, vTexts.size());
    }
};
