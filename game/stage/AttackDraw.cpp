// The attacks' layer of the play screen: the shots on screen, each from its
// cell of the shot sheet of its facing, and the sword swings from their
// sword type's pictures.
#include "framework/Base.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"
#include "game/actors/ActorReport.h"
#include "editor/data/DatabaseRecords.h"
#include "game/data/GameDatabase.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"

#include <algorithm>

namespace {

bool g_bShotCellLogged = false;

} // namespace

namespace {

bool g_bSwordLogged = false;

// A swing: the current frame's rectangle of its sword type's picture for
// the facing, stretched for a giant. False when there is nothing to draw.
bool DrawSword(DDSURFACEDATA* lpTarget, const cDrawSheets& k, const cAttack& a)
{
    const int nType = (unsigned char)a.m_Def.m_nAim;
    const cEdSwordType* lpType = SwordTypeOf(nType);
    if (!lpType || a.m_nSwordFrame < 0 || a.m_nSwordFrame >= (int)lpType->m_vPositions.size()) {
        return false;
    }
    const int n = lpType - &g_Database.m_vSwordTypes[0];
    const size_t nSlot = 4 * (size_t)n + (a.m_nDir == 1 ? 1 : 0);
    DDSURFACEDATA* lpSheet = nSlot < k.m_vSword.size() ? k.m_vSword[nSlot] : nullptr;
    // DirectDraw stretches from the system-memory copy when there is one.
    const int g = a.GiantScale();
    if (g > 1 && !lpDTCon && nSlot + 2 < k.m_vSword.size() && k.m_vSword[nSlot + 2]) {
        lpSheet = k.m_vSword[nSlot + 2];
    }
    const cEdSwordPos& f = lpType->m_vPositions[(size_t)a.m_nSwordFrame];
    if (!lpSheet || lpSheet->nWidth <= 0 || f.m_nSrcX < 0 || f.m_nSrcY < 0 || f.m_nWidth <= 0 || f.m_nHeight <= 0 ||
        f.m_nSrcX + f.m_nWidth > lpSheet->nWidth || f.m_nSrcY + f.m_nHeight > lpSheet->nHeight) {
        LogOnce(g_bSwordLogged, "描画: ソード %d の画像がないため、描画しません。", n);
        return false;
    }
    const cDrawRect& r = a.m_Graphic.m_Rect;
    if (g > 1) {
        DDStretchBlt(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, lpSheet, f.m_nSrcX, f.m_nSrcY,
                     f.m_nWidth, f.m_nHeight, 1);
    } else {
        DDBltFast(lpTarget, r.m_nLeft, r.m_nTop, f.m_nWidth, f.m_nHeight, lpSheet, f.m_nSrcX, f.m_nSrcY, 1);
    }
    return true;
}

} // namespace

void cStagePlay::DrawAttacks(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen, int nDepth)
{
    BOOL bAny = FALSE;
    for (cAttack& a : m_Attacks.m_List) {
        if (!a.IsOnScreen()) {
            continue;
        }
        if (nDepth >= 0 && std::max(0, std::min(7, (int)a.m_Def.m_nZ)) != nDepth) {
            continue;
        }
        a.UpdateDrawRect();
        // The sequencer advances whether or not the shot shows.
        const int f = bFrozen ? a.m_Graphic.m_Pattern.GetValue() : a.m_Graphic.m_Pattern.Tick();
        if (a.m_Def.m_bTransparent) {
            continue;
        }
        if (!a.m_bShot) {
            bAny = DrawSword(lpTarget, s.m_Sheets, a) || bAny;
            continue;
        }
        DDSURFACEDATA* lpSheet = s.m_Sheets.m_pShot[a.m_nDir == 1 ? 0 : 1];
        const int n = a.m_Def.m_nGraphic;
        const int sx = ((f & 1) + (n / 30) * 2) * 16, sy = (n % 30) * 16;
        if (!lpSheet || n < 0 || sx + 16 > lpSheet->nWidth || sy + 16 > lpSheet->nHeight) {
            LogOnce(g_bShotCellLogged, "描画: ショット %d の画像がないため、描画しません。", n);
            continue;
        }
        bAny = TRUE;
        const cDrawRect& r = a.m_Graphic.m_Rect;
        if (a.GiantScale() > 1) {
            DDStretchBlt(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, lpSheet, sx, sy, 16, 16, 1);
        } else {
            DDBltFast(lpTarget, r.m_nLeft, r.m_nTop, r.m_nWidth, r.m_nHeight, lpSheet, sx, sy, 1);
        }
    }
    if (bAny) {
        m_DrawLayers.push_back("attacks");
    }
}
