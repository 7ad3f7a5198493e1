#include "framework/Base.h"
#include "framework/ScopedHandle.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ProjectFolders.h"
#include "tests/editor/data/EdObjectTestKit.h"
#include "tests/editor/data/ProjectDirFixture.h"

namespace {

const char OPTION_FILE[] = "data\\PrjOption.dat";

void Append(cByteBuilder& b, const cByteBuilder& part)
{
    b.Raw(part.Data().data(), part.Size());
}

void AddFlags(cByteBuilder& b, const std::vector<int>& flags)
{
    b.I32((int)flags.size());
    for (int f : flags) {
        b.I8(f);
    }
}

std::vector<int> Flags(const cVector<BYTE>& v)
{
    return std::vector<int>(v.begin(), v.end());
}

std::vector<int> Seq(int nFirst, int nCount)
{
    std::vector<int> v;
    for (int i = 0; i < nCount; i++) {
        v.push_back(nFirst + i);
    }
    return v;
}

// What a file of one version holds, field by field.
struct PRJFILE {
    int nVersion;
    int srcs[9];        // stage palette, common placement, stage placement; block, chara, item
    int nAutoFind;
    const char* lpGamePath;
    int nOldStage;
    int backup[3];      // on, hours, last minute
    int nDefGraphic;    // graphic number of the three default records
    int nDefFlag;       // their inheritance flags
    int nWindowFields;  // int32 per retired window placement; 0: none in this version
    std::vector<int> flags[9]; // stage palette B, C, I; common B, C, I; stage placement B, C, I
};

// The file as its layout stands, built independently of the writer.
cByteBuilder BuildFile(const PRJFILE& f)
{
    const int v = f.nVersion;
    cByteBuilder b;
    b.I32(v);
    b.Fields((v < 130 ? 1 : 0) + (v >= 51 ? 6 : 0) + (v >= 70 ? 3 : 0) + 1 + (v >= 142 ? 1 : 0) + (v >= 917 ? 3 : 0));
    if (v < 130) {
        b.I32(-7);
    }
    for (int k = 0; k < 9; k++) {
        if ((k < 3 || k >= 6) ? v >= 51 : v >= 70) {
            b.I32(f.srcs[k]);
        }
    }
    b.I32(f.nAutoFind);
    if (v >= 142) {
        b.I32(f.nOldStage);
    }
    if (v >= 917) {
        b.I32(f.backup[0]).I32(f.backup[1]).I32(f.backup[2]);
    }
    if (v < 130) {
        b.Strings(4).Str("retired1").Str("retired2").Str("retired3");
    } else {
        b.Strings(1);
    }
    b.Str(f.lpGamePath);
    if (v >= 120) {
        std::vector<int> flags11(11, f.nDefFlag), flags37(37, f.nDefFlag), flags13(13, f.nDefFlag);
        Append(b, BaseForm(g_BlockFieldSpec, v, { { 5, f.nDefGraphic } }, "defblock"));
        b.I16(0).I16(0);
        AddFlags(b, flags11);
        b.I32(0);
        Append(b, BaseForm(g_CharaFieldSpec, v, { { 13, f.nDefGraphic } }, "defchara"));
        b.I16(0).I16(0).I32(0);
        AddFlags(b, flags37);
        b.I32(0).I32(0);
        Append(b, BaseForm(g_ItemFieldSpec, v, { { 7, f.nDefGraphic } }, "defitem"));
        b.I16(0).I16(0);
        AddFlags(b, flags13);
        b.I32(0).I32(0);
    }
    for (int i = 0; i < 11 && f.nWindowFields; i++) {
        b.Fields(f.nWindowFields);
        for (int k = 0; k < f.nWindowFields; k++) {
            b.I32(5000 + k);
        }
        b.Strings(0);
    }
    for (int k = 0; k < 9; k++) {
        if (v >= 50 && (v >= 70 || k < 3 || k >= 6)) {
            AddFlags(b, f.flags[k]);
        }
    }
    return b;
}

PRJFILE CurrentFile()
{
    PRJFILE f = { 962, { 1, 0, 1, 0, 1, 1, 2, 0, 2 }, 0, "game\\Zantomir_Game.exe", 1, { 0, 12, 345 }, 7, 0, 0, {} };
    f.flags[0] = Seq(1, 11);
    f.flags[1] = Seq(20, 37);
    f.flags[2] = Seq(60, 13);
    f.flags[3] = Seq(80, 11);
    f.flags[4] = Seq(100, 37);
    f.flags[5] = Seq(140, 13);
    f.flags[6] = Seq(160, 11);
    f.flags[7] = Seq(180, 37);
    f.flags[8] = Seq(220, 13);
    return f;
}

class cEdPrjOptionTest : public cProjectDirTest {
protected:
    void SetUp() override
    {
        cProjectDirTest::SetUp();
        CreateDirectoryA("data", nullptr);
    }
    BOOL LoadFile(cEdPrjOption& opt, const PRJFILE& f)
    {
        EXPECT_TRUE(BuildFile(f).WriteTo(OPTION_FILE));
        return opt.Load(OPTION_FILE);
    }
};

TEST_F(cEdPrjOptionTest, Defaults)
{
    cEdPrjOption opt;
    EXPECT_EQ(1, opt.m_DefBlock.m_sGraphic);
    EXPECT_EQ(1, opt.m_DefChara.m_sGraphic);
    EXPECT_EQ(1, opt.m_DefItem.m_sGraphic);
    EXPECT_EQ(BLOCK_TYPE_SOLID, opt.m_DefBlock.m_cBlockType) << "otherwise the block's own defaults";
    const int sources[3] = { 0, 1, 2 };
    for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
        for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
            EXPECT_EQ(sources[nContext], opt.DefaultSource(nContext, nKind)) << nContext << "," << nKind;
        }
    }
    EXPECT_EQ(std::vector<int>(11, 0), Flags(opt.m_bbStageInheritBlock));
    EXPECT_EQ(std::vector<int>(37, 0), Flags(opt.m_bbStageInheritChara));
    EXPECT_EQ(std::vector<int>(13, 0), Flags(opt.m_bbStageInheritItem));
    std::vector<int> block(11, 1), chara(37, 1), item(13, 1);
    block[1] = item[1] = 0;
    chara[4] = chara[5] = chara[33] = chara[35] = 0;
    EXPECT_EQ(block, Flags(opt.m_bbCommonInheritBlock));
    EXPECT_EQ(chara, Flags(opt.m_bbCommonInheritChara));
    EXPECT_EQ(item, Flags(opt.m_bbCommonInheritItem));
    EXPECT_EQ(block, Flags(opt.m_bbStagePlaceInheritBlock));
    EXPECT_EQ(chara, Flags(opt.m_bbStagePlaceInheritChara));
    EXPECT_EQ(item, Flags(opt.m_bbStagePlaceInheritItem));
    EXPECT_EQ(1, opt.m_bAutoFindGame);
    EXPECT_EQ("", opt.m_strGamePath);
    EXPECT_EQ(2, opt.m_nOldStageFiles);
    EXPECT_EQ(1, opt.m_bBackupOnStart);
    EXPECT_EQ(0, opt.m_nBackupHours);
    EXPECT_EQ(0, opt.m_nLastBackupMinute);
    EXPECT_STREQ("コモンパレット", g_PrjSourceTable[1].c_str());
    EXPECT_STREQ("ステージパレット", g_PrjStagePlaceSourceTable[1].c_str());
    ASSERT_EQ(3, g_OldStageFilesTable.GetCount());
    EXPECT_STREQ("旧バージョンのステージファイルを削除", g_OldStageFilesTable[2].c_str());
}

