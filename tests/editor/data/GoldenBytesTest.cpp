// One populated record of every class, written and compared byte for byte
// with what the writer of an earlier build wrote for the same records (the
// files under golden/, made before the record layer was reworked for speed).
// With ZT_WRITE_GOLDEN=1 in the environment the files are written instead.
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/Database.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/EditConfig.h"
#include "editor/data/PrjOption.h"
#include "editor/data/SheetSize.h"
#include "editor/data/WorldMap.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const char* const OUT_FILE = "golden_out.dat";

// Every numeric field element gets 1, 2 or 3 (a value inside the tables of
// kinds and choices), every text its own; seed varies the pattern.
void Fill(cRecord& rec, int nSeed)
{
    int k = nSeed;
    rec.ForEachField(
        [&](void* p, int nCount, int nSize) {
            for (int j = 0; j < nCount; j++) {
                int v = 1 + (k + j) % 3;
                char* at = (char*)p + (size_t)j * nSize;
                switch (nSize) {
                case 1: *(char*)at = (char)v; break;
                case 2: *(short*)at = (short)v; break;
                case 4: *(int*)at = v; break;
                case 8: *(double*)at = 0.5 * v; break;
                }
            }
            k++;
        },
        [&](string& s) { s = "文字" + std::to_string(k++); });
}

template <class T>
T Filled(int nSeed)
{
    T rec;
    Fill(rec, nSeed);
    return rec;
}

// A definition of its own: no inheritance source, a graphic, conditions.
template <class T>
T Definition(int nSeed)
{
    T def = Filled<T>(nSeed);
    def.m_cSrcKind = SRC_NONE;
    def.m_sSrcIndex = 0;
    def.m_sGraphic = (short)(10 + nSeed);
    def.m_vCond.push_back(Filled<cCond>(nSeed + 1));
    return def;
}

cEdFlowCmd Command(int nSeed, bool bNested)
{
    cEdFlowCmd cmd = Filled<cEdFlowCmd>(nSeed);
    cmd.m_nFamily = 0;
    cmd.m_nKind = (char)(nSeed % 3);
    cmd.m_move.Create();
    Fill(*cmd.m_move.Get(), nSeed + 1);
    cmd.m_shot.Create();
    Fill(*cmd.m_shot.Get(), nSeed + 2);
    cmd.m_condList.Create();
    Fill(*cmd.m_condList.Get(), nSeed + 3);
    cmd.m_condList->m_vCond.push_back(Filled<cCond>(nSeed + 4));
    cmd.m_vecParam = { 1, 2, 3 };
    if (bNested) {
        cEdFlow flow = Filled<cEdFlow>(nSeed + 5);
        flow.m_bTestPlayOnly = 0;
        cmd.m_vecFlow.push_back(flow);
    }
    return cmd;
}

cEdFlow Flow(int nSeed)
{
    cEdFlow flow = Filled<cEdFlow>(nSeed);
    flow.m_bTestPlayOnly = 0;
    flow.m_vecCond.push_back(Filled<cCond>(nSeed + 1));
    cKeyCond key = Filled<cKeyCond>(nSeed + 2);
    key.m_vKeyState.At(1) = 2;
    flow.m_vecKeyCond.push_back(key);
    flow.m_vecCmd.push_back(Command(nSeed + 3, true));
    flow.m_vecCmd.push_back(Command(nSeed + 4, false));
    return flow;
}

cEdChara Chara(int nSeed)
{
    cEdChara chara = Definition<cEdChara>(nSeed);
    chara.m_nCarryItem = -1;
    chara.m_vFlow.push_back(Flow(nSeed + 2));
    return chara;
}

cEdItem Item(int nSeed)
{
    cEdItem item = Definition<cEdItem>(nSeed);
    cEdFlowCmd effect = Command(nSeed + 2, false);
    effect.m_nFamily = 1;
    effect.m_nKind = 1;
    item.m_vEffect.push_back(effect);
    return item;
}

cEdStage Stage()
{
    cEdStage s;
    Fill(s, 1);
    s.RebuildLayers(24, 16);
    s.SetHitLevel(10);
    s.m_strName = "ステージ";
    s.m_vRankingItem = { 1, 0, 1, 0, 1 };
    for (int i = 0; i < MARGIN_COUNT; i++) Fill(s.m_Margin[i], 20 + i);
    s.m_vBlockPalette.resize(1);
    s.m_vBlockPalette.push_back(Definition<cEdBlock>(3));
    s.m_vCharaPalette.resize(1);
    s.m_vCharaPalette.push_back(Chara(4));
    s.m_vItemPalette.resize(1);
    s.m_vItemPalette.push_back(Item(5));
    s.m_vBlockCell.At(s.GetCellIndex(3, 2)) = Definition<cEdBlock>(6);
    s.m_vBlockCell.At(s.GetCellIndex(23, 15)) = Definition<cEdBlock>(7);
    s.m_vCharaCell.At(s.GetCellIndex(1, 1)) = Chara(8);
    s.m_vItemCell.At(s.GetCellIndex(5, 9)) = Item(9);
    s.m_vBackground.resize(2);
    Fill(s.m_vBackground[1], 10);
    s.m_vVarName.At(3).m_strName = "変数";
    return s;
}

cEdWorldMap WorldMap()
{
    cEdWorldMap map;
    EXPECT_TRUE(map.SetSize(12, 9));
    map.m_strLabel = "地図";
    map.m_nStartX = 2;
    map.m_nStartY = 3;
    map.m_vChip.resize(3);
    for (int i = 0; i < 3; i++) Fill(map.m_vChip[i], 30 + i);
    map.m_vGrid.At(map.GetCellIndex(4, 4)) = 2;
    cEdWorldEvent event = Filled<cEdWorldEvent>(40);
    event.m_nX = 5;
    event.m_nY = 6;
    event.m_vPage.push_back(Filled<cEdWorldEventCmd>(41));
    event.m_vPage.push_back(Filled<cEdWorldEventCmd>(42));
    map.m_vEvent.push_back(event);
    map.m_vTemplate.push_back(event);
    return map;
}

