#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageLoader.h"
#include "framework/DataFile.h"
#include "framework/KeptBlock.h"
#include "tests/editor/data/StageFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const STAGE_PATH = ".\\data\\stg4\\w1-1.stg4_962";
const char* const WORK_COPY = "data\\work\\w1-1.stg4_962";

class cStageLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\stg4", nullptr);
        CreateDirectoryA("data\\work", nullptr);
        DeleteFileA(STAGE_PATH);
        DeleteFileA(WORK_COPY);
        DrainQueue();
    }
    void TearDown() override
    {
        DrainQueue();
        ResetFrameworkState();
    }
    static void DrainQueue()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
};

// A stage file of the version whose frame rate tells it apart.
cByteBuilder StageFile(int nVersion, int nFrameRate)
{
    cStageFixture f(nVersion);
    f.m_Ints[13] = nFrameRate;
    return f.Build();
}

// The same with its last four bytes (the marker) damaged.
cByteBuilder DamagedMarker(int nVersion, int nFrameRate)
{
    cByteBuilder b = StageFile(nVersion, nFrameRate);
    std::vector<unsigned char> v = b.Data();
    v[v.size() - 1] ^= 0xFF;
    return cByteBuilder().Raw(v.data(), v.size());
}

TEST_F(cStageLoaderTest, LoadStageReadsTheFileAndKeepsTheWheelDirection)
{
    ASSERT_TRUE(StageFile(962, 90).WriteTo(STAGE_PATH));
    cBoxAnswerer boxes;
    cEdStage s;
    s.m_nWheelDirection = 1;
    ASSERT_TRUE(LoadStage(s, STAGE_PATH, FALSE));
    EXPECT_EQ(90, s.m_nFrameRate);
    EXPECT_EQ(1, s.m_nWheelDirection);
    EXPECT_EQ(1, s.m_nLoaded);
    EXPECT_EQ(0, s.m_nSearch);
    EXPECT_STREQ(STAGE_PATH, s.m_strLoadPath.CStr());
    EXPECT_EQ(0u, boxes.Count());
    // The loaded stage writes what a stage read directly writes.
    ASSERT_TRUE(s.Save("loaded.stg4_962"));
    cEdStage direct;
    ASSERT_TRUE(direct.Load(STAGE_PATH));
    ASSERT_TRUE(direct.Save("direct.stg4_962"));
    EXPECT_EQ(ReadWholeFile("direct.stg4_962"), ReadWholeFile("loaded.stg4_962"));
}

TEST_F(cStageLoaderTest, TheCallingThreadKeepsTakingMessagesWhileTheStageLoads)
{
    ASSERT_TRUE(StageFile(962, 90).WriteTo(STAGE_PATH));
    for (int i = 0; i < 50; i++) {
        ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP + 1, i, 0));
    }
    cEdStage s;
    ASSERT_TRUE(LoadStage(s, STAGE_PATH, FALSE));
    // Taken off the queue while waiting, not answered.
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_APP + 1, WM_APP + 1, PM_REMOVE));
}

TEST_F(cStageLoaderTest, AQuitDuringTheLoadIsPostedAgainAndTheStageKept)
{
    ASSERT_TRUE(StageFile(962, 90).WriteTo(STAGE_PATH));
    cEdStage s;
    s.m_nFrameRate = 45;
    PostQuitMessage(7);
    EXPECT_FALSE(LoadStage(s, STAGE_PATH, FALSE));
    EXPECT_EQ(45, s.m_nFrameRate);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ((UINT)WM_QUIT, msg.message);
    EXPECT_EQ(7u, msg.wParam);
    // The loader is idle again: the next load works.
    ASSERT_TRUE(LoadStage(s, STAGE_PATH, FALSE));
    EXPECT_EQ(90, s.m_nFrameRate);
}

