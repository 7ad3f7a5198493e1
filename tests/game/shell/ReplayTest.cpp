#include "framework/Base.h"
#include "game/shell/Replay.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/PathUtil.h"
#include "game/data/GameRules.h"
#include "game/data/PlayStage.h"
#include "game/data/Progress.h"
#include "tests/support/AllocMeter.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const FOLDER = "replay_test\\";
const char* const REPLAY = "replay_test\\a.rpl4_962";

// Stand-ins for the stage and the progress around the replay record: one
// field and a string each, the stage ending with the end marker.
class cStageStub : public cRecord {
public:
    RECORD_LOAD_COPY(cStageStub)
    cStageStub() { DeclareFields(DATA_VERSION); }
    void DeclareFields(int) override
    {
        ClearFieldTables();
        DeclareField(&m_nWidth);
        DeclareField(&m_strName);
    }
    void Write(FILE* fp) override
    {
        cRecord::Write(fp);
        DataWriteInt(fp, 123456789);
    }
    void Read(FILE* fp) override
    {
        cRecord::Read(fp);
        int n = 0;
        if (DataReadInt(fp, &n) && n != 123456789) {
            DataMarkDamaged(fp, "end marker");
        }
    }
    int m_nWidth = 0;
    std::string m_strName;
};

class cProgressStub : public cRecord {
public:
    RECORD_LOAD_COPY(cProgressStub)
    cProgressStub() { DeclareFields(DATA_VERSION); }
    void DeclareFields(int) override
    {
        ClearFieldTables();
        DeclareField(&m_nScore);
    }
    int m_nScore = 0;
};

