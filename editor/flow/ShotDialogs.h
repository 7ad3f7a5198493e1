// The dialogs of the commands that make shots, a sword swing or summoned
// entries. All keep their settings in the command's shot record; the
// formation (and the shot's movement type) relabel and re-range three
// parameter edits each.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/data/EdShot.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/TurnJumpDialogs.h"

// The base of the shot, sword and summon dialogs: a new command gets a fresh
// shot record; the adders fill the control tables.
class cCmdShotBaseDialog : public cCmdAnimeSoundDialog {
public:
    cCmdShotBaseDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    cEdShot& Shot() const { return *Cmd().m_shot.Get(); }

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;
    // The kind's relabelling after the first showing and on its own items.
    virtual void Relabel() {}
    // Attaches the kind's own tables after the shared ones.
    virtual void AttachOwn() {}
    // A command of the kind's own (not the sound); TRUE when handled.
    virtual BOOL OnKindCommand(WPARAM wParam) { return FALSE; }

    void AddChar(WORD nId, char* lpValue, int nMin, int nMax, WORD nSpin);
    void AddShort(WORD nId, short* lpValue, int nMin, int nMax, WORD nSpin);
    void AddInt(WORD nId, int* lpValue, int nMin, int nMax, WORD nSpin);
    void AddCheck(WORD nId, char* lpValue);
    void AddByteCombo(WORD nId, char* lpValue, const cString* lpNames, int nFirst);
    void AddShortCombo(WORD nId, short* lpValue, const cVector<cString>* lpLines, int nFirst);
    // The value a byte combo shows (-1 without a line).
    int ShownByte(WORD nId);
    BOOL IsChecked(WORD nId) const;
    void EnableItem(WORD nId, BOOL bEnable);

    // The three parameter edits of a choice: labelled, enabled by the label,
    // re-ranged with the shown value clamped, and set to the defaults when
    // the choice really changed since the last time (nLast -1: never shown).
    void ApplyParamLabels(const cParamLabelTable& table, int nChoice, const WORD anLabels[3], const WORD anEdits[3],
                          int& nLast);
    // The formation's parameters on items 1151-1153 / 1041-1043.
    void ApplyFormationParams();
    // Fills the entry lines from a palette list (nSrcKind SRC_COMMON or
    // SRC_STAGE; anything else empties them); FALSE when they already hold
    // that list.
    BOOL BuildEntries(int nSrcKind, int nType);
    // Refills an entry combo from a palette list when the palette changed.
    void RefillEntries(WORD nCombo, int nSrcKind, int nType);
    // The rules the shot and the sword share: the faction edit while the
    // faction is not the user's, the valid flow while attacking, and the item
    // combo by its palette (0 none, 1 common, 2 stage).
    void ApplyForceAttackItem();
    // The animation, sound, look and hit settings of the shot and the sword.
    void BindHitAndLook();

    cVector<cCtrlEntry<cCtrlEditVal<char>>> m_vChar;
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vByteCombo;
    cVector<cString> m_vEffectLines;
    cVector<cString> m_vEntryLines;
    int m_nEntrySrc = -1;
    int m_nEntryType = -1;
    int m_nFormation = -1;
};

// Kind 11: shots.
class cCmdShotDialog : public cCmdShotBaseDialog {
public:
    cCmdShotDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void OnPaint() override;
    void ApplyFormation();
    void ApplyMoveType();

protected:
    void Relabel() override;
    void AttachOwn() override;
    BOOL OnKindCommand(WPARAM wParam) override;

private:
    void DrawGraphic();
    void EnableAimSlot();
    int m_nMoveType = -1;
    cVector<cCtrlEntry<cCtrlButton>> m_vButton;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;
};

// Kind 12: a sword swing; the time is the sword type's.
class cCmdSwordDialog : public cCmdShotBaseDialog {
public:
    cCmdSwordDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                    cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void ShowSwordTime();

protected:
    void Relabel() override { ShowSwordTime(); }
    BOOL OnKindCommand(WPARAM wParam) override;

private:
    cVector<cString> m_vSwordLines;
};

// "%02d %s" lines of the database's effects after "なし".
void MakeEffectLines(cVector<cString>& vLines);
