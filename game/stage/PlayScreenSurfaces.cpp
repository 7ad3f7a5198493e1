#include "framework/Base.h"
#include "game/stage/PlayScreenDraw.h"

#include "editor/data/EdStage.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDMessages.h"
#include "framework/Failure.h"
#include "game/actors/Player.h"

#include <cstring>

namespace {


bool IsPlayed(const DDSURFACEDATA& sd)
{
    return lpDTCon ? (sd.lpDT && sd.lpDT->lpTexture) : (sd.lpDD && sd.lpDD->lpSurface);
}

} // namespace

void SetBackgroundFiles(const cEdStage& stage)
{
    for (int i = 0; i < BUILTIN_BACKGROUND_COUNT; i++) {
        DDSURFACEINFO& info = g_BuiltinSurfaceTable[BUILTIN_BACKGROUND_FIRST + i];
        info.szFile[0] = '\0';
        info.nDDMemory = 0;
        if (i >= (int)stage.m_vBackground.size()) {
            continue;
        }
        const cEdBackground& back = stage.m_vBackground[i];
        const char* lpFile = back.m_strPicture.CStr();
        // A name too long for the record is left out, never cut into another name.
        if (back.m_nByColor || !lpFile[0] || strlen(lpFile) >= sizeof(info.szFile)) {
            continue;
        }
        strcpy(info.szFile, lpFile);
        info.nWidth = 640;
        info.nHeight = 480;
        // A picture larger than the screen is kept in system memory.
        int bLarger = 0;
        if (DDIsBitmapLarger(&bLarger, info.szFile, 640, 480) && bLarger) {
            info.nDDMemory = 1;
        }
    }
}

void BuildShotCells()
{
    for (int n = 0; n < 2; n++) {
        DDSURFACEDATA* lpCells = &g_BuiltinSurfaces[BUILTIN_SHOT_CELLS + n];
        DDSURFACEDATA* lpShots = &g_BuiltinSurfaces[BUILTIN_SHOT + n];
        if (!IsPlayed(*lpCells)) {
            continue;
        }
        DDFillSurface(lpCells, 0);
        for (int r = 0; r < 30; r++) {
            for (int c = 0; c < 4; c++) {
                DDBltFast(lpCells, 8 + 64 * c, 8 + 32 * r, 16, 16, lpShots, 32 * c, 16 * r, 0);
                DDBltFast(lpCells, 40 + 64 * c, 8 + 32 * r, 16, 16, lpShots, 16 + 32 * c, 16 * r, 0);
            }
        }
        lpCells->bContentLost = 0;
    }
}

