// The movement command dialogs: straight, ground turn-back, circle, charge,
// homing and edge-avoiding moves. Five of them share the time, speed and
// distance group (with its ratio line and its checks on OK), the inertia
// group and the animation group.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/flow/CmdDialog.h"

#include <initializer_list>

class cEdMove;

// Distance in dots (a half block is 16 dots unless the unit is 1, dots)
// divided by the speed; 0 for a zero speed.
double DistPerSpeed(short nDistance, short nSpeed, short nUnit);
BOOL IsDistPerSpeedValid(short nDistance, short nSpeed, short nUnit);
void ShowDistPerSpeed(HWND hStatic, short nDistance, short nSpeed, short nUnit);
// The same over the execution time.
double DistPerTime(short nDistance, short nTime, short nUnit);
BOOL IsDistPerTimeValid(short nDistance, short nTime, short nUnit);
void ShowDistPerTime(HWND hStatic, short nDistance, short nTime, short nUnit);

// The animation lines: "なし（変更しない）", then "%02d %s" for entries 1..n-1.
void MakeAnimeLines(cVector<cString>& vLines);

class cCmdMoveDialog : public cCmdDialog {
public:
    // A new command, or one that never had a movement record, gets a default
    // one, so the controls always have fields to bind.
    cCmdMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                   cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateCtrlState() override;

protected:
    BOOL CheckOk() override;
    // The rules of the kind's own controls, before the shared ones.
    virtual void UpdateOwnState() {}
    // Binds the time, speed and distance, inertia and animation groups.
    void BindShared();
    cEdMove& Move() const;

    void AddByte(WORD nId, char* lpValue, const cString* lpNames);
    void AddShort(WORD nId, short* lpValue, short nMin, short nMax, WORD nSpin);
    void AddCheck(WORD nId, char* lpValue);
    void AddAnime(WORD nId, short* lpValue);

    // The controls' current values (typed text, shown line, box state).
    short EditValue(WORD nId);
    int ComboValue(WORD nId);
    BOOL BoxChecked(WORD nId) const;
    void EnableItems(std::initializer_list<WORD> ids, BOOL bEnable);
    void ShowItems(std::initializer_list<WORD> ids, BOOL bShow);

    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vByte;
    cVector<cCtrlEntry<cCtrlCombo<short>>> m_vShortCombo;
    cVector<cCtrlEntry<cCtrlEditVal<double>>> m_vDouble;
    cVector<cString> m_vAnimeLines;
    BOOL m_bShared = FALSE;
};

// Straight move: by direction or towards target coordinates.
class cCmdLineMoveDialog : public cCmdMoveDialog {
public:
    cCmdLineMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);

protected:
    void UpdateOwnState() override;
};

// Walk on the ground, turning back at edges and walls.
class cCmdGroundTurnMoveDialog : public cCmdMoveDialog {
public:
    cCmdGroundTurnMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                             cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre);
};

// Circle around the start point between two angles.
class cCmdCircleMoveDialog : public cCmdMoveDialog {
public:
    cCmdCircleMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);

protected:
    void UpdateOwnState() override;
};

// Charge at a target (bHoming: follow it with an inaccuracy instead of an
// angle).
class cCmdChargeMoveDialog : public cCmdMoveDialog {
public:
    cCmdChargeMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);

protected:
    void BindTargetGroup();
};

class cCmdHomingMoveDialog : public cCmdChargeMoveDialog {
public:
    cCmdHomingMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);
};

// Move in a direction, avoiding the screen's edges.
class cCmdAvoidEdgeMoveDialog : public cCmdMoveDialog {
public:
    cCmdAvoidEdgeMoveDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                            cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre);
};
