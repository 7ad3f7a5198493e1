#include "framework/Base.h"
#include "game/data/Progress.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "game/data/GameSystem.h"
#include "game/data/GameWorldMap.h"
#include "game/data/GameRules.h"
#include "tests/game/data/GameTestEnv.h"
#include "tests/game/data/ProgressFixture.h"
#include "tests/support/AllocMeter.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const char* const SLOT3_FILE = "user_data\\story\\Story04.dat";
const char* const CHALLENGE_FILE = "user_data\\challenge\\Challenge.dat";
const char* const SCRATCH_FILE = "user_data\\progress.dat";

// The stored form of a player entry: its five numbers, no strings, then the
// character definition's own form (whose bytes the definition's tests fix).
std::vector<unsigned char> PlayerBytes(int n11, int n12, int n22, int n23, int n24, cEdChara& chara)
{
    const char* lpTemp = "user_data\\chara.tmp";
    FILE* fp = OpenSaveFile(lpTemp);
    chara.Write(fp);
    CloseDataFile(fp);
    std::vector<unsigned char> v = ReadWholeFile(lpTemp);
    cByteBuilder b;
    b.I32(5).I32(n11).I32(n12).I32(n22).I32(n23).I32(n24).I32(0);
    b.Raw(v.data() + 4, v.size() - 4);
    return b.Data();
}

std::vector<unsigned char> DefaultPlayerBytes()
{
    cEdChara chara;
    return PlayerBytes(0, 0, 0, 0, 0, chara);
}

class cProgressTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGameDataState();
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\story", nullptr);
        CreateDirectoryA("user_data\\challenge", nullptr);
        for (int i = 0; i < SAVE_SLOT_COUNT; i++) {
            char szPath[MAX_PATH];
            GetSlotFileName(szPath, i);
            SetFileAttributesA(szPath, FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(szPath);
        }
        DeleteFileA(CHALLENGE_FILE);
        g_SystemData = cEdSystem();
        g_SystemData.m_nChallengeWorlds = 2;
        g_WorldMap = cEdWorldMap();
        g_vSaveSlots.Reset(SAVE_SLOT_COUNT);
        g_SystemData.m_nnInfiniteLives.assign(4, 0);
    }
    void TearDown() override
    {
        g_SystemData = cEdSystem();
        g_WorldMap = cEdWorldMap();
        g_vSaveSlots.Reset(SAVE_SLOT_COUNT);
        ResetGameDataState();
    }
    cTestMainWindow m_Window;
};

TEST_F(cProgressTest, ANewProgress)
{
    cProgress p;
    EXPECT_EQ(std::vector<int>(25, 0), p.m_vnCarrySaved);
    EXPECT_EQ(1u, p.m_vPlayerSave.size());
    ASSERT_EQ(1000u, p.m_vnMapCleared.size());
    EXPECT_EQ(1, p.m_vnMapCleared[0]);
    EXPECT_EQ(999, std::count(p.m_vnMapCleared.begin(), p.m_vnMapCleared.end(), 0));
    EXPECT_EQ(std::vector<int>(1001, 0), p.m_vnCommonVar);
    EXPECT_TRUE(p.m_vStageRecord.empty());
    EXPECT_EQ(1, p.m_nOpenStages);
    EXPECT_EQ(-1, p.m_nSlot);
    EXPECT_EQ("aaa", p.m_strRankingName);
    p.Reset(7);
    EXPECT_EQ(7u, p.m_vStageResult.size());
}

// A fresh progress has no stage-start copy of the common variables yet: its
// file holds an empty list there.
TEST_F(cProgressTest, AFreshSlotFileHasItsExactBytes)
{
    cProgress p;
    p.Reset(2);
    ASSERT_TRUE(p.SaveFile(SCRATCH_FILE));
    cProgressFile fresh = FreshProgressFile(2, DefaultPlayerBytes());
    fresh.vCommonVarsStart.clear();
    cByteBuilder expect = fresh.Build();
    std::vector<unsigned char> got = ReadWholeFile(SCRATCH_FILE);
    EXPECT_EQ(expect.Data(), got);
    // The fixed offsets of a 962 file.
    ASSERT_GT(got.size(), 172u);
    EXPECT_EQ(40, *(int*)&got[4]);
    EXPECT_EQ(1, *(int*)&got[8 + 28 * 4]) << "open stages";
    EXPECT_EQ(-1, *(int*)&got[8 + 31 * 4]) << "slot";
    EXPECT_EQ(4, *(int*)&got[168]) << "string count";
}