void RemoveReadOnly(const char* lpPath)
{
    SetFileAttributesA(lpPath, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(lpPath);
}

class cReplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        CreateDirectoryA("replay_test", nullptr);
        Clean();
    }
    void TearDown() override
    {
        Clean();
        ResetFrameworkState();
    }
    void Clean()
    {
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA("replay_test\\*", &fd);
        if (h == INVALID_HANDLE_VALUE) {
            return;
        }
        do {
            std::string strPath = std::string(FOLDER) + fd.cFileName;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (fd.cFileName[0] != '.') {
                    RemoveDirectoryA(strPath.c_str());
                }
            } else {
                RemoveReadOnly(strPath.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
};

// The game's data rules while it lives.
struct cGameRules {
    cGameRules() { UseGameDataRules(); }
    ~cGameRules() { UseSharedDataRules(); }
};

// The four frames of the example: (0,0), (0,0), (4,0), (4,1).
void RecordExample(cReplay& r)
{
    const WORD pairs[4][2] = {{0, 0}, {0, 0}, {4, 0}, {4, 1}};
    for (auto& p : pairs) {
        r.Record(p[0], p[1]);
    }
}

TEST_F(cReplayTest, RecordsRunsPerWordAndPlaysThemBackThenEnds)
{
    cReplay r;
    RecordExample(r);
    EXPECT_EQ((std::vector<short>{0, 4}), r.m_vDirections);
    EXPECT_EQ((std::vector<int>{2, 2}), r.m_vDirectionRuns);
    EXPECT_EQ((std::vector<short>{0, 1}), r.m_vButtons);
    EXPECT_EQ((std::vector<int>{3, 1}), r.m_vButtonRuns);

    const WORD expect[4][2] = {{0, 0}, {0, 0}, {4, 0}, {4, 1}};
    for (auto& e : expect) {
        WORD d = 99, b = 99;
        ASSERT_EQ(0, r.Play(&d, &b));
        EXPECT_EQ(e[0], d);
        EXPECT_EQ(e[1], b);
    }
    WORD d = 77, b = 88;
    EXPECT_EQ(1, r.Play(&d, &b));
    EXPECT_EQ(77, d);
    EXPECT_EQ(88, b);
}

TEST_F(cReplayTest, AnEmptyReplayEndsAtOnceAndHighBitWordsSurvive)
{
    cReplay r;
    WORD d = 0, b = 0;
    EXPECT_EQ(1, r.Play(&d, &b));
    r.Record(0x8001, 0xFFFF);
    ASSERT_EQ(0, r.Play(&d, &b));
    EXPECT_EQ(0x8001, d);
    EXPECT_EQ(0xFFFF, b);
}

// The record part of the example with seed 1234, cleared.
cByteBuilder ExampleRecordBytes()
{
    cByteBuilder b;
    b.I32(2).I32(1234).I32(1).I32(0);
    b.I32(2).I16(0).I16(4);
    b.I32(2).I16(0).I16(1);
    b.I32(2).I32(2).I32(2);
    b.I32(2).I32(3).I32(1);
    return b;
}

TEST_F(cReplayTest, SavedFileHasItsBytesIsReadOnlyAndLoadsBack)
{
    cReplay r;
    RecordExample(r);
    r.m_nSeed = 1234;
    r.m_nCleared = 1;
    cStageStub stage;
    stage.m_nWidth = 40;
    stage.m_strName = "s";
    cProgressStub progress;
    progress.m_nScore = 500;
    ASSERT_TRUE(r.SaveFile(REPLAY, stage, progress));

    cByteBuilder expect;
    expect.I32(962).I32(1).I32(40).I32(1).Str("s").I32(123456789);
    expect.Raw(ExampleRecordBytes().Data().data(), ExampleRecordBytes().Size());
    expect.I32(1).I32(500).I32(0);
    EXPECT_EQ(expect.Data(), ReadWholeFile(REPLAY));
    DWORD nAttr = GetFileAttributesA(REPLAY);
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, nAttr);
    EXPECT_TRUE(nAttr & FILE_ATTRIBUTE_READONLY);

    cReplay back;
    cStageStub stageBack;
    cProgressStub progressBack;
    ASSERT_TRUE(back.LoadFile(REPLAY, stageBack, progressBack));
    EXPECT_EQ(r.m_vDirections, back.m_vDirections);
    EXPECT_EQ(r.m_vButtons, back.m_vButtons);
    EXPECT_EQ(r.m_vDirectionRuns, back.m_vDirectionRuns);
    EXPECT_EQ(r.m_vButtonRuns, back.m_vButtonRuns);
    EXPECT_EQ(1234, back.m_nSeed);
    EXPECT_EQ(1, back.m_nCleared);
    EXPECT_EQ(40, stageBack.m_nWidth);
    EXPECT_EQ("s", stageBack.m_strName);
    EXPECT_EQ(500, progressBack.m_nScore);

    // A read-only replay is never replaced.
    EXPECT_FALSE(r.SaveFile(REPLAY, stage, progress));
    EXPECT_EQ(expect.Data(), ReadWholeFile(REPLAY));
}

TEST_F(cReplayTest, TheGamesStageAndProgressRoundTripAroundTheRecord)
{
    // The game writes and reads stages by its own rules.
    cGameRules rules;
    cReplay r;
    RecordExample(r);
    r.m_nSeed = -7;
    cPlayStage stage;
    stage.Reset();
    stage.m_strName = "森のステージ";
    cProgress progress;
    progress.m_strStagePath = "stage1.";
    ASSERT_TRUE(r.SaveFile(REPLAY, stage, progress));
    cReplay back;
    cPlayStage stageBack;
    cProgress progressBack;
    ASSERT_TRUE(back.LoadFile(REPLAY, stageBack, progressBack));
    EXPECT_EQ("森のステージ", stageBack.m_strName);
    EXPECT_EQ(stage.m_nWidth, stageBack.m_nWidth);
    EXPECT_EQ("stage1.", progressBack.m_strStagePath);
    EXPECT_EQ(-7, back.m_nSeed);
    EXPECT_EQ(r.m_vButtonRuns, back.m_vButtonRuns);
}

// A replay whose progress claims 262,144 players over 2 MB of zeros (8 bytes
// each, a record's smallest): refused in no more memory than the file's size
// and a little, and nothing changes.
TEST_F(cReplayTest, AHugePlayerCountInItsProgressIsRefusedInLittleMemory)
{
    cGameRules rules;
    cReplay r;
    RecordExample(r);
    cPlayStage stage;
    stage.Reset();
    cProgress progress;
    ASSERT_TRUE(r.SaveFile(REPLAY, stage, progress));
    ASSERT_TRUE(progress.SaveFile("replay_test\\progress.dat"));
    std::vector<unsigned char> v = ReadWholeFile(REPLAY);
    const size_t nProgress = ReadWholeFile("replay_test\\progress.dat").size() - 4;
    // The progress's player count follows its 40 numbers (4 + 160 bytes),
    // its four strings ("", "", "", "aaa": 4 + 20), the save time (16) and
    // the 25 carry flags (4 + 100).
    const size_t nAt = v.size() - nProgress + 308;
    int nPlayers = 0;
    memcpy(&nPlayers, &v[nAt], 4);
    ASSERT_EQ(1, nPlayers);
    const int nCount = 262144;
    v.resize(nAt);
    cByteBuilder b;
    b.Raw(v.data(), v.size()).I32(nCount);
    b.Raw(std::vector<unsigned char>((size_t)nCount * 8).data(), (size_t)nCount * 8);
    RemoveReadOnly(REPLAY);
    ASSERT_TRUE(b.WriteTo(REPLAY));

    cReplay back;
    cPlayStage stageBack;
    cProgress progressBack;
    progressBack.m_nLives = 7;
    cAllocMeter meter;
    EXPECT_FALSE(back.LoadFile(REPLAY, stageBack, progressBack));
    EXPECT_LE(meter.PeakAbove(), b.Size() + LOAD_MEMORY_SLACK);
    meter.Print("replay with 262,144 players", b.Size());
    EXPECT_EQ(7, progressBack.m_nLives);
    EXPECT_TRUE(back.m_vDirections.empty());
}

TEST_F(cReplayTest, ASaveUnderTheErrorFlagOrIntoAMissingFolderWritesNothing)
{
    cReplay r;
    RecordExample(r);
    cStageStub stage;
    cProgressStub progress;
    g_bFatalError = TRUE;
    EXPECT_FALSE(r.SaveFile(REPLAY, stage, progress));
    g_bFatalError = FALSE;
    EXPECT_FALSE(FileExists(REPLAY));
    EXPECT_FALSE(r.SaveFile("replay_test\\no_such_folder\\a.rpl4_962", stage, progress));
}

// A file of the given version: stage stub, record head, streams, maybe progress.
cByteBuilder OldFile(int nVersion, bool bCleared, bool bProgress)
{
    cByteBuilder b;
    b.I32(nVersion).I32(1).I32(7).I32(1).Str("o").I32(123456789);
    b.I32(bCleared ? 2 : 1).I32(55);
    if (bCleared) {
        b.I32(1);
    }
    b.I32(0);
    b.I32(1).I16(2).I32(1).I16(3).I32(1).I32(5).I32(1).I32(5);
    if (bProgress) {
        b.I32(1).I32(321).I32(0);
    }
    return b;
}

TEST_F(cReplayTest, OlderVersionsLoadWithoutClearedFlagOrProgress)
{
    struct CASE {
        int nVersion;
        bool bCleared;
        bool bProgress;
        int nExpectCleared;
        int nExpectScore;
    } cases[] = {
        {962, true, true, 1, 321},
        {931, true, true, 1, 321},
        {930, false, true, 0, 321},
        {173, false, true, 0, 321},
        {172, false, false, 0, 9}, // the progress is left as it was
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nVersion);
        ASSERT_TRUE(OldFile(c.nVersion, c.bCleared, c.bProgress).WriteTo(REPLAY));
        cReplay r;
        r.m_nCleared = 1;
        cStageStub stage;
        cProgressStub progress;
        progress.m_nScore = 9;
        ASSERT_TRUE(r.LoadFile(REPLAY, stage, progress));
        EXPECT_EQ(55, r.m_nSeed);
        EXPECT_EQ(c.nExpectCleared, r.m_nCleared);
        EXPECT_EQ(c.nExpectScore, progress.m_nScore);
        EXPECT_EQ(7, stage.m_nWidth);
        EXPECT_EQ((std::vector<short>{2}), r.m_vDirections);
        EXPECT_EQ((std::vector<int>{5}), r.m_vButtonRuns);
        RemoveReadOnly(REPLAY);
    }
}

