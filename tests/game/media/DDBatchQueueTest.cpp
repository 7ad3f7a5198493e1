#include "framework/Base.h"
#include "game/media/DDBatch.h"

#include <gtest/gtest.h>

namespace {

// The queue only compares surface addresses: stand-ins do.
char g_aSheets[4];
DDSURFACEDATA* Sheet(int n) { return reinterpret_cast<DDSURFACEDATA*>(&g_aSheets[n]); }
DDSURFACEDATA* const A = Sheet(0);
DDSURFACEDATA* const B = Sheet(1);
DDSURFACEDATA* const C = Sheet(2);
DDSURFACEDATA* const DST = Sheet(3);

DDCOPYREQUEST Copy(DDSURFACEDATA* lpSrc, int nSrcX = 0, int nSrcY = 0)
{
    DDCOPYREQUEST r = {};
    r.lpDst = DST;
    r.lpSrc = lpSrc;
    r.nDstW = r.nDstH = r.nSrcW = r.nSrcH = 32;
    r.nSrcX = nSrcX;
    r.nSrcY = nSrcY;
    r.dwDrawColor = 0xFFFFFFFF;
    r.dwColorOp = 4;
    r.dwAlphaOp = 2;
    return r;
}

class cDDBatchQueueTest : public testing::Test {
protected:
    void TearDown() override
    {
        while (g_DDBatchStack.lpCurrent) {
            DDPopBatch();
        }
    }
    // The order in which the queued copies are drawn, as their queue positions.
    static std::vector<int> DrawOrder(DDDRAWBATCH* lpBatch)
    {
        std::vector<DDDRAWITEM> v = lpBatch->vecItems;
        if (lpBatch->bSortByTexture) {
            DDSortBatchItems(&v);
        }
        std::vector<int> vOrder;
        for (const DDDRAWITEM& it : v) {
            vOrder.push_back(it.nSeq);
        }
        return vOrder;
    }
};

TEST_F(cDDBatchQueueTest, SortingGroupsBySourceInOrderOfFirstAppearance)
{
    ASSERT_TRUE(DDPushBatch(1));
    DDDRAWBATCH* lpBatch = DDActiveBatch();
    DDQueueBatchCopy(lpBatch, Copy(A));  // 0: A1
    DDQueueBatchCopy(lpBatch, Copy(B));  // 1: B1
    DDQueueBatchCopy(lpBatch, Copy(A));  // 2: A2
    EXPECT_EQ((std::vector<int>{0, 2, 1}), DrawOrder(lpBatch));
}

TEST_F(cDDBatchQueueTest, RegisteredSheetsComeAfterOthersInRegistrationOrder)
{
    ASSERT_TRUE(DDPushBatch(1));
    DDDRAWBATCH* lpBatch = DDActiveBatch();
    DDAddBatchRegistration(lpBatch, B, 0, 0, 0);
    DDAddBatchRegistration(lpBatch, A, 0, 0, 0);
    DDQueueBatchCopy(lpBatch, Copy(A));  // 0
    DDQueueBatchCopy(lpBatch, Copy(B));  // 1
    DDQueueBatchCopy(lpBatch, Copy(C));  // 2
    EXPECT_EQ((std::vector<int>{2, 1, 0}), DrawOrder(lpBatch));
    EXPECT_EQ(200000, lpBatch->vecTextures[1].nKey);
}

TEST_F(cDDBatchQueueTest, RepeatedRegistrationKeepsTheFirstKey)
{
    ASSERT_TRUE(DDPushBatch(1));
    DDDRAWBATCH* lpBatch = DDActiveBatch();
    DDAddBatchRegistration(lpBatch, A, 0, 0, 0);
    DDAddBatchRegistration(lpBatch, B, 0, 0, 0);
    DDAddBatchRegistration(lpBatch, A, 0, 0, 0);
    DDAddBatchRegistration(lpBatch, A, 1, 32, 0);  // a cell of a whole-registered sheet
    ASSERT_EQ(2u, lpBatch->vecTextures.size());
    EXPECT_EQ(A, lpBatch->vecTextures[0].lpSurface);
    EXPECT_EQ(100000, lpBatch->vecTextures[0].nKey);
}

TEST_F(cDDBatchQueueTest, CellsOfOneSheetAreOrderedByTheirOwnKeys)
{
    ASSERT_TRUE(DDPushBatch(1));
    DDDRAWBATCH* lpBatch = DDActiveBatch();
    DDAddBatchRegistration(lpBatch, A, 1, 32, 0);
    DDAddBatchRegistration(lpBatch, A, 1, 0, 0);
    DDAddBatchRegistration(lpBatch, A, 1, 0, 0);   // same cell: nothing added
    ASSERT_EQ(2u, lpBatch->vecTextures.size());
    DDQueueBatchCopy(lpBatch, Copy(A, 0, 0));   // 0: second cell
    DDQueueBatchCopy(lpBatch, Copy(A, 32, 0));  // 1: first cell
    DDQueueBatchCopy(lpBatch, Copy(A, 0, 0));   // 2: second cell again
    DDQueueBatchCopy(lpBatch, Copy(A, 32, 0));  // 3
    EXPECT_EQ(1, lpBatch->vecItems[0].bCellMatched);
    EXPECT_EQ((std::vector<int>{1, 3, 0, 2}), DrawOrder(lpBatch));
}

TEST_F(cDDBatchQueueTest, NonSortingBatchKeepsQueueOrderAndIgnoresNothingElse)
{
    ASSERT_TRUE(DDPushBatch(0));
    DDDRAWBATCH* lpBatch = DDActiveBatch();
    DDQueueBatchCopy(lpBatch, Copy(A));
    DDQueueBatchCopy(lpBatch, Copy(B));
    DDQueueBatchCopy(lpBatch, Copy(A));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), DrawOrder(lpBatch));
    EXPECT_EQ(2, lpBatch->vecItems[2].nKey);
}

