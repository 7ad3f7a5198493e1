#include "framework/Base.h"
#include "game/actors/Obj.h"
#include "game/actors/StageServices.h"

#include <climits>

cObj::cObj()
{
    // The base draw offset y and the last graphic int are left as the
    // constructor of the record found them: zero here.
}

void cObj::Init(int nId, int nControl, int nPlayerNo, int nFaction, int nGraphic, const cAnimPatternTable* lpPatterns,
                int nPattern, int nDrawOffX, int nDrawOffY, int nWidth, int nHeight, int nDrawWidth, int nDrawHeight,
                int nDir, int nFlight, short sClone)
{
    m_nId = nId;
    m_nControl = nControl;
    m_nPlayerNo = nPlayerNo;
    m_nFaction = nFaction;
    m_Graphic.m_nNumber = nGraphic;
    m_nDir = nDir;
    m_nLife = INT_MAX;
    if (lpPatterns) {
        m_Graphic.m_Pattern.SetPatterns(*lpPatterns);
        if (nPattern >= 0 && nPattern < m_Graphic.m_Pattern.GetPatternCount()) {
            m_Graphic.m_Pattern.Select(nPattern, TRUE);
        }
    }
    cDrawRect& r = m_Graphic.m_Rect;
    r.m_nBaseOffX = r.m_nOffX = nDrawOffX;
    r.m_nBaseOffY = r.m_nOffY = nDrawOffY;
    r.m_nBaseWidth = r.m_nWidth = nDrawWidth;
    r.m_nBaseHeight = r.m_nHeight = nDrawHeight;
    m_nBaseWidth = m_nWidth = nWidth;
    m_nBaseHeight = m_nHeight = nHeight;
    m_dSpeedX = m_dSpeedY = m_dMoveX = m_dMoveY = 0;
    m_nAppeared = 0;
    m_nOnScreen = 0;
    m_cAppearLatch = 0;
    m_sClone = sClone;
    SetFlight(nFlight);
}

void cObj::SetFlight(int nFlight)
{
    switch (nFlight) {
    case 0: m_nFlying = 0; m_cBlockMode = 1; break;
    case 1: m_nFlying = 1; m_cBlockMode = 0; break;
    case 2: m_nFlying = 1; m_cBlockMode = 1; break;
    case 3: m_nFlying = 1; m_cBlockMode = 2; break;
    default: break;
    }
}

void cObj::CopyState(const cObj& o)
{
    if (this == &o) {
        return;
    }
    m_nId = o.m_nId;
    m_nLife = o.m_nLife;
    m_nDir = o.m_nDir;
    m_sClone = o.m_sClone;
    m_Graphic = o.m_Graphic; // the sequencer copies its table by value
    m_nControl = o.m_nControl;
    m_nPlayerNo = o.m_nPlayerNo;
    m_nFaction = o.m_nFaction;
    m_dX = o.m_dX;
    m_dY = o.m_dY;
    m_dRight = o.m_dRight;
    m_dBottom = o.m_dBottom;
    m_Cells = o.m_Cells;
    m_dSpeedX = o.m_dSpeedX;
    m_dSpeedY = o.m_dSpeedY;
    m_dMoveX = o.m_dMoveX;
    m_dMoveY = o.m_dMoveY;
    m_dFriction = o.m_dFriction;
    m_nBrakeX = o.m_nBrakeX;
    m_nBrakeY = o.m_nBrakeY;
    m_nScrollSync = o.m_nScrollSync;
    m_nWidth = o.m_nWidth;
    m_nHeight = o.m_nHeight;
    m_nBaseWidth = o.m_nBaseWidth;
    m_nBaseHeight = o.m_nBaseHeight;
    m_nFlying = o.m_nFlying;
    m_cBlockMode = o.m_cBlockMode;
    m_nAppeared = o.m_nAppeared;
    m_nOnScreen = o.m_nOnScreen;
    m_cAppearLatch = o.m_cAppearLatch;
}

void cObj::SetScale(int nNew, int nOld, BOOL bImage)
{
    if (nNew == nOld) {
        return;
    }
    m_nWidth = nNew * m_nBaseWidth;
    m_nHeight = nNew * m_nBaseHeight;
    cDrawRect& r = m_Graphic.m_Rect;
    r.m_nOffX = nNew * r.m_nBaseOffX;
    r.m_nOffY = nNew * r.m_nBaseOffY;
    r.m_nWidth = nNew * r.m_nBaseWidth;
    r.m_nHeight = nNew * r.m_nBaseHeight;
    Rescale(nNew, nOld, bImage);
    OnScale(nNew);
}

void cObj::Rescale(int nNew, int nOld, BOOL bImage)
{
    if (nNew == nOld) {
        return;
    }
    KeepCentreX(nNew, nOld);
    AdjustForScale(nNew, nOld, bImage);
}

void cObj::KeepCentreX(int nNew, int nOld)
{
    if (nNew == nOld) {
        return;
    }
    m_dX -= (double)(nNew - nOld) * (m_nBaseWidth / 2);
    ClampX(CLAMP_MODE_MAP);
}

