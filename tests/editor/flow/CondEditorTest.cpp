#include "framework/Base.h"
#include "editor/data/CondTables.h"
#include "editor/data/Database.h"
#include "editor/data/EdStageParts.h"
#include "editor/flow/CondKindDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/flow/FlowTestSupport.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class cCondEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        SetVarNames(m_vCommon, { "", "A", "B", "C", "D", "E" });
        SetVarNames(m_vStage, { "", "扉", "宝" });
        cFlowProject project;
        project.m_lpCommonVars = &m_vCommon;
        project.m_lpStageVars = &m_vStage;
        SetFlowProject(project);
        m_lpPage.reset(new cFlowTestPage(&m_Windows));
        ASSERT_TRUE(m_lpPage->Create(0, TRUE));
        FlowEditContext() = cFlowEditContext();
        FlowEditContext().m_nOpenWindow = DATA_WINDOW_CHARA;
        FlowEditContext().m_nCurrentPage = 1;
        FlowEditContext().m_lpFlowCondList = &m_lpPage->Conds();
        CreateDirectoryA("data", nullptr);
        DeleteFileA("data\\GValInfo.dat");
        Pump(50);
    }
    void TearDown() override
    {
        FlowEditContext() = cFlowEditContext();
        SetFlowProject(cFlowProject());
        m_lpPage.reset();
        Pump(20);
    }
    cFlowTestPage& Page() { return *m_lpPage; }
    // Puts one condition in the list and makes it current.
    cCond& Only(const cCond& cond)
    {
        Page().m_vConds = { cond };
        Page().Conds().Refill();
        Page().ChooseCond(0);
        return Page().m_vConds[0];
    }
    int Edit(std::vector<cDialogScript::tStep> steps, bool* lpChooserSeen = nullptr)
    {
        cDialogScript script(std::move(steps));
        int n = EditCondition(Page().Conds(), &m_Windows, COND_USE_FLOW);
        EXPECT_TRUE(script.Finished());
        return n;
    }

    cVector<cEdVarName> m_vCommon, m_vStage;
    cWindowList m_Windows;
    std::unique_ptr<cFlowTestPage> m_lpPage;
};

cCond Kind(int nKind)
{
    cCond c;
    c.m_cKind = (char)nKind;
    return c;
}

} // namespace

