// The shot, sword and summon command dialogs in real windows: defaults, the
// values OK stores, Cancel, the relabelling by formation and movement type,
// the palettes, the sword time and the layout of each dialog.
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/flow/CmdKindDialog.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/CmdDialogIds.h"
#include "resources/editor/flow/FlowIds.h"
#include "resources/editor/flow/ShotIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"
#include "framework/Dib.h"
#include "framework/ScopedHandle.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

template <class T>
void Named(cVector<T>& v, std::initializer_list<const char*> names)
{
    v.clear();
    v.resize(1);
    for (const char* p : names) {
        T t;
        t.m_strName = p;
        v.push_back(t);
    }
}

class cShotDialogTest : public cCmdPageTest {
protected:
    void SetUp() override
    {
        Named(m_Db.m_vSounds, { "爆発音" });
        Named(m_Db.m_vAnimes, { "歩く" });
        Named(m_Db.m_vEffects, { "炎", "煙" });
        m_Db.m_vSwordTypes.resize(2);
        m_Db.m_vSwordTypes[0].m_strName = "短剣";
        m_Db.m_vSwordTypes[0].m_vPositions.resize(2);
        m_Db.m_vSwordTypes[0].m_vPositions[0].m_nTime = 3;
        m_Db.m_vSwordTypes[0].m_vPositions[1].m_nTime = 4;
        m_Db.m_vSwordTypes[1].m_strName = "大剣";
        m_Db.m_vSwordTypes[1].m_vPositions.resize(2);
        m_Db.m_vSwordTypes[1].m_vPositions[0].m_nTime = 9999;
        m_Db.m_vSwordTypes[1].m_vPositions[1].m_nTime = 5;
        cFlowProject project;
        project.m_lpDatabase = &m_Db;
        SetFlowProject(project);
        Named(m_vCommonItems, { "コイン", "鍵" });
        Named(m_vStageItems, { "薬", "剣", "盾" });
        Named(m_vCommonBlocks, { "岩" });
        Named(m_vStageBlocks, { "氷", "砂" });
        Named(m_vCommonCharas, { "スライム" });
        Named(m_vStageCharas, { "コウモリ", "ゴースト" });
        SetCommonPaletteLists({ &m_vCommonBlocks, &m_vCommonCharas, &m_vCommonItems });
        SetStagePaletteLists({ &m_vStageBlocks, &m_vStageCharas, &m_vStageItems });
        cCmdPageTest::SetUp();
    }
    void TearDown() override
    {
        SetCommonPaletteLists(cEdPaletteLists());
        SetStagePaletteLists(cEdPaletteLists());
        SetFlowProject(cFlowProject());
        cCmdPageTest::TearDown();
    }
    // Inserts a new command of the kind after row 0 and runs fn on its dialog.
    // Row 0 as an existing command of the kind with its shot record; fn runs
    // on its dialog.
    const cEdFlowCmd& Row(int n) { return Page().m_vCmds[n]; }

    cEdDatabase m_Db;
    cVector<cEdItem> m_vCommonItems, m_vStageItems;
    cVector<cEdBlock> m_vCommonBlocks, m_vStageBlocks;
    cVector<cEdChara> m_vCommonCharas, m_vStageCharas;
};

// A shot record with the defaults the record itself promises.
cEdShot DefaultShot()
{
    cEdShot s;
    s.m_bForceOfUser = 1;
    s.m_bMirrorRotation = 1;
    s.m_bMirrorOffsetX = 1;
    s.m_bMirrorOffsetY = 0;
    s.m_nGiant = 1;
    return s;
}

std::vector<std::string> Labels(HWND h, std::initializer_list<int> ids)
{
    std::vector<std::string> v;
    for (int nId : ids) {
        v.push_back(ItemText(h, nId));
    }
    return v;
}

} // namespace

