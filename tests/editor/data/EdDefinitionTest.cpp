#include "framework/Base.h"
#include "editor/data/EdObjectTables.h"
#include "editor/data/OptionTables.h"
#include "tests/editor/data/EdObjectTestKit.h"
#include "tests/support/FlowFixtures.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cEdDefinitionTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

// The whole current form of a new definition: the numeric defaults, an empty
// name, cell 0/0 (and carried item 0), zero flags, no conditions, no list.
cByteBuilder NewDefinitionBytes(const std::vector<cFieldSpec>& fieldTable, int nFlags, bool bCarry, bool bList)
{
    cByteBuilder b;
    cByteBuilder fields = DefaultFields(fieldTable);
    b.Fields((int)fieldTable.size()).Raw(fields.Data().data(), fields.Size()).Strings(1).Str("");
    b.I16(0).I16(0);
    if (bCarry) b.I32(0);
    b.I32(nFlags);
    for (int i = 0; i < nFlags; i++) b.I8(0);
    b.I32(0);
    if (bList) b.I32(0);
    return b;
}

TEST_F(cEdDefinitionTest, NewDefinitionsHaveTheFormsOfTheirFieldTables)
{
    cEdBlock block;
    cByteBuilder b = NewDefinitionBytes(g_BlockFieldSpec, BLOCK_GROUP_COUNT, false, false);
    EXPECT_EQ(61u, b.Size());
    // An empty block is stored as one that nothing hits.
    std::vector<unsigned char> expect = b.Data();
    expect[FieldOffset(g_BlockFieldSpec, 12)] = BLOCK_TYPE_NONE;
    EXPECT_EQ(expect, WrittenBytes(block));

    cEdChara chara;
    EXPECT_EQ(NewDefinitionBytes(g_CharaFieldSpec, CHARA_GROUP_COUNT, true, true).Data(), WrittenBytes(chara));

    cEdItem item;
    EXPECT_EQ(NewDefinitionBytes(g_ItemFieldSpec, ITEM_GROUP_COUNT, false, true).Data(), WrittenBytes(item));
}

TEST_F(cEdDefinitionTest, NewDefinitionsHoldTheirDefaults)
{
    cEdBlock block;
    EXPECT_EQ(BLOCK_TYPE_SOLID, block.m_cBlockType);
    EXPECT_EQ(BLOCK_NO_FORCE, block.m_cDisabledForce);
    EXPECT_STREQ("なし", g_DisabledForceTable[(block.m_cDisabledForce + 1) % 256].c_str());
    EXPECT_EQ((size_t)BLOCK_GROUP_COUNT, block.m_bbInherit.size());

    cEdItem item;
    EXPECT_EQ(GRAPHIC_KIND_ITEM, item.m_cSheet);
    EXPECT_EQ(6, item.m_cZ);
    EXPECT_EQ(1, item.m_cGiant);
    EXPECT_EQ(1, item.m_cHeadDisplay);

    cEdChara chara;
    EXPECT_EQ(CONTROL_COMPUTER, chara.m_cControl);
    EXPECT_EQ(GRAPHIC_KIND_CHARA, chara.m_cSheet);
    EXPECT_EQ(10, chara.m_nHp);
    EXPECT_EQ((size_t)CHARA_GROUP_COUNT, chara.m_bbInherit.size());
}

TEST_F(cEdDefinitionTest, TheItemStoresItsHeadDisplayBeforeItsPickupType)
{
    cEdItem item;
    item.m_sGraphic = 1;
    item.m_cHeadDisplay = 0;
    item.m_cPickupType = PICKUP_NEVER;
    std::vector<unsigned char> v = WrittenBytes(item);
    EXPECT_EQ(0, v[FieldOffset(g_ItemFieldSpec, 14)]);
    EXPECT_EQ(PICKUP_NEVER, v[FieldOffset(g_ItemFieldSpec, 15)]);
}

