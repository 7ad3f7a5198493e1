#include "framework/Base.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDBlit.h"
#include "game/media/DDShape.h"
#include "tests/game/media/DDDrawFixture.h"

#include "framework/Failure.h"

namespace {

const DWORD RED = 0xFFFF0000;
const DWORD GREEN = 0xFF00FF00;
const DWORD BLUE = 0xFF0000FF;
const DWORD BLACK = 0xFF000000;

class cDDBatchDrawTest : public cDDDrawFixture {
protected:
    void SetUp() override
    {
        cDDDrawFixture::SetUp();
        ASSERT_TRUE(Start(true));
        A = Sheet(RED);
        B = Sheet(GREEN);
        C = Sheet(BLUE);
        T = NewSurface(64, 64);
        DDFillSurfaceColor(T, BLACK);
    }
    DDSURFACEDATA* Sheet(DWORD dwColor)
    {
        DDSURFACEDATA* lpSD = NewSurface(8, 8);
        Paint(lpSD, [=](int, int) { return dwColor; });
        return lpSD;
    }
    void CopyAt(DDSURFACEDATA* lpSrc, int x = 0) { DDBltFast(T, x, 0, 8, 8, lpSrc, 0, 0, 0); }

    DDSURFACEDATA* A = nullptr;
    DDSURFACEDATA* B = nullptr;
    DDSURFACEDATA* C = nullptr;
    DDSURFACEDATA* T = nullptr;
};

TEST_F(cDDBatchDrawTest, SortingBatchDrawsEachSheetTogetherInOrderOfFirstAppearance)
{
    DDBeginBatch(1);
    CopyAt(A);
    CopyAt(B);
    CopyAt(A);
    EXPECT_EQ(BLACK, At(T, 4, 4));  // nothing drawn before the batch ends
    DDEndBatch();
    EXPECT_EQ(GREEN, At(T, 4, 4));
    EXPECT_EQ(nullptr, g_DDBatchStack.lpCurrent);
}

TEST_F(cDDBatchDrawTest, RegisteredSheetsAreDrawnLastInRegistrationOrder)
{
    DDBeginBatch(1);
    DDRegisterBatchTexture(B);
    DDRegisterBatchTexture(A);
    CopyAt(A);
    CopyAt(B);
    CopyAt(C);
    DDEndBatch();
    EXPECT_EQ(RED, At(T, 4, 4));
}

TEST_F(cDDBatchDrawTest, NonSortingBatchKeepsCallOrder)
{
    DDBeginBatch(0);
    CopyAt(A);
    CopyAt(B);
    CopyAt(A);
    DDEndBatch();
    EXPECT_EQ(RED, At(T, 4, 4));
}

TEST_F(cDDBatchDrawTest, InnerBatchIsDrawnBeforeTheOuterOne)
{
    DDBeginBatch(0);
    CopyAt(A);  // X
    DDBeginBatch(0);
    CopyAt(B);  // Y
    DDEndBatch();
    EXPECT_EQ(GREEN, At(T, 4, 4));
    DDEndBatch();
    EXPECT_EQ(RED, At(T, 4, 4));
}

TEST_F(cDDBatchDrawTest, PausedCopiesAreDrawnAtOnce)
{
    DDBeginBatch(1);
    CopyAt(B);
    DDPauseBatch();
    CopyAt(A);
    EXPECT_EQ(RED, At(T, 4, 4));
    DDResumeBatch();
    EXPECT_EQ(1u, g_DDBatchStack.lpCurrent->vecItems.size());
    DDEndBatch();
    EXPECT_EQ(GREEN, At(T, 4, 4));
}

TEST_F(cDDBatchDrawTest, RunsBreakOnDrawState)
{
    // Same sheet, two colours: the second run must carry its own draw colour.
    DDBeginBatch(1);
    CopyAt(C, 0);
    DDSetDrawColor(0xFF000000);  // modulated to black
    CopyAt(C, 8);
    DDResetDrawColor();
    CopyAt(C, 16);
    DDEndBatch();
    EXPECT_EQ(BLUE, At(T, 4, 4));
    EXPECT_EQ(BLACK, At(T, 12, 4));
    EXPECT_EQ(BLUE, At(T, 20, 4));
}

TEST_F(cDDBatchDrawTest, TensOfThousandsOfCopiesInOneRunAllArrive)
{
    DDSURFACEDATA* lpBig = NewSurface(640, 480);
    DDFillSurfaceColor(lpBig, BLACK);
    const int nCopies = 40000;  // more than 16-bit indices address in one run
    DDBeginBatch(1);
    for (int i = 0; i < nCopies; i++) {
        DDBltFast(lpBig, (i % 320) * 2, (i / 320) * 2, 2, 2, B, 0, 0, 0);
    }
    DDEndBatch();
    std::vector<DWORD> v = ReadAll(lpBig);
    ASSERT_EQ(640u * 480u, v.size());
    int nMissing = 0;
    for (int i = 0; i < nCopies; i++) {
        int x = (i % 320) * 2, y = (i / 320) * 2;
        for (int k = 0; k < 4; k++) {
            nMissing += v[(y + k / 2) * 640 + x + k % 2] != GREEN;
        }
    }
    EXPECT_EQ(0, nMissing);
    EXPECT_EQ(GREEN, v[(249 * 640) + 639]);  // the last quad
    EXPECT_EQ(BLACK, v[250 * 640]);           // nothing past it
}

// One triangle list a run gives the pixels of one strip call per copy: the
// same batch of stretched, overlapping, half-transparent copies and fills is
// drawn both ways and read back.
TEST_F(cDDBatchDrawTest, ARunDrawnAsOneListEqualsOneStripPerCopy)
{
    DDSURFACEDATA* lpPicture = NewSurface(16, 16);
    Paint(lpPicture, [](int x, int y) { return 0x80000000u | (DWORD)(x * 16) << 16 | (DWORD)(y * 16) << 8 | 0x33; });
    auto draw = [&](int nMode) {
        DDSURFACEDATA* lpTarget = NewSurface(64, 64);
        DDFillSurfaceColor(lpTarget, BLACK);
        DDSetRunDrawMode(nMode);
        DDBeginFillBatch();
        for (int i = 0; i < 6; i++) {
            DDQueueFill(lpTarget, i * 9, 40, 7, 5 + i, 0xFF000000u | (DWORD)(i * 40) << 8);
        }
        DDEndFillBatch();
        DDBeginBatch(0);
        for (int i = 0; i < 40; i++) {
            DDStretchBlt(lpTarget, (i * 7) % 50, (i * 5) % 40, 3 + i % 13, 2 + i % 11, lpPicture, i % 8, i % 5,
                         1 + i % 9, 1 + i % 7, 0);
        }
        DDEndBatch();
        DDSetRunDrawMode(DDRUNDRAW_LIST);
        return ReadAll(lpTarget);
    };
    std::vector<DWORD> vStrips = draw(DDRUNDRAW_STRIPS);
    std::vector<DWORD> vList = draw(DDRUNDRAW_LIST);
    ASSERT_EQ(64u * 64u, vList.size());
    EXPECT_EQ(vStrips, vList);
    EXPECT_NE(std::vector<DWORD>(64 * 64, BLACK), vList);
}

// Copies outside a batch go through the layer's stream; more of them than it
// holds wrap it round. They give the pixels of copies through each source's
// own buffer.
TEST_F(cDDBatchDrawTest, SingleCopiesFromTheStreamEqualCopiesThroughTheirOwnBuffers)
{
    DDSURFACEDATA* lpPicture = NewSurface(16, 16);
    Paint(lpPicture, [](int x, int y) { return 0x80000000u | (DWORD)(x * 16) << 16 | (DWORD)(y * 16) << 8 | 0x33; });
    auto draw = [&](BOOL bStream) {
        DDSURFACEDATA* lpTarget = NewSurface(64, 64);
        DDFillSurfaceColor(lpTarget, BLACK);
        DDSetSingleCopyStream(bStream);
        for (int i = 0; i < 2500; i++) {
            DDSURFACEDATA* lpSrc = i % 3 == 0 ? lpPicture : i % 3 == 1 ? A : C;
            DDStretchBlt(lpTarget, (i * 7) % 60, (i * 5) % 60, 1 + i % 6, 1 + i % 5, lpSrc, i % 4, i % 3, 1 + i % 5,
                         1 + i % 4, 0);
        }
        DDSetSingleCopyStream(TRUE);
        return ReadAll(lpTarget);
    };
    std::vector<DWORD> vOwn = draw(FALSE);
    std::vector<DWORD> vStream = draw(TRUE);
    ASSERT_EQ(64u * 64u, vStream.size());
    EXPECT_EQ(vOwn, vStream);
    EXPECT_NE(std::vector<DWORD>(64 * 64, BLACK), vStream);
}

TEST_F(cDDBatchDrawTest, RegistrationOfAMirroredRecordOrdersItsLinkedSheet)
{
    DDSURFACEDATA* lpMirror = NewMirrorLink(B, 8);
    DDBeginBatch(1);
    DDRegisterBatchTexture(lpMirror);
    CopyAt(lpMirror);  // drawn from B's texture
    CopyAt(A);
    DDEndBatch();
    EXPECT_EQ(GREEN, At(T, 4, 4));
}

TEST_F(cDDBatchDrawTest, EmptyBatchIsClosedAndEndWithoutBatchDoesNothing)
{
    DDBeginBatch(1);
    DDBeginBatch(0);
    DDEndBatch();
    EXPECT_EQ(1u, g_DDBatchStack.lstBatches.size());
    DDEndBatch();
    EXPECT_EQ(nullptr, g_DDBatchStack.lpCurrent);
    DDEndBatch();
    EXPECT_TRUE(g_DDBatchStack.lstBatches.empty());
    EXPECT_EQ(BLACK, At(T, 4, 4));
}

TEST_F(cDDBatchDrawTest, ClosingProgramDrawsNothingAndKeepsTheBatchOpen)
{
    DDBeginBatch(0);
    CopyAt(A);
    g_bFatalError = TRUE;
    DDEndBatch();
    EXPECT_NE(nullptr, g_DDBatchStack.lpCurrent);
    CopyAt(B, 16);
    g_bFatalError = FALSE;
    EXPECT_EQ(1u, g_DDBatchStack.lpCurrent->vecItems.size());
    EXPECT_EQ(BLACK, At(T, 20, 4));
}

TEST_F(cDDBatchDrawTest, FrameIsFilledThroughTheFillBatch)
{
    g_DD.Palette[9] = {10, 20, 30, 0};
    const DWORD dwFrame = 0xFF0A141E;
    EXPECT_EQ(1, DDDrawFrame(T, 4, 4, 20, 10, 2, 9));
    EXPECT_FALSE(g_DDFillBatch.bActive);
    EXPECT_EQ(dwFrame, At(T, 4, 4));
    EXPECT_EQ(dwFrame, At(T, 23, 13));
    EXPECT_EQ(dwFrame, At(T, 5, 10));   // left side, two wide
    EXPECT_EQ(BLACK, At(T, 6, 10));     // inside
    EXPECT_EQ(dwFrame, At(T, 22, 6));   // right side, columns 22 and 23
    EXPECT_EQ(BLACK, At(T, 21, 6));
    EXPECT_EQ(BLACK, At(T, 24, 4));     // outside
}

TEST_F(cDDBatchDrawTest, FramedCopyIsSurroundedByItsFrame)
{
    g_DD.Palette[9] = {10, 20, 30, 0};
    DDBltFramed(T, 10, 10, 8, 8, A, 2, 9);
    EXPECT_EQ(RED, At(T, 10, 10));
    EXPECT_EQ(RED, At(T, 17, 17));
    EXPECT_EQ(0xFF0A141Eu, At(T, 8, 8));
    EXPECT_EQ(0xFF0A141Eu, At(T, 19, 19));
    EXPECT_EQ(BLACK, At(T, 20, 20));
}

TEST_F(cDDBatchDrawTest, SecondFillBatchBeginDropsWhatWasQueued)
{
    DDBeginFillBatch();
    DDFillRectColor(T, 0, 0, 4, 4, RED);
    DDBeginFillBatch();
    DDFillRectColor(T, 8, 0, 4, 4, GREEN);
    DDEndFillBatch();
    EXPECT_EQ(BLACK, At(T, 1, 1));
    EXPECT_EQ(GREEN, At(T, 9, 1));
}

struct RUNFAILCASE {
    const char* lpName;
    int nStep;
    const char* lpLogLine;
    bool bRetried;  // the rest of the run is tried again as a shorter run
};

const RUNFAILCASE g_RunFailTable[] = {
    {"VertexBufferCreation", DDRUNFAIL_CREATE_VERTEX, "CreateVertexBuffer Err", true},
    {"VertexBufferLock", DDRUNFAIL_LOCK_VERTEX, "VertexBuffer Lock Err", false},
    {"IndexBufferCreation", DDRUNFAIL_CREATE_INDEX, "CreateIndexBuffer Err", false},
    {"IndexBufferLock", DDRUNFAIL_LOCK_INDEX, "IndexBuffer Lock Err", false},
};

class cDDBatchFailureTest : public cDDBatchDrawTest, public testing::WithParamInterface<RUNFAILCASE> {
protected:
    void TearDown() override
    {
        DDForceRunBufferFailure(DDRUNFAIL_NONE, 0);
        cDDBatchDrawTest::TearDown();
    }
};

TEST_P(cDDBatchFailureTest, FailedBufferLosesOnlyItsRunAndIsLogged)
{
    const RUNFAILCASE& c = GetParam();
    DDForceRunBufferFailure(c.nStep, 1);
    DDBeginBatch(1);
    CopyAt(A, 0);
    CopyAt(A, 8);
    CopyAt(A, 16);
    CopyAt(B, 24);  // a run of its own
    DDEndBatch();
    EXPECT_EQ(nullptr, g_DDBatchStack.lpCurrent);
    EXPECT_TRUE(FileHasLine("TestLog.txt", c.lpLogLine));
    EXPECT_EQ(BLACK, At(T, 4, 4));  // the first item of the failed run is lost
    const DWORD dwRest = c.bRetried ? RED : BLACK;
    EXPECT_EQ(dwRest, At(T, 12, 4));
    EXPECT_EQ(dwRest, At(T, 20, 4));
    EXPECT_EQ(GREEN, At(T, 28, 4));
}

TEST_P(cDDBatchFailureTest, FailedFillBufferLosesOnlyItsRun)
{
    const RUNFAILCASE& c = GetParam();
    DDForceRunBufferFailure(c.nStep, 1);
    DDBeginFillBatch();
    DDFillRectColor(T, 0, 0, 4, 4, RED);
    DDFillRectColor(T, 8, 0, 4, 4, RED);
    EXPECT_EQ(0, DDEndFillBatch());
    EXPECT_FALSE(g_DDFillBatch.bActive);
    EXPECT_EQ(BLACK, At(T, 1, 1));
    EXPECT_EQ(c.bRetried ? RED : BLACK, At(T, 9, 1));
}

INSTANTIATE_TEST_SUITE_P(Table, cDDBatchFailureTest, testing::ValuesIn(g_RunFailTable),
                         [](const testing::TestParamInfo<RUNFAILCASE>& info) { return info.param.lpName; });

class cDDBatchDirectDrawTest : public cDDDrawFixture {};

TEST_F(cDDBatchDirectDrawTest, CopiesAreDrawnAtOnceInCallOrder)
{
    ASSERT_TRUE(Start(false));
    DDSURFACEDATA* lpRed = NewSurface(8, 8);
    DDSURFACEDATA* lpGreen = NewSurface(8, 8);
    DDSURFACEDATA* lpDst = NewSurface(16, 16);
    Paint(lpRed, [](int, int) { return 0xFF0000u; });
    Paint(lpGreen, [](int, int) { return 0x00FF00u; });
    DDBeginBatch(1);
    EXPECT_EQ(nullptr, g_DDBatchStack.lpCurrent);
    DDBltFast(lpDst, 0, 0, 8, 8, lpRed, 0, 0, 0);
    EXPECT_EQ(0xFF0000u, Rgb(At(lpDst, 2, 2)));
    DDBltFast(lpDst, 0, 0, 8, 8, lpGreen, 0, 0, 0);
    DDBltFast(lpDst, 0, 0, 8, 8, lpRed, 0, 0, 0);
    EXPECT_EQ(0xFF0000u, Rgb(At(lpDst, 2, 2)));
    DDEndBatch();
    EXPECT_EQ(0xFF0000u, Rgb(At(lpDst, 2, 2)));
}

} // namespace