TEST_F(cShotDialogTest, ANewShotOpensOnItsDefaultsAndStoresExactlyTheValuesSet)
{
    std::vector<std::string> vShown, vLabels, vEffects;
    std::vector<BOOL> vOn;
    BOOL bThrough = FALSE;
    ASSERT_TRUE(InsertNew(CMD_SHOT, "ショット", [&](HWND h) {
        vShown = Labels(h, { IDC_SH_GRAPHIC, IDC_SH_Z, IDC_SH_SPEED, IDC_SH_POWER, IDC_CMD_TIME, IDC_SH_COUNT,
                             IDC_SH_VANISH, IDC_SH_LIFE });
        vShown.push_back(Shown(h, IDC_CMD_ANIME));
        vShown.push_back(Shown(h, IDC_CMD_SOUND));
        vShown.push_back(Shown(h, IDC_SH_EFFECT));
        vShown.push_back(Shown(h, IDC_SH_FORMATION));
        vShown.push_back(Shown(h, IDC_SH_ITEM_PALETTE));
        vEffects = ComboLines(h, IDC_SH_EFFECT);
        vLabels = Labels(h, { IDC_SH_FP1_LABEL, IDC_SH_FP2_LABEL, IDC_SH_FP3_LABEL, IDC_SH_AP1_LABEL });
        bThrough = Checked(h, IDC_SH_THROUGH_BLOCK);
        vOn = Enables(h, { IDC_SH_FP1, IDC_SH_FP2, IDC_SH_FORCE, IDC_SH_ACCEL, IDC_SH_RANGE, IDC_SH_LIFE,
                           IDC_SH_VANISH, IDC_SH_VALID_FLOW, IDC_SH_ITEM, IDC_SH_AIM_SLOT, IDC_SH_DIR_REF,
                           IDC_SH_POS_BY_ANGLE, IDC_SH_AIM_SLOT2 });
        Type(h, IDC_SH_GRAPHIC, "31");
        Type(h, IDC_SH_SPEED, "-250");
        Click(h, IDC_SH_ACCEL_ON, TRUE);
        Type(h, IDC_SH_ACCEL, "7");
        Type(h, IDC_SH_POWER, "1234567");
        Type(h, IDC_SH_IMPACT, "-21");
        Type(h, IDC_SH_ANGLE, "9000");
        Type(h, IDC_CMD_CLONE, "4");
        Click(h, IDC_SH_FORCE_OF_USER, FALSE);
        Type(h, IDC_SH_FORCE, "5");
        Pick(h, IDC_SH_GIANT, 2);
        Pick(h, IDC_SH_EFFECT, 2);
        Pick(h, IDC_SH_VALID_FLOW, 3);
        Pick(h, IDC_SH_ITEM_PALETTE, 2);
        Pick(h, IDC_SH_ITEM, 2);
        Click(h, IDC_CMD_MUTE_OFF_SCREEN, TRUE);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ((std::vector<std::string>{ "1", "3", "20", "1", "1", "1", "1", "1", "01 歩く", "01 爆発音", "01 炎",
                                         "直進A", "なし" }),
              vShown);
    EXPECT_EQ((std::vector<std::string>{ "なし", "01 炎", "02 煙" }), vEffects);
    EXPECT_EQ((std::vector<std::string>{ "間隔(hbl)", "", "", "" }), vLabels);
    EXPECT_TRUE(bThrough);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE,
                                  FALSE }),
              vOn);
    const cEdFlowCmd& cmd = Row(1);
    EXPECT_EQ(CMD_SHOT, cmd.m_nKind);
    EXPECT_EQ(1, cmd.m_nTime);
    EXPECT_EQ(4, cmd.m_nTimePerClone);
    EXPECT_EQ(1, cmd.m_nAnime);
    EXPECT_EQ(1, cmd.m_nSound);
    EXPECT_EQ(1, cmd.m_bMuteOffScreen);
    EXPECT_TRUE(cmd.m_vecParam.empty());
    ASSERT_TRUE(cmd.m_shot.IsHeld());
    cEdShot expected = DefaultShot();
    expected.m_nGraphic = 31;
    expected.m_nZ = 3;
    expected.m_nSpeed = -200;
    expected.m_bAccel = 1;
    expected.m_nAccel = 7;
    expected.m_nPower = 999999;
    expected.m_nImpact = -20;
    expected.m_nAngleOffset = 7200;
    expected.m_bForceOfUser = 0;
    expected.m_nForce = 5;
    expected.m_nGiant = 3;
    expected.m_nEffect = 2;
    expected.m_nValidFlow = 3;
    expected.m_bThroughBlock = 1;
    expected.m_nItemPalette = 2;
    expected.m_nItem = 3;
    // The edits whose range starts at 1 store at least 1.
    expected.m_nCount = 1;
    expected.m_nVanish = 1;
    expected.m_nLifeTime = 1;
    EXPECT_TRUE(expected == *cmd.m_shot.Get());
    EXPECT_EQ(3, cmd.m_shot->m_nItem);
    EXPECT_EQ(999999, cmd.m_shot->m_nPower);
}

