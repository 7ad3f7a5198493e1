// The palette clipboard: copy and paste of entries, and the copied entry's
// index kept right as its palette gains and loses entries.
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/PaletteClip.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

cEdBlock Block(short sGraphic)
{
    cEdBlock b;
    b.m_sGraphic = sGraphic;
    return b;
}

class cPaletteClipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_Buf.Reset();
        m_Stage.m_vBlockPalette.clear();
        for (short g : { 0, 5, 6, 7 }) {
            m_Stage.m_vBlockPalette.push_back(Block(g));
        }
        m_vSavedCommon = g_EdCommonPalette.m_vBlock;
        g_EdCommonPalette.m_vBlock.assign(3, Block(0));
    }
    void TearDown() override { g_EdCommonPalette.m_vBlock = m_vSavedCommon; }
    cEditBuffer m_Buf;
    cEdStage m_Stage;
    cVector<cEdBlock> m_vSavedCommon;
};

TEST_F(cPaletteClipTest, ACopiedEntryPastesOverAnotherOfItsKind)
{
    EXPECT_FALSE(PastePaletteEntry(m_Buf, m_Stage, 0, TRUE, 1));
    ASSERT_TRUE(CopyPaletteEntry(m_Buf, m_Stage, 0, TRUE, 3));
    EXPECT_EQ(1, m_Buf.m_bPaletteClip);
    EXPECT_EQ(3, m_Buf.m_nPaletteClipEntry);
    EXPECT_EQ(1, m_Buf.m_bPaletteClipFromStage);
    EXPECT_FALSE(CopyPaletteEntry(m_Buf, m_Stage, 0, TRUE, 4));
    EXPECT_TRUE(PastePaletteEntry(m_Buf, m_Stage, 0, TRUE, 1));
    EXPECT_EQ(7, m_Stage.m_vBlockPalette[1].m_sGraphic);
    EXPECT_EQ(1, m_Buf.m_bStageChanged);
    EXPECT_EQ(0, m_Buf.m_bCommonPaletteChanged);
    // Into the common palette of the same kind.
    EXPECT_TRUE(PastePaletteEntry(m_Buf, m_Stage, 0, FALSE, 2));
    EXPECT_EQ(7, g_EdCommonPalette.m_vBlock[2].m_sGraphic);
    EXPECT_EQ(1, m_Buf.m_bCommonPaletteChanged);
    // Not over the empty definition, past the list, or into another kind.
    EXPECT_FALSE(PastePaletteEntry(m_Buf, m_Stage, 0, TRUE, 0));
    EXPECT_FALSE(PastePaletteEntry(m_Buf, m_Stage, 0, TRUE, 4));
    EXPECT_FALSE(PastePaletteEntry(m_Buf, m_Stage, 1, TRUE, 1));
    EXPECT_EQ(0, m_Stage.m_vBlockPalette[0].m_sGraphic);
}

struct MOVECASE {
    const char* lpName;
    BOOL bInsert;
    int nKind;
    BOOL bStage;
    int nIndex;
    int nExpectedEntry; // -1: the clipboard is emptied
};

TEST_F(cPaletteClipTest, TheCopiedEntryFollowsItsPalette)
{
    const MOVECASE cases[] = {
        { "inserted before it", TRUE, 0, TRUE, 1, 4 },
        { "inserted at it", TRUE, 0, TRUE, 3, 4 },
        { "inserted after it", TRUE, 0, TRUE, 4, 3 },
        { "inserted in the other palette", TRUE, 0, FALSE, 0, 3 },
        { "inserted in another kind", TRUE, 1, TRUE, 0, 3 },
        { "removed before it", FALSE, 0, TRUE, 1, 2 },
        { "removed after it", FALSE, 0, TRUE, 4, 3 },
        { "removed itself", FALSE, 0, TRUE, 3, -1 },
        { "removed in the other palette", FALSE, 0, FALSE, 3, 3 },
    };
    for (const MOVECASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        ASSERT_TRUE(CopyPaletteEntry(m_Buf, m_Stage, 0, TRUE, 3));
        if (c.bInsert) {
            OnPaletteEntryInserted(m_Buf, c.nKind, c.bStage, c.nIndex);
        } else {
            OnPaletteEntryRemoved(m_Buf, c.nKind, c.bStage, c.nIndex);
        }
        if (c.nExpectedEntry < 0) {
            EXPECT_EQ(0, m_Buf.m_bPaletteClip);
            EXPECT_FALSE(m_Buf.m_spBlockClip);
        } else {
            EXPECT_EQ(1, m_Buf.m_bPaletteClip);
            EXPECT_EQ(c.nExpectedEntry, m_Buf.m_nPaletteClipEntry);
        }
    }
}

} // namespace