TEST_F(cStageLoaderTest, AFailedLoadLeavesTheStageUntouched)
{
    struct {
        const char* lpWhat;
        std::vector<unsigned char> bytes;
    } cases[] = {
        { "damaged", StageFile(962, 90).Head(300) },
        { "too new", cByteBuilder().I32(963).I32(0).Data() },
        { "missing", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        DeleteFileA(STAGE_PATH);
        if (!c.bytes.empty()) {
            ASSERT_TRUE(WriteWholeFile(STAGE_PATH, c.bytes));
        }
        cBoxAnswerer boxes;
        cEdStage s;
        s.SetSize(30, 20, 0, 0);
        s.m_strName = "今の";
        s.m_vBlockCell[5].m_sGraphic = 3;
        EXPECT_FALSE(LoadStage(s, STAGE_PATH, FALSE));
        EXPECT_EQ(30, s.m_nWidth);
        EXPECT_STREQ("今の", s.m_strName.CStr());
        EXPECT_EQ(3, s.m_vBlockCell[5].m_sGraphic);
        EXPECT_EQ(0, s.m_nLoaded);
        // The damaged file's missing work copy is reported first.
        auto seen = boxes.Seen();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ("エラー", seen.back().strCaption);
        EXPECT_NE(std::string::npos,
                  seen.back().strText.find("ステージファイル .\\data\\stg4\\w1-1.stg4_962 の読み込みに失敗しました！"));
    }
}

TEST_F(cStageLoaderTest, SearchTakesTheHighestNumberedFile)
{
    ASSERT_TRUE(StageFile(962, 70).WriteTo("data\\stg4\\s.stg4_500"));
    ASSERT_TRUE(StageFile(962, 80).WriteTo("data\\stg4\\s.stg4_962"));
    ASSERT_TRUE(StageFile(962, 85).WriteTo("data\\stg4\\t.stg4_999"));
    cEdStage s;
    ASSERT_TRUE(LoadStage(s, ".\\data\\stg4\\s.stg4_100", TRUE));
    EXPECT_EQ(80, s.m_nFrameRate);
    EXPECT_EQ(1, s.m_nSearch);
    EXPECT_STREQ(".\\data\\stg4\\s.stg4_962", s.m_strLoadPath.CStr());
    // None of the name: 0 at once, no box.
    cBoxAnswerer boxes;
    EXPECT_FALSE(LoadStage(s, ".\\data\\stg4\\none.stg4", TRUE));
    EXPECT_EQ(80, s.m_nFrameRate);
    EXPECT_EQ(0u, boxes.Count());
}

TEST_F(cStageLoaderTest, ADamagedMarkerIsRestoredFromTheWorkCopyBeforeTheLoad)
{
    ASSERT_TRUE(DamagedMarker(174, 33).WriteTo(STAGE_PATH));
    ASSERT_TRUE(StageFile(174, 66).WriteTo(WORK_COPY));
    cBoxAnswerer boxes;
    cEdStage s;
    ASSERT_TRUE(LoadStage(s, STAGE_PATH, FALSE));
    EXPECT_EQ(66, s.m_nFrameRate);
    EXPECT_FALSE(FileExists(WORK_COPY));
    EXPECT_EQ(StageFile(174, 66).Data(), ReadWholeFile(STAGE_PATH));
    ASSERT_TRUE(boxes.WaitFor(1));
    auto seen = boxes.Seen();
    EXPECT_EQ("ファイルの復旧", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("破損ファイル .\\data\\stg4\\w1-1.stg4_962 を復旧しました！"));
}

TEST_F(cStageLoaderTest, RepairChecksOnlyFilesFrom174On)
{
    struct {
        int nVersion;
        bool bDamage;
        bool bRestored;
    } cases[] = { { 172, false, false }, { 173, true, false }, { 174, true, true }, { 962, true, true },
                  { 962, false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        cByteBuilder original = c.bDamage ? DamagedMarker(c.nVersion, 33) : StageFile(c.nVersion, 33);
        ASSERT_TRUE(original.WriteTo(STAGE_PATH));
        ASSERT_TRUE(StageFile(c.nVersion, 66).WriteTo(WORK_COPY));
        cBoxAnswerer boxes;
        EXPECT_TRUE(RepairStageFile(STAGE_PATH));
        EXPECT_EQ(c.bRestored ? StageFile(c.nVersion, 66).Data() : original.Data(), ReadWholeFile(STAGE_PATH));
        EXPECT_EQ(!c.bRestored, FileExists(WORK_COPY));
        EXPECT_EQ(c.bRestored ? 1u : 0u, boxes.Count());
        DeleteFileA(WORK_COPY);
    }
}

TEST_F(cStageLoaderTest, WithoutAWorkCopyTheDamagedFileIsKept)
{
    cByteBuilder damaged = DamagedMarker(962, 33);
    ASSERT_TRUE(damaged.WriteTo(STAGE_PATH));
    cBoxAnswerer boxes;
    EXPECT_TRUE(RepairStageFile(STAGE_PATH));
    EXPECT_EQ(damaged.Data(), ReadWholeFile(STAGE_PATH));
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_EQ("エラー", boxes.Seen()[0].strCaption);
}

TEST_F(cStageLoaderTest, RepairWorksForPathsWithoutTheLeadingDot)
{
    const char* lpPath = "data\\stg4\\w1-1.stg4_962";
    ASSERT_TRUE(DamagedMarker(500, 33).WriteTo(lpPath));
    ASSERT_TRUE(StageFile(500, 66).WriteTo(WORK_COPY));
    cBoxAnswerer boxes;
    EXPECT_TRUE(RepairStageFile(lpPath));
    EXPECT_EQ(StageFile(500, 66).Data(), ReadWholeFile(lpPath));
}

TEST_F(cStageLoaderTest, RepairLeavesMissingTooShortAndNewerFilesAlone)
{
    cBoxAnswerer boxes;
    EXPECT_TRUE(RepairStageFile(STAGE_PATH));
    EXPECT_TRUE(RepairStageFile(nullptr));
    ASSERT_TRUE(cByteBuilder().I32(963).I32(1).WriteTo(STAGE_PATH));
    ASSERT_TRUE(StageFile(962, 66).WriteTo(WORK_COPY));
    EXPECT_TRUE(RepairStageFile(STAGE_PATH));
    EXPECT_EQ(cByteBuilder().I32(963).I32(1).Data(), ReadWholeFile(STAGE_PATH));
    EXPECT_EQ(0u, boxes.Count());
    // A file of the version alone lacks its marker too.
    ASSERT_TRUE(cByteBuilder().I32(962).WriteTo(STAGE_PATH));
    EXPECT_TRUE(RepairStageFile(STAGE_PATH));
    EXPECT_EQ(StageFile(962, 66).Data(), ReadWholeFile(STAGE_PATH));
}

// Opening a stage gives back the storage kept for large layers and undo
// steps when the stage now open could not take it on its next load: a large
// stage reopened keeps it, one of 512 x 300 (153,600 cells a layer, more than
// half of 262,144) keeps it too, a 20 x 15 one (480 cells) gives it all back.
TEST_F(cStageLoaderTest, OpeningASmallStageAfterALargeOneGivesTheKeptStorageBack)
{
    FreeSpareLayers();
    FreeKeptBlocks();
    const struct {
        const char* lpPath;
        int nWidth, nHeight;
    } files[] = { { "big.stg4_962", 512, 512 }, { "wide.stg4_962", 512, 300 }, { "small.stg4_962", 20, 15 } };
    for (const auto& file : files) {
        cEdStage made;
        ASSERT_TRUE(made.SetSize(file.nWidth, file.nHeight, 0, 0));
        ASSERT_TRUE(made.Save(file.lpPath));
    }
    FreeSpareLayers();
    size_t nGot = 0;
    FreeKeptBlock(AllocKeptBlock((size_t)8 << 20, &nGot), (size_t)8 << 20);
    ASSERT_EQ((size_t)8 << 20, GetKeptBlockBytes());

    cBoxAnswerer boxes;
    cEdStage s;
    ASSERT_TRUE(LoadStage(s, "big.stg4_962", FALSE));
    ASSERT_TRUE(LoadStage(s, "big.stg4_962", FALSE));
    // The first large stage's layers wait for the next load.
    EXPECT_EQ(3u * 262144u, GetSpareLayerCells());
    EXPECT_EQ((size_t)8 << 20, GetKeptBlockBytes());
    ASSERT_TRUE(LoadStage(s, "wide.stg4_962", FALSE));
    EXPECT_EQ(3u * 262144u, GetSpareLayerCells());
    EXPECT_EQ((size_t)8 << 20, GetKeptBlockBytes());
    ASSERT_TRUE(LoadStage(s, "small.stg4_962", FALSE));
    EXPECT_EQ(0u, GetSpareLayerCells());
    EXPECT_EQ(0u, GetKeptBlockBytes());
    EXPECT_EQ(20, s.m_nWidth);
    EXPECT_EQ(480u, s.m_vBlockCell.size());
    EXPECT_EQ(0u, boxes.Count());
}

} // namespace
