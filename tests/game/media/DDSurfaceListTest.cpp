#include "framework/Base.h"
#include "framework/Log.h"
#include "game/media/DDInit.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class cDDSurfaceListTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ASSERT_TRUE(StartWindowed(TRUE, m_Window.Handle()));
        // The virtual back buffer and the work texture are listed.
        m_nBase = DDRestoreListCount();
    }
    void TearDown() override
    {
        DDReleaseAll();
        ResetFrameworkState();
    }
    bool Listed(const DDSURFACEDATA* lpSD)
    {
        for (const DDSURFACEDATA* lpListed : DDRestoreList()) {
            if (lpListed == lpSD) {
                return true;
            }
        }
        return false;
    }

    cBoxAnswerer m_Boxes;
    cDDTestWindow m_Window;
    int m_nBase = 0;
};

} // namespace

TEST_F(cDDSurfaceListTest, ManyAppendedSurfacesStayListedAtTheirAddressesUntilFreed)
{
    EXPECT_EQ(2, m_nBase);
    cSurfaceVector vSD;
    cSurfaceInfoVector vInfo;
    std::vector<DDSURFACEDATA*> vFirst;
    for (int i = 0; i < 100; i++) {
        ASSERT_TRUE(DDAppendSurface(vSD, vInfo, 16 + i, 8, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0));
        vFirst.push_back(vSD.back().get());
    }
    ASSERT_EQ(100u, vInfo.size());
    EXPECT_EQ(m_nBase + 100, DDRestoreListCount());
    std::set<int> ids;
    for (int i = 0; i < 100; i++) {
        // Growing the vector moved no record.
        EXPECT_EQ(vFirst[i], vSD[i].get());
        EXPECT_TRUE(Listed(vSD[i].get()));
        EXPECT_EQ(16 + i, vSD[i]->nWidth);
        ids.insert(vSD[i]->lpDT->nId);
    }
    EXPECT_EQ(100u, ids.size());
    DDReleaseSurfaces(vSD);
    EXPECT_EQ(m_nBase, DDRestoreListCount());
    DDReleaseSurfaces(vSD); // a second release finds nothing to release
    vSD.clear();
    EXPECT_EQ(m_nBase, DDRestoreListCount());
}

TEST_F(cDDSurfaceListTest, DroppedRecordsLeaveNoPointerBehind)
{
    {
        cSurfaceVector vSD;
        cSurfaceInfoVector vInfo;
        for (int i = 0; i < 10; i++) {
            ASSERT_TRUE(DDAppendSurface(vSD, vInfo, 8, 8, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0));
        }
        EXPECT_EQ(m_nBase + 10, DDRestoreListCount());
    }
    EXPECT_EQ(m_nBase, DDRestoreListCount());
    DDReleaseAll();
    EXPECT_EQ(0, DDRestoreListCount());
}

TEST_F(cDDSurfaceListTest, ListInsertAndRemoveKeepBothListsParallel)
{
    cSurfaceList lSD;
    cSurfaceInfoList lInfo;
    ASSERT_TRUE(DDAppendSurfaceToList(lSD, lInfo, 10, 10, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0));
    ASSERT_TRUE(DDAppendSurfaceToList(lSD, lInfo, 30, 10, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0));
    ASSERT_TRUE(DDInsertSurfaceToList(lSD, lInfo, 1, 20, 10, 1, 0, DTMEMORYTYPE_SYSTEM, 0));
    ASSERT_TRUE(DDInsertSurfaceToList(lSD, lInfo, 99, 40, 10, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0));
    ASSERT_EQ(4u, lSD.size());
    ASSERT_EQ(4u, lInfo.size());
    int nWant = 10;
    for (DDSURFACEDATA& sd : lSD) {
        EXPECT_EQ(nWant, sd.nWidth);
        nWant += 10;
    }
    EXPECT_EQ(DTMEMORYTYPE_SYSTEM, lInfo.At(1).nDTMemory);
    EXPECT_EQ(1, lInfo.At(1).bColorKey);
    EXPECT_EQ(m_nBase + 4, DDRestoreListCount());

    DDSURFACEDATA* lpSecond = &lSD.At(1);
    EXPECT_TRUE(DDRemoveSurfaceFromList(lSD, lInfo, lpSecond));
    EXPECT_FALSE(Listed(lpSecond));
    EXPECT_EQ(3u, lSD.size());
    EXPECT_EQ(3u, lInfo.size());
    EXPECT_EQ(DTMEMORYTYPE_VIDEO_RT, lInfo.At(1).nDTMemory);
    EXPECT_FALSE(DDRemoveSurfaceFromList(lSD, lInfo, &VirBackBuffer));
    DDReleaseSurfaceList(lSD);
    EXPECT_EQ(m_nBase, DDRestoreListCount());
}

TEST_F(cDDSurfaceListTest, PowerOfTwoDeviceAllocatesLargerTexturesOnly)
{
    struct {
        int bPow2, bSquare, nAllocW, nAllocH;
    } cases[] = {{1, 0, 128, 64}, {1, 1, 128, 128}, {0, 0, 100, 60}};
    for (const auto& c : cases) {
        lpDTCon->bPow2Only = c.bPow2;
        lpDTCon->bSquareOnly = c.bSquare;
        DDSURFACEDATA sd;
        ASSERT_TRUE(DDCreateSurface(&sd, 100, 60, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
        EXPECT_EQ(100, sd.nWidth);
        EXPECT_EQ(60, sd.nHeight);
        EXPECT_EQ(c.nAllocW, sd.nAllocWidth);
        EXPECT_EQ(c.nAllocH, sd.nAllocHeight);
    }
}

TEST_F(cDDSurfaceListTest, LinkedRecordHasNoTextureAndLeavesItsLinkIntact)
{
    ASSERT_TRUE(WriteBmp24("linked.bmp", 6, 4, [](int x, int y) { return 0x102030u + x; }));
    DDSURFACEDATA owner, linked;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&owner, "linked.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    linked.lpLink = &owner;
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&linked, "linked.bmp", 0, 32, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, linked.lpDT->lpTexture);
    EXPECT_EQ(0, linked.lpDT->nId);
    EXPECT_FALSE(Listed(&linked));
    EXPECT_EQ(0xFF102033u, ReadPixel(&linked, 3, 1));
    DDReleaseSurface(&linked);
    ASSERT_NE(nullptr, owner.lpDT);
    EXPECT_NE(nullptr, owner.lpDT->lpTexture);
    EXPECT_EQ(0xFF102031u, ReadPixel(&owner, 1, 0));
}