void FillPlayScreenSurfaces(cPlayScreenSurfaces& s)
{
    DDSURFACEDATA* b = g_BuiltinSurfaces;
    cDrawSheets& k = s.m_Sheets;
    k.m_pBlock = &b[BUILTIN_BLOCK];
    for (int i = 0; i < cDrawSheets::CHARA_SHEETS; i++) {
        k.m_pChara[i] = &b[BUILTIN_CHARA_FIRST + 2 * i];
        k.m_pCharaMirror[i] = &b[BUILTIN_CHARA_FIRST + 2 * i + 1];
    }
    // Attacks draw from the shot sheets; objects drawn as shots take the
    // shot cells (a frame centred in 32 x 32).
    k.m_pShot[0] = &b[BUILTIN_SHOT];
    k.m_pShot[1] = &b[BUILTIN_SHOT_MIRROR];
    k.m_pShotCells[0] = &b[BUILTIN_SHOT_CELLS];
    k.m_pShotCells[1] = &b[BUILTIN_SHOT_CELLS_MIRROR];
    k.m_pBlock2 = &b[BUILTIN_BLOCK_LINKED];
    k.m_pItemIcons = &b[BUILTIN_ITEM_MINI];
    k.m_pItem = &b[BUILTIN_ITEM];
    // Direct3D draws the mark sheet through its linked record.
    k.m_pMark = lpDTCon ? &b[BUILTIN_MARK_LINKED] : &b[BUILTIN_MARK];
    k.m_pGauge = &b[BUILTIN_ACCESSORY];
    k.m_bInvincibleEffect = g_SystemData.m_bInvincibleEffect;
    // Work surface 1, where giants are stretched before their effects.
    k.m_pWork = lpDTCon ? &b[BUILTIN_WORK_3D] : &b[BUILTIN_RANGE_WORK];
    // Work surface 2, a system-memory texture, and the third, a render
    // target: the lens's two steps under Direct3D. A giant's lens reads work
    // surface 1 before the third overwrites it.
    k.m_pLensWork = lpDTCon ? &b[BUILTIN_RANGE_WORK] : nullptr;
    k.m_pLensThird = lpDTCon ? &b[BUILTIN_WORK_3D] : nullptr;
    for (int i = 0; i < BUILTIN_BACKGROUND_COUNT; i++) {
        s.m_pBackgrounds[i] = &b[BUILTIN_BACKGROUND_FIRST + i];
    }
    s.m_pStatusWindow = &b[BUILTIN_STATUS_WINDOW];
    s.m_pAccessory = &b[BUILTIN_ACCESSORY];
    s.m_pWord = &b[BUILTIN_WORD];
    s.m_pSmallFont = &g_GameFonts[0];
    s.m_pMenuFont = &g_GameFonts[1];
    s.m_pStatusItems = &g_SystemData.m_vStatusItems;
    s.m_pCharaEffects = &g_vCharaEffectsWork;
    s.m_pSightMask = &b[BUILTIN_SIGHT_MASK];
    // DirectDraw draws its large range circles on a work surface.
    s.m_pRangeWork = lpDTCon ? nullptr : &b[BUILTIN_RANGE_WORK];
    s.m_bPaletteAnimation = !lpDTCon && g_DD.nBpp == 8 && g_SystemData.m_bColourAnim256;
    // The animated palette cycles the hit ranges' colour entries itself:
    // their boxes keep their own colour index.
    s.m_bSteadyBoxColours = s.m_bPaletteAnimation;
}

void BuildSightMask(const cPlayer& player, DDSURFACEDATA* lpMask, DDSURFACEDATA* lpCircle)
{
    const int r = player.m_nSight > 0 ? player.m_nSight : 0;
    DDReleaseSurface(lpMask);
    DDReleaseSurface(lpCircle);
    if (!DDCreateSurface(lpMask, 1280 + 2 * r, 960 + 2 * r, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
        DDReportError(DDERR_OUTOFMEMORY);
        FailAndPostClose();
        return;
    }
    DDFillSurface(lpMask, 16);
    if (r == 0) {
        return;
    }
    const int cx = lpMask->nWidth / 2, cy = lpMask->nHeight / 2;
    const int nKind = player.m_Def.m_cSight;
    if (nKind != 1 && nKind != 2) {
        DDFillRect(lpMask, cx - r, cy - r, 2 * r, 2 * r, 0);
        return;
    }
    if (!lpCircle || !DDCreateSurface(lpCircle, 2 * r, 2 * r, 1, 1, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
        DDReportError(DDERR_OUTOFMEMORY);
        FailAndPostClose();
        return;
    }
    if (g_SystemData.m_nBitmapFormat != 0) {
        DDFillSurfaceColor(lpCircle, 0xFF000000 | (DWORD)g_SystemData.m_byTransparentR << 16 |
                                         (DWORD)g_SystemData.m_byTransparentG << 8 | g_SystemData.m_byTransparentB);
    } else {
        DDFillSurface(lpCircle, 0);
    }
    DDCircleBlt(lpMask, cx, cy, r, r, r, 1, lpCircle, r, r, 0);
}


BOOL ShotCellsLost()
{
    return g_BuiltinSurfaces[BUILTIN_SHOT_CELLS].bContentLost || g_BuiltinSurfaces[BUILTIN_SHOT_CELLS_MIRROR].bContentLost;
}
