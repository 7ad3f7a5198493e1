// The dialogs of the commands that summon blocks, characters or items: the
// summoned entry comes from a palette; they are placed with the shot
// record's formation, count, direction and offsets.
#pragma once
#include "framework/Base.h"
#include "editor/flow/ShotDialogs.h"

// What the three summon dialogs share: the palette and entry, the placement
// and the formation rule.
class cCmdSummonDialog : public cCmdShotBaseDialog {
public:
    cCmdSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                     cControl* lpOwnerCtrl, BOOL bCentre, int nPaletteType);
    void UpdateCtrlState() override;
    void ApplyFormation();

protected:
    void Relabel() override { ApplyFormation(); }
    // The aim target of the formations 3 and 5 (the character summon narrows
    // it to "ターゲット").
    virtual BOOL IsAimSlotOpen() { return TRUE; }

private:
    int m_nPaletteType;
};

// Kind 13: blocks placed or removed.
class cCmdBlockSummonDialog : public cCmdSummonDialog {
public:
    cCmdBlockSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                          cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
};

// Kind 14: characters.
class cCmdCharaSummonDialog : public cCmdSummonDialog {
public:
    cCmdCharaSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                          cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

protected:
    BOOL IsAimSlotOpen() override;
};

// Kind 15: items.
class cCmdItemSummonDialog : public cCmdSummonDialog {
public:
    cCmdItemSummonDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
};