TEST_F(cEdPrjOptionTest, CurrentFileRoundTripIsByteIdentical)
{
    cEdPrjOption opt;
    ASSERT_TRUE(LoadFile(opt, CurrentFile()));
    EXPECT_EQ(1, opt.m_nStageSrcBlock);
    EXPECT_EQ(0, opt.m_nCommonSrcBlock);
    EXPECT_EQ(2, opt.m_nStagePlaceSrcItem);
    EXPECT_EQ(0, opt.m_bAutoFindGame);
    EXPECT_EQ("game\\Zantomir_Game.exe", opt.m_strGamePath);
    EXPECT_EQ(1, opt.m_nOldStageFiles);
    EXPECT_EQ(12, opt.m_nBackupHours);
    EXPECT_EQ(345, opt.m_nLastBackupMinute);
    EXPECT_EQ(7, opt.m_DefChara.m_sGraphic);
    EXPECT_EQ("defitem", opt.m_DefItem.m_strName);
    EXPECT_EQ(Seq(100, 37), Flags(opt.m_bbCommonInheritChara));
    EXPECT_EQ(Seq(220, 13), Flags(opt.m_bbStagePlaceInheritItem));
    ASSERT_TRUE(opt.Save(OPTION_FILE));
    EXPECT_EQ(BuildFile(CurrentFile()).Data(), ReadWholeFile(OPTION_FILE));
}