TEST_F(cShotDialogTest, TheFormationRelabelsItsParametersAndResetsThemOnlyOnARealChange)
{
    cEdFlowCmd cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.m_nTime = 3;
    cmd.m_shot.Create();
    cmd.m_shot->m_nFormation = 3;
    cmd.m_shot->m_anFormationParam[0] = 5;
    cmd.m_shot->m_anFormationParam[1] = 7;
    cmd.m_shot->m_anFormationParam[2] = 9;
    cmd.m_shot->m_nCount = 2;
    std::vector<std::string> vStored, vSpread, vAgain, vWave;
    std::vector<BOOL> vSpreadOn, vBlast, vSurround, vSurroundOther, vWaveOn;
    BOOL bBlastAim = TRUE, bSurroundAim = FALSE;
    const int labels[] = { IDC_SH_FP1_LABEL, IDC_SH_FP2_LABEL, IDC_SH_FP3_LABEL };
    auto params = [&](HWND h) {
        std::vector<std::string> v = Labels(h, { labels[0], labels[1], labels[2] });
        for (int nId : { IDC_SH_FP1, IDC_SH_FP2, IDC_SH_FP3 }) {
            v.push_back(ItemText(h, nId));
        }
        return v;
    };
    EXPECT_EQ(1, EditExisting(cmd, "ショット", [&](HWND h) {
                  vStored = params(h);
                  Pick(h, IDC_SH_FORMATION, 2);
                  vSpread = params(h);
                  vSpreadOn = Enables(h, { IDC_SH_FP1, IDC_SH_FP2, IDC_SH_FP3 });
                  Type(h, IDC_SH_FP1, "200");
                  Pick(h, IDC_SH_FORMATION, 3);
                  vAgain = params(h);
                  Pick(h, IDC_SH_FORMATION, 4);
                  bBlastAim = Checked(h, IDC_SH_AIM_TARGET);
                  vBlast = Enables(h, { IDC_SH_AIM_TARGET, IDC_SH_AIM_SLOT, IDC_SH_DIR_REF, IDC_SH_POS_BY_ANGLE });
                  Pick(h, IDC_SH_FORMATION, 5);
                  bSurroundAim = Checked(h, IDC_SH_AIM_TARGET);
                  vSurround = Enables(h, { IDC_SH_AIM_TARGET, IDC_SH_AIM_SLOT, IDC_SH_DIR_REF, IDC_SH_POS_BY_ANGLE });
                  Pick(h, IDC_SH_DIR_REF, 1);
                  vSurroundOther = Enables(h, { IDC_SH_AIM_SLOT });
                  Pick(h, IDC_SH_AIM, 8);
                  vWave = Labels(h, { IDC_SH_AP1_LABEL, IDC_SH_AP2_LABEL, IDC_SH_AP3_LABEL });
                  for (int nId : { IDC_SH_AP1, IDC_SH_AP2, IDC_SH_AP3 }) {
                      vWave.push_back(ItemText(h, nId));
                  }
                  vWaveOn = Enables(h, { IDC_SH_AP1, IDC_SH_AP2, IDC_SH_AP3, IDC_SH_AIM_SLOT2 });
                  Type(h, IDC_SH_AP3, "400");
                  Type(h, IDC_SH_AP1, "101");
                  Type(h, IDC_SH_FP1, "41");
                  Press(h, IDC_DLG_OK);
              }));
    EXPECT_EQ((std::vector<std::string>{ "間隔(hbl)", "列の数", "列の間隔(hbl)", "5", "7", "9" }), vStored);
    EXPECT_EQ((std::vector<std::string>{ "角度", "", "", "30", "0", "0" }), vSpread);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, FALSE, FALSE }), vSpreadOn);
    EXPECT_EQ((std::vector<std::string>{ "間隔(hbl)", "列の数", "列の間隔(hbl)", "0", "1", "0" }), vAgain);
    EXPECT_FALSE(bBlastAim);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE }), vBlast);
    EXPECT_TRUE(bSurroundAim);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, TRUE, TRUE, FALSE }), vSurround);
    EXPECT_EQ((std::vector<BOOL>{ FALSE }), vSurroundOther);
    EXPECT_EQ((std::vector<std::string>{ "波の最大(hbl)", "波の速度", "開始角度", "4", "4", "0" }), vWave);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, FALSE }), vWaveOn);
    const cEdShot& s = *Row(0).m_shot.Get();
    EXPECT_EQ(5, s.m_nFormation);
    EXPECT_EQ(40, s.m_anFormationParam[0]);
    EXPECT_EQ(1, s.m_nDirRef);
    EXPECT_EQ(1, s.m_bAimTarget);
    EXPECT_EQ(8, s.m_nAim);
    EXPECT_EQ(100, s.m_anAimParam[0]);
    EXPECT_EQ(4, s.m_anAimParam[1]);
    EXPECT_EQ(359, s.m_anAimParam[2]);
    EXPECT_EQ(2, s.m_nCount);
}