TEST_F(cProgressTest, RoundTripIsByteIdentical)
{
    cEdChara chara;
    chara.m_strName = "勇者";
    chara.m_nHp = 33;
    cProgressFile f = FreshProgressFile(2, PlayerBytes(5, 6, 7, 8, 9, chara));
    int n = 1;
    for (const PROGRESSFIELD& field : g_ProgressFields) {
        if (field.nUntil == 0) f.values[field.lpName] = n++;
    }
    f.values["MapX"] = 3;
    f.values["MapY"] = 4;
    f.values["OpenStages"] = 2;
    f.values["Slot"] = 17;
    f.values["RankTable"] = 4;
    f.strings = { { "StagePath", "data\\stg4\\a." }, { "RecordName", "data\\stg4\\a_c001_2." },
                  { "NextStage", "next.stg4_962" }, { "RankingName", "ＡＢＣ" } };
    f.vCarry[3] = 1;
    f.vStageRecords.push_back(StageRecordBytes(962, "data\\stg4\\a.", "data\\stg4\\a_c001_2.", 1, 1, 2, 500));
    f.vStageResults = { { 1, 300 }, { 0, 0 } };
    f.vMapFlags[5] = 1;
    f.vCommonVars[1000] = -8;
    f.vCommonVarsStart[2] = 12;
    f.wTime[0] = 2024;
    f.wTime[1] = 3;
    f.wTime[3] = 5;
    f.wTime[4] = 7;
    f.wTime[5] = 9;
    cByteBuilder file = f.Build();
    ASSERT_TRUE(file.WriteTo(SCRATCH_FILE));
    cProgress p;
    ASSERT_TRUE(p.LoadFile(SCRATCH_FILE));
    EXPECT_EQ(17, p.m_nSlot);
    EXPECT_EQ("ＡＢＣ", p.m_strRankingName);
    EXPECT_EQ(-8, p.m_vnCommonVar[1000]);
    EXPECT_EQ(33, p.m_vPlayerSave[0].m_Chara.m_nHp);
    EXPECT_EQ(9, p.m_vPlayerSave[0].m_nCarry24);
    EXPECT_EQ(500, p.m_vStageRecord.At(0).m_nBestScore);
    ASSERT_TRUE(p.SaveFile(SCRATCH_FILE));
    EXPECT_EQ(file.Data(), ReadWholeFile(SCRATCH_FILE));
}

TEST_F(cProgressTest, TheFourthNumberBefore916IsTheLegacyValue)
{
    for (int nVersion : { 915, 916 }) {
        cProgressFile f = FreshProgressFile(0, {});
        f.vPlayers.clear();
        f.nVersion = nVersion;
        f.values[nVersion < 916 ? "Legacy" : "AfterClear"] = 7;
        ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
        cProgress p;
        p.m_nAfterClear = 2;
        ASSERT_TRUE(p.LoadFile(SCRATCH_FILE)) << nVersion;
        EXPECT_EQ(nVersion < 916 ? 7 : 0, p.m_nLegacy) << nVersion;
        EXPECT_EQ(nVersion < 916 ? 2 : 7, p.m_nAfterClear) << nVersion;
    }
}