TEST_F(cEdPrjOptionTest, DefaultRecordsNeverInherit)
{
    PRJFILE f = CurrentFile();
    f.nDefFlag = 1;
    cEdPrjOption opt;
    ASSERT_TRUE(LoadFile(opt, f));
    EXPECT_EQ(std::vector<int>(11, 0), Flags(opt.m_DefBlock.m_bbInherit));
    EXPECT_EQ(std::vector<int>(37, 0), Flags(opt.m_DefChara.m_bbInherit));
    EXPECT_EQ(std::vector<int>(13, 0), Flags(opt.m_DefItem.m_bbInherit));
}

TEST_F(cEdPrjOptionTest, Version100KeepsTheDefaultRecordsAndDropsTheRetiredFields)
{
    PRJFILE f = { 100, { 1, 1, 0, 0, 1, 0, 2, 2, 0 }, 0, "old.exe", 0, {}, 0, 0, 5, {} };
    f.flags[0] = Seq(1, 11);
    f.flags[1] = Seq(10, 33);
    f.flags[2] = Seq(60, 13);
    f.flags[3] = Seq(80, 11);
    f.flags[4] = Seq(50, 33);
    f.flags[5] = Seq(140, 13);
    f.flags[6] = Seq(160, 11);
    f.flags[7] = Seq(180, 33);
    f.flags[8] = Seq(220, 13);
    cEdPrjOption opt;
    opt.m_nOldStageFiles = 1;
    ASSERT_TRUE(LoadFile(opt, f));
    EXPECT_EQ(1, opt.m_DefBlock.m_sGraphic) << "no default records before 120";
    EXPECT_EQ("", opt.m_DefChara.m_strName);
    EXPECT_EQ("old.exe", opt.m_strGamePath);
    EXPECT_EQ(0, opt.m_bAutoFindGame);
    EXPECT_EQ(1, opt.m_nStageSrcChara);
    EXPECT_EQ(1, opt.m_nCommonSrcChara);
    EXPECT_EQ(0, opt.m_nStagePlaceSrcItem);
    EXPECT_EQ(OLD_STAGE_MOVE, opt.m_nOldStageFiles) << "files before 142";
    EXPECT_EQ(1, opt.m_bBackupOnStart) << "not in this version";
    // Character groups added at 105, 168, 201 and 210.
    EXPECT_EQ((std::vector<int>{ 10, 11, 12, 0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                 0, 30, 31, 32, 0, 33, 34, 35, 0, 36, 37, 38, 39, 40, 41, 42 }),
              Flags(opt.m_bbStageInheritChara));
    EXPECT_EQ((std::vector<int>{ 50, 51, 52, 1, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69,
                                 1, 70, 71, 72, 1, 73, 74, 75, 1, 76, 77, 78, 79, 80, 81, 82 }),
              Flags(opt.m_bbCommonInheritChara));
    EXPECT_EQ(Seq(1, 11), Flags(opt.m_bbStageInheritBlock));
    EXPECT_EQ(Seq(220, 13), Flags(opt.m_bbStagePlaceInheritItem)) << "the last list is aligned";
}

