// The project options "プロジェクトオプション": a modeless sheet of two pages
// bound to the project's options record, the general page and the
// inheritance defaults; applying writes "data\\PrjOption.dat".
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Dialog.h"
#include "framework/PropSheet.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "framework/CtrlEdit.h"

#include <memory>

class cPrjOptionSheet;

class cPrjGeneralPage : public cDialog {
public:
    cPrjGeneralPage(cPrjOptionSheet* lpSheet, cWindowList* lpWindowList);
    ~cPrjGeneralPage() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The data windows the default-record buttons opened.
    cPropSheet* m_lpBlockWindow = nullptr;
    cPropSheet* m_lpCharaWindow = nullptr;
    cPropSheet* m_lpItemWindow = nullptr;

private:
    void RunStatePass();
    void Browse();
    void OpenDefault(WORD nId);

    cPrjOptionSheet* m_lpSheet;
    cVector<cCtrlEntry<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vValue;
};

class cPrjInheritPage : public cDialog {
public:
    cPrjInheritPage(cPrjOptionSheet* lpSheet, cWindowList* lpWindowList);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Whether the construction bound every check box of the ID table.
    BOOL IsBound() const { return m_bBound; }

private:
    cPrjOptionSheet* m_lpSheet;
    BOOL m_bBound;
    cVector<cCtrlEntry<cCtrlCheck<BYTE>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
    cVector<int> m_vStagePlaceTable;
};

class cPrjOptionSheet : public cPropSheet {
public:
    // Registers with the window list under the holder.
    cPrjOptionSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpHolder);
    ~cPrjOptionSheet() override;
    // Makes both pages and the sheet, titled, on the first page. FALSE when
    // it could not be made (reported).
    BOOL Create();
    // Both pages' controls into the options, then the checked save of
    // "data\\PrjOption.dat"; a failed save is reported. FALSE then.
    BOOL Apply();
    cPrjGeneralPage* GetGeneralPage() const { return m_lpGeneral.get(); }
    cPrjInheritPage* GetInheritPage() const { return m_lpInherit.get(); }

private:
    std::unique_ptr<cPrjGeneralPage> m_lpGeneral;
    std::unique_ptr<cPrjInheritPage> m_lpInherit;
};

// The check-box IDs of the inheritance defaults, in binding order (block new,
// common-to-map, stage-to-map; character; item), ended by -1.
extern const int g_PrjInheritCheckIds[];