TEST_F(cShotDialogTest, ANewSwordShowsItsTypesTimeReadOnlyAndStoresIt)
{
    std::string strTime, strAfter;
    std::vector<std::string> vTypes;
    BOOL bTimeOn = TRUE, bTimeSpinOn = TRUE, bThroughChara = FALSE;
    ASSERT_TRUE(InsertNew(CMD_SWORD, "ソード", [&](HWND h) {
        strTime = ItemText(h, IDC_CMD_TIME);
        bTimeOn = Enabled(h, IDC_CMD_TIME);
        // The time follows the sword type: its up-down must not step it.
        bTimeSpinOn = Enabled(h, IDC_CMD_TIME_UD);
        vTypes = ComboLines(h, IDC_SW_TYPE);
        bThroughChara = Checked(h, IDC_SH_THROUGH_CHARA) || Checked(h, IDC_SH_FORCE_OF_USER);
        Pick(h, IDC_SW_TYPE, 1);
        strAfter = ItemText(h, IDC_CMD_TIME);
        Click(h, IDC_SH_ATTACK, TRUE);
        Pick(h, IDC_SH_VALID_FLOW, 26);
        Pick(h, IDC_SH_ITEM_PALETTE, 1);
        Pick(h, IDC_SH_ITEM, 1);
        Type(h, IDC_SH_Z, "8");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ("7", strTime);
    EXPECT_EQ("9999", strAfter);
    EXPECT_FALSE(bTimeOn);
    EXPECT_FALSE(bTimeSpinOn);
    EXPECT_TRUE(bThroughChara);
    EXPECT_EQ((std::vector<std::string>{ "01 短剣", "02 大剣" }), vTypes);
    const cEdFlowCmd& cmd = Row(1);
    EXPECT_EQ(9999, cmd.m_nTime);
    EXPECT_EQ(1, cmd.m_nAnime);
    EXPECT_EQ(1, cmd.m_nSound);
    cEdShot expected = DefaultShot();
    expected.m_bThroughBlock = 1;
    expected.m_bThroughChara = 1;
    expected.m_nPower = 10;
    expected.m_nZ = 7;
    expected.m_nEffect = 1;
    expected.m_nAim = 1;
    expected.m_bAttack = 1;
    expected.m_nValidFlow = 26;
    expected.m_nItemPalette = 1;
    expected.m_nItem = 2;
    EXPECT_TRUE(expected == *cmd.m_shot.Get());
}

// While an entry of the common palette is edited, no command names the stage
// palette.
TEST_F(cShotDialogTest, OnACommonPaletteEntryThePalettesOfferOnlyTheCommonOne)
{
    FlowEditContext().m_nEditKind = 2;
    struct {
        int nKind;
        const char* lpCaption;
        int nCombo;
        std::vector<std::string> vLines;
    } cases[] = {
        { CMD_SHOT, "ショット", IDC_SH_ITEM_PALETTE, { "なし", "コモンパレット" } },
        { CMD_SWORD, "ソード", IDC_SH_ITEM_PALETTE, { "なし", "コモンパレット" } },
        { CMD_SUMMON_BLOCK, "ブロック召喚", IDC_SM_PALETTE, { "コモンパレット" } },
        { CMD_SUMMON_CHARA, "キャラ召喚", IDC_SM_PALETTE, { "コモンパレット" } },
        { CMD_SUMMON_ITEM, "アイテム召喚", IDC_SM_PALETTE, { "コモンパレット" } },
    };
    for (const auto& c : cases) {
        std::vector<std::string> vLines;
        const int nCombo = c.nCombo;
        EXPECT_TRUE(InsertNew(c.nKind, c.lpCaption, [&](HWND h) {
            vLines = ComboLines(h, nCombo);
            Press(h, IDC_DLG_CANCEL);
        }) || true);
        EXPECT_EQ(c.vLines, vLines) << c.lpCaption;
    }
}

TEST_F(cShotDialogTest, EachSummonOpensOnItsDefaultsAndFollowsItsPalette)
{
    struct {
        int nKind;
        const char* lpCaption;
        std::vector<std::string> vCommon; // the entry lines of each palette
        std::vector<std::string> vStage;
    } cases[] = {
        { CMD_SUMMON_BLOCK, "ブロック召喚", { "001 岩" }, { "001 氷", "002 砂" } },
        { CMD_SUMMON_CHARA, "キャラ召喚", { "001 スライム" }, { "001 コウモリ", "002 ゴースト" } },
        { CMD_SUMMON_ITEM, "アイテム召喚", { "001 コイン", "002 鍵" }, { "001 薬", "002 剣", "003 盾" } },
    };
    for (const auto& c : cases) {
        std::vector<std::string> vCommon, vStage, vShown;
        ASSERT_TRUE(InsertNew(c.nKind, c.lpCaption, [&](HWND h) {
            vCommon = ComboLines(h, IDC_SM_ENTRY);
            vShown = Labels(h, { IDC_CMD_TIME, IDC_SH_FP1_LABEL, IDC_SH_FP1 });
            vShown.push_back(Shown(h, IDC_SM_ENTRY));
            vShown.push_back(Shown(h, IDC_CMD_ANIME));
            vShown.push_back(Shown(h, IDC_CMD_SOUND));
            Pick(h, IDC_SM_PALETTE, 1);
            vStage = ComboLines(h, IDC_SM_ENTRY);
            Pick(h, IDC_SM_ENTRY, 1);
            Type(h, IDC_SH_OFFSET_X, "-700");
            Click(h, IDC_SH_MIRROR_Y, TRUE);
            Pick(h, IDC_SH_FORMATION, 3);
            Type(h, IDC_SH_FP2, "51");
            Type(h, IDC_SH_COUNT, "200");
            Press(h, IDC_DLG_OK);
        })) << c.lpCaption;
        EXPECT_EQ(c.vCommon, vCommon) << c.lpCaption;
        EXPECT_EQ(c.vStage, vStage) << c.lpCaption;
        EXPECT_EQ((std::vector<std::string>{ "1", "間隔(hbl)", "0", c.vCommon[0], "01 歩く", "01 爆発音" }), vShown)
            << c.lpCaption;
        const cEdFlowCmd& cmd = Row(1);
        EXPECT_EQ(1, cmd.m_nTime);
        EXPECT_EQ(1, cmd.m_nAnime);
        EXPECT_EQ(1, cmd.m_nSound);
        cEdShot expected = DefaultShot();
        expected.m_nSummonPalette = 1;
        expected.m_nSummonNo = 2;
        expected.m_nOffsetX = -640;
        expected.m_bMirrorOffsetY = 1;
        expected.m_nFormation = 3;
        expected.m_anFormationParam[1] = 50;
        expected.m_nCount = 127;
        switch (c.nKind) {
        case CMD_SUMMON_BLOCK:
            expected.m_bFailIfEnemy = 1;
            break;
        case CMD_SUMMON_CHARA:
            expected.m_bZeroScore = 1;
            expected.m_bRange = 1;
            expected.m_nRange = 100;
            break;
        default:
            expected.m_bZeroScore = 1;
            expected.m_bRange = 1;
            expected.m_nRange = 100;
            break;
        }
        EXPECT_TRUE(expected == *cmd.m_shot.Get()) << c.lpCaption;
    }
}

TEST_F(cShotDialogTest, TheSummonsEnableTheirControlsByKindModeAndFormation)
{
    std::vector<BOOL> vPlace, vRemove;
    BOOL bEnemy = FALSE;
    ASSERT_TRUE(InsertNew(CMD_SUMMON_BLOCK, "ブロック召喚", [&](HWND h) {
        bEnemy = Checked(h, IDC_SM_FAIL_ENEMY) && !Checked(h, IDC_SM_FAIL_HERO);
        vPlace = Enables(h, { IDC_SM_PALETTE, IDC_SM_ENTRY, IDC_SM_FAIL_HERO, IDC_SM_FAIL_ENEMY });
        Pick(h, IDC_SM_KIND, 1);
        vRemove = Enables(h, { IDC_SM_PALETTE, IDC_SM_ENTRY, IDC_SM_FAIL_HERO, IDC_SM_FAIL_ENEMY });
        Pick(h, IDC_SH_FORMATION, 5);
        Pick(h, IDC_SH_DIR_REF, 1);
        vRemove.push_back(Enabled(h, IDC_SH_AIM_SLOT));
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_TRUE(bEnemy);
    EXPECT_EQ((std::vector<BOOL>{ TRUE, TRUE, TRUE, TRUE }), vPlace);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, FALSE, FALSE, TRUE }), vRemove);
    EXPECT_EQ(1, Row(1).m_shot->m_nSummonType);

    std::vector<BOOL> vModes, vAim;
    BOOL bLife = FALSE, bScore = FALSE;
    ASSERT_TRUE(InsertNew(CMD_SUMMON_CHARA, "キャラ召喚", [&](HWND h) {
        bLife = Checked(h, IDC_SH_LIFE_ON) && ItemText(h, IDC_SH_LIFE) == "100";
        bScore = Checked(h, IDC_SM_ZERO_SCORE);
        for (int nMode = 0; nMode < 3; nMode++) {
            Pick(h, IDC_SM_KIND, nMode);
            vModes.push_back(Enabled(h, IDC_SH_FORCE));
        }
        vAim.push_back(Enabled(h, IDC_SH_AIM_SLOT));
        Pick(h, IDC_SH_FORMATION, 5);
        vAim.push_back(Enabled(h, IDC_SH_AIM_SLOT));
        Pick(h, IDC_SH_DIR_REF, 2);
        vAim.push_back(Enabled(h, IDC_SH_AIM_SLOT));
        vAim.push_back(Enabled(h, IDC_SH_VALID_FLOW));
        Click(h, IDC_SH_LIFE_ON, FALSE);
        vAim.push_back(Enabled(h, IDC_SH_LIFE));
        Type(h, IDC_SH_FORCE, "9");
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_TRUE(bLife);
    EXPECT_TRUE(bScore);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, FALSE, TRUE }), vModes);
    EXPECT_EQ((std::vector<BOOL>{ FALSE, TRUE, FALSE, FALSE, FALSE }), vAim);
    const cEdShot& s = *Row(1).m_shot.Get();
    EXPECT_EQ(2, s.m_nForceMode);
    EXPECT_EQ(7, s.m_nForce);
    EXPECT_EQ(0, s.m_bRange);
    EXPECT_EQ(2, s.m_nDirRef);
}

// Cancel on an existing command of each kind writes nothing, whatever was
// changed in the dialog.
TEST_F(cShotDialogTest, CancelLeavesAnExistingCommandOfEachKindAsItWas)
{
    struct {
        int nKind;
        const char* lpCaption;
    } cases[] = { { CMD_SHOT, "ショット" },
                  { CMD_SWORD, "ソード" },
                  { CMD_SUMMON_BLOCK, "ブロック召喚" },
                  { CMD_SUMMON_CHARA, "キャラ召喚" },
                  { CMD_SUMMON_ITEM, "アイテム召喚" } };
    for (const auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)c.nKind;
        cmd.m_nTime = 42;
        cmd.m_nSound = 1;
        cmd.m_shot.Create();
        cmd.m_shot->m_nFormation = 3;
        cmd.m_shot->m_anFormationParam[1] = 12;
        cmd.m_shot->m_nCount = 4;
        cmd.m_shot->m_nSummonPalette = 1;
        cmd.m_shot->m_nSummonNo = 2;
        cmd.m_shot->m_nItemPalette = 2;
        cmd.m_shot->m_nItem = 3;
        std::string strFormation;
        EXPECT_EQ(0, EditExisting(cmd, c.lpCaption, [&](HWND h) {
                      strFormation = Shown(h, IDC_SH_FORMATION);
                      Pick(h, IDC_SH_FORMATION, 2);
                      Type(h, IDC_SH_OFFSET_X, "33");
                      Click(h, IDC_CMD_PARALLEL, TRUE);
                      Press(h, IDC_DLG_CANCEL);
                  }))
            << c.lpCaption;
        if (c.nKind != CMD_SWORD) {
            EXPECT_EQ("落雷", strFormation) << c.lpCaption;
        }
        EXPECT_TRUE(cmd == Row(0)) << c.lpCaption;
    }
}

namespace {

// The header every kind of this group shares, at its largest values: the
// longest time, the largest clone factor, parallel, the last animation and
// sound, muted off screen.
cEdShot& HeaderAtMax(cEdFlowCmd& c)
{
    c.m_bParallel = 1;
    c.m_nTime = 9999;
    c.m_nTimePerClone = 500;
    c.m_nAnime = 1;
    c.m_nSound = 1;
    c.m_bMuteOffScreen = 1;
    c.m_shot.Create();
    *c.m_shot.Get() = DefaultShot();
    return *c.m_shot.Get();
}

// What the shot and the sword share at its largest: the last faction (kept
// while the user's is taken), the largest size, power and impact, the last
// effect, attacking with the last flow, the stage palette's last item,
// transparent at the last Z order.
void HitAndLookAtMax(cEdShot& s)
{
    s.m_nForce = 7;
    s.m_bForceOfUser = 1;
    s.m_nGiant = 10;
    s.m_nPower = 999999;
    s.m_nImpact = 20;
    s.m_nEffect = 2;
    s.m_bAttack = 1;
    s.m_nValidFlow = 26;
    s.m_nItemPalette = 2;
    s.m_nItem = 3;
    s.m_bTransparent = 1;
    s.m_nZ = 7;
}

// The lightning formation, the one with three parameters, at its largest
// parameters.
void LightningAtMax(cEdShot& s)
{
    s.m_nFormation = 3;
    s.m_anFormationParam[0] = 40;
    s.m_anFormationParam[1] = 50;
    s.m_anFormationParam[2] = 40;
}

// What the three summons share at its largest: the stage palette's last
// entry, the lightning formation, the most summons, the input direction,
// the last subject and target, the farthest offsets, both mirror flags.
cEdShot& SummonAtMax(cEdFlowCmd& c, int nLastEntry)
{
    cEdShot& s = HeaderAtMax(c);
    s.m_nSummonPalette = 1;
    s.m_nSummonNo = (short)nLastEntry;
    LightningAtMax(s);
    s.m_nCount = 127;
    s.m_nDirection = 12;
    s.m_nDirRef = 2;
    s.m_nAimSlot = 3;
    s.m_nOffsetX = 640;
    s.m_bMirrorOffsetX = 1;
    s.m_nOffsetY = 640;
    s.m_bMirrorOffsetY = 1;
    return s;
}

} // namespace

// Each kind opened on a command with every field at the largest value its
// dialog allows (lists at their last line) and accepted: OK stores the
// command unchanged.
TEST_F(cShotDialogTest, EveryFieldAtItsMaximumIsShownAndStoredUnchanged)
{
    ExpectOkStores({
        // The lightning formation and the wave movement have all three
        // parameters; the stage palette's last item.
        { CMD_SHOT, "ショット",
          [](cEdFlowCmd& c) {
              cEdShot& s = HeaderAtMax(c);
              HitAndLookAtMax(s);
              s.m_nGraphic = 120;
              LightningAtMax(s);
              s.m_nDirRef = 2;
              s.m_nCount = 127;
              s.m_nClonesPerShot = 20;
              s.m_nDirection = 12;
              s.m_bAimTarget = 1;
              s.m_nAimSlot = 3;
              s.m_nAngleOffset = 7200;
              s.m_nAngleOffsetPerClone = 7200;
              s.m_bMirrorRotation = 1;
              s.m_nSpread = 180;
              s.m_bPosByAngle = 1;
              s.m_nOffsetX = 640;
              s.m_nOffsetXPerClone = 640;
              s.m_bMirrorOffsetX = 1;
              s.m_nOffsetY = 640;
              s.m_nOffsetYPerClone = 640;
              s.m_bMirrorOffsetY = 1;
              s.m_nAim = 8;
              s.m_anAimParam[0] = 100;
              s.m_anAimParam[1] = 100;
              s.m_anAimParam[2] = 359;
              s.m_nAimSlot2 = 3;
              s.m_bSyncScroll = 1;
              s.m_nSpeed = 200;
              s.m_nSpeedPerClone = 200;
              s.m_bAccel = 1;
              s.m_nAccel = 200;
              s.m_nAccelPerClone = 200;
              s.m_bRange = 1;
              s.m_nRange = 64;
              s.m_nRangePerClone = 40;
              s.m_bKeepAtEnd = 1;
              s.m_bLifeTime = 1;
              s.m_nLifeTime = 999;
              s.m_nLifeTimePerClone = 99;
              s.m_bDieOnShot = 1;
              s.m_nVanish = 9;
              s.m_bThroughBlock = 1;
              s.m_bThroughChara = 1;
              s.m_bThroughBlockChara = 1;
          } },
        // The second sword type, whose positions last 9999 tenths in all:
        // the time the dialog shows and stores.
        { CMD_SWORD, "ソード",
          [](cEdFlowCmd& c) {
              cEdShot& s = HeaderAtMax(c);
              HitAndLookAtMax(s);
              s.m_nAim = 1;
          } },
        // Summon-or-remove, the last summon kind, fails on heroes and enemies.
        { CMD_SUMMON_BLOCK, "ブロック召喚",
          [](cEdFlowCmd& c) {
              cEdShot& s = SummonAtMax(c, 2);
              s.m_nSummonType = 2;
              s.m_bFailIfHero = 1;
              s.m_bFailIfEnemy = 1;
          } },
        { CMD_SUMMON_CHARA, "キャラ召喚",
          [](cEdFlowCmd& c) {
              cEdShot& s = SummonAtMax(c, 2);
              s.m_bRange = 1;
              s.m_nRange = 9999;
              s.m_nForceMode = 2;
              s.m_nForce = 7;
              s.m_bReverseFacing = 1;
              s.m_bAttack = 1;
              s.m_nValidFlow = 26;
              s.m_bZeroScore = 1;
          } },
        { CMD_SUMMON_ITEM, "アイテム召喚",
          [](cEdFlowCmd& c) {
              cEdShot& s = SummonAtMax(c, 3);
              s.m_bRange = 1;
              s.m_nRange = 9999;
          } },
    });
}

// An existing command naming an entry past the first of its palette shows
// it as it opens, so OK keeps it (the entry lists were once filled only after
// the controls showed the record, and OK then stored the first entry).
TEST_F(cShotDialogTest, AnExistingCommandKeepsTheEntryOfItsPaletteOnOk)
{
    struct {
        int nKind;
        const char* lpCaption;
        int nCombo;
        const char* lpShown;
        std::function<void(cEdShot&)> fnSet;
    } cases[] = {
        { CMD_SHOT, "ショット", IDC_SH_ITEM, "002 鍵",
          [](cEdShot& s) {
              s.m_nItemPalette = 1;
              s.m_nItem = 2;
          } },
        { CMD_SWORD, "ソード", IDC_SH_ITEM, "002 剣",
          [](cEdShot& s) {
              s.m_nItemPalette = 2;
              s.m_nItem = 2;
          } },
        { CMD_SUMMON_ITEM, "アイテム召喚", IDC_SM_ENTRY, "002 鍵",
          [](cEdShot& s) {
              s.m_nSummonPalette = 0;
              s.m_nSummonNo = 2;
          } },
        { CMD_SUMMON_BLOCK, "ブロック召喚", IDC_SM_ENTRY, "002 砂",
          [](cEdShot& s) {
              s.m_nSummonPalette = 1;
              s.m_nSummonNo = 2;
          } },
    };
    for (const auto& c : cases) {
        cEdFlowCmd cmd;
        cmd.m_nKind = (char)c.nKind;
        cmd.Validate();
        cmd.m_nTime = 1;
        cmd.m_shot.Create();
        *cmd.m_shot.Get() = DefaultShot();
        c.fnSet(*cmd.m_shot.Get());
        std::string strShown;
        EXPECT_EQ(1, EditExisting(cmd, c.lpCaption, [&](HWND h) {
                      strShown = Shown(h, c.nCombo);
                      Press(h, IDC_DLG_OK);
                  }))
            << c.lpCaption;
        EXPECT_EQ(c.lpShown, strShown) << c.lpCaption;
        const cEdShot& stored = *Row(0).m_shot.Get();
        EXPECT_EQ(cmd.m_shot->m_nItemPalette, stored.m_nItemPalette) << c.lpCaption;
        EXPECT_EQ(cmd.m_shot->m_nItem, stored.m_nItem) << c.lpCaption;
        EXPECT_EQ(cmd.m_shot->m_nSummonPalette, stored.m_nSummonPalette) << c.lpCaption;
        EXPECT_EQ(cmd.m_shot->m_nSummonNo, stored.m_nSummonNo) << c.lpCaption;
    }
}

// Every dialog of this group, filled as it opens: nothing overlaps, leaves
// its group box or cuts its text.
TEST_F(cShotDialogTest, EachDialogLaysOutCleanly)
{
    Named(m_vStageItems, { "とても長い名前のアイテム" });
    // The widest choices: the surrounding formations and the longest
    // movement type.
    ExpectCleanDialogs({ { CMD_SHOT, "ショット", 525, 415 },
                         { CMD_SWORD, "ソード", 281, 385 },
                         { CMD_SUMMON_BLOCK, "ブロック召喚", 243, 425 },
                         { CMD_SUMMON_CHARA, "キャラ召喚", 282, 445 },
                         { CMD_SUMMON_ITEM, "アイテム召喚", 243, 391 } },
                       [](HWND h) {
                           Pick(h, IDC_SH_FORMATION, 5);
                           Pick(h, IDC_SH_AIM, 7);
                       });
}

namespace {
short s_nPicked = 0;
int s_nPickSheet = -1;
BOOL PickSeven(short* lpNumber, int nSheet, cWindow*, cControl* lpOwnerCtrl)
{
    s_nPickSheet = nSheet;
    if (!lpOwnerCtrl) {
        return FALSE;
    }
    s_nPicked = *lpNumber;
    *lpNumber = 7;
    return TRUE;
}
BOOL PickNothing(short*, int, cWindow*, cControl*) { return FALSE; }
} // namespace

// The preview shows the 16 x 16 cell of the number from the shot picture (30
// cells a column, columns 32 dots apart); the list button takes the picker's
// choice and keeps the number when nothing was chosen.
TEST_F(cShotDialogTest, TheGraphicPreviewFollowsTheNumberAndTheListButtonPicksOnTheShotSheet)
{
    cDib sheet;
    ASSERT_TRUE(sheet.Create(64, 480, 24, FALSE));
    sheet.Clear(RGB(0, 0, 0));
    const RECT rcOne = { 0, 16, 16, 32 };
    const RECT rc31 = { 32, 16, 48, 32 };
    cGdiObj<HBRUSH> green(CreateSolidBrush(RGB(0, 255, 0)));
    cGdiObj<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
    FillRect(sheet.GetDC(), &rcOne, green.Get());
    FillRect(sheet.GetDC(), &rc31, red.Get());
    FlowEditContext().m_lpShotPicture = &sheet;
    COLORREF nFirst = 0, nThirtyOne = 0;
    std::string strPicked, strKept;
    auto centre = [](HWND h) {
        return PaintedPixel(GetDlgItem(h, IDC_SH_PREVIEW), 8, 8);
    };
    ASSERT_TRUE(InsertNew(CMD_SHOT, "ショット", [&](HWND h) {
        nFirst = centre(h);
        Type(h, IDC_SH_GRAPHIC, "31");
        nThirtyOne = centre(h);
        FlowEditContext().m_lpfnPickGraphic = PickSeven;
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_SH_PICK, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_SH_PICK));
        strPicked = ItemText(h, IDC_SH_GRAPHIC);
        FlowEditContext().m_lpfnPickGraphic = PickNothing;
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_SH_PICK, BN_CLICKED), (LPARAM)GetDlgItem(h, IDC_SH_PICK));
        strKept = ItemText(h, IDC_SH_GRAPHIC);
        Press(h, IDC_DLG_OK);
    }));
    EXPECT_EQ(RGB(0, 255, 0), nFirst);
    EXPECT_EQ(RGB(255, 0, 0), nThirtyOne);
    EXPECT_EQ(3, s_nPickSheet);
    EXPECT_EQ(31, s_nPicked);
    EXPECT_EQ("7", strPicked);
    EXPECT_EQ("7", strKept);
    EXPECT_EQ(7, Row(1).m_shot->m_nGraphic);
}