// A definition of one kind read from a base form at a version, with an empty
// tail; fields the version lacks keep what the record held.
template <class T>
T ReadDefinition(T rec, const std::vector<cFieldSpec>& fieldTable, int nVersion, const std::map<int, int>& values)
{
    cByteBuilder body = BaseForm(fieldTable, nVersion, values);
    body.I16(0).I16(0);
    if (std::is_same<T, cEdChara>::value) body.I32(0);
    body.I32(0).I32(0);
    if (!std::is_same<T, cEdBlock>::value) body.I32(0);
    EXPECT_TRUE(ReadFromBytes(rec, WithVersion(nVersion, body)));
    return rec;
}

// The shot sheet numbered one lower before 219, for every kind.
TEST_F(cEdDefinitionTest, ShotSheetNumbersOfOlderFilesMoveUpByOne)
{
    struct {
        int nVersion, nSheet, nNumber, nExpect;
    } cases[] = {
        { 218, GRAPHIC_KIND_SHOT, 5, 6 }, { 218, GRAPHIC_KIND_SHOT, 7, 8 }, { 218, GRAPHIC_KIND_SHOT, 119, 119 },
        { 218, GRAPHIC_KIND_SHOT, 118, 119 }, { 218, GRAPHIC_KIND_CHARA, 5, 5 }, { 219, GRAPHIC_KIND_SHOT, 5, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nVersion << " sheet " << c.nSheet << " number " << c.nNumber);
        cEdBlock b = ReadDefinition(cEdBlock(), g_BlockFieldSpec, c.nVersion, { { 5, c.nNumber }, { 6, c.nSheet } });
        EXPECT_EQ(c.nExpect, b.m_sGraphic);
        cEdChara ch = ReadDefinition(cEdChara(), g_CharaFieldSpec, c.nVersion, { { 13, c.nNumber }, { 14, c.nSheet } });
        EXPECT_EQ(c.nExpect, ch.m_sGraphic);
        cEdItem it = ReadDefinition(cEdItem(), g_ItemFieldSpec, c.nVersion, { { 7, c.nNumber }, { 8, c.nSheet } });
        EXPECT_EQ(c.nExpect, it.m_sGraphic);
    }
}

