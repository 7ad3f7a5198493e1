// The base of every object of a running stage: its identity, hit box, cell
// rectangle, speeds, graphic block and the clamps that keep them consistent.
#pragma once
#include "framework/Base.h"
#include "framework/AnimPattern.h"

class cFlowCmdRun;

struct RECTI {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct cDrawRect {
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0; // screen pixels of the drawn image
    int m_nOffX = 0, m_nOffY = 0, m_nWidth = 0, m_nHeight = 0; // at the current scale
    int m_nBaseOffX = 0, m_nBaseOffY = 0, m_nBaseWidth = 0, m_nBaseHeight = 0; // at scale 1
};

struct cObjGraphic {
    int m_nNumber = 0;
    int m_nKind = 0; // eGraphicKind
    cAnimPattern m_Pattern;
    cDrawRect m_Rect;
    int m_nExtra = 0;
};

// Edge codes of the clamps.
enum {
    CLAMP_MODE_SCROLL = 0,
    CLAMP_MODE_STAGE = 1,
    CLAMP_MODE_MAP = 2,
};

class cObj {
public:
    cObj();
    virtual ~cObj() {}
    cObj(const cObj&) = delete;
    cObj& operator=(const cObj&) = delete;

    virtual void CopyState(const cObj& src);
    virtual void SetScale(int nNew, int nOld, BOOL bImage);
    virtual void OnScale(int) {}
    virtual void AdjustForScale(int, int, BOOL) {}
    virtual void UpdateBoxesX() {}
    virtual void UpdateBoxesY() {}
    virtual void SetCenter(int, int) {}
    virtual void SetCenterReset(int, int, cFlowCmdRun*) {}
    virtual void SetCenterX(int) {}
    virtual void SetCenterXReset(int, cFlowCmdRun*) {}
    virtual void SetCenterY(int) {}
    virtual void SetCenterYReset(int, cFlowCmdRun*) {}

    void Init(int nId, int nControl, int nPlayerNo, int nFaction, int nGraphic, const cAnimPatternTable* lpPatterns,
              int nPattern, int nDrawOffX, int nDrawOffY, int nWidth, int nHeight, int nDrawWidth, int nDrawHeight,
              int nDir, int nFlight, short sClone);
    void SetFlight(int nFlight);

    void Rescale(int nNew, int nOld, BOOL bImage);
    void KeepCentreX(int nNew, int nOld);
    int ClampX(int nMode);
    int ClampY(int nMode);
    void UpdateDrawRect();
    BOOL IsOnScreen() const { return IsOnScreenAxes(FALSE, FALSE); }
    BOOL IsOnScreenAxes(BOOL bSkipX, BOOL bSkipY) const;
    BOOL IsInsideStage(BOOL bWholeMap) const;
    BOOL IsInBlock() const;

    int m_nId = 0;
    int m_nLife = 0;
    int m_nDir = 0;       // 0 left, 1 right
    short m_sClone = 0;
    cObjGraphic m_Graphic;
    int m_nControl = 0;   // 0 player, 1 computer
    int m_nPlayerNo = 0;
    int m_nFaction = 0;
    double m_dX = 0, m_dY = 0;
    double m_dRight = 0, m_dBottom = 0;
    RECTI m_Cells;
    double m_dSpeedX = 0, m_dSpeedY = 0;
    double m_dMoveX = 0, m_dMoveY = 0;
    double m_dFriction = 0;
    int m_nBrakeX = 0, m_nBrakeY = 0;
    int m_nScrollSync = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nBaseWidth = 0, m_nBaseHeight = 0;
    int m_nFlying = 0;
    signed char m_cBlockMode = 1; // flying: 0 passes, 1 collides, 2 dies
    int m_nAppeared = 0;
    int m_nOnScreen = 0;
    signed char m_cAppearLatch = 0;
};