int cObj::ClampX(int nMode)
{
    const cScroll& s = Stage().ScrollX();
    const int w = m_nWidth;
    int nCode = 0;
    double r = m_dX + w - 1;
    switch (nMode) {
    case CLAMP_MODE_SCROLL:
        if (m_dX < s.m_nLower) {
            m_dX = s.m_nLower;
        } else if (r >= s.m_nUpper) {
            m_dX = s.m_nUpper - w;
        }
        break;
    case CLAMP_MODE_STAGE:
        if (m_dX < s.m_nDefaultLower) {
            m_dX = s.m_nDefaultLower;
        } else if (r >= s.m_nDefaultUpper) {
            m_dX = s.m_nDefaultUpper - w;
        } else if (m_dX < s.m_nLower || r >= s.m_nUpper) {
            nCode = 1;
        }
        break;
    case CLAMP_MODE_MAP:
        if (m_dX < 0) {
            m_dX = 0;
            nCode = 3;
        } else if (r >= s.m_nExtent) {
            m_dX = s.m_nExtent - w;
            nCode = 3;
        } else if (m_dX < s.m_nDefaultLower || r >= s.m_nDefaultUpper) {
            nCode = 2;
        } else if (m_dX < s.m_nLower || r >= s.m_nUpper) {
            nCode = 1;
        }
        break;
    default:
        break;
    }
    m_dRight = m_dX + w - 1;
    UpdateBoxesX();
    m_Cells.left = (int)m_dX >> 5;
    m_Cells.right = (int)m_dRight >> 5;
    return nCode;
}

int cObj::ClampY(int nMode)
{
    const cScroll& s = Stage().ScrollY();
    const int h = m_nHeight;
    const int nMarginPx = s.m_nMargin * CELL_SIZE;
    int nCode = 0;
    double b = m_dY + h - 1;
    switch (nMode) {
    case CLAMP_MODE_SCROLL:
        if (m_dY < s.m_nLower) {
            m_dY = s.m_nLower;
        } else if (b >= s.m_nUpper) {
            m_dY = s.m_nUpper - h;
        }
        break;
    case CLAMP_MODE_STAGE:
        if (m_dY < s.m_nDefaultLower) {
            m_dY = s.m_nDefaultLower;
        } else if (b >= s.m_nDefaultUpper) {
            m_dY = s.m_nDefaultUpper - h;
        } else if (m_dY < s.m_nLower) {
            nCode = 1;
        } else if (b >= s.m_nUpper) {
            nCode = 4;
        }
        break;
    case CLAMP_MODE_MAP:
        if (m_dY < 0) {
            if (h < nMarginPx) {
                m_dY = 0;
                nCode = 3;
            }
        } else if (b >= s.m_nExtent) {
            if (h < nMarginPx) {
                m_dY = s.m_nExtent - h;
                nCode = 6;
            }
        } else if (m_dY < s.m_nDefaultLower) {
            nCode = 2;
        } else if (b >= s.m_nDefaultUpper) {
            nCode = 5;
        } else if (m_dY < s.m_nLower) {
            nCode = 1;
        } else if (b >= s.m_nUpper) {
            nCode = 4;
        }
        break;
    default:
        break;
    }
    m_dBottom = m_dY + h - 1;
    UpdateBoxesY();
    m_Cells.top = (int)m_dY >> 5;
    m_Cells.bottom = (int)m_dBottom >> 5;
    return nCode;
}

void cObj::UpdateDrawRect()
{
    const cScroll& sx = Stage().ScrollX();
    const cScroll& sy = Stage().ScrollY();
    cDrawRect& r = m_Graphic.m_Rect;
    if (!m_nFlying) {
        r.m_nLeft = (int)(m_dX - r.m_nOffX - (int)sx.m_dPos);
        r.m_nTop = (int)(m_dY - r.m_nOffY - (int)sy.m_dPos);
    } else {
        if (sx.m_dAutoSpeed != 0 && !sx.m_bAtLimit) {
            r.m_nLeft = m_nScrollSync ? (int)(m_dX - sx.m_dPos) - r.m_nOffX : (int)(m_dX - r.m_nOffX - (int)sx.m_dPos);
        } else {
            r.m_nLeft = (int)m_dX - (int)sx.m_dPos - r.m_nOffX;
        }
        if (sy.m_dAutoSpeed != 0 && !sy.m_bAtLimit) {
            r.m_nTop = (int)(m_dY - sy.m_dPos) - r.m_nOffY + 1;
        } else {
            r.m_nTop = (int)m_dY - (int)sy.m_dPos - r.m_nOffY;
        }
    }
    r.m_nRight = r.m_nLeft + r.m_nWidth - 1;
    r.m_nBottom = r.m_nTop + r.m_nHeight - 1;
}

BOOL cObj::IsOnScreenAxes(BOOL bSkipX, BOOL bSkipY) const
{
    const cScroll& sx = Stage().ScrollX();
    const cScroll& sy = Stage().ScrollY();
    if (!bSkipX && !(m_dRight >= sx.m_dPos && sx.m_dPos + VIEW_WIDTH > m_dX)) {
        return FALSE;
    }
    if (!bSkipY && !(m_dBottom >= sy.m_dPos && sy.m_dPos + VIEW_HEIGHT > m_dY)) {
        return FALSE;
    }
    return TRUE;
}

BOOL cObj::IsInsideStage(BOOL bWholeMap) const
{
    const cScroll& sx = Stage().ScrollX();
    const cScroll& sy = Stage().ScrollY();
    if (bWholeMap) {
        return m_dX >= 0 && m_dRight < sx.m_nExtent && m_dY >= 0 && m_dBottom < sy.m_nExtent;
    }
    return m_dX >= sx.m_nDefaultLower && m_dRight < sx.m_nDefaultUpper && m_dY >= sy.m_nDefaultLower
        && m_dBottom < sy.m_nDefaultUpper;
}

BOOL cObj::IsInBlock() const
{
    cStageServices& stage = Stage();
    const int cols[2] = { m_Cells.left, m_Cells.right };
    const int rows[2] = { m_Cells.top, m_Cells.bottom };
    for (int c : cols) {
        for (int r : rows) {
            cBlockCell* lpCell = stage.CellAtColRow(c, r);
            if (lpCell && GetCollision(*lpCell, m_nFaction) != 0) {
                return TRUE;
            }
        }
    }
    return FALSE;
}