// Each upgrade: a file one below its version takes the fixed value whatever
// memory held; a file of the version keeps what it stores.
TEST_F(cProgressTest, UpgradesOnBothSidesOfTheirVersions)
{
    struct CASE {
        int nVersion;
        const char* lpField;
        int cProgress::*lpMember;
        int nFixed;
    };
    const CASE cases[] = {
        { 166, "BgmOption", &cProgress::m_nBgmOption, 1 },
        { 169, "AutoSave", &cProgress::m_bAutoSave, 0 },
        { 182, "RestHp", &cProgress::m_nTotalRestHp, 0 },
        { 182, "RestSp", &cProgress::m_nTotalRestSp, 0 },
        { 190, "StepBack", &cProgress::m_bMapStepBack, 0 },
        { 191, "PrevX", &cProgress::m_nPrevMapX, 0 },
        { 191, "PrevY", &cProgress::m_nPrevMapY, 0 },
        { 194, "MapDir", &cProgress::m_nMapDir, 0 },
    };
    for (const CASE& c : cases) {
        for (int nVersion : { c.nVersion - 1, c.nVersion }) {
            cProgressFile f = FreshProgressFile(0, {});
            f.vPlayers.clear();
            f.nVersion = nVersion;
            f.values[c.lpField] = 3;
            ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
            cProgress p;
            p.*c.lpMember = 5;
            ASSERT_TRUE(p.LoadFile(SCRATCH_FILE)) << c.lpField << nVersion;
            EXPECT_EQ(nVersion < c.nVersion ? c.nFixed : 3, p.*c.lpMember) << c.lpField << " " << nVersion;
        }
    }
}

TEST_F(cProgressTest, CarryFlagsOfOldFilesAreAllSet)
{
    for (int nVersion : { 500, 501 }) {
        cProgressFile f = FreshProgressFile(0, {});
        f.vPlayers.clear();
        f.nVersion = nVersion;
        f.vCarry.assign(25, 0);
        f.vCarry[4] = 1;
        ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
        cProgress p;
        ASSERT_TRUE(p.LoadFile(SCRATCH_FILE)) << nVersion;
        std::vector<int> vExpect(25, nVersion < 501 ? 1 : 0);
        vExpect[4] = 1;
        EXPECT_EQ(vExpect, p.m_vnCarrySaved) << nVersion;
    }
}

TEST_F(cProgressTest, CommonVariablesOfOldFilesBecomeExactly1000)
{
    struct CASE {
        int nVersion, nStored;
        size_t nExpect;
    };
    const CASE cases[] = { { 753, 1001, 1000 }, { 753, 990, 1000 }, { 754, 1001, 1001 }, { 962, 1001, 1001 } };
    for (const CASE& c : cases) {
        cProgressFile f = FreshProgressFile(0, {});
        f.vPlayers.clear();
        f.nVersion = c.nVersion;
        f.vCommonVars.assign(c.nStored, 4);
        ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
        cProgress p;
        ASSERT_TRUE(p.LoadFile(SCRATCH_FILE)) << c.nVersion;
        EXPECT_EQ(c.nExpect, p.m_vnCommonVar.size()) << c.nVersion << " " << c.nStored;
        EXPECT_EQ(4, p.m_vnCommonVar[std::min<size_t>(c.nStored, c.nExpect) - 1]);
        EXPECT_GE(p.m_vnCommonVarStart.size(), p.m_vnCommonVar.size());
    }
}

TEST_F(cProgressTest, MapFlagZeroIsSetForFilesBefore804)
{
    for (int nVersion : { 803, 804 }) {
        cProgressFile f = FreshProgressFile(0, {});
        f.vPlayers.clear();
        f.nVersion = nVersion;
        f.vMapFlags[0] = 0;
        ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
        cProgress p;
        ASSERT_TRUE(p.LoadFile(SCRATCH_FILE));
        EXPECT_EQ(nVersion < 804 ? 1 : 0, p.m_vnMapCleared[0]) << nVersion;
    }
}