cEdSystem System()
{
    cEdSystem sys;
    Fill(sys, 50);
    sys.m_vstrTerms.At(2) = "用語";
    sys.m_vTitleMenu.At(0) = Filled<cCmd>(51);
    sys.m_vStatusItems.At(1) = Filled<cStatusItem>(52);
    if (!sys.m_vModeRankings.empty()) sys.m_vModeRankings[0].m_bOn = 1;
    if (!sys.m_vIniOptions.empty()) sys.m_vIniOptions[0].m_nValue = 3;
    return sys;
}

class cGoldenBytesTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }

    static std::string GoldenPath(const char* lpName)
    {
        return std::string(ZT_SOURCE_DIR) + "/tests/editor/data/golden/" + lpName;
    }
    // The bytes save wrote, against the fixture of that name.
    static void Compare(const char* lpName, const std::function<BOOL(const char*)>& save)
    {
        DeleteFileA(OUT_FILE);
        ASSERT_TRUE(save(OUT_FILE)) << lpName;
        std::vector<unsigned char> written = ReadWholeFile(OUT_FILE);
        std::string strGolden = GoldenPath(lpName);
        const char* lpWrite = getenv("ZT_WRITE_GOLDEN");
        if (lpWrite && lpWrite[0] == '1') {
            ASSERT_TRUE(WriteWholeFile(strGolden.c_str(), written));
            return;
        }
        std::vector<unsigned char> golden = ReadWholeFile(strGolden.c_str());
        ASSERT_FALSE(golden.empty()) << strGolden;
        EXPECT_EQ(golden.size(), written.size()) << lpName;
        EXPECT_TRUE(golden == written) << lpName;
    }
    template <class T>
    static void CompareList(const char* lpName, cVector<T> v)
    {
        Compare(lpName, [&](const char* lpPath) { return SaveListFile(v, lpPath); });
    }
    static void CompareRecord(const char* lpName, cRecord& rec)
    {
        Compare(lpName, [&](const char* lpPath) { return rec.Save(lpPath); });
    }
};

TEST_F(cGoldenBytesTest, AStageWithEveryKindOfDefinitionFlowAndCommand)
{
    cEdStage s = Stage();
    CompareRecord("stage.bin", s);
}

TEST_F(cGoldenBytesTest, TheCommonPalette)
{
    cEdCommonPalette pal;
    pal.m_vBlock.push_back(Definition<cEdBlock>(60));
    pal.m_vChara.push_back(Chara(61));
    pal.m_vItem.push_back(Item(62));
    CompareRecord("commonpalette.bin", pal);
}

TEST_F(cGoldenBytesTest, TheWorldMap)
{
    cEdWorldMap map = WorldMap();
    CompareRecord("worldmap.bin", map);
}

TEST_F(cGoldenBytesTest, TheSystemData)
{
    cEdSystem sys = System();
    CompareRecord("system.bin", sys);
}

TEST_F(cGoldenBytesTest, TheProjectOptionsConfigurationAndSheetCache)
{
    cEdPrjOption opt;
    opt.m_DefBlock = Definition<cEdBlock>(70);
    opt.m_DefChara = Chara(71);
    opt.m_DefItem = Item(72);
    opt.m_nBackupHours = 5;
    opt.m_strGamePath = "game.exe";
    CompareRecord("prjoption.bin", opt);

    cEditConfig config;
    Fill(config, 73);
    for (int i = 0; i < EDWIN_COUNT; i++) Fill(config.m_Window[i], 74 + i);
    CompareRecord("editconfig.bin", config);

    cSheetSize sheet = Filled<cSheetSize>(90);
    CompareRecord("sheetsize.bin", sheet);
}

TEST_F(cGoldenBytesTest, TheDatabaseLists)
{
    cEdAnimeSet set = Filled<cEdAnimeSet>(100);
    cEdAnime anime = Filled<cEdAnime>(101);
    anime.m_vFrames = { Filled<cEdAnimeFrame>(102), Filled<cEdAnimeFrame>(103) };
    set.m_vAnimes.push_back(anime);
    CompareList("animeset.bin", cVector<cEdAnimeSet>{ set });
    CompareList("bmpcharaexc.bin", cVector<cEdBmpCharaExc>{ Filled<cEdBmpCharaExc>(110) });
    cEdSwordType sword = Filled<cEdSwordType>(120);
    sword.m_vPositions = { Filled<cEdSwordPos>(121), Filled<cEdSwordPos>(122) };
    CompareList("swordtype.bin", cVector<cEdSwordType>{ sword });
    cEdEffect effect = Filled<cEdEffect>(130);
    effect.m_vFrames = { Filled<cEdEffectFrame>(131) };
    CompareList("effect.bin", cVector<cEdEffect>{ effect });
    CompareList("charaeffect.bin", cVector<cEdCharaEffect>{ Filled<cEdCharaEffect>(140) });
    CompareList("screffect.bin", cVector<cEdScrEffect>{ Filled<cEdScrEffect>(150) });
    CompareList("picture.bin", cVector<cEdPicture>{ Filled<cEdPicture>(160) });
    CompareList("sound.bin", cVector<cEdSound>{ Filled<cEdSound>(170) });
    CompareList("bgm.bin", cVector<cEdBgm>{ Filled<cEdBgm>(180) });
}

} // namespace
