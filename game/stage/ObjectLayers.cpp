// The objects' layers of the play screen: the player, the items, the
// characters and the attacks, in one pass or, with the stage's depth switch,
// in eight passes by their depth; under Direct3D each group in a draw batch.
#include "framework/Base.h"
#include "game/stage/StagePlay.h"

#include "editor/data/DatabaseRecords.h"
#include "editor/data/EdStage.h"
#include "editor/data/SystemItems.h"
#include "game/data/GameSystem.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDContext.h"
#include "game/stage/PlayScreen.h"
#include "game/stage/PlayScreenDraw.h"

#include <string>

namespace {

const int DEPTH_PASSES = 8;

const cEdCharaEffect* EffectEntry(const cPlayScreenSurfaces& s, const cActor& a)
{
    if (!s.m_pCharaEffects) {
        return nullptr;
    }
    const int n = a.m_CharaEffect.m_nEffect;
    return n >= 0 && n < (int)s.m_pCharaEffects->size() ? &(*s.m_pCharaEffects)[n] : nullptr;
}

// A depth outside 0..7 (a damaged file or an author's value) is drawn at the
// nearest pass, never left out of every pass.
int Depth(int z)
{
    return z < 0 ? 0 : z >= DEPTH_PASSES ? DEPTH_PASSES - 1 : z;
}

// The characters' batch registers the sheets first, so the batch sorts its
// draws by texture in the same order every frame.
void RegisterCharaTextures(const cDrawSheets& k)
{
    DDRegisterBatchTexture(k.m_pBlock);
    DDRegisterBatchTexture(k.m_pBlock2);
    for (size_t i = 0; i < k.m_vSpecial.size(); i++) {
        DDRegisterBatchTexture(k.m_vSpecial[i]);
        if (i < k.m_vSpecialMirror.size()) {
            DDRegisterBatchTexture(k.m_vSpecialMirror[i]);
        }
    }
    for (int i = 0; i < cDrawSheets::CHARA_SHEETS; i++) {
        DDRegisterBatchTexture(k.m_pChara[i]);
        DDRegisterBatchTexture(k.m_pCharaMirror[i]);
    }
    DDRegisterBatchTexture(k.m_pShot[0]);
    DDRegisterBatchTexture(k.m_pShotCells[0]);
    DDRegisterBatchTexture(k.m_pShot[1]);
    DDRegisterBatchTexture(k.m_pShotCells[1]);
    DDRegisterBatchTexture(k.m_pItem);
    DDRegisterBatchTexture(k.m_pMark);
    DDRegisterBatchTexture(k.m_pItemIcons);
    DDRegisterBatchTexture(k.m_pGauge);
}

// The HP (status item 2) or SP (item 3) value is low by the status item's
// warning threshold; without the items, only when nothing is left.
BOOL GaugeLow(const cPlayScreenSurfaces& s, int nItem, int nValue, int nMaximum)
{
    const cVector<cStatusItem>* lpItems = s.m_pStatusItems;
    if (!lpItems || (int)lpItems->size() <= nItem) {
        return IsStatusLow(nValue, nMaximum, 0, FALSE);
    }
    const cStatusItem& it = (*lpItems)[(size_t)nItem];
    return IsStatusLow(nValue, nMaximum, it.m_nWarnValue, it.m_nWarnUnit);
}

// The HP and SP gauges over an actor, each with its warning bar when low.
void DrawGauges(cActor& a, DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s)
{
    DrawActorGauge(lpTarget, s.m_Sheets.m_pGauge, a.m_Graphic.m_Rect, a.m_HpGauge, TRUE,
                   GaugeLow(s, 2, a.m_nHp, a.m_Def.m_nHp), FALSE);
    DrawActorGauge(lpTarget, s.m_Sheets.m_pGauge, a.m_Graphic.m_Rect, a.m_SpGauge, FALSE,
                   GaugeLow(s, 3, a.m_nSp, a.m_Def.m_nSp), FALSE);
}

} // namespace

