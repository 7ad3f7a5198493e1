#include "framework/Base.h"
#include "game/shell/MenuScene.h"

#include "game/data/GameSystem.h"
#include "game/data/GameFonts.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <gtest/gtest.h>

namespace {

cVector<cCmd> Menu(std::initializer_list<std::pair<int, const char*>> entries)
{
    cVector<cCmd> v;
    for (const auto& e : entries) {
        v.push_back(cCmd(e.first, e.second));
    }
    return v;
}

TEST(MenuCommands, ShownEntriesAreCountedAndFoundByTheirListIndex)
{
    cVector<cCmd> v = Menu({ { 1, "a" }, { 0, "b" }, { 1, "cc" }, { 0, "ddd" }, { 1, "e" } });
    EXPECT_EQ(GetShownCount(v), 3);
    EXPECT_EQ(GetCmdNum(0, v), 0);
    EXPECT_EQ(GetCmdNum(1, v), 2);
    EXPECT_EQ(GetCmdNum(2, v), 4);
    // Too large an n (the debug box is silent while tracing is off): index 0.
    EXPECT_EQ(GetCmdNum(3, v), 0);
    EXPECT_EQ(GetCmdNum(0, cVector<cCmd>()), 0);
    EXPECT_EQ(CollectShownCommands(v), (std::vector<int>{ 0, 2, 4 }));
    // Hidden labels do not count for the width.
    EXPECT_EQ(LongestShownLabel(v), 2);
}

TEST(MenuCommands, AListWithEveryEntryHiddenShowsItsEntryZero)
{
    cVector<cCmd> v = Menu({ { 0, "a" }, { 0, "b" } });
    EXPECT_EQ(CollectShownCommands(v), (std::vector<int>{ 0 }));
    EXPECT_EQ(GetShownCount(v), 0);
}

TEST(MenuCommands, CommandWindowsAreCentredOnTheirLongestLabel)
{
    // "セーブ" is three characters: (3 + 1) x 16 = 64 wide, centred on 320.
    cVector<cCmd> v = Menu({ { 1, "セーブ" }, { 1, "ab" } });
    EXPECT_EQ(CenterCmdWindow(320, v), 320 - 32);
    cVector<cCmd> vEmpty = Menu({ { 1, "" }, { 0, "hidden" } });
    EXPECT_EQ(CenterCmdWindow(320, vEmpty), 320);
}

TEST(MenuCommands, TheCursorColumnWidensTheTextMenuBySixteen)
{
    g_SystemData = cEdSystem();
    // Texts 10 and 11: "ステージに挑む" (7) and "やっぱりやめる" (7).
    EXPECT_EQ(GetMenuLeftX(320, 10, 2, 0), 320 - 7 * 16 / 2);
    EXPECT_EQ(GetMenuLeftX(320, 10, 2, 1), 320 - 8 * 16 / 2);
}

class cMenuDrawTest : public cDDDrawFixture {
protected:
    void TearDown() override
    {
        ReleaseGameFonts();
        cDDDrawFixture::TearDown();
    }
};

TEST_F(cMenuDrawTest, ACommandWindowOfEmptyLabelsDrawsNothing)
{
    ASSERT_TRUE(Start(false));
    DDSetTransmit(0, 0, 0);
    g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
    DDSURFACEDATA* lpSkin = NewSurface(64, 64);
    DDFillSurfaceColor(lpSkin, 0x808080);
    static char s_szFace[] = "ＭＳ ゴシック";
    g_GameFonts[1].Create(s_szFace, 0, 16, 16, 16, 241, lpSkin, 1, 240, nullptr, 0);
    DDSURFACEDATA* lpDst = NewSurface(200, 100);
    DDFillSurfaceColor(lpDst, 0);
    DrawCmdWindow(lpDst, 10, 10, Menu({ { 1, "" }, { 1, "" } }));
    for (DWORD c : ReadAll(lpDst)) {
        ASSERT_EQ(Rgb(c), 0u);
    }
    // With a label: a window of (1 + 1) x 16 by two rows, the label 16 in.
    DrawCmdWindow(lpDst, 10, 10, Menu({ { 1, "A" }, { 0, "long hidden" }, { 1, "" } }));
    EXPECT_EQ(Rgb(At(lpDst, 10 + 4, 10 + 20)), 0x808080u);
    EXPECT_EQ(Rgb(At(lpDst, 10 + 40, 10 + 20)), 0u);
    EXPECT_EQ(Rgb(At(lpDst, 10 + 4, 10 + 40)), 0u);
}

} // namespace
