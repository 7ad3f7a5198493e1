// A small project for the character data window's tests: a database, a
// stage with a palette and placed characters, a common palette and a
// project default, the editor's hooks counted, and the helpers that drive
// the window's real controls.
#pragma once
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/data/EdStage.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/CharaPage.h"
#include "editor/database/DataContext.h"
#include "framework/WindowList.h"
#include "tests/support/PumpWait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The written form of a record (a copy is written: writing validates).
std::vector<BYTE> RecordBytes(const cEdChara& chara);
std::vector<BYTE> ListBytes(const cVector<cEdChara>& v);
std::vector<BYTE> RecordBytes(const cEdBlock& block);
std::vector<BYTE> RecordBytes(const cEdItem& item);


class cCharaWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window; the slot of the kind's owner holds it.
    void Open(int nKind, cEdChara* lpRecord, int nIndex);
    cEdChara* RecordOf(int nKind, int nIndex);
    HWND Sheet() const;
    HWND Page(int nIndex) const;
    cCharaPage* PageObject(int nIndex) const;
    void SelectTab(int nIndex);
    // PSBTN_OK, PSBTN_APPLYNOW or PSBTN_CANCEL; then the window list's pass.
    void Press(int nButton);
    void SetEdit(int nPage, WORD nId, const char* lpText);
    std::string EditText(int nPage, WORD nId);
    void SelectCombo(int nPage, WORD nId, int nPos);
    int ComboPos(int nPage, WORD nId);
    void Click(int nPage, WORD nId);
    BOOL IsEnabledItem(int nPage, WORD nId);
    BOOL IsShownItem(int nPage, WORD nId);

    cWindowList m_Windows;
    cPropSheet* m_lpSlot = nullptr;
    cEdDatabase m_Database;
    cEdStage m_Stage;
    cVector<cEdChara> m_vCommon;
    cVector<cEdBlock> m_vCommonBlocks;
    cVector<cEdItem> m_vCommonItems;
    cEdChara m_Default;
};

// What the editor's hooks were asked: undo snapshots (and the last layers),
// closings, character previews drawn (and the last graphic number).
struct TESTHOOKCOUNTS {
    int nUndo;
    int nUndoLayers;
    int nClosed;
    int nCharaDrawn;
    int nLastGraphic;
    int nSheetDrawn;
    int nLastSheet;
};
extern TESTHOOKCOUNTS g_TestHooks;

// A character whose fields differ from the defaults, with one flow.
cEdChara MakeChara(int nSeed);