TEST_F(cEdPrjOptionTest, Version60HasNoCommonPlacementLists)
{
    PRJFILE f = { 60, { 1, 0, 0, 0, 0, 0, 2, 0, 2 }, 1, "", 0, {}, 0, 0, 0, {} };
    f.flags[0] = Seq(1, 10);
    f.flags[1] = Seq(10, 32);
    f.flags[2] = Seq(60, 12);
    f.flags[6] = Seq(160, 10);
    f.flags[7] = Seq(90, 32);
    f.flags[8] = Seq(20, 12);
    cEdPrjOption opt;
    cEdPrjOption defaults;
    ASSERT_TRUE(LoadFile(opt, f));
    EXPECT_EQ(Flags(defaults.m_bbCommonInheritBlock), Flags(opt.m_bbCommonInheritBlock));
    EXPECT_EQ(Flags(defaults.m_bbCommonInheritChara), Flags(opt.m_bbCommonInheritChara));
    EXPECT_EQ(Flags(defaults.m_bbCommonInheritItem), Flags(opt.m_bbCommonInheritItem));
    EXPECT_EQ(1, opt.m_nCommonSrcBlock) << "the common sources come at 70";
    EXPECT_EQ(1, opt.m_nStageSrcBlock);
    EXPECT_EQ(2, opt.m_nStagePlaceSrcItem);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10 }), Flags(opt.m_bbStageInheritBlock));
    EXPECT_EQ((std::vector<int>{ 10, 11, 12, 0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 24, 25, 26, 27, 28,
                                 0, 29, 30, 31, 0, 32, 33, 34, 0, 35, 36, 37, 38, 39, 40, 41 }),
              Flags(opt.m_bbStageInheritChara));
    EXPECT_EQ((std::vector<int>{ 90, 91, 92, 1, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 1, 104, 105, 106, 107,
                                 108, 1, 109, 110, 111, 1, 112, 113, 114, 1, 115, 116, 117, 118, 119, 120, 121 }),
              Flags(opt.m_bbStagePlaceInheritChara));
    EXPECT_EQ((std::vector<int>{ 20, 21, 22, 23, 24, 25, 26, 1, 27, 28, 29, 30, 31 }),
              Flags(opt.m_bbStagePlaceInheritItem));
}

TEST_F(cEdPrjOptionTest, RetiredWindowPlacementsOfVersions71To129)
{
    struct CASE { int nVersion; int nWindowFields; };
    // Placements: stored from 72, shown from 122; none from 130 on.
    const CASE cases[] = { { 70, 0 }, { 71, 4 }, { 72, 5 }, { 121, 5 }, { 122, 6 }, { 129, 6 }, { 130, 0 } };
    for (const CASE& c : cases) {
        PRJFILE f = CurrentFile();
        f.nVersion = c.nVersion;
        f.nWindowFields = c.nWindowFields;
        f.nDefGraphic = 9;
        // Whole lists in the current layout; the upgrade below 210 is another test.
        cEdPrjOption opt;
        ASSERT_TRUE(LoadFile(opt, f)) << c.nVersion;
        EXPECT_EQ("game\\Zantomir_Game.exe", opt.m_strGamePath) << c.nVersion;
        EXPECT_EQ(c.nVersion >= 120 ? 9 : 1, opt.m_DefBlock.m_sGraphic) << c.nVersion;
        EXPECT_EQ(c.nVersion >= 120 ? "defitem" : "", opt.m_DefItem.m_strName) << c.nVersion;
        // The last list is aligned (flags from 7 on move up in files before 88).
        ASSERT_EQ(13u, opt.m_bbStagePlaceInheritItem.size());
        EXPECT_EQ(220, opt.m_bbStagePlaceInheritItem[0]) << c.nVersion;
        EXPECT_EQ(226, opt.m_bbStagePlaceInheritItem[6]) << c.nVersion;
    }
}