TEST_F(cProgressTest, StageRecordsOfOldFilesKeyByTheirPath)
{
    for (int nVersion : { 758, 759 }) {
        cProgressFile f = FreshProgressFile(0, {});
        f.vPlayers.clear();
        f.nVersion = nVersion;
        f.vStageRecords.push_back(StageRecordBytes(nVersion, "data\\stg4\\w.", "other", 1, 5, 3, 250));
        ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
        cProgress p;
        ASSERT_TRUE(p.LoadFile(SCRATCH_FILE)) << nVersion;
        const cStageRecord& r = p.m_vStageRecord.At(0);
        EXPECT_EQ("data\\stg4\\w.", r.m_strStagePath);
        EXPECT_EQ(nVersion < 759 ? "data\\stg4\\w." : "other", r.m_strRecordName);
        EXPECT_EQ(nVersion < 759 ? 0 : 1, r.m_nCmdValue1);
        EXPECT_EQ(nVersion < 759 ? 0 : 5, r.m_nCmdValue2);
        EXPECT_EQ(250, r.m_nBestScore);
    }
    // Written again, the old record has the full form.
    cProgress p;
    p.m_vStageRecord.resize(1);
    p.m_vStageRecord[0].m_strStagePath = "data\\stg4\\w.";
    p.m_vStageRecord[0].m_strRecordName = "data\\stg4\\w.";
    p.m_vStageRecord[0].m_nBestScore = 250;
    ASSERT_TRUE(p.SaveFile(SCRATCH_FILE));
    cProgress back;
    ASSERT_TRUE(back.LoadFile(SCRATCH_FILE));
    EXPECT_EQ("data\\stg4\\w.", back.m_vStageRecord.At(0).m_strRecordName);
}

TEST_F(cProgressTest, ReadValuesAreBroughtIntoRange)
{
    g_WorldMap.SetSize(10, 8);
    g_WorldMap.m_nStartX = 2;
    g_WorldMap.m_nStartY = 3;
    struct CASE {
        int nSlot, nExpectSlot;
        int nTable, nExpectTable;
        int nMapX, nExpectX;
        int nStoredResults;
        size_t nPlayers;
    };
    const CASE cases[] = {
        { 98, 98, 4, 4, 9, 9, 12, 1 },
        { 99, -1, 5, 0, 10, 2, 50, 0 },
        { -2, -1, -1, 0, -1, 2, 0, 2 },
        { -1, -1, 0, 0, 0, 0, 40, 1 },
    };
    g_SystemData.m_nChallengeWorlds = 40;
    for (const CASE& c : cases) {
        cProgressFile f = FreshProgressFile(c.nStoredResults, DefaultPlayerBytes());
        f.vPlayers.assign(c.nPlayers, DefaultPlayerBytes());
        f.values["Slot"] = c.nSlot;
        f.values["RankTable"] = c.nTable;
        f.values["MapX"] = c.nMapX;
        f.values["MapY"] = 8;
        f.values["OpenStages"] = 60;
        f.vCarry.assign(3, 1);
        f.vMapFlags.assign(5, 1);
        ASSERT_TRUE(f.Build().WriteTo(SCRATCH_FILE));
        cProgress p;
        ASSERT_TRUE(p.LoadFile(SCRATCH_FILE)) << c.nSlot;
        EXPECT_EQ(c.nExpectSlot, p.m_nSlot);
        EXPECT_EQ(c.nExpectTable, p.m_nRankingTable);
        EXPECT_EQ(c.nExpectX, p.m_nMapX);
        EXPECT_EQ(3, p.m_nMapY);
        EXPECT_EQ(40u, p.m_vStageResult.size());
        EXPECT_EQ(40, p.m_nOpenStages);
        EXPECT_EQ(std::max<size_t>(c.nPlayers, 1), p.m_vPlayerSave.size());
        EXPECT_EQ(25u, p.m_vnCarrySaved.size());
        EXPECT_EQ(1000u, p.m_vnMapCleared.size());
        EXPECT_EQ(1, p.m_vnMapCleared[4]);
    }
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cProgressTest, DamagedFilesAreRefusedAndLeaveTheProgress)
{
    cProgressFile f = FreshProgressFile(2, DefaultPlayerBytes());
    f.values["Lives"] = 42;
    f.strings["StagePath"] = "data\\stg4\\x.";
    f.vStageRecords.push_back(StageRecordBytes(962, "p.", "p.", 0, 0, 0, 9));
    cByteBuilder good = f.Build();
    cProgress p;
    p.m_nLives = 3;
    p.m_vnCommonVar[7] = 77;
    for (size_t n = 4; n < good.Size(); n++) {
        ASSERT_TRUE(WriteWholeFile(SCRATCH_FILE, good.Head(n)));
        ASSERT_FALSE(p.LoadFile(SCRATCH_FILE)) << n;
    }
    EXPECT_EQ(3, p.m_nLives);
    EXPECT_EQ(77, p.m_vnCommonVar[7]);
    EXPECT_TRUE(p.m_strStagePath.empty());
    EXPECT_TRUE(p.m_vStageRecord.empty());

    // Counts that cannot fit in the file, and negative ones.
    for (int nHuge : { 0x40000000, -5 }) {
        cProgressFile bad = f;
        bad.vCommonVars.clear();
        cByteBuilder b = bad.Build();
        std::vector<unsigned char> v = b.Data();
        // The common-variable count sits 4 + 1001 * 4 + 4 bytes before the end.
        size_t nAt = v.size() - (4 + 1001 * 4) - 4;
        memcpy(&v[nAt], &nHuge, 4);
        ASSERT_TRUE(WriteWholeFile(SCRATCH_FILE, v));
        EXPECT_EQ(nHuge < 0, !!p.LoadFile(SCRATCH_FILE)) << nHuge;
    }
    EXPECT_FALSE(g_bFatalError);
}

