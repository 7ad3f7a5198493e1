#include "framework/Base.h"
#include "game/stage/PlayScreenDraw.h"

#include "editor/data/EdStage.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"

#include <cstring>

namespace {

const int BUILTIN_SHOT = 20;       // the shot sheet; 21 its mirrored copy
const int BUILTIN_SHOT_CELLS = 64; // the shot cells; 65 the mirrored ones
const int BUILTIN_WORD = 52;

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
    k.m_pBlock = &b[2];
    for (int i = 0; i < cDrawSheets::CHARA_SHEETS; i++) {
        k.m_pChara[i] = &b[4 + 2 * i];
        k.m_pCharaMirror[i] = &b[5 + 2 * i];
    }
    k.m_pShot[0] = &b[20];
    k.m_pShot[1] = &b[21];
    k.m_pItem = &b[40];
    // Direct3D draws the mark sheet through its linked record.
    k.m_pMark = lpDTCon ? &b[44] : &b[43];
    k.m_pGauge = &b[50];
    for (int i = 0; i < BUILTIN_BACKGROUND_COUNT; i++) {
        s.m_pBackgrounds[i] = &b[BUILTIN_BACKGROUND_FIRST + i];
    }
    s.m_pStatusWindow = &b[47];
    s.m_pAccessory = &b[50];
    s.m_pWord = &b[BUILTIN_WORD];
    s.m_pSmallFont = &g_GameFonts[0];
    s.m_pMenuFont = &g_GameFonts[1];
    s.m_pStatusItems = &g_SystemData.m_vStatusItems;
    s.m_pCharaEffects = &g_vCharaEffectsWork;
}


BOOL ShotCellsLost()
{
    return g_BuiltinSurfaces[BUILTIN_SHOT_CELLS].bContentLost || g_BuiltinSurfaces[BUILTIN_SHOT_CELLS + 1].bContentLost;
}
