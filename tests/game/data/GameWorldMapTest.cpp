#include "framework/Base.h"
#include "game/data/GameWorldMap.h"
#include "framework/DataFile.h"
#include "game/data/GameRules.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const WORLD_PATH = "data\\WorldMap.dat";

class cGameWorldMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        PrepareProjectFolders();
        DeleteFileA(WORLD_PATH);
        g_WorldMap = cEdWorldMap();
    }
    void TearDown() override
    {
        g_WorldMap = cEdWorldMap();
        ResetGameDataState();
    }
};

cEdWorldMap MakeMap()
{
    cEdWorldMap map;
    map.SetSize(40, 30);
    map.m_nStartX = 3;
    map.m_nStartY = 4;
    map.m_strLabel = "世界";
    map.m_vChip.resize(12);
    map.m_vChip[11].m_nID = 11;
    map.m_vChip[11].m_strName = "橋";
    return map;
}

TEST_F(cGameWorldMapTest, EditorMapLoadsUnchanged)
{
    cEdWorldMap map = MakeMap();
    ASSERT_TRUE(map.Save(WORLD_PATH));
    UseGameDataRules();
    ASSERT_TRUE(LoadGameWorldMap());
    EXPECT_EQ(40, g_WorldMap.m_nWidth);
    EXPECT_EQ(30, g_WorldMap.m_nHeight);
    EXPECT_EQ(3, g_WorldMap.m_nStartX);
    EXPECT_EQ(4, g_WorldMap.m_nStartY);
    EXPECT_STREQ("世界", g_WorldMap.m_strLabel.CStr());
    ASSERT_EQ(12u, g_WorldMap.m_vChip.size());
    EXPECT_STREQ("橋", g_WorldMap.m_vChip[11].m_strName.CStr());
}

TEST_F(cGameWorldMapTest, MapOlderThan812GetsTheTenDefaultChips)
{
    cEdWorldMap map = MakeMap();
    SetDataVersion(811, FALSE);
    ASSERT_TRUE(map.Save(WORLD_PATH));
    UseGameDataRules();
    ASSERT_TRUE(LoadGameWorldMap());
    ASSERT_EQ(10u, g_WorldMap.m_vChip.size());
    EXPECT_STREQ("移動不可", g_WorldMap.m_vChip[0].m_strName.CStr());
    EXPECT_STREQ("移動可", g_WorldMap.m_vChip[9].m_strName.CStr());
}

TEST_F(cGameWorldMapTest, MissingMapFailsTheLoad)
{
    UseGameDataRules();
    EXPECT_FALSE(LoadGameWorldMap());
    EXPECT_EQ(20, g_WorldMap.m_nWidth) << "the map keeps its defaults";
}

} // namespace