// Lists longer than a progress can hold, of elements at their smallest (a
// record of no fields and no strings, 8 zero bytes): refused before their
// elements are made, in no more memory than the file's size and a little.
TEST_F(cProgressTest, ListsLongerThanAProgressHoldsAreRefusedInLittleMemory)
{
    const size_t nCount = 262144;
    const std::vector<unsigned char> zeroRecord(8, 0);
    struct {
        const char* lpList;
        std::vector<std::vector<unsigned char>> cProgressFile::*lpRecords;
    } cases[] = {
        { "players", &cProgressFile::vPlayers },
        { "stage records", &cProgressFile::vStageRecords },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.lpList);
        cProgressFile f = FreshProgressFile(2, DefaultPlayerBytes());
        (f.*c.lpRecords).assign(nCount, zeroRecord);
        cByteBuilder b = f.Build();
        ASSERT_TRUE(b.WriteTo(SLOT3_FILE));
        cProgress p;
        p.m_nLives = 3;
        cAllocMeter meter;
        EXPECT_FALSE(p.LoadFromSlot(3));
        EXPECT_LE(meter.PeakAbove(), b.Size() + LOAD_MEMORY_SLACK);
        meter.Print(c.lpList, b.Size());
        EXPECT_EQ(3, p.m_nLives);
    }
    {
        SCOPED_TRACE("stage results");
        cProgressFile f = FreshProgressFile(2, DefaultPlayerBytes());
        f.vStageResults.assign(PROGRESS_MAX_STAGE_RESULTS + 1, { 0, 0 });
        ASSERT_TRUE(f.Build().WriteTo(SLOT3_FILE));
        cProgress p;
        EXPECT_FALSE(p.LoadFromSlot(3));
    }
    // At the ceilings the file is read.
    cProgressFile f = FreshProgressFile(2, DefaultPlayerBytes());
    f.vStageRecords.assign(PROGRESS_MAX_STAGE_RECORDS, StageRecordBytes(962, "p.", "p.", 0, 0, 0, 1));
    f.vStageResults.assign(PROGRESS_MAX_STAGE_RESULTS, { 1, 2 });
    ASSERT_TRUE(f.Build().WriteTo(SLOT3_FILE));
    cProgress p;
    ASSERT_TRUE(p.LoadFromSlot(3));
    EXPECT_EQ((size_t)PROGRESS_MAX_STAGE_RECORDS, p.m_vStageRecord.size());
}