TEST_F(cReplayTest, DamagedOrNewerFilesAreRefusedAndChangeNothing)
{
    auto file = [](std::function<void(cByteBuilder&)> streams) {
        cByteBuilder b;
        b.I32(962).I32(1).I32(7).I32(1).Str("o").I32(123456789);
        b.I32(2).I32(55).I32(1).I32(0);
        streams(b);
        b.I32(1).I32(321).I32(0);
        return b;
    };
    std::vector<std::pair<const char*, cByteBuilder>> cases = {
        {"run of 0", file([](cByteBuilder& b) { b.I32(1).I16(2).I32(1).I16(3).I32(1).I32(0).I32(1).I32(5); })},
        {"negative run", file([](cByteBuilder& b) { b.I32(1).I16(2).I32(1).I16(3).I32(1).I32(-4).I32(1).I32(5); })},
        {"runs longer than values",
            file([](cByteBuilder& b) { b.I32(1).I16(2).I32(1).I16(3).I32(2).I32(1).I32(1).I32(1).I32(5); })},
        {"button runs missing", file([](cByteBuilder& b) { b.I32(1).I16(2).I32(1).I16(3).I32(1).I32(1).I32(0); })},
        {"count past the end", file([](cByteBuilder& b) { b.I32(0x20000000).I16(2); })},
        {"too many fields", [] {
             cByteBuilder b;
             b.I32(962).I32(1).I32(7).I32(1).Str("o").I32(123456789).I32(3).I32(1).I32(1).I32(1).I32(0);
             return b;
         }()},
        {"newer version", [] {
             cByteBuilder b = OldFile(962, true, true);
             cByteBuilder n;
             n.I32(963).Raw(b.Data().data() + 4, b.Size() - 4);
             return n;
         }()},
    };
    cByteBuilder good = OldFile(962, true, true);
    cases.push_back({"cut short", cByteBuilder().Raw(good.Data().data(), good.Size() - 6)});
    for (auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(c.second.WriteTo(REPLAY));
        cReplay r;
        RecordExample(r);
        r.m_nSeed = 1;
        cStageStub stage;
        stage.m_nWidth = 3;
        cProgressStub progress;
        progress.m_nScore = 9;
        EXPECT_FALSE(r.LoadFile(REPLAY, stage, progress));
        EXPECT_EQ((std::vector<short>{0, 4}), r.m_vDirections);
        EXPECT_EQ((std::vector<int>{3, 1}), r.m_vButtonRuns);
        EXPECT_EQ(1, r.m_nSeed);
        EXPECT_EQ(3, stage.m_nWidth);
        EXPECT_EQ(9, progress.m_nScore);
        RemoveReadOnly(REPLAY);
    }
    cReplay r;
    cStageStub stage;
    cProgressStub progress;
    EXPECT_FALSE(r.LoadFile("replay_test\\missing.rpl4_962", stage, progress));
}