TEST_F(cEdPrjOptionTest, EveryGateAtItsBoundary)
{
    // Each field a version holds lands in its own member; the others keep
    // their defaults. Entry 0 of a flag list never moves in an upgrade.
    const int versions[] = { 49, 50, 51, 69, 70, 119, 120, 916, 917 };
    for (int v : versions) {
        SCOPED_TRACE(testing::Message() << "version " << v);
        PRJFILE f = { v, { 1, 1, 1, 0, 0, 0, 0, 0, 0 }, 0, "g.exe", 1, { 0, 12, 345 }, 9, 0,
                      v >= 71 && v <= 129 ? (v >= 122 ? 6 : 5) : 0, {} };
        const int counts[3] = { 11, 37, 13 };
        for (int k = 0; k < 9; k++) {
            f.flags[k] = std::vector<int>(counts[k % 3], 10 + k);
        }
        cEdPrjOption opt;
        ASSERT_TRUE(LoadFile(opt, f));
        const bool bStageSrc = v >= 51, bCommon = v >= 70, bLists = v >= 50, bBackup = v >= 917;
        EXPECT_EQ(bStageSrc ? 1 : 0, opt.m_nStageSrcItem);
        EXPECT_EQ(bCommon ? 0 : 1, opt.m_nCommonSrcBlock);
        EXPECT_EQ(bStageSrc ? 0 : 2, opt.m_nStagePlaceSrcChara);
        EXPECT_EQ(0, opt.m_bAutoFindGame);
        EXPECT_EQ("g.exe", opt.m_strGamePath);
        EXPECT_EQ(v >= 142 ? 1 : 0, opt.m_nOldStageFiles);
        EXPECT_EQ(bBackup ? 0 : 1, opt.m_bBackupOnStart);
        EXPECT_EQ(bBackup ? 12 : 0, opt.m_nBackupHours);
        EXPECT_EQ(bBackup ? 345 : 0, opt.m_nLastBackupMinute);
        EXPECT_EQ(v >= 120 ? 9 : 1, opt.m_DefItem.m_sGraphic);
        EXPECT_EQ(bLists ? 10 : 0, opt.m_bbStageInheritBlock[0]);
        EXPECT_EQ(bLists ? 12 : 0, opt.m_bbStageInheritItem[0]);
        EXPECT_EQ(bCommon ? 13 : 1, opt.m_bbCommonInheritBlock[0]);
        EXPECT_EQ(bCommon ? 15 : 1, opt.m_bbCommonInheritItem[0]);
        EXPECT_EQ(bLists ? 16 : 1, opt.m_bbStagePlaceInheritBlock[0]);
        EXPECT_EQ(bLists ? 18 : 1, opt.m_bbStagePlaceInheritItem[0]);
    }
}

TEST_F(cEdPrjOptionTest, FlagUpgradesByVersion)
{
    // File flags are all 2; an added group shows as 0 (stage palette) or 1
    // (placements). Counts are what each version stored.
    struct CASE {
        int nVersion;
        int nBlockCount, nCharaCount, nItemCount;
        std::vector<int> vBlockNew, vCharaNew, vItemNew;
        int nPadChara; // a position that resizing filled with 0 in every list, or -1
    };
    const CASE cases[] = {
        { 80, 10, 31, 12, { 5 }, { 3, 15, 21, 25, 29 }, { 7 }, 36 },
        { 81, 10, 32, 12, { 5 }, { 3, 15, 21, 25, 29 }, { 7 }, -1 },
        { 87, 10, 32, 12, { 5 }, { 3, 15, 21, 25, 29 }, { 7 }, -1 },
        { 88, 11, 33, 13, {}, { 3, 21, 25, 29 }, {}, -1 },
        { 104, 11, 33, 13, {}, { 3, 21, 25, 29 }, {}, -1 },
        { 105, 11, 34, 13, {}, { 21, 25, 29 }, {}, -1 },
        { 167, 11, 34, 13, {}, { 21, 25, 29 }, {}, -1 },
        { 168, 11, 35, 13, {}, { 21, 25 }, {}, -1 },
        { 200, 11, 35, 13, {}, { 21, 25 }, {}, -1 },
        { 201, 11, 36, 13, {}, { 21 }, {}, -1 },
        { 209, 11, 36, 13, {}, { 21 }, {}, -1 },
        { 210, 11, 37, 13, {}, {}, {}, -1 },
        { 962, 11, 37, 13, {}, {}, {}, -1 },
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion);
        PRJFILE f = CurrentFile();
        f.nVersion = c.nVersion;
        f.nWindowFields = c.nVersion > 129 ? 0 : (c.nVersion >= 122 ? 6 : 5);
        const int counts[3] = { c.nBlockCount, c.nCharaCount, c.nItemCount };
        for (int k = 0; k < 9; k++) {
            f.flags[k] = std::vector<int>(counts[k % 3], 2);
        }
        cEdPrjOption opt;
        ASSERT_TRUE(LoadFile(opt, f));
        const std::vector<int>* lpNew[3] = { &c.vBlockNew, &c.vCharaNew, &c.vItemNew };
        const int groups[3] = { 11, 37, 13 };
        for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
            for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
                std::vector<int> expect(groups[nKind], 2);
                for (int n : *lpNew[nKind]) {
                    expect[n] = nContext == PLACE_STAGE_PALETTE ? 0 : 1;
                }
                if (nKind == OBJ_KIND_CHARA && c.nPadChara >= 0) {
                    expect[c.nPadChara] = 0;
                }
                EXPECT_EQ(expect, Flags(opt.DefaultFlags(nContext, nKind))) << nContext << "," << nKind;
            }
        }
    }
}

