#include "framework/Base.h"
#include "editor/data/ProjectPaths.h"
#include "tests/support/ByteBuilder.h"
#include "tests/editor/data/ProjectDirFixture.h"

namespace {

class cProjectPathsTest : public cProjectDirTest {};

TEST_F(cProjectPathsTest, PathTableRows)
{
    struct ROW { int nIndex; const char* lpPath; };
    const ROW rows[] = {
        { 0, "data\\" },
        { 1, "default\\" },
        { 3, "data\\stg4\\old_ver\\" },
        { 5, "data_backup\\" },
        { 8, "e_data\\EditConfig.dat" },
        { 9, "e_data_backup\\" },
        { 10, "data\\PrjOption.dat" },
        { 11, "default\\PrjOption.dat" },
        { 16, "data\\stg4\\Default.stg4_***" },
        { 17, "default\\stg4\\Default.stg4_***" },
        { 19, "default\\WorldMap.dat" },
        { 20, "data\\database\\AnimeSet.dat" },
        { 25, "default\\database\\Bmp_CharaExc.dat" },
        { 38, "data\\database\\Bgm.dat" },
        { 39, "default\\database\\Bgm.dat" },
        { 40, "data\\System.dat" },
        { 41, "default\\System.dat" },
        { 42, "data\\stg4\\c" },
        { 43, "user_data\\story\\" },
        { 47, "user_data\\story\\Story" },
        { 53, "user_data\\KeyConfig.dat" },
        { 55, "user_data\\Window.dat" },
    };
    EXPECT_EQ(56, PATH_COUNT);
    for (const ROW& r : rows) {
        EXPECT_STREQ(r.lpPath, g_PathTable[r.nIndex]) << r.nIndex;
    }
    EXPECT_STREQ("data\\database\\Sound.dat", DatabasePath(8, FALSE));
    EXPECT_STREQ("default\\database\\Anime.dat", DatabasePath(1, TRUE));
}

TEST_F(cProjectPathsTest, EveryTemplateMirrorsItsDataFile)
{
    // Each data file from 10 to 41 is followed by its template under "default\\".
    for (int i = PATH_PRJ_OPTION; i <= PATH_DEF_SYSTEM; i += 2) {
        std::string strData = g_PathTable[i];
        ASSERT_EQ(0u, strData.find("data\\")) << i;
        EXPECT_EQ("default\\" + strData.substr(5), g_PathTable[i + 1]) << i;
    }
}

TEST_F(cProjectPathsTest, ExtensionsAndColourNames)
{
    const char* const exts[] = { "cplt4", "stg4", "plt4", "rpl4", "rkg" };
    for (int i = 0; i < EXT_COUNT; i++) {
        EXPECT_STREQ(exts[i], g_ExtTable[i]);
    }
    const char* const colours[] = { "なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色" };
    ASSERT_EQ(10, g_ColorNameTable.GetCount());
    for (int i = 0; i < 10; i++) {
        EXPECT_STREQ(colours[i], g_ColorNameTable[i].c_str());
    }
    EXPECT_STREQ("", g_ColorNameTable.GetRows()[10].c_str());
}

} // namespace
