// The system settings "システムの設定": a modeless sheet whose pages edit
// the project's system record through bound controls; OK or Apply copies
// every page into the record and writes "data\\System.dat".
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/CtrlEdit.h"
#include "framework/Dialog.h"
#include "framework/PropSheet.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"

#include <memory>
#include <utility>
#include <vector>

class cSystemSettingsSheet;

// An enabling rule: the control is enabled while the source check box is
// checked (inverted: unchecked; a combo source: its line is not the first);
// with SYSRULE_CLEAR a disabled check box is also unchecked.
enum { SYSRULE_INVERT = 1, SYSRULE_CLEAR = 2, SYSRULE_COMBO = 4 };
struct SYSRULE {
    WORD nCtrl;
    WORD nSource;
    int nFlags;
};

// One page: its bound controls by kind and its enabling rules.
class cSystemPage : public cDialog {
public:
    // bFirst: the page that runs the sheet-wide apply and, when destroyed,
    // gives the stage editor the changed system data.
    cSystemPage(WORD nResourceId, cSystemSettingsSheet* lpSheet, cWindowList* lpWindowList, BOOL bFirst);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void ApplyRules();

    // Bindings, made before the page's window.
    void AddCheck(WORD nId, int* lpField);
    void AddValue(WORD nId, int* lpField, int nMin, int nMax, WORD nSpin);
    void AddEdit(WORD nId, std::string* lpField, int nLimit, BOOL bDoubleByte);
    // A combo on the lines m_vNames[nLines]; added after every line is made.
    void AddCombo(WORD nId, int* lpField, size_t nLines);
    // A button that opens a dialog beside itself.
    void AddButton(WORD nId);
    // The lines of a table that ends with an empty string.
    static cVector<cString> LinesOf(const char* const* lpTable);

    cVector<cCtrlEntry<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlEntry<cCtrlCheck<BYTE>>> m_vByteCheck;
    cVector<cCtrlEntry<cCtrlEditVal<unsigned char>>> m_vByteValue;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vValue;
    cVector<cCtrlEntry<cCtrlEdit>> m_vEdit;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    std::vector<SYSRULE> m_vRules;
    // The general page's font preview: the chosen face drawn on black.
    cCtrlEntry<cCtrlBitmap> m_FontPreview;
    std::vector<cVector<cString>> m_vNames;       // the combos' lines

    void DrawFontPreview();

private:
    cSystemSettingsSheet* m_lpSheet;
    BOOL m_bFirst;
};

class cSystemSettingsSheet : public cPropSheet {
public:
    cSystemSettingsSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpHolder);
    ~cSystemSettingsSheet() override;
    // Makes the pages in tab order and the sheet, titled. FALSE when it
    // could not be made (reported).
    BOOL Create();
    // Every page's controls into the record, then the record's save (always
    // written); a failed save is reported. FALSE then.
    BOOL Apply();
    cSystemPage* GetSystemPage(int nIndex) const;
    int GetSystemPageCount() const { return (int)m_vSystemPages.size(); }

private:
    std::vector<std::unique_ptr<cSystemPage>> m_vSystemPages;
};

// The compatibility switch of each check box: (dialog, item ID, the record's
// switch 1..49; switch 9 has none).
struct COMPATSWITCH {
    WORD nDialog;
    WORD nId;
    int nSwitch;
};
extern const std::vector<COMPATSWITCH> g_CompatSwitches;
// The record's field of a switch (1..49), or null.
int* CompatSwitchField(int nSwitch);