void cStagePlay::DrawPlayer(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen)
{
    cPlayer* lpHero = m_Players.empty() ? nullptr : &m_Players.front();
    if (!lpHero) {
        return;
    }
    m_DrawLayers.push_back("player");
    lpHero->UpdateDrawRect();
    if (lpHero->m_nDead) {
        // The miss outcome waits for the end of this display.
        if (DrawActorDeath(*lpHero, lpTarget, s.m_Sheets, EffectEntry(s, *lpHero), bFrozen, m_nFrameRate)) {
            m_bDeathShown = 1;
        }
        return;
    }
    DrawActor(*lpHero, lpTarget, s.m_Sheets, EffectEntry(s, *lpHero), bFrozen);
    lpHero->DrawBoxDisplay(lpTarget, s.m_bSteadyBoxColours);
    DrawGauges(*lpHero, lpTarget, s);
}

int cStagePlay::DrawCharaWithGauges(cChara& c, DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen)
{
    c.UpdateDrawRect();
    const cEdCharaEffect* lpEntry = EffectEntry(s, c);
    if (c.m_nDead) {
        return DrawActorDeath(c, lpTarget, s.m_Sheets, lpEntry, bFrozen, m_nFrameRate);
    }
    if (!c.IsOnScreen()) {
        // Off screen: only the animation and the effect of one that acts
        // advance; one waiting out of view stands as it is.
        if (c.ActsNow()) {
            c.CurrentAnimValue(bFrozen);
            StepActorEffect(c, lpEntry, bFrozen);
        }
        return 0;
    }
    DrawActor(c, lpTarget, s.m_Sheets, lpEntry, bFrozen);
    DrawGauges(c, lpTarget, s);
    if (!c.m_nHidden) {
        c.DrawCarriedItemMark(lpTarget, s.m_Sheets);
    }
    return 0;
}

void cStagePlay::DrawObjects(DDSURFACEDATA* lpTarget, const cPlayScreenSurfaces& s, BOOL bFrozen)
{
    const BOOL bDepth = m_lpStage && m_lpStage->m_nZOn;
    // The characters' batch is the system's choice ("速度重視"); the
    // compatible drawing draws each at once.
    const BOOL bCharaBatch = lpDTCon && g_SystemData.m_nCharaDrawType == 0;
    for (int z = 0; z < (bDepth ? DEPTH_PASSES : 1); z++) {
        if (bDepth) {
            m_DrawLayers.push_back("depth " + std::to_string(z));
        }
        if (!m_Players.empty() && (!bDepth || Depth(m_Players.front().m_Def.m_cZ) == z)) {
            DrawPlayer(lpTarget, s, bFrozen);
        }

        m_DrawLayers.push_back("items");
        DDBeginBatch(1);
        DDRegisterBatchTexture(s.m_Sheets.m_pMark);
        for (cItem& item : m_Items) {
            if (item.m_bCarried || !item.IsOnScreen() || (bDepth && Depth(item.m_Def.m_cZ) != z)) {
                continue;
            }
            item.UpdateDrawRect();
            item.Draw(lpTarget, s.m_Sheets, !bFrozen);
        }
        DDEndBatch();

        m_DrawLayers.push_back("characters");
        if (bCharaBatch) {
            DDBeginBatch(1);
            RegisterCharaTextures(s.m_Sheets);
        }
        for (auto it = m_Charas.begin(); it != m_Charas.end();) {
            if (bDepth && Depth(it->m_Def.m_cZ) != z) {
                ++it;
                continue;
            }
            // A defeated character leaves when its death display has finished.
            if (DrawCharaWithGauges(*it, lpTarget, s, bFrozen) && it->m_nDead) {
                it = RemoveChara(it);
            } else {
                ++it;
            }
        }
        if (bCharaBatch) {
            DDEndBatch();
        }

        DDBeginBatch(1);
        DrawAttacks(lpTarget, s, bFrozen, bDepth ? z : -1);
        DDEndBatch();
    }
}
