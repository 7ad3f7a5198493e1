// The attacks' layer of the play screen: the shots on screen, each from its
// cell of the shot sheet of its facing.
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"
#include "game/actors/ActorReport.h"
#include "game/media/DDBlit.h"

namespace {

bool g_bShotCellLogged = false;

} // namespace

void cStagePlay::DrawAttacks(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen)
{
    BOOL bAny = FALSE;
    for (cAttack& a : m_Attacks.m_List) {
        if (!a.IsOnScreen()) {
            continue;
        }
        a.UpdateDrawRect();
        // The sequencer advances whether or not the shot shows.
        const int f = bFrozen ? a.m_Graphic.m_Pattern.GetValue() : a.m_Graphic.m_Pattern.Tick();
        if (a.m_Def.m_bTransparent || !a.m_bShot) {
            continue; // swings are drawn from their sword type's sheets, which are not loaded yet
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