REPLAYNAMESOURCE NameSource()
{
    REPLAYNAMESOURCE src = {};
    src.time.wYear = 2026;
    src.time.wMonth = 3;
    src.time.wDay = 7;
    src.time.wHour = 9;
    src.time.wMinute = 5;
    src.time.wSecond = 2;
    src.lpFolder = FOLDER;
    return src;
}

std::string Full(const char* lpRelative)
{
    std::string str = lpRelative;
    MakeFullPathStr(str);
    return str;
}

TEST_F(cReplayTest, FileNamesFromTheClockStageAndResult)
{
    REPLAYNAMESOURCE src = NameSource();
    std::string str;
    BuildReplayFileName(str, "stage\\stage1.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_stage1.rpl4_962"), str);
    BuildReplayFileName(str, "stage\\stage1.stg4_962", TRUE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_stage1_CLEAR_.rpl4_962"), str);

    // Story variation, from the progress.
    src.nVariation[0] = 1;
    src.nVariation[1] = 12;
    src.nVariation[2] = 3;
    BuildReplayFileName(str, "stage\\stage1.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_stage1_c012_3.rpl4_962"), str);

    // The replay-name switch takes the stage's own name, made fit for a file name.
    src = NameSource();
    src.bUseStageName = TRUE;
    src.strStageName = "森の\\..\\奥:1*?";
    BuildReplayFileName(str, "stage\\stage1.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_森の_.._奥_1__.rpl4_962"), str);
    // A double-byte character whose second byte is a backslash stays whole ("ソ").
    src.strStageName = "\x83\x5C";
    BuildReplayFileName(str, "stage\\stage1.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_\x83\x5C.rpl4_962"), str);
    src.strStageName = "";
    BuildReplayFileName(str, "stage\\stage1.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_.rpl4_962"), str);

    BuildReplayFileName(str, "", TRUE, src);
    EXPECT_EQ("", str);
}