TEST_F(cEdDefinitionTest, BodyHitRangeOfFilesBefore206MovesPast32x32)
{
    struct {
        int nVersion, nRange, nExpect;
    } cases[] = { { 205, 2, 3 }, { 205, 1, 1 }, { 206, 2, 2 }, { 201, 2, 3 }, { 200, 2, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        cEdChara ch = ReadDefinition(cEdChara(), g_CharaFieldSpec, c.nVersion, { { 13, 1 }, { 42, c.nRange } });
        EXPECT_EQ(c.nExpect, ch.m_cBodyHitRange);
    }
}

TEST_F(cEdDefinitionTest, ACharaOfVersion150GetsTheNewFieldsAndMovedFlags)
{
    cByteBuilder body = BaseForm(g_CharaFieldSpec, 150, { { 13, 4 }, { 39, 55 }, { 48, 321 } }, "old");
    body.I16(3).I16(7).I32(-1);
    body.I32(34);
    for (int i = 0; i < 34; i++) body.I8(10 + i); // stored flag i holds 10 + i
    body.I32(0);
    cFlowBytes flow;
    flow.nId = 2;
    body.I32(1);
    flow.AppendTo(body, 150);

    cEdChara c;
    // What a version-150 file does not hold is set, not left.
    c.m_nDefence = 77;
    c.m_cBodyHitRange = 2;
    c.m_cAutoScrollSync = 1;
    c.m_cInvincibleEffect = 5;
    c.m_cInitEffectType = 2;
    c.m_cDeathEffectType = 2;
    ASSERT_TRUE(ReadFromBytes(c, WithVersion(150, body)));
    EXPECT_EQ(0, c.m_nDefence);
    EXPECT_EQ(0, c.m_cBodyHitRange);
    EXPECT_EQ(0, c.m_cAutoScrollSync);
    EXPECT_EQ(1, c.m_cInvincibleEffect);
    EXPECT_EQ(0, c.m_cInitEffectType);
    EXPECT_EQ(0, c.m_cDeathEffectType);
    EXPECT_EQ(55, c.m_nHp);
    EXPECT_EQ(321, c.m_nScore);
    EXPECT_EQ(cString("old"), c.m_strName);
    EXPECT_EQ(3, c.m_sCellX);
    EXPECT_EQ(7, c.m_sCellY);
    EXPECT_EQ(-1, c.m_nCarryItem);
    ASSERT_EQ(1u, c.m_vFlow.size());
    EXPECT_EQ(2, c.m_vFlow[0].m_nId);

    // The new groups (auto-scroll 21, body-hit range 25, defence 29) are set;
    // every stored flag moved to the index its group has now.
    std::vector<int> expect;
    for (int i = 0; i <= 20; i++) expect.push_back(10 + i);
    expect.push_back(1);
    for (int i = 21; i <= 23; i++) expect.push_back(10 + i);
    expect.push_back(1);
    for (int i = 24; i <= 26; i++) expect.push_back(10 + i);
    expect.push_back(1);
    for (int i = 27; i <= 33; i++) expect.push_back(10 + i);
    ASSERT_EQ((size_t)CHARA_GROUP_COUNT, c.m_bbInherit.size());
    for (int i = 0; i < CHARA_GROUP_COUNT; i++) {
        EXPECT_EQ(expect[i], c.m_bbInherit[i]) << "flag " << i;
    }
}

TEST_F(cEdDefinitionTest, AFlagCountOfZeroLeavesTheFlags)
{
    cEdBlock b;
    b.m_bbInherit.assign(BLOCK_GROUP_COUNT, 1);
    b = ReadDefinition(b, g_BlockFieldSpec, 962, { { 5, 1 } });
    EXPECT_EQ(std::vector<BYTE>(BLOCK_GROUP_COUNT, 1), b.m_bbInherit);
}

TEST_F(cEdDefinitionTest, AnEmptyBlockIsStoredWithoutHitOrSummonLock)
{
    cEdBlock b;
    b.m_cBlockType = BLOCK_TYPE_DEADLY;
    b.m_cSummonLock = 1;
    std::vector<unsigned char> v = WrittenBytes(b);
    EXPECT_EQ(BLOCK_TYPE_NONE, v[FieldOffset(g_BlockFieldSpec, 12)]);
    EXPECT_EQ(0, v[FieldOffset(g_BlockFieldSpec, 18)]);

    cEdBlock used;
    used.m_sGraphic = 3;
    used.m_cBlockType = BLOCK_TYPE_DEADLY;
    used.Validate();
    EXPECT_EQ(BLOCK_TYPE_DEADLY, used.m_cBlockType);
}

TEST_F(cEdDefinitionTest, ABlocksAcquiredItemPastItsPaletteIsDropped)
{
    cTestPalettes pal;
    pal.vStageItems.resize(4);
    pal.vCommonItems.resize(6);
    struct {
        int nSrc, nIndex, nExpectSrc, nExpectIndex;
    } cases[] = { { 2, 4, 0, 0 }, { 2, 3, 2, 3 }, { 1, 4, 1, 4 }, { 1, 6, 0, 0 }, { 2, -2, 0, 0 }, { 0, 50, 0, 50 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSrc << "/" << c.nIndex);
        cEdBlock b;
        b.m_cItemSrc = (char)c.nSrc;
        b.m_sItemIndex = (short)c.nIndex;
        b.CheckPaletteRefs();
        EXPECT_EQ(c.nExpectSrc, b.m_cItemSrc);
        EXPECT_EQ(c.nExpectIndex, b.m_sItemIndex);
    }
}

TEST_F(cEdDefinitionTest, EmptyDefinitionsAreEqualWhateverElseTheyHold)
{
    cEdBlock a, b;
    a.m_strName = "a";
    b.m_strName = "b";
    b.m_cAction = 3;
    EXPECT_TRUE(a == b);
    b.m_sGraphic = 1;
    EXPECT_TRUE(a != b);
    a = b;
    EXPECT_TRUE(a == b);
    a.m_sCellX = 5; // where it stands does not count
    EXPECT_TRUE(a == b);
    a.m_bbInherit.At(3) = 1;
    EXPECT_TRUE(a != b);

    cEdChara c1, c2;
    c1.m_vFlow.resize(2);
    EXPECT_TRUE(c1 == c2);
    c1.m_sGraphic = c2.m_sGraphic = 8;
    EXPECT_TRUE(c1 != c2);
    c2.m_vFlow.resize(2);
    c2.m_nCarryItem = 4;
    EXPECT_TRUE(c1 == c2);
    c2.m_vCond.resize(1);
    EXPECT_TRUE(c1 != c2);

    cEdItem i1, i2;
    i1.m_sGraphic = i2.m_sGraphic = 2;
    i1.m_vEffect.resize(1);
    EXPECT_TRUE(i1 != i2);
}

TEST_F(cEdDefinitionTest, APlayerCharaIsStoredWithoutBlockOrClones)
{
    cEdChara c;
    c.m_sGraphic = 1;
    c.m_cControl = CONTROL_PLAYER;
    c.m_cBlockChara = 1;
    c.m_cClones = 5;
    std::vector<unsigned char> v = WrittenBytes(c);
    EXPECT_EQ(0, v[FieldOffset(g_CharaFieldSpec, 34)]);
    EXPECT_EQ(0, v[FieldOffset(g_CharaFieldSpec, 6)]);

    cEdChara enemy;
    enemy.m_cBlockChara = 1;
    enemy.m_cClones = 5;
    enemy.Validate();
    EXPECT_EQ(1, enemy.m_cBlockChara);
    EXPECT_EQ(5, enemy.m_cClones);
}

TEST_F(cEdDefinitionTest, BlankFlowsAreDroppedOthersKeepTheirOrder)
{
    cEdChara c;
    c.m_vFlow.resize(4);
    c.m_vFlow[1].m_strMemo = "memo";
    c.m_vFlow[3].m_nGroup = 2;
    c.Validate();
    ASSERT_EQ(2u, c.m_vFlow.size());
    EXPECT_EQ(cString("memo"), c.m_vFlow[0].m_strMemo);
    EXPECT_EQ(2, c.m_vFlow[1].m_nGroup);

    cEdChara only;
    only.m_vFlow.resize(1);
    std::vector<unsigned char> v = WrittenBytes(only);
    EXPECT_EQ(std::vector<unsigned char>({ 0, 0, 0, 0 }), std::vector<unsigned char>(v.end() - 4, v.end()));
}

TEST_F(cEdDefinitionTest, CharaReferencesPastTheDatabaseListsAreRepaired)
{
    cFakeRefSource db; // every list 10 long
    db.m_anList[DBLIST_BMP_CHARAEXC] = 3;
    cEdChara c;
    c.m_cSheet = GRAPHIC_KIND_SPECIAL;
    c.m_sGraphic = 3;
    c.m_cGiant = (char)200;
    c.m_sAnimeSet = 10;
    c.m_sInitEffect = 9;
    c.m_sDeathEffect = -1;
    c.m_sBodyHitEffect = 11;
    c.Validate();
    EXPECT_EQ(1, c.m_sGraphic);
    EXPECT_EQ(1, c.m_cGiant);
    EXPECT_EQ(0, c.m_sAnimeSet);
    EXPECT_EQ(9, c.m_sInitEffect);
    EXPECT_EQ(0, c.m_sDeathEffect);
    EXPECT_EQ(0, c.m_sBodyHitEffect);

    // On another sheet the number is no bitmap index.
    cEdChara other;
    other.m_cSheet = GRAPHIC_KIND_CHARA;
    other.m_sGraphic = 40;
    other.Validate();
    EXPECT_EQ(40, other.m_sGraphic);
}

TEST_F(cEdDefinitionTest, ItemReferencesAndCommandsAreValidated)
{
    cFakeRefSource db;
    db.m_anList[DBLIST_SOUND] = 6;
    cEdItem item;
    item.m_sGraphic = 1;
    item.m_sSound = 6;
    item.m_cGiant = 0;
    cEdFlowCmd cmd;
    cmd.m_nFamily = 1;
    cmd.m_nKind = 4; // "メッセージ", 19 parameters
    item.m_vEffect.push_back(cmd);
    std::vector<unsigned char> v = WrittenBytes(item);
    EXPECT_EQ(0, v[FieldOffset(g_ItemFieldSpec, 17)] | v[FieldOffset(g_ItemFieldSpec, 17) + 1]);
    EXPECT_EQ(1, item.m_cGiant);
    EXPECT_EQ(19u, item.m_vEffect[0].m_vecParam.size());
    item.m_sSound = 5;
    item.Validate();
    EXPECT_EQ(5, item.m_sSound);
}

TEST_F(cEdDefinitionTest, AnItemReadsItsEffectCommands)
{
    cByteBuilder body = BaseForm(g_ItemFieldSpec, 962, { { 7, 2 } });
    body.I16(0).I16(0).I32(ITEM_GROUP_COUNT);
    for (int i = 0; i < ITEM_GROUP_COUNT; i++) body.I8(i == 12);
    body.I32(0);
    cCmdBytes cmd;
    cmd.nFamily = 1;
    cmd.nKind = 3;
    cmd.vParam = { 25 };
    body.I32(1);
    cmd.AppendTo(body, 962);
    cEdItem item;
    ASSERT_TRUE(ReadFromBytes(item, WithVersion(962, body)));
    ASSERT_EQ(1u, item.m_vEffect.size());
    EXPECT_EQ(3, item.m_vEffect[0].m_nKind);
    EXPECT_EQ(1, item.m_bbInherit[12]);
    EXPECT_EQ(body.Data(), WrittenBytes(item));
}

TEST_F(cEdDefinitionTest, PaletteItemsAreFoundOnlyInsideTheirList)
{
    EXPECT_EQ(nullptr, GetPaletteItem(SRC_COMMON, 0));
    cTestPalettes pal;
    pal.vCommonItems.resize(3);
    EXPECT_EQ(&pal.vCommonItems[2], GetPaletteItem(SRC_COMMON, 2));
    EXPECT_EQ(&pal.vStageItems[0], GetPaletteItem(SRC_STAGE, 0));
    EXPECT_EQ(nullptr, GetPaletteItem(SRC_COMMON, 3));
    EXPECT_EQ(nullptr, GetPaletteItem(SRC_STAGE, -1));
    EXPECT_EQ(nullptr, GetPaletteItem(SRC_NONE, 0));
    EXPECT_EQ(nullptr, GetPaletteItem(3, 0));
}

TEST_F(cEdDefinitionTest, ADamagedDefinitionFailsTheLoad)
{
    cByteBuilder body = BaseForm(g_BlockFieldSpec, 962, { { 5, 1 } });
    body.I16(0).I16(0).I32(5000); // more flags than the file holds
    cEdBlock b;
    EXPECT_FALSE(ReadFromBytes(b, WithVersion(962, body)));
    cByteBuilder conds = BaseForm(g_BlockFieldSpec, 962, { { 5, 1 } });
    conds.I16(0).I16(0).I32(0).I32(-3);
    EXPECT_FALSE(ReadFromBytes(b, WithVersion(962, conds)));
}

TEST_F(cEdDefinitionTest, CharaStatesTakeTheCharaLists)
{
    InstallCharaStateLabels();
    ASSERT_EQ(4u, g_CharaStateTable[3].m_vLabels.size());
    EXPECT_STREQ("ON (ブロックに当たると即死)", g_CharaStateTable[3].m_vLabels[3].c_str());
    ASSERT_EQ(10u, g_CharaStateTable[5].m_vLabels.size());
    EXPECT_STREQ("×100", g_CharaStateTable[5].m_vLabels[9].c_str());
    EXPECT_STREQ("ON", g_CharaStateTable[0].m_vLabels[0].c_str());
}

} // namespace