// What the game saves it can load again: a project of more numbered stages
// than a hostile file may claim, and a story whose stage records reached
// their ceiling, both come back whole.
TEST_F(cProgressTest, WhatAProgressSavesItLoadsBackAtItsCeilings)
{
    const int nStages = PROGRESS_MAX_STAGE_RESULTS + 1;
    g_SystemData.m_nChallengeWorlds = nStages;
    {
        cProgress saved;
        saved.Reset(nStages);
        saved.m_vStageResult[nStages - 1].m_nBestScore = 5;
        ASSERT_TRUE(saved.Save(CHALLENGE_FILE));
        cProgress p;
        ASSERT_TRUE(p.LoadChallenge());
        ASSERT_EQ((size_t)nStages, p.m_vStageResult.size());
        EXPECT_EQ(5, p.m_vStageResult[nStages - 1].m_nBestScore);
    }
    g_SystemData.m_nChallengeWorlds = 2;
    cProgress saved;
    saved.m_vStageRecord.resize(PROGRESS_MAX_STAGE_RECORDS);
    saved.m_vStageRecord[0].m_strRecordName = "data\\stg4\\a.";
    saved.m_vStageRecord[0].m_nBestScore = 10;
    saved.m_nBestTotal = 10;
    // A new name finds the list full: it is not kept, and the total stays
    // the sum of what is kept.
    saved.RecordStageResult("data\\stg4\\b.", "data\\stg4\\b.", 0, 0, 0, 700);
    EXPECT_EQ((size_t)PROGRESS_MAX_STAGE_RECORDS, saved.m_vStageRecord.size());
    EXPECT_EQ(10, saved.m_nBestTotal);
    EXPECT_EQ(0, saved.GetBestScore("data\\stg4\\b."));
    // A name already kept still takes its better score.
    saved.RecordStageResult("data\\stg4\\a.", "data\\stg4\\a.", 0, 0, 0, 30);
    EXPECT_EQ(30, saved.GetBestScore("data\\stg4\\a."));
    EXPECT_EQ(30, saved.m_nBestTotal);
    ASSERT_TRUE(saved.Save(SLOT3_FILE));
    cProgress p;
    ASSERT_TRUE(p.LoadFromSlot(3));
    EXPECT_EQ((size_t)PROGRESS_MAX_STAGE_RECORDS, p.m_vStageRecord.size());
    EXPECT_EQ(30, p.GetBestScore("data\\stg4\\a."));
    EXPECT_FALSE(g_bFatalError);
}

// Memory that runs out while a slot is read is the slot's refusal: no
// exception leaves the load, and the progress stays as it was.
TEST_F(cProgressTest, MemoryRunningOutWhileASlotIsReadRefusesTheSlot)
{
    // 1000 stage records of 32 bytes in the file take 80 KB in memory.
    cProgressFile f = FreshProgressFile(2, DefaultPlayerBytes());
    f.vStageRecords.assign(1000, StageRecordBytes(962, "", "", 0, 0, 0, 1));
    cByteBuilder b = f.Build();
    ASSERT_LT(b.Size(), 60000u);
    ASSERT_TRUE(b.WriteTo(SLOT3_FILE));
    cProgress p;
    p.m_nLives = 3;
    BOOL bLoaded = TRUE;
    {
        cAllocMeter meter;
        meter.FailAbove(60000);
        EXPECT_NO_THROW(bLoaded = p.LoadFromSlot(3));
    }
    EXPECT_FALSE(bLoaded);
    EXPECT_EQ(3, p.m_nLives);
    EXPECT_TRUE(p.m_vStageRecord.empty());
    ASSERT_TRUE(p.LoadFromSlot(3));
    EXPECT_EQ(1000u, p.m_vStageRecord.size());
}

TEST_F(cProgressTest, SlotNamesAndTheSummaryText)
{
    struct CASE {
        int nSlot;
        BOOL bOk;
        const char* lpName;
    };
    const CASE cases[] = {
        { 0, TRUE, "user_data\\story\\Story01.dat" },
        { 3, TRUE, "user_data\\story\\Story04.dat" },
        { 98, TRUE, "user_data\\story\\Story99.dat" },
        { 99, FALSE, "" },
        { -1, FALSE, "" },
    };
    for (const CASE& c : cases) {
        char szName[MAX_PATH] = "";
        EXPECT_EQ(c.bOk, GetSlotFileName(szName, c.nSlot)) << c.nSlot;
        if (c.bOk) {
            EXPECT_STREQ(c.lpName, szName);
        }
    }
    cSaveSlotInfo info;
    EXPECT_EQ("", info.FormatTime());
    info.m_bUsed = 1;
    info.m_stSaveTime.wYear = 2024;
    info.m_stSaveTime.wMonth = 3;
    info.m_stSaveTime.wDay = 5;
    info.m_stSaveTime.wHour = 7;
    info.m_stSaveTime.wMinute = 9;
    EXPECT_EQ("2024/03/05 07:09\n", info.FormatTime());
}