TEST_F(cReplayTest, ClashesAreNumberedFrom2UpTo999)
{
    REPLAYNAMESOURCE src = NameSource();
    cByteBuilder one;
    one.I32(1);
    const std::string strFirst = "replay_test\\2026_0307_090502_s.rpl4_962";
    ASSERT_TRUE(one.WriteTo(strFirst.c_str()));
    std::string str;
    BuildReplayFileName(str, "s.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_s (2).rpl4_962"), str);
    // A folder of the name clashes too.
    ASSERT_TRUE(CreateDirectoryA("replay_test\\2026_0307_090502_s (2).rpl4_962", nullptr));
    BuildReplayFileName(str, "s.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_s (3).rpl4_962"), str);
    for (int n = 3; n <= 999; n++) {
        char sz[MAX_PATH];
        wsprintfA(sz, "replay_test\\2026_0307_090502_s (%d).rpl4_962", n);
        ASSERT_TRUE(one.WriteTo(sz));
    }
    BuildReplayFileName(str, "s.stg4_962", FALSE, src);
    EXPECT_EQ(Full("replay_test\\2026_0307_090502_s (999).rpl4_962"), str);
}

struct cAutoSaveFake {
    static DWORD s_nFree;
    static std::vector<std::string> s_vShown;
    static std::vector<std::string> s_vSaved;
    static BOOL s_bSaveWorks;
    static DWORD Free() { return s_nFree; }
    static void Show(const char* lpText) { s_vShown.push_back(lpText); }
    static BOOL Save(void*, const char* lpPath)
    {
        s_vSaved.push_back(lpPath);
        return s_bSaveWorks;
    }
};
DWORD cAutoSaveFake::s_nFree;
std::vector<std::string> cAutoSaveFake::s_vShown;
std::vector<std::string> cAutoSaveFake::s_vSaved;
BOOL cAutoSaveFake::s_bSaveWorks;

