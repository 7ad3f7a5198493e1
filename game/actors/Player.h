// The player character: steered by its input, followed by the view, with a
// key-driven jump, a box against items and the item command lists it runs.
#pragma once
#include "game/actors/Actor.h"
#include "game/actors/Item.h"
#include "game/actors/StageServices.h"

#include <vector>

struct DDSURFACEDATA;

// One record of the player's hit-range display.
struct cBoxDisplay {
    int m_nKind = 0;    // 0 against blocks, 1 characters, 2 items, 3 shots
    int m_nMode = 0;    // 0 not shown, 1 filled, 2 its frame
    int m_nColour = 0;  // palette number 208 + 4 x the colour
    int m_nX = 0, m_nY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nCounter = 0; // colour cycle 0..31
};

class cPlayer : public cActor {
public:
    cPlayer() {}

    // Stage-start set-up; input reads the player's input words.
    void Init(int nNumber, const cEdChara* lpDef, double x, double y, cActor* lpSummoner);
    void SetMoveType(int nType, BOOL bScale, BOOL bSave, BOOL bRestore);
    void GetBlockBox(int* lpX, int* lpY, int* lpW, int* lpH) const;
    BOOL RestoreSavedPosition();
    void SaveGroundBlock() { m_pPrevGroundCell = m_pLastGroundCell; }
    BOOL IsNotTouching(int nItem) const;
    void EndTouch(int nItem);
    // Runs an item's command list: 0, a command's non-zero result, or 2 when
    // the player's HP is gone.
    int RunCommandList(cVector<cEdFlowCmd>& cmds);
    // The 640 x 480 window of a W x H darkness mask that the overlay shows.
    RECT SightMaskWindow(int W, int H) const;
    void UpdateDrawRect();
    // The taken item's picture shown above this player for 30 frames.
    void AddPopup(int nKind, int nNumber, int nFrame) { Stage().AddPopup(nKind, nNumber, nFrame, m_nId); }
    // The four hit-range display records, largest box first.
    void BuildBoxDisplayList();
    // After the actor's drawing: the boxes whose display is on, filled or
    // framed, their colour cycling through four entries unless bSteady.
    void DrawBoxDisplay(DDSURFACEDATA* lpTarget, BOOL bSteady);
    // The darkness overlay: the W x H sight mask's window over the screen,
    // with its colour key; nothing without a sight kind or a mask.
    void DrawSightMask(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpMask);

    void OnScale(int nFactor) override;
    void UpdateBoxesX() override;
    void UpdateBoxesY() override;
    int ClampX() override;
    int ClampY() override;
    int MoveX() override;
    int MoveY() override;
    int UpdateFlows(int bDeathPass) override;
    void Jump(cFlowCmdRun* lpCmd) override;
    cVector<cEdFlowCmd>* PendingFlowCmds() override { return &m_PendingFlowCmds; }

    const cActorInput& Input() const { return Stage().Input(m_Def.m_cPlayerNo); }
    int& JumpTimer() { return m_nDerived2; }

    std::vector<cBoxDisplay> m_BoxDisplay;
    int m_bJumpReady = 1;
    int m_bNoJump = 0;
    double m_dInertiaUnit = 4;
    int m_bJumpHandled = 0;
    int m_bPosSaved = 0;
    cRectD m_SavedPos;
    int m_bRestorePending = 0;
    cList<int> m_TouchedItems;
    int m_nBlockEffect = 0;
    double m_dBlockFactor = 0;
    int m_nBlockSteps = 0;
    int m_nBlockItemPause = 0;
    cRectD2 m_ItemBox;
    cVector<cEdFlowCmd> m_PendingFlowCmds;
    // The arrangements queued by the item lists' arrange commands.
    cList<cFlowArrange> m_ArrangeList;
};
