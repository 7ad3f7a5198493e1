// The one page of the block data window (tab "1"): inheritance, name and
// appearance conditions, the graphic and mark, the block type, disabled
// force, action, carried item and summon lock. It edits a working copy and
// commits it when the sheet is applied.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Dialog.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/EdBlock.h"

#include <memory>

class cBlockPage : public cDialog {
public:
    explicit cBlockPage(cWindowList* lpWindowList);
    ~cBlockPage() override;

    // Working copy = the record; the tables are rebuilt on it and, when the
    // page window exists, attached and shown.
    void SetRecord(const cEdBlock& record);
    cEdBlock& GetWork() { return m_Work; }
    cCtrlList<cCond>* GetCondList() const;
    // The palette list navigated and committed (kinds 1 and 2).
    cVector<cEdBlock>& GetPaletteCopy() { return m_vPaletteCopy; }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    static cBlockPage* GetInstance() { return s_lpInstance; }
    static INT_PTR CALLBACK StaticWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

private:
    class cTables;
    std::unique_ptr<cTables> MakeTables();
    void RefreshStates();
    void EnableGroups();
    void RunStatePass();
    void ApplySourceRule();
    void ApplySheetRule();
    void ApplyMarkRule();
    void ApplyActionRule();
    void ApplyItemRule();
    void ApplyInheritanceNow();
    void OnInheritClicked(int nGroup);
    void OnPageCommand(WORD nId, WORD nCode);
    void OnSourceChanged();
    void Pick(WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId);
    void Navigate(int nStep);
    void ShowNumber();
    void DrawPreviews();
    void Commit();
    BOOL IsInherited(int nGroup) const;

    cEdBlock m_Work;
    cVector<cEdBlock> m_vPaletteCopy;
    std::unique_ptr<cTables> m_lpTables;
    // The action the action rule last saw (-1 none) and the entry it was on.
    int m_nLastAction;
    int m_nLastActionIndex;

    static cBlockPage* s_lpInstance;
};

// The default-flag guarantee of a block a window edits.
void PrepareBlockRecord(cEdBlock& block);