TEST_F(cReplayTest, AutoSaveRefusalsAndTheOnePlayOneSaveMark)
{
    struct CASE {
        const char* lpWhat;
        BOOL bPlayback, bRecordingOn, bOpening, bTestPlay, bSavedBefore;
        int nOption;
        int nCleared;
        DWORD nFree;
        int nExpect;
        size_t nExpectSaves, nExpectShown;
    } cases[] = {
        {"playback", TRUE, TRUE, FALSE, FALSE, FALSE, 2, 1, 200000000, 0, 0, 0},
        {"recording off", FALSE, FALSE, FALSE, FALSE, FALSE, 2, 1, 200000000, 0, 0, 0},
        {"opening", FALSE, TRUE, TRUE, FALSE, FALSE, 2, 1, 200000000, 0, 0, 0},
        {"test play", FALSE, TRUE, FALSE, TRUE, FALSE, 2, 1, 200000000, 0, 0, 0},
        {"saved before", FALSE, TRUE, FALSE, FALSE, TRUE, 2, 1, 200000000, 0, 0, 0},
        {"option never", FALSE, TRUE, FALSE, FALSE, FALSE, 0, 1, 200000000, 0, 0, 0},
        {"cleared only, not cleared", FALSE, TRUE, FALSE, FALSE, FALSE, 1, 0, 200000000, 0, 0, 0},
        {"cleared only, cleared", FALSE, TRUE, FALSE, FALSE, FALSE, 1, 1, 200000000, 1, 1, 0},
        {"every play", FALSE, TRUE, FALSE, FALSE, FALSE, 2, 0, 123289600, 1, 1, 0},
        {"too little space", FALSE, TRUE, FALSE, FALSE, FALSE, 2, 0, 123289599, 0, 0, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cAutoSaveFake::s_nFree = c.nFree;
        cAutoSaveFake::s_vShown.clear();
        cAutoSaveFake::s_vSaved.clear();
        cAutoSaveFake::s_bSaveWorks = TRUE;
        cReplay r;
        RecordExample(r);
        r.m_nCleared = c.nCleared;
        BOOL bSaved = c.bSavedBefore;
        REPLAYAUTOSAVE state = {c.bPlayback, c.bRecordingOn, c.bOpening, c.bTestPlay, &bSaved, c.nOption,
            cAutoSaveFake::Free, cAutoSaveFake::Show, cAutoSaveFake::Save, nullptr};
        EXPECT_EQ(c.nExpect, AutoSaveReplay(r, "x.rpl4_962", state));
        EXPECT_EQ(c.nExpectSaves, cAutoSaveFake::s_vSaved.size());
        EXPECT_EQ(c.nExpectShown, cAutoSaveFake::s_vShown.size());
        if (c.nExpectShown) {
            EXPECT_EQ(g_lpReplayNoSpaceText, cAutoSaveFake::s_vShown[0]);
            // Once per play: the mark stays set.
            EXPECT_EQ(0, AutoSaveReplay(r, "x.rpl4_962", state));
            EXPECT_EQ(1u, cAutoSaveFake::s_vShown.size());
        }
    }
}

TEST_F(cReplayTest, AFailedAutoSaveIsShownAndPlayGoesOn)
{
    cAutoSaveFake::s_nFree = 2147483647;
    cAutoSaveFake::s_vShown.clear();
    cAutoSaveFake::s_vSaved.clear();
    cAutoSaveFake::s_bSaveWorks = FALSE;
    cReplay r;
    RecordExample(r);
    BOOL bSaved = FALSE;
    REPLAYAUTOSAVE state = {FALSE, TRUE, FALSE, FALSE, &bSaved, 2, cAutoSaveFake::Free, cAutoSaveFake::Show,
        cAutoSaveFake::Save, nullptr};
    EXPECT_EQ(1, AutoSaveReplay(r, "x.rpl4_962", state));
    ASSERT_EQ(1u, cAutoSaveFake::s_vShown.size());
    EXPECT_NE(std::string::npos, cAutoSaveFake::s_vShown[0].find("x.rpl4_962"));
    EXPECT_FALSE(g_bFatalError);
    // Nothing recorded: no save.
    cReplay empty;
    bSaved = FALSE;
    cAutoSaveFake::s_vSaved.clear();
    EXPECT_EQ(0, AutoSaveReplay(empty, "x.rpl4_962", state));
    EXPECT_TRUE(cAutoSaveFake::s_vSaved.empty());
}

} // namespace