TEST_F(cEdPrjOptionTest, OldStageFilesBefore142AreMoved)
{
    struct CASE { int nVersion; int nExpect; };
    const CASE cases[] = { { 141, OLD_STAGE_MOVE }, { 142, OLD_STAGE_KEEP }, { 962, OLD_STAGE_KEEP } };
    for (const CASE& c : cases) {
        PRJFILE f = CurrentFile();
        f.nVersion = c.nVersion;
        f.nOldStage = OLD_STAGE_KEEP;
        f.nWindowFields = c.nVersion > 129 ? 0 : 6;
        cEdPrjOption opt;
        ASSERT_TRUE(LoadFile(opt, f)) << c.nVersion;
        EXPECT_EQ(c.nExpect, opt.m_nOldStageFiles) << c.nVersion;
    }
}

TEST_F(cEdPrjOptionTest, DamagedFilesFail)
{
    cByteBuilder whole = BuildFile(CurrentFile());
    for (size_t n : { (size_t)10, whole.Size() / 2, whole.Size() - 1 }) {
        ASSERT_TRUE(WriteWholeFile(OPTION_FILE, whole.Head(n)));
        cEdPrjOption opt;
        EXPECT_FALSE(opt.Load(OPTION_FILE)) << "cut at " << n;
    }
    struct CASE { const char* lpWhy; int nSlot; int nValue; };
    const CASE cases[] = {
        { "stage palette source 2", 0, 2 },
        { "common placement source 2", 4, 2 },
        { "stage placement source 1", 7, 1 },
        { "negative source", 2, -1 },
    };
    for (const CASE& c : cases) {
        PRJFILE f = CurrentFile();
        f.srcs[c.nSlot] = c.nValue;
        cEdPrjOption opt;
        EXPECT_FALSE(LoadFile(opt, f)) << c.lpWhy;
    }
    cByteBuilder huge;
    huge.I32(962).Fields(14);
    for (int i = 0; i < 14; i++) {
        huge.I32(0);
    }
    huge.Strings(1).Str("");
    huge.I32(0x7FFFFFFF);
    ASSERT_TRUE(huge.WriteTo(OPTION_FILE));
    cEdPrjOption opt;
    EXPECT_FALSE(opt.Load(OPTION_FILE)) << "a record count past the end";
    std::vector<unsigned char> newer = BuildFile(CurrentFile()).Data();
    newer[0] = 963 & 0xFF;
    newer[1] = 963 >> 8;
    ASSERT_TRUE(WriteWholeFile(OPTION_FILE, newer));
    EXPECT_FALSE(opt.Load(OPTION_FILE)) << "newer than the program";
}

TEST_F(cEdPrjOptionTest, ListsOfWrongLengthGetTheKindsLength)
{
    PRJFILE f = CurrentFile();
    f.flags[1] = { 1, 1, 1 };
    f.flags[3] = Seq(1, 20);
    cEdPrjOption opt;
    ASSERT_TRUE(LoadFile(opt, f));
    std::vector<int> chara(37, 0);
    chara[0] = chara[1] = chara[2] = 1;
    EXPECT_EQ(chara, Flags(opt.m_bbStageInheritChara));
    EXPECT_EQ(Seq(1, 11), Flags(opt.m_bbCommonInheritBlock));
    EXPECT_EQ(Seq(220, 13), Flags(opt.m_bbStagePlaceInheritItem));
}

TEST_F(cEdPrjOptionTest, EmptyListLeavesTheListAsItWas)
{
    PRJFILE f = CurrentFile();
    f.flags[4] = {};
    cEdPrjOption opt;
    ASSERT_TRUE(LoadFile(opt, f));
    EXPECT_EQ(Flags(cEdPrjOption().m_bbCommonInheritChara), Flags(opt.m_bbCommonInheritChara));
    EXPECT_EQ(Seq(140, 13), Flags(opt.m_bbCommonInheritItem));
}

