#include "framework/Base.h"
#include "editor/data/EditConfig.h"
#include "tests/support/ByteBuilder.h"
#include "tests/editor/data/ProjectDirFixture.h"

namespace {

const char CONFIG_FILE[] = "e_data\\EditConfig.dat";

class cEditConfigTest : public cProjectDirTest {
protected:
    void SetUp() override
    {
        cProjectDirTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
    }

    // One placement in its current form: stored, left, top, width, height, shown.
    static void AddWindow(cByteBuilder& b, int nLeft, int nTop, int nShown)
    {
        b.Fields(6).I32(1).I32(nLeft).I32(nTop).I32(320 + nLeft).I32(240).I32(nShown).Strings(0);
    }
    // A file of 962 with a different value in every field.
    static cByteBuilder CurrentFile()
    {
        cByteBuilder b;
        b.I32(962).Fields(15);
        b.I32(3);                      // palette mode
        b.I32(4).I32(5).I32(6);        // sheet pages
        b.I32(1).I32(2);               // resize directions
        b.I32(1).I32(0).I32(0).I32(0).I32(7);  // events, transparency
        b.I32(1).I32(8).I32(9);        // line colour
        b.I32(1);                      // overwrite input
        b.Strings(4).Str("data\\stg4\\a.stg4_962").Str("data\\stg4\\t.stg4_***").Str("p.plt4").Str("out");
        for (int i = 0; i < EDWIN_COUNT; i++) {
            AddWindow(b, 10 * i, 20 + i, 1);
        }
        return b;
    }
};

TEST_F(cEditConfigTest, Defaults)
{
    cEditConfig cfg;
    EXPECT_EQ("", cfg.m_strLastStage);
    EXPECT_EQ("data\\stg4\\Default.stg4_***", cfg.m_strTemplateStage);
    EXPECT_EQ(1, cfg.m_nPaletteMode);
    EXPECT_EQ(0, cfg.m_bEditPlacedEvent);
    EXPECT_EQ(1, cfg.m_bEditBeforePlace);
    EXPECT_EQ(1, cfg.m_bNumberWorlds);
    EXPECT_EQ(1, cfg.m_bUseTransColor);
    EXPECT_EQ(0, cfg.m_nTransColor);
    EXPECT_EQ(1, cfg.m_nLineColorIn);
    EXPECT_EQ(15, cfg.m_nLineColorOut);
    EXPECT_EQ("bmp\\convert", cfg.m_strConvertFolder);
    for (const cEdWindowPos& pos : cfg.m_Window) {
        EXPECT_EQ(0, pos.m_bStored);
        EXPECT_EQ(1, pos.m_bShown);
    }
    ASSERT_EQ(4, g_NewStagePaletteTable.GetCount());
    EXPECT_STREQ("コモンパレットをコピー", g_NewStagePaletteTable[2].c_str());
    EXPECT_STREQ("", g_NewStagePaletteTable.GetRows()[4].c_str());
}

TEST_F(cEditConfigTest, CurrentFileReadsAndWritesBackIdentically)
{
    ASSERT_TRUE(CurrentFile().WriteTo(CONFIG_FILE));
    cEditConfig cfg;
    ASSERT_TRUE(cfg.Load(CONFIG_FILE));
    EXPECT_EQ("data\\stg4\\a.stg4_962", cfg.m_strLastStage);
    EXPECT_EQ("p.plt4", cfg.m_strPaletteFile);
    EXPECT_EQ(3, cfg.m_nPaletteMode);
    EXPECT_EQ(6, cfg.m_nItemSheetPage);
    EXPECT_EQ(2, cfg.m_nResizeDirY);
    EXPECT_EQ(7, cfg.m_nTransColor);
    EXPECT_EQ(9, cfg.m_nLineColorOut);
    EXPECT_EQ("out", cfg.m_strConvertFolder);
    EXPECT_EQ(1, cfg.m_Window[10].m_bStored);
    EXPECT_EQ(100, cfg.m_Window[10].m_nLeft);
    EXPECT_EQ(30, cfg.m_Window[10].m_nTop);
    EXPECT_EQ(420, cfg.m_Window[10].m_nWidth);
    ASSERT_TRUE(cfg.Save(CONFIG_FILE));
    EXPECT_EQ(CurrentFile().Data(), ReadWholeFile(CONFIG_FILE));
}

TEST_F(cEditConfigTest, Version129HasNoPlacements)
{
    cByteBuilder b;
    b.I32(129).Fields(12);
    b.I32(4).I32(5).I32(6);                  // sheet pages
    b.I32(1).I32(0).I32(0).I32(0).I32(7);    // events, transparency
    b.I32(1).I32(8).I32(9);                  // line colour
    b.I32(1);
    b.Strings(2).Str("data\\stg4\\old.stg4_129").Str("conv");
    ASSERT_TRUE(b.WriteTo(CONFIG_FILE));
    cEditConfig cfg;
    cfg.m_nResizeDirX = 2;
    cfg.m_nResizeDirY = 1;
    ASSERT_TRUE(cfg.Load(CONFIG_FILE));
    for (const cEdWindowPos& pos : cfg.m_Window) {
        EXPECT_EQ(0, pos.m_bStored);
        EXPECT_EQ(1, pos.m_bShown);
        EXPECT_EQ(0, pos.m_nLeft);
    }
    EXPECT_EQ("data\\stg4\\old.stg4_129", cfg.m_strLastStage);
    EXPECT_EQ("data\\stg4\\Default.stg4_***", cfg.m_strTemplateStage) << "not in this version";
    EXPECT_EQ(4, cfg.m_nBlockSheetPage);
    EXPECT_EQ(9, cfg.m_nLineColorOut);
    EXPECT_EQ(1, cfg.m_bOverwriteInput);
    EXPECT_EQ("conv", cfg.m_strConvertFolder);
    EXPECT_EQ(0, cfg.m_nResizeDirX) << "files before 198 have no resize directions";
    EXPECT_EQ(0, cfg.m_nResizeDirY);
}

TEST_F(cEditConfigTest, RetiredFieldsOfOlderFilesAreDropped)
{
    // 86: the scratch string first, no sheet pages, no line colours.
    cByteBuilder b86;
    b86.I32(86).Fields(6).I32(1).I32(0).I32(0).I32(0).I32(7).I32(1);
    b86.Strings(3).Str("gone").Str("last86").Str("conv86");
    // 130: a second scratch string after the template stage and palette file.
    cByteBuilder b130;
    b130.I32(130).Fields(13).I32(2).I32(4).I32(5).I32(6).I32(1).I32(0).I32(0).I32(0).I32(7);
    b130.I32(1).I32(8).I32(9).I32(1);
    b130.Strings(5).Str("last130").Str("tmpl130").Str("pal130").Str("gone").Str("conv130");
    for (int i = 0; i < EDWIN_COUNT; i++) {
        AddWindow(b130, i, i, 1);
    }
    // 300: two scratch integers after the last stage.
    cByteBuilder b300;
    b300.I32(300).Fields(17).I32(-1).I32(-2).I32(2).I32(4).I32(5).I32(6).I32(1).I32(2);
    b300.I32(1).I32(0).I32(0).I32(0).I32(7).I32(1).I32(8).I32(9).I32(1);
    b300.Strings(4).Str("last300").Str("tmpl300").Str("pal300").Str("conv300");
    for (int i = 0; i < EDWIN_COUNT; i++) {
        AddWindow(b300, i, i, 1);
    }
    struct CASE { const cByteBuilder* lpFile; const char* lpLast; const char* lpConv; int nLineOut; int nMode; };
    const CASE cases[] = {
        { &b86, "last86", "conv86", 15, 1 },
        { &b130, "last130", "conv130", 9, 2 },
        { &b300, "last300", "conv300", 9, 2 },
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(c.lpFile->WriteTo(CONFIG_FILE));
        cEditConfig cfg;
        ASSERT_TRUE(cfg.Load(CONFIG_FILE)) << c.lpLast;
        EXPECT_EQ(c.lpLast, cfg.m_strLastStage);
        EXPECT_EQ(c.lpConv, cfg.m_strConvertFolder);
        EXPECT_EQ(c.nLineOut, cfg.m_nLineColorOut) << c.lpLast;
        EXPECT_EQ(c.nMode, cfg.m_nPaletteMode) << c.lpLast;
        EXPECT_EQ(7, cfg.m_nTransColor) << c.lpLast;
        EXPECT_EQ(1, cfg.m_bOverwriteInput) << c.lpLast;
    }
    // 300 also keeps its resize directions; its last placement is aligned.
    ASSERT_TRUE(b300.WriteTo(CONFIG_FILE));
    cEditConfig cfg;
    ASSERT_TRUE(cfg.Load(CONFIG_FILE));
    EXPECT_EQ(2, cfg.m_nResizeDirY);
    EXPECT_EQ(10, cfg.m_Window[10].m_nLeft);
    EXPECT_EQ(330, cfg.m_Window[10].m_nWidth);
}

TEST_F(cEditConfigTest, PlacementOffTheScreenIsClamped)
{
    int nMaxX = GetSystemMetrics(SM_CXFULLSCREEN);
    int nMaxY = GetSystemMetrics(SM_CYFULLSCREEN);
    ASSERT_LT(0, nMaxX);
    cEditConfig cfg;
    cfg.m_Window[0].Set(3000 + nMaxX, -40, 640, 480);
    cfg.m_Window[1].Set(-1, nMaxY + 1, 100, 100);
    cfg.m_Window[2].Set(nMaxX, nMaxY, 100, 100);
    cfg.m_Window[3].Set(12, 34, 100, 100);
    ASSERT_TRUE(cfg.Save(CONFIG_FILE));
    cEditConfig back;
    ASSERT_TRUE(back.Load(CONFIG_FILE));
    EXPECT_EQ(nMaxX, back.m_Window[0].m_nLeft);
    EXPECT_EQ(0, back.m_Window[0].m_nTop);
    EXPECT_EQ(640, back.m_Window[0].m_nWidth) << "the size is kept";
    EXPECT_EQ(0, back.m_Window[1].m_nLeft);
    EXPECT_EQ(nMaxY, back.m_Window[1].m_nTop);
    EXPECT_EQ(nMaxX, back.m_Window[2].m_nLeft);
    EXPECT_EQ(nMaxY, back.m_Window[2].m_nTop);
    EXPECT_EQ(12, back.m_Window[3].m_nLeft);
    EXPECT_EQ(34, back.m_Window[3].m_nTop);
    EXPECT_EQ(1, back.m_Window[3].m_bStored);
}

TEST_F(cEditConfigTest, PaletteWindowsShowAndHideTogether)
{
    cEditConfig cfg;
    cfg.m_Window[EDWIN_COMMON_BLOCK].m_bShown = 0;
    cfg.m_Window[EDWIN_STAGE_CHARA].m_bShown = 0;  // follows the stage block window
    ASSERT_TRUE(cfg.Save(CONFIG_FILE));
    const int expected[EDWIN_COUNT] = { 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1 };
    for (int i = 0; i < EDWIN_COUNT; i++) {
        EXPECT_EQ(expected[i], cfg.m_Window[i].m_bShown) << i;
    }
    cEditConfig back;
    ASSERT_TRUE(back.Load(CONFIG_FILE));
    for (int i = 0; i < EDWIN_COUNT; i++) {
        EXPECT_EQ(expected[i], back.m_Window[i].m_bShown) << i;
    }
}

TEST_F(cEditConfigTest, UnreadableFilesLeaveTheDefaults)
{
    cByteBuilder newer = CurrentFile();
    std::vector<unsigned char> data = newer.Data();
    data[0] = 963 & 0xFF;
    data[1] = 963 >> 8;
    ASSERT_TRUE(WriteWholeFile(CONFIG_FILE, data));
    cEditConfig cfg;
    EXPECT_FALSE(cfg.Load(CONFIG_FILE));
    EXPECT_EQ("", cfg.m_strLastStage);
    EXPECT_EQ(0, cfg.m_Window[0].m_bStored);
    EXPECT_FALSE(cfg.Load("e_data\\none.dat"));
    // Cut inside the last placement: everything before it was read.
    ASSERT_TRUE(WriteWholeFile(CONFIG_FILE, CurrentFile().Head(CurrentFile().Size() - 3)));
    cfg.m_nTransColor = 99;
    EXPECT_FALSE(cfg.LoadOrReset(CONFIG_FILE)) << "a truncated file";
    EXPECT_EQ("", cfg.m_strLastStage);
    EXPECT_EQ(0, cfg.m_nTransColor);
    EXPECT_EQ("bmp\\convert", cfg.m_strConvertFolder);
    EXPECT_EQ(0, cfg.m_Window[9].m_bStored);
    ASSERT_TRUE(CurrentFile().WriteTo(CONFIG_FILE));
    EXPECT_TRUE(cfg.LoadOrReset(CONFIG_FILE));
    EXPECT_EQ(7, cfg.m_nTransColor);
}

TEST_F(cEditConfigTest, SavingAfterAnInternalErrorWritesNothing)
{
    cEditConfig cfg;
    g_bFatalError = TRUE;
    EXPECT_FALSE(cfg.Save(CONFIG_FILE));
    EXPECT_FALSE(FileExists(CONFIG_FILE));
}

} // namespace