TEST_F(cCondEditorTest, ANewCommonVariableConditionShowsItsDefaultsAndStoresTheChoice)
{
    Page().ChooseCond(0);
    std::vector<std::string> vButtons, vLines;
    std::string strVar, strValue, strCompare;
    BOOL bDistance = FALSE;
    cDialogScript script({ On("条件", [&](HWND h) {
                               for (int i = 0; i < 7; i++) {
                                   vButtons.push_back(ItemText(h, IDC_COND_KIND_FIRST + i));
                               }
                               bDistance = Enabled(h, IDC_COND_KIND_LAST);
                               Press(h, IDC_COND_KIND_FIRST);
                           }),
                           On("コモン変数条件", [&](HWND h) {
                               vLines = ComboLines(h, IDC_COND_COMMON_VAR);
                               strVar = Shown(h, IDC_COND_COMMON_VAR);
                               strValue = ItemText(h, IDC_COND_VALUE);
                               strCompare = Shown(h, IDC_COND_COMPARE);
                               Pick(h, IDC_COND_COMMON_VAR, 3);
                               Type(h, IDC_COND_VALUE, "-12");
                               Pick(h, IDC_COND_COMPARE, 3);
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCondition(Page().Conds(), &m_Windows, COND_USE_FLOW));
    EXPECT_TRUE(script.Finished());
    const std::vector<std::string> kinds = { "コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件",
                                             "ステータス条件2", "ステータス条件3", "距離条件" };
    EXPECT_EQ(kinds, vButtons);
    EXPECT_TRUE(bDistance);
    EXPECT_EQ((std::vector<std::string>{ "001 A", "002 B", "003 C", "004 D", "005 E" }), vLines);
    EXPECT_EQ("001 A", strVar);
    EXPECT_EQ("0", strValue);
    EXPECT_EQ("である", strCompare);
    ASSERT_EQ(1u, Page().m_vConds.size());
    const cCond& c = Page().m_vConds[0];
    EXPECT_EQ(COND_COMMON_VAR, c.m_cKind);
    EXPECT_EQ(4, c.m_sVarNo);
    EXPECT_EQ(-12, c.m_nValue);
    EXPECT_EQ(3, c.m_cCompare);
}

TEST_F(cCondEditorTest, CancellingANewConditionRemovesExactlyIt)
{
    Page().m_vConds = { Kind(3), Kind(6) };
    Page().Conds().Refill();
    const cVector<cCond> before = Page().m_vConds;
    Page().ChooseCond(1);
    cDialogScript close({ On("条件", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }) });
    EXPECT_FALSE(InsertCondition(Page().Conds(), &m_Windows, COND_USE_FLOW));
    EXPECT_TRUE(close.Finished());
    EXPECT_TRUE(before == Page().m_vConds);
    cDialogScript cancel({ On("条件", [](HWND h) { Press(h, IDC_COND_KIND_FIRST + 2); }),
                           On("キャラ変数条件", [](HWND h) { Press(h, IDC_DLG_CANCEL); }) });
    EXPECT_FALSE(InsertCondition(Page().Conds(), &m_Windows, COND_USE_FLOW));
    EXPECT_TRUE(cancel.Finished());
    EXPECT_TRUE(before == Page().m_vConds);
    EXPECT_EQ(3u, ListRows(Page().Conds().GetHandle()).size());
}

TEST_F(cCondEditorTest, TheDistanceIsOfferedAmongAppearanceConditionsOnlyOnTheCharacterLayer)
{
    struct {
        int nUse, nLayer;
        BOOL bEnabled;
    } cases[] = {
        { COND_USE_APPEAR, 0, FALSE },
        { COND_USE_APPEAR, 2, FALSE },
        { COND_USE_APPEAR, STAGE_LAYER_CHARA, TRUE },
        { COND_USE_FLOW, 0, TRUE },
        { COND_USE_FLOW_OP, 0, TRUE },
    };
    for (const auto& c : cases) {
        FlowEditContext().m_nStageLayer = c.nLayer;
        Page().ChooseCond(0);
        BOOL bEnabled = -1;
        cDialogScript script({ On("条件", [&](HWND h) {
            bEnabled = Enabled(h, IDC_COND_KIND_LAST);
            PostMessageA(h, WM_CLOSE, 0, 0);
        }) });
        EXPECT_FALSE(InsertCondition(Page().Conds(), &m_Windows, c.nUse));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(c.bEnabled, bEnabled) << c.nUse << " " << c.nLayer;
        EXPECT_TRUE(Page().m_vConds.empty());
    }
}

TEST_F(cCondEditorTest, EveryKindShowsItsRecordAndStoresItsControlsOnOk)
{
    // Stage variable: shown, then Cancel keeps the record.
    cCond stage = Kind(COND_STAGE_VAR);
    stage.m_sVarNo = 2;
    stage.m_nValue = 5;
    stage.m_cCompare = 1;
    Only(stage);
    std::string strVar, strValue, strCompare;
    bool bChooser = true;
    EXPECT_EQ(0, Edit({ On("ステージ変数条件", [&](HWND h) {
        bChooser = FindDialog("条件") != nullptr;
        strVar = Shown(h, IDC_COND_STAGE_VAR);
        strValue = ItemText(h, IDC_COND_VALUE);
        strCompare = Shown(h, IDC_COND_COMPARE);
        Type(h, IDC_COND_VALUE, "77");
        Press(h, IDC_DLG_CANCEL);
    }) }));
    EXPECT_FALSE(bChooser);
    EXPECT_EQ("002 宝", strVar);
    EXPECT_EQ("5", strValue);
    EXPECT_EQ("でない", strCompare);
    EXPECT_TRUE(stage == Page().m_vConds[0]);

    // Character variable 8, changed to 1 with "の倍数でない" and 999999 (the
    // edit's maximum holds a larger number back).
    cCond chara = Kind(COND_CHARA_VAR);
    chara.m_sVarNo = 8;
    Only(chara);
    EXPECT_EQ(1, Edit({ On("キャラ変数条件", [&](HWND h) {
        strVar = Shown(h, IDC_COND_CHARA_VAR);
        Pick(h, IDC_COND_CHARA_VAR, 0);
        Pick(h, IDC_COND_COMPARE, 7);
        Type(h, IDC_COND_VALUE, "1234567");
        Press(h, IDC_DLG_OK);
    }) }));
    EXPECT_EQ("8 キャラ変数-8", strVar);
    EXPECT_EQ(1, Page().m_vConds[0].m_sVarNo);
    EXPECT_EQ(7, Page().m_vConds[0].m_cCompare);
    EXPECT_EQ(999999, Page().m_vConds[0].m_nValue);

    // A fact: target 2 on screen, does not hold; the subjects of a character
    // window begin with "自分" and have no "システム".
    cCond fact = Kind(COND_SITUATION);
    fact.m_cLeftSubject = 2;
    fact.m_cLeftStatus = 3;
    fact.m_cCompare = 1;
    Only(fact);
    std::vector<std::string> vSubjects;
    std::string strFact, strTruth;
    EXPECT_EQ(1, Edit({ On("ステータス条件3", [&](HWND h) {
        vSubjects = ComboLines(h, IDC_COND_SUBJECT);
        strVar = Shown(h, IDC_COND_SUBJECT);
        strFact = Shown(h, IDC_COND_ITEM);
        strTruth = Shown(h, IDC_COND_COMPARE);
        Pick(h, IDC_COND_ITEM, 4);
        Press(h, IDC_DLG_OK);
    }) }));
    EXPECT_EQ((std::vector<std::string>{ "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4" }), vSubjects);
    EXPECT_EQ("ターゲット2", strVar);
    EXPECT_EQ("画面内にいる", strFact);
    EXPECT_EQ("でないなら", strTruth);
    EXPECT_EQ(4, Page().m_vConds[0].m_cLeftStatus);
    EXPECT_EQ(2, Page().m_vConds[0].m_cLeftSubject);
}

TEST_F(cCondEditorTest, AStateConditionFollowsItsSubjectAndState)
{
    Page().ChooseCond(0);
    std::vector<std::string> vNewValues, vGiant, vSystemStates;
    std::string strNewState, strSystemState, strSystemValue, strBackState, strBackValue;
    std::vector<std::string> vSubjects;
    cDialogScript script({ On("条件", [](HWND h) { Press(h, IDC_COND_KIND_FIRST + 4); }),
                           On("ステータス条件2", [&](HWND h) {
                               vSubjects = ComboLines(h, IDC_COND_SUBJECT);
                               strNewState = Shown(h, IDC_COND_ITEM);
                               vNewValues = ComboLines(h, IDC_COND_STATE_VALUE);
                               Pick(h, IDC_COND_ITEM, 4);
                               vGiant = ComboLines(h, IDC_COND_STATE_VALUE);
                               Pick(h, IDC_COND_STATE_VALUE, 2);
                               Pick(h, IDC_COND_SUBJECT, 5);
                               vSystemStates = ComboLines(h, IDC_COND_ITEM);
                               strSystemState = Shown(h, IDC_COND_ITEM);
                               strSystemValue = Shown(h, IDC_COND_STATE_VALUE);
                               Pick(h, IDC_COND_SUBJECT, 1);
                               strBackState = Shown(h, IDC_COND_ITEM);
                               strBackValue = Shown(h, IDC_COND_STATE_VALUE);
                               Pick(h, IDC_COND_ITEM, 4);
                               Pick(h, IDC_COND_STATE_VALUE, 2);
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCondition(Page().Conds(), &m_Windows, COND_USE_FLOW));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(6u, vSubjects.size());
    EXPECT_EQ("システム", vSubjects.back());
    EXPECT_EQ("透明", strNewState);
    EXPECT_EQ((std::vector<std::string>{ "OFF", "ON" }), vNewValues);
    EXPECT_EQ((std::vector<std::string>{ "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100" }), vGiant);
    EXPECT_EQ((std::vector<std::string>{ "横スクロール", "縦スクロール" }), vSystemStates);
    EXPECT_EQ("横スクロール", strSystemState);
    EXPECT_EQ("主人公の位置に合わせてスクロール", strSystemValue);
    EXPECT_EQ("透明", strBackState);
    EXPECT_EQ("OFF", strBackValue);
    ASSERT_EQ(1u, Page().m_vConds.size());
    const cCond& c = Page().m_vConds[0];
    EXPECT_EQ(COND_STATE, c.m_cKind);
    EXPECT_EQ(1, c.m_cLeftSubject);
    EXPECT_EQ(5, c.m_cLeftStatus);
    // "×9" stands for 3: the giant state counts from 1.
    EXPECT_EQ(3, c.m_sVarNo);
}

TEST_F(cCondEditorTest, ANewDistanceShowsItsDefaultsAndTheDisplayEnablesItsSettings)
{
    Page().ChooseCond(0);
    std::string strValue, strDots, strInside, strDisplay, strTarget;
    BOOL abBefore[3] = {}, abAfter[3] = {}, bChecks = FALSE;
    const int anDisplay[3] = { IDC_DIST_COLOR, IDC_DIST_UNAPPEARED, IDC_DIST_TRANSPARENT };
    cDialogScript script({ On("条件", [](HWND h) { Press(h, IDC_COND_KIND_LAST); }), On("距離条件", [&](HWND h) {
                               strTarget = Shown(h, IDC_DIST_TARGET);
                               strValue = ItemText(h, IDC_DIST_VALUE);
                               strDots = ItemText(h, IDC_DIST_DOTS);
                               strInside = Shown(h, IDC_DIST_INSIDE);
                               strDisplay = Shown(h, IDC_DIST_DISPLAY);
                               bChecks = Checked(h, IDC_DIST_UNAPPEARED) && Checked(h, IDC_DIST_TRANSPARENT);
                               for (int i = 0; i < 3; i++) {
                                   abBefore[i] = Enabled(h, anDisplay[i]);
                               }
                               Pick(h, IDC_DIST_DISPLAY, 2);
                               for (int i = 0; i < 3; i++) {
                                   abAfter[i] = Enabled(h, anDisplay[i]);
                               }
                               Pick(h, IDC_DIST_COLOR, 7);
                               Pick(h, IDC_DIST_KIND, 6);
                               Type(h, IDC_DIST_DOTS, "-15");
                               CheckDlgButton(h, IDC_DIST_TRANSPARENT, BST_UNCHECKED);
                               Press(h, IDC_DLG_OK);
                           }) });
    EXPECT_TRUE(InsertCondition(Page().Conds(), &m_Windows, COND_USE_FLOW));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("主人公", strTarget);
    EXPECT_EQ("10", strValue);
    EXPECT_EQ("0", strDots);
    EXPECT_EQ("以内", strInside);
    EXPECT_EQ("表示しない", strDisplay);
    EXPECT_TRUE(bChecks);
    for (int i = 0; i < 3; i++) {
        EXPECT_FALSE(abBefore[i]) << i;
        EXPECT_TRUE(abAfter[i]) << i;
    }
    const cCond& c = Page().m_vConds[0];
    EXPECT_EQ(10, c.m_nValue);
    EXPECT_EQ(-15, c.m_sRightVarNo);
    EXPECT_EQ(2, c.m_cLeftType);
    EXPECT_EQ(7, c.m_cLeftStatus);
    EXPECT_EQ(6, c.m_cDirection);
    EXPECT_EQ(1, c.m_cRightType);
    EXPECT_EQ(0, c.m_cRightSubject);
}

// A common name is the project's file and is written at once; a stage name
// goes with the stage.
TEST_F(cCondEditorTest, RenamingACommonVariableRewritesItsFileAtOnce)
{
    cCond common = Kind(COND_COMMON_VAR);
    common.m_sVarNo = 5;
    Only(common);
    std::string strBefore, strAfter, strInput;
    EXPECT_EQ(0, Edit({ On("コモン変数条件", [](HWND h) { Press(h, IDC_COND_RENAME); }),
                        On("変数名の入力", [&](HWND h) {
                            strInput = ItemText(h, IDC_INPUT_TEXT);
                            Type(h, IDC_INPUT_TEXT, "体力");
                            Press(h, IDC_DLG_OK);
                        }),
                        [&] {
                            HWND h = FindDialog("コモン変数条件");
                            if (!h || FindDialog("変数名の入力")) {
                                return false;
                            }
                            strAfter = Shown(h, IDC_COND_COMMON_VAR);
                            Press(h, IDC_DLG_CANCEL);
                            return true;
                        } }));
    EXPECT_EQ("E", strInput);
    EXPECT_EQ("005 体力", strAfter);
    EXPECT_EQ(std::string("体力"), std::string(m_vCommon[5].m_strName));
    cVector<cEdVarName> vSaved;
    ASSERT_TRUE(LoadListFile(vSaved, "data\\GValInfo.dat"));
    ASSERT_EQ(6u, vSaved.size());
    EXPECT_EQ(std::string("体力"), std::string(vSaved[5].m_strName));
    EXPECT_EQ(std::string("D"), std::string(vSaved[4].m_strName));
    // The condition itself was cancelled.
    EXPECT_TRUE(common == Page().m_vConds[0]);
}

TEST_F(cCondEditorTest, RenamingAStageVariableWritesNoFileAndCancelKeepsTheName)
{
    cCond stage = Kind(COND_STAGE_VAR);
    stage.m_sVarNo = 1;
    Only(stage);
    EXPECT_EQ(1, Edit({ On("ステージ変数条件", [](HWND h) { Press(h, IDC_COND_RENAME); }),
                        On("変数名の入力", [](HWND h) {
                            Type(h, IDC_INPUT_TEXT, "門");
                            Press(h, IDC_DLG_OK);
                        }),
                        [] {
                            HWND h = FindDialog("ステージ変数条件");
                            if (!h || FindDialog("変数名の入力")) {
                                return false;
                            }
                            Press(h, IDC_COND_RENAME);
                            return true;
                        },
                        On("変数名の入力", [](HWND h) {
                            Type(h, IDC_INPUT_TEXT, "窓");
                            Press(h, IDC_DLG_CANCEL);
                        }),
                        [] {
                            HWND h = FindDialog("ステージ変数条件");
                            if (!h || FindDialog("変数名の入力")) {
                                return false;
                            }
                            Press(h, IDC_DLG_OK);
                            return true;
                        } }));
    EXPECT_EQ(std::string("門"), std::string(m_vStage[1].m_strName));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("data\\GValInfo.dat"));
}

TEST_F(cCondEditorTest, WithoutADataWindowAChoiceEndsAtOnce)
{
    FlowEditContext().m_nOpenWindow = DATA_WINDOW_NONE;
    Page().ChooseCond(0);
    cDialogScript script({ On("条件", [](HWND h) { Press(h, IDC_COND_KIND_FIRST + 1); }) });
    EXPECT_TRUE(InsertCondition(Page().Conds(), &m_Windows, COND_USE_FLOW));
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(1u, Page().m_vConds.size());
    EXPECT_EQ(COND_STAGE_VAR, Page().m_vConds[0].m_cKind);
}

TEST_F(cCondEditorTest, SubjectsFollowTheOpenDataWindow)
{
    struct {
        int nWindow, nPage;
        BOOL bFlows;
        const char* lpFirst;
        size_t nCount;
    } cases[] = {
        { DATA_WINDOW_BLOCK, 0, FALSE, "主人公", 6 },  { DATA_WINDOW_CHARA, 0, FALSE, "自分", 6 },
        { DATA_WINDOW_ITEM, 0, FALSE, "主人公", 6 },   { DATA_WINDOW_ITEM, 1, FALSE, "主人公", 6 },
        { DATA_WINDOW_ITEM, 1, TRUE, "自分", 6 },      { DATA_WINDOW_NONE, 0, FALSE, "", 0 },
    };
    for (const auto& c : cases) {
        FlowEditContext().m_nOpenWindow = c.nWindow;
        FlowEditContext().m_nCurrentPage = c.nPage;
        FlowEditContext().m_bItemFlowsOpen = c.bFlows;
        cVector<cString> v;
        FillSubjectNames(v, TRUE);
        ASSERT_EQ(c.nCount, v.size()) << c.nWindow;
        if (c.nCount) {
            EXPECT_EQ(std::string(c.lpFirst), std::string(v[0])) << c.nWindow;
            EXPECT_EQ(std::string("システム"), std::string(v[5])) << c.nWindow;
        }
        FillSubjectNames(v, FALSE);
        EXPECT_EQ(c.nCount ? 5u : 0u, v.size()) << c.nWindow;
    }
}

TEST_F(cCondEditorTest, AStatusConditionRangesItsValueByTheLeftStatus)
{
    cCond status = Kind(COND_STATUS);
    status.m_cLeftStatus = 5; // "キャラID"
    Only(status);
    BOOL bPercentId = TRUE, bPercentHp = FALSE, bPercentMax = TRUE, bCheckedMax = TRUE;
    std::string strClamped;
    EXPECT_EQ(1, Edit({ On("ステータス条件", [&](HWND h) {
        bPercentId = Enabled(h, IDC_CS_PERCENT);
        Type(h, IDC_CS_VALUE, "500");
        Pick(h, IDC_CS_LEFT_ITEM, 1); // "HP"
        bPercentHp = Enabled(h, IDC_CS_PERCENT);
        CheckDlgButton(h, IDC_CS_PERCENT, BST_CHECKED);
        Type(h, IDC_CS_VALUE, "500000");
        Pick(h, IDC_CS_LEFT_ITEM, 3); // "最大HP"
        bPercentMax = Enabled(h, IDC_CS_PERCENT);
        bCheckedMax = Checked(h, IDC_CS_PERCENT);
        Pick(h, IDC_CS_LEFT_ITEM, 5); // back to "キャラID": 500000 is held to 99
        strClamped = ItemText(h, IDC_CS_VALUE);
        Press(h, IDC_DLG_OK);
    }) }));
    EXPECT_FALSE(bPercentId);
    EXPECT_TRUE(bPercentHp);
    EXPECT_FALSE(bPercentMax);
    EXPECT_FALSE(bCheckedMax);
    EXPECT_EQ("99", strClamped);
    const cCond& c = Page().m_vConds[0];
    EXPECT_EQ(5, c.m_cLeftStatus);
    EXPECT_EQ(99, c.m_nValue);
    EXPECT_EQ(0, c.m_cPercent);
}

TEST_F(cCondEditorTest, AStatusConditionEnablesTheCoordinateSettingsOfXAndY)
{
    cCond status = Kind(COND_STATUS);
    status.m_cLeftStatus = 7; // "Y座標"
    Only(status);
    BOOL abRelative[2] = {}, abAbsolute[2] = {}, abSystem[2] = {}, abX[2] = {};
    EXPECT_EQ(0, Edit({ On("ステータス条件", [&](HWND h) {
        abRelative[0] = Enabled(h, IDC_CS_LEFT_COORD);
        abRelative[1] = Enabled(h, IDC_CS_LEFT_ANCHOR);
        Pick(h, IDC_CS_LEFT_COORD, 1);
        abAbsolute[0] = Enabled(h, IDC_CS_LEFT_COORD);
        abAbsolute[1] = Enabled(h, IDC_CS_LEFT_ANCHOR);
        Pick(h, IDC_CS_LEFT_ITEM, 6); // "X座標"
        abX[0] = Enabled(h, IDC_CS_LEFT_COORD);
        abX[1] = Enabled(h, IDC_CS_LEFT_ANCHOR);
        Pick(h, IDC_CS_LEFT_ITEM, 7);
        Pick(h, IDC_CS_LEFT_SUBJECT, 5);
        abSystem[0] = Enabled(h, IDC_CS_LEFT_COORD);
        abSystem[1] = Enabled(h, IDC_CS_LEFT_ANCHOR);
        Press(h, IDC_DLG_CANCEL);
    }) }));
    EXPECT_TRUE(abRelative[0]);
    EXPECT_FALSE(abRelative[1]);
    EXPECT_TRUE(abAbsolute[0]);
    EXPECT_TRUE(abAbsolute[1]);
    EXPECT_TRUE(abX[0]);
    EXPECT_FALSE(abX[1]);
    EXPECT_FALSE(abSystem[0]);
    EXPECT_FALSE(abSystem[1]);
    EXPECT_TRUE(status == Page().m_vConds[0]);
}

TEST_F(cCondEditorTest, AStatusConditionListsTheVariablesEachSideCallsFor)
{
    cCond status = Kind(COND_STATUS);
    status.m_cLeftType = 1;      // variable
    status.m_cLeftScope = 1;     // stage
    status.m_sVarNo = 2;
    status.m_cRightType = 2;     // status
    status.m_cRightSubject = 2;  // "ターゲット2"
    status.m_cRightStatus = 0;   // "キャラ変数"
    status.m_sRightVarNo = 4;
    Only(status);
    std::vector<std::string> vLeft, vRight, vCommon;
    std::string strLeft, strRight, strRenamed;
    BOOL bLeftRename = FALSE, bRightRename = TRUE, bSubject = TRUE, bValue = TRUE;
    EXPECT_EQ(1, Edit({ On("ステータス条件", [&](HWND h) {
                            vLeft = ComboLines(h, IDC_CS_LEFT_VAR);
                            strLeft = Shown(h, IDC_CS_LEFT_VAR);
                            vRight = ComboLines(h, IDC_CS_RIGHT_VAR);
                            strRight = Shown(h, IDC_CS_RIGHT_VAR);
                            bLeftRename = Enabled(h, IDC_CS_LEFT_RENAME);
                            bRightRename = Enabled(h, IDC_CS_RIGHT_RENAME);
                            bSubject = Enabled(h, IDC_CS_LEFT_SUBJECT);
                            bValue = Enabled(h, IDC_CS_VALUE);
                            Pick(h, IDC_CS_LEFT_SCOPE, 0);
                            vCommon = ComboLines(h, IDC_CS_LEFT_VAR);
                            Pick(h, IDC_CS_LEFT_VAR, 4);
                            Press(h, IDC_CS_LEFT_RENAME);
                        }),
                        On("変数名の入力", [](HWND h) {
                            Type(h, IDC_INPUT_TEXT, "残機");
                            Press(h, IDC_DLG_OK);
                        }),
                        [&] {
                            HWND h = FindDialog("ステータス条件");
                            if (!h || FindDialog("変数名の入力")) {
                                return false;
                            }
                            strRenamed = Shown(h, IDC_CS_LEFT_VAR);
                            Press(h, IDC_DLG_OK);
                            return true;
                        } }));
    EXPECT_EQ((std::vector<std::string>{ "001 扉", "002 宝" }), vLeft);
    EXPECT_EQ("002 宝", strLeft);
    EXPECT_EQ(8u, vRight.size());
    EXPECT_EQ("4 キャラ変数-4", strRight);
    EXPECT_TRUE(bLeftRename);
    EXPECT_FALSE(bRightRename);
    EXPECT_FALSE(bSubject);
    EXPECT_FALSE(bValue);
    EXPECT_EQ(5u, vCommon.size());
    EXPECT_EQ("005 残機", strRenamed);
    EXPECT_EQ(std::string("残機"), std::string(m_vCommon[5].m_strName));
    // The common names go to their file when the editor closes, not from here.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("data\\GValInfo.dat"));
    const cCond& c = Page().m_vConds[0];
    EXPECT_EQ(0, c.m_cLeftScope);
    EXPECT_EQ(5, c.m_sVarNo);
    EXPECT_EQ(4, c.m_sRightVarNo);
}

// The condition dialogs with numeric edits, each opened on its kind's
// record: clean at its size, and every up-down (no buddy style of its own)
// steps the edit beside it.
TEST_F(cCondEditorTest, TheNumericDialogsLayOutCleanlyAndTheirUpDownsStep)
{
    const struct {
        int nKind;
        const char* lpCaption;
        const char* lpName;
        int nWidth; // dialog units
        int nHeight;
    } cases[] = { { COND_COMMON_VAR, "コモン変数条件", "common variable", 281, 71 },
                  { COND_STAGE_VAR, "ステージ変数条件", "stage variable", 281, 71 },
                  { COND_CHARA_VAR, "キャラ変数条件", "character variable", 290, 71 },
                  { COND_STATUS, "ステータス条件", "status", 451, 231 },
                  { COND_DISTANCE, "距離条件", "distance", 290, 111 } };
    for (const auto& c : cases) {
        Only(Kind(c.nKind));
        std::vector<cUpDownClicks> v;
        RECT rcUnits = { 0, 0, c.nWidth, c.nHeight };
        RECT rcClient = {};
        EXPECT_EQ(0, Edit({ On(c.lpCaption, [&](HWND h) {
                      MapDialogRect(h, &rcUnits);
                      GetClientRect(h, &rcClient);
                      ExpectCleanLayout(h, c.lpName);
                      v = ClickEveryUpDown(h);
                      Press(h, IDC_DLG_CANCEL);
                  }) }))
            << c.lpName;
        EXPECT_EQ(rcUnits.right, rcClient.right) << c.lpName;
        EXPECT_EQ(rcUnits.bottom, rcClient.bottom) << c.lpName;
        EXPECT_FALSE(v.empty()) << c.lpName;
        ExpectEveryUpDownSteps(v, c.lpName);
    }
}