TEST_F(cEdPrjOptionTest, BackupTiming)
{
    const DWORD MINUTE = 60000;
    struct CASE { const char* lpWhy; int nHours; int nLast; DWORD nNowMs; BOOL bDue; };
    const CASE cases[] = {
        { "hours 0: every start", 0, 100, 100 * MINUTE, TRUE },
        { "interval not yet passed", 2, 100, 219 * MINUTE + 59999, FALSE },
        { "interval passed", 2, 100, 220 * MINUTE, TRUE },
        { "timer started again", 2, 100, 99 * MINUTE, TRUE },
        { "counter wrapped", 1, 71580, 5 * MINUTE, TRUE },
        { "top of the counter", 1, 71500, 0xFFFFFFFFu, TRUE },
        { "near the top, not yet", 2, 71500, 0xFFFFFFFFu, FALSE },
        { "huge interval from a file", 0x7FFFFFFF, 100, 0xFFFFFFFFu, FALSE },
        { "huge last time from a file", 1, 0x7FFFFFFF, 5 * MINUTE, TRUE },
        { "negative interval from a file", -5, 100, 100 * MINUTE, TRUE },
    };
    for (const CASE& c : cases) {
        cEdPrjOption opt;
        opt.m_nBackupHours = c.nHours;
        opt.m_nLastBackupMinute = c.nLast;
        EXPECT_EQ(c.bDue, opt.IsBackupDue(c.nNowMs)) << c.lpWhy;
    }
}

TEST_F(cEdPrjOptionTest, StartupBackupSavesTheNewTimeFirst)
{
    CreateDirectoryA("e_data", nullptr);
    WriteTestFile("data\\System.dat", "system");
    WriteTestFile("e_data\\EditConfig.dat", "config");
    cEdPrjOption opt;
    opt.m_nBackupHours = 1;
    opt.m_nLastBackupMinute = 1000;
    EXPECT_FALSE(opt.BackupOnStart(nullptr, FALSE, 1059 * 60000u));
    EXPECT_FALSE(FolderExists("data_backup"));
    EXPECT_FALSE(opt.BackupOnStart(nullptr, TRUE, 1060 * 60000u)) << "the dialog scale was measured anew";
    opt.m_bBackupOnStart = 0;
    EXPECT_FALSE(opt.BackupOnStart(nullptr, FALSE, 1060 * 60000u));
    EXPECT_EQ(1000, opt.m_nLastBackupMinute);
    EXPECT_FALSE(FolderExists("data_backup"));

    opt.m_bBackupOnStart = 1;
    EXPECT_TRUE(opt.BackupOnStart(nullptr, FALSE, 1060 * 60000u + 59999));
    EXPECT_EQ(1060, opt.m_nLastBackupMinute);
    cEdPrjOption saved, backedUp;
    ASSERT_TRUE(saved.Load(OPTION_FILE));
    ASSERT_TRUE(backedUp.Load("data_backup\\PrjOption.dat"));
    EXPECT_EQ(1060, saved.m_nLastBackupMinute);
    EXPECT_EQ(1060, backedUp.m_nLastBackupMinute);
    EXPECT_EQ(ReadTree("e_data"), ReadTree("e_data_backup"));
}

TEST_F(cEdPrjOptionTest, FailedStartupBackupsAreLogged)
{
    cEdPrjOption opt;
    // No "e_data\\" and a locked data file: both backups fail.
    WriteTestFile("data\\System.dat", "system");
    cHandle hLock(CreateFileA("data\\System.dat", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(hLock.IsValid());
    EXPECT_TRUE(opt.BackupOnStart(nullptr, FALSE, 5 * 60000u));
    hLock.Reset();
    std::vector<std::string> vLines = ReadLines((m_strHome + "\\TestLog.txt").c_str());
    auto Logged = [&](const char* lpText) {
        return std::any_of(vLines.begin(), vLines.end(),
                           [&](const std::string& s) { return s.find(lpText) != std::string::npos; });
    };
    EXPECT_TRUE(Logged("「data」フォルダのバックアップに失敗…"));
    EXPECT_TRUE(Logged("「e_data」フォルダのバックアップに失敗…"));
}

TEST_F(cEdPrjOptionTest, NothingIsSavedAfterAnInternalError)
{
    cEdPrjOption opt;
    g_bFatalError = TRUE;
    EXPECT_FALSE(opt.Save(OPTION_FILE));
    EXPECT_FALSE(FileExists(OPTION_FILE));
}

} // namespace