TEST_F(cDDBatchQueueTest, StackHoldsAtMostOneHundredBatches)
{
    for (int i = 0; i < 101; i++) {
        EXPECT_EQ(i < 100, DDPushBatch(0));
    }
    EXPECT_EQ(100u, g_DDBatchStack.lstBatches.size());
    EXPECT_EQ(99, g_DDBatchStack.nCurrent);
    DDPopBatch();
    EXPECT_EQ(99u, g_DDBatchStack.lstBatches.size());
    EXPECT_EQ(&g_DDBatchStack.lstBatches.back(), g_DDBatchStack.lpCurrent);
    while (g_DDBatchStack.lpCurrent) {
        DDPopBatch();
    }
    EXPECT_EQ(0, g_DDBatchStack.nCurrent);
    DDPopBatch();  // nothing open: harmless
    EXPECT_TRUE(g_DDBatchStack.lstBatches.empty());
}

TEST_F(cDDBatchQueueTest, PausedBatchTakesNoCopies)
{
    ASSERT_TRUE(DDPushBatch(1));
    g_DDBatchStack.lpCurrent->bActive = 0;
    EXPECT_EQ(nullptr, DDActiveBatch());
}

TEST_F(cDDBatchQueueTest, RunsBreakOnStateChangesAndAtTheIndexLimit)
{
    std::vector<DDDRAWITEM> v(5);
    for (DDDRAWITEM& it : v) {
        it = {};
        it.lpSrc = A;
        it.lpDst = DST;
    }
    v[2].dwDrawColor = 0x80FFFFFF;
    v[3].dwDrawColor = 0x80FFFFFF;
    v[4].nKeyFlag = 1;
    EXPECT_EQ(2u, DDBatchRunEnd(v, 0));
    EXPECT_EQ(4u, DDBatchRunEnd(v, 2));
    EXPECT_EQ(5u, DDBatchRunEnd(v, 4));

    std::vector<DDDRAWITEM> vLong(DD_MAX_QUADS_PER_RUN + 10, v[0]);
    EXPECT_EQ((size_t)DD_MAX_QUADS_PER_RUN, DDBatchRunEnd(vLong, 0));
    EXPECT_EQ(vLong.size(), DDBatchRunEnd(vLong, DD_MAX_QUADS_PER_RUN));
}

TEST(cDDQuadTest, CopyQuadCornersAndMirroredCoordinates)
{
    DDQUADVERTEX q[4];
    DDWriteCopyQuad(q, 10, 20, 32, 16, 96, 0, -32, 16, 128, 64, 0xFF00FF00);
    EXPECT_FLOAT_EQ(9.5f, q[0].x);
    EXPECT_FLOAT_EQ(19.5f, q[0].y);
    EXPECT_FLOAT_EQ(35.5f, q[1].y);
    EXPECT_FLOAT_EQ(41.5f, q[2].x);
    EXPECT_FLOAT_EQ(0.75f, q[0].u);   // 96 / 128
    EXPECT_FLOAT_EQ(0.5f, q[2].u);    // (96 - 32) / 128
    EXPECT_FLOAT_EQ(0.25f, q[3].v);   // 16 / 64
    EXPECT_FLOAT_EQ(1.0f, q[3].rhw);
    EXPECT_EQ(0xFF00FF00u, q[3].dwDiffuse);
}

} // namespace
