#include "framework/Base.h"
#include "game/shell/ShellStandIns.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include <algorithm>
#include "framework/PosStack.h"
#include "game/data/ShellState.h"
#include "game/media/DDContext.h"

GAMEPROGRESS g_Progress = {};

int IsDetectEveryFrame()
{
    return 0;
}

int IsBlitInsteadOfFlip()
{
    return 0;
}

bool SceneFadeIn(int nStep)
{
    return true;
}

bool SceneFadeOut(int nStep)
{
    return true;
}

bool RestoreDirectDrawSurfaces()
{
    for (DDSURFACEDATA* lpSD : { &PrimarySD, &BackBuffer, &DDWorkSD }) {
        IDirectDrawSurface7* lpSurface = lpSD->lpDD ? lpSD->lpDD->lpSurface : nullptr;
        if (lpSurface && lpSurface->IsLost() == DDERR_SURFACELOST && FAILED(lpSurface->Restore())) {
            return false;
        }
    }
    return true;
}

void PlaySystemSe(int n)
{
    if (g_hMainWnd) {
        SendToWindowThread(WM_GAME_SOUND, (WPARAM)n, 0);
    }
}

void MoveCursorGrid(WORD wInput, int nOriginX, int nOriginY, int nStepX, int nStepY, int nColumns, int nRows)
{
    POSENTRY* p = g_PosStack.GetTop();
    if (!p || nColumns < 0 || nRows < 0) {
        return;
    }
    int& nColumn = p->n[0];
    int& nRow = p->n[1];
    if (wInput & 1) {
        nColumn--;
    } else if (wInput & 2) {
        nColumn++;
    }
    if (wInput & 4) {
        nRow--;
    } else if (wInput & 8) {
        nRow++;
    }
    if (nRow < 0) {
        nRow = nRows - 1;
    } else if (nRow >= nRows) {
        nRow = 0;
    }
    if (nColumn < 0) {
        nColumn = nColumns - 1;
    } else if (nColumn >= nColumns) {
        nColumn = 0;
    }
    p->n[2] = nOriginX + nStepX * nColumn;
    p->n[3] = nOriginY + nStepY * nRow;
}

void MoveCursorList(WORD wInput, int bVertical, int* lpTop, int nOrigin, int nStep, int nOther, int nVisible,
                    int nCount, int bPageJumps, int bWrap)
{
    POSENTRY* p = g_PosStack.GetTop();
    if (!p) {
        return;
    }
    int& nIndex = bVertical ? p->n[1] : p->n[0];
    int& nTop = *lpTop;
    if (wInput & 4) {
        if (nIndex - nTop < 1) {
            nTop--;
        }
        nIndex--;
    } else if (wInput & 8) {
        if (nIndex - nTop >= nVisible - 1) {
            nTop++;
        }
        nIndex++;
    }
    int nLast = nCount - 1;
    int nMaxTop = nCount - nVisible;
    if (bPageJumps) {
        if (wInput & 2) {
            if (nTop == nMaxTop) {
                nIndex = nLast;
            } else {
                nTop += nVisible - 1;
                nIndex += nVisible - 1;
            }
        } else if (wInput & 1) {
            if (nTop != 0) {
                nTop -= nVisible - 1;
                nIndex -= nVisible - 1;
            } else {
                nIndex = 0;
            }
        }
    }
    if (bWrap) {
        if (nIndex > nLast) {
            nIndex = 0;
            nTop = 0;
        } else if (nIndex < 0) {
            nIndex = nLast;
            nTop = nMaxTop;
        }
    }
    nIndex = std::max(0, std::min(nIndex, nLast));
    nTop = std::max(0, std::min(std::max(nTop, 0), std::max(nMaxTop, 0)));
    (bVertical ? p->n[3] : p->n[2]) = nOrigin + (nIndex - nTop) * nStep;
    (bVertical ? p->n[2] : p->n[3]) = nOther;
}

void ResetProgress(int nStageCount)
{
    g_Progress = GAMEPROGRESS();
    g_Progress.nSaveSlot = -1;
}

int LoadChallengeProgress()
{
    return 0;
}

int LoadProgressSlot(int nSlot)
{
    return 0;
}

void ReadSaveSlotSummaries(cVector<SAVESLOTSUMMARY>& vSlots)
{
    vSlots.assign(99, SAVESLOTSUMMARY());
}