TEST_F(cProgressTest, SaveListAndLoadASlot)
{
    cProgress p;
    p.Reset(2);
    p.m_nLives = 4;
    p.m_nTotalScore = 1234;
    p.m_vnCommonVar[10] = 10;
    p.m_strStagePath = "data\\stg4\\a.";
    ASSERT_TRUE(p.SaveToSlot(3));
    ASSERT_TRUE(FileExists(SLOT3_FILE));
    EXPECT_FALSE(FileExists("user_data\\story\\Story04.dat.temp"));
    EXPECT_TRUE(g_vSaveSlots[3].m_bUsed);

    g_vSaveSlots.Reset(SAVE_SLOT_COUNT);
    ReadSaveSlotInfos(g_vSaveSlots);
    for (int i = 0; i < SAVE_SLOT_COUNT; i++) {
        EXPECT_EQ(i == 3, !!g_vSaveSlots[i].m_bUsed) << i;
    }
    const SYSTEMTIME& t = p.m_stSaveTime;
    char szExpect[64];
    snprintf(szExpect, sizeof(szExpect), "%04d/%02d/%02d %02d:%02d\n", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
    EXPECT_EQ(szExpect, g_vSaveSlots[3].FormatTime());
    EXPECT_GE(t.wYear, 2024);

    cProgress back;
    ASSERT_TRUE(back.LoadFromSlot(3));
    EXPECT_EQ(4, back.m_nLives);
    EXPECT_EQ(1234, back.m_nTotalScore);
    EXPECT_EQ(10, back.m_vnCommonVar[10]);
    EXPECT_EQ("data\\stg4\\a.", back.m_strStagePath);
    EXPECT_EQ(0, memcmp(&p.m_stSaveTime, &back.m_stSaveTime, sizeof(SYSTEMTIME)));

    cProgress empty;
    empty.m_nLives = 9;
    EXPECT_FALSE(empty.LoadFromSlot(4));
    EXPECT_EQ(9, empty.m_nLives);
    EXPECT_FALSE(empty.LoadFromSlot(99));
}

// A slot that cannot be loaded leaves the progress as it was, but the
// story's lives rule still applies to it; a retry before any stage start
// keeps the common variables.
TEST_F(cProgressTest, AFailedSlotLoadStillTakesTheStorysLivesRule)
{
    g_SystemData.m_nnLives = cVector<int>{ 6, 8, 5, 99 };
    struct {
        int bUnlimited, nLives, nExpect;
    } cases[] = { { 1, 4, 999999 }, { 0, 999999, 6 }, { 0, 4, 4 } };
    for (const auto& c : cases) {
        g_SystemData.m_nnInfiniteLives = cVector<int>{ c.bUnlimited, 0, 0, 0 };
        cProgress p;
        p.m_nLives = c.nLives;
        p.m_vnCommonVar[5] = 55;
        EXPECT_FALSE(p.LoadFromSlot(4)) << "no such slot file";
        EXPECT_EQ(c.nExpect, p.m_nLives) << c.bUnlimited << " " << c.nLives;
        EXPECT_EQ(55, p.m_vnCommonVar[5]) << "left as it was";
        p.RestoreStageStart(TRUE, PLAY_STORY);
        ASSERT_EQ(1001u, p.m_vnCommonVar.size());
        EXPECT_EQ(55, p.m_vnCommonVar[5]) << "no stage start to go back to";
    }
}

TEST_F(cProgressTest, AFailedSlotSaveKeepsTheOldSlotAndSummary)
{
    cProgress p;
    p.m_nLives = 4;
    ASSERT_TRUE(p.SaveToSlot(3));
    std::vector<unsigned char> old = ReadWholeFile(SLOT3_FILE);
    SYSTEMTIME stOld = g_vSaveSlots[3].m_stSaveTime;
    p.m_nLives = 5;

    // Under Wine a replace goes through over a read-only or open target, so
    // the save is made to fail where the temporary is written: a folder in
    // its way, or a temporary held open without sharing.
    const char* const TEMP_FILE = "user_data\\story\\Story04.dat.temp";
    for (int nWay = 0; nWay < 2; nWay++) {
        HANDLE h = INVALID_HANDLE_VALUE;
        if (nWay == 0) {
            ASSERT_TRUE(CreateDirectoryA(TEMP_FILE, nullptr));
        } else {
            h = CreateFileA(TEMP_FILE, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(INVALID_HANDLE_VALUE, h);
        }
        Sleep(20);
        EXPECT_FALSE(p.SaveToSlot(3)) << nWay;
        EXPECT_EQ(old, ReadWholeFile(SLOT3_FILE)) << nWay;
        EXPECT_EQ(0, memcmp(&stOld, &g_vSaveSlots[3].m_stSaveTime, sizeof(SYSTEMTIME))) << nWay;
        EXPECT_EQ(0, memcmp(&stOld, &p.m_stSaveTime, sizeof(SYSTEMTIME))) << nWay;
        if (nWay == 0) {
            RemoveDirectoryA(TEMP_FILE);
        } else {
            CloseHandle(h);
            DeleteFileA(TEMP_FILE);
        }
    }
    cProgress back;
    ASSERT_TRUE(back.LoadFromSlot(3));
    EXPECT_EQ(4, back.m_nLives);

    // A refused save (the error flag) writes nothing either.
    g_bFatalError = TRUE;
    EXPECT_FALSE(p.SaveToSlot(5));
    EXPECT_FALSE(FileExists("user_data\\story\\Story06.dat"));
    EXPECT_FALSE(g_vSaveSlots[5].m_bUsed);
}

TEST_F(cProgressTest, ADamagedSlotIsListedEmpty)
{
    cProgress p;
    ASSERT_TRUE(p.SaveToSlot(0));
    std::vector<unsigned char> v = ReadWholeFile("user_data\\story\\Story01.dat");
    v.resize(v.size() - 3);
    ASSERT_TRUE(WriteWholeFile("user_data\\story\\Story02.dat", v));
    cByteBuilder newer;
    newer.I32(963).I32(0).I32(0);
    ASSERT_TRUE(newer.WriteTo("user_data\\story\\Story03.dat"));
    ReadSaveSlotInfos(g_vSaveSlots);
    EXPECT_TRUE(g_vSaveSlots[0].m_bUsed);
    EXPECT_FALSE(g_vSaveSlots[1].m_bUsed);
    EXPECT_FALSE(g_vSaveSlots[2].m_bUsed);
}

TEST_F(cProgressTest, LivesRulesOfTheStoryAndChallengeLoads)
{
    struct CASE {
        int nMode;
        int bUnlimited;
        int nStored;
        int nExpectLives, nExpectContinue;
    };
    const CASE cases[] = {
        { PLAY_STORY, 0, 999999, 6, 2 },
        { PLAY_STORY, 0, 3, 3, 2 },
        { PLAY_STORY, 1, 3, 999999, 999999 },
        { PLAY_CHALLENGE, 0, 999999, 8, 2 },
        { PLAY_CHALLENGE, 1, 1, 999999, 999999 },
    };
    for (const CASE& c : cases) {
        g_SystemData.m_nnLives = cVector<int>{ 6, 8, 5, 99 };
        g_SystemData.m_nnInfiniteLives = cVector<int>{ 0, 0, 0, 0 };
        g_SystemData.m_nnInfiniteLives[c.nMode] = c.bUnlimited;
        cProgress saved;
        saved.m_nLives = c.nStored;
        saved.m_nLivesOnContinue = 2;
        cProgress p;
        if (c.nMode == PLAY_STORY) {
            ASSERT_TRUE(saved.SaveToSlot(1));
            ASSERT_TRUE(p.LoadFromSlot(1));
        } else {
            ASSERT_TRUE(saved.Save(CHALLENGE_FILE));
            ASSERT_TRUE(p.LoadChallenge());
        }
        EXPECT_EQ(c.nExpectLives, p.m_nLives) << c.nMode << c.bUnlimited << c.nStored;
        EXPECT_EQ(c.nExpectContinue, p.m_nLivesOnContinue);
    }
    DeleteFileA(CHALLENGE_FILE);
    cProgress p;
    p.m_nLives = 7;
    EXPECT_FALSE(p.LoadChallenge());
    EXPECT_EQ(7, p.m_nLives);
}

} // namespace
