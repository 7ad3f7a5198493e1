// Placing and summoning: characters and items of the stage's layers and of
// the summon commands, and the block summon into the map.
#include "framework/Base.h"
#include "game/stage/StagePlay.h"

namespace {

// Edges count as overlap.
BOOL BoxOverlaps(const cObj& o, double l, double t, double r, double b)
{
    return o.m_dX <= r && o.m_dRight >= l && o.m_dY <= b && o.m_dBottom >= t;
}

void AddOffsets(cChara& c, double dx, double dy, BOOL bMoveOrigin)
{
    c.m_dX += dx;
    c.m_dRight += dx;
    c.m_dY += dy;
    c.m_dBottom += dy;
    if (bMoveOrigin) {
        c.m_dHomeX += dx;
        c.m_dHomeY += dy;
    }
}

} // namespace

int cStagePlay::SummonLife(const cEdShot& summon) const
{
    if (!summon.m_bLifeTime) {
        return STAGE_NO_LIMIT;
    }
    return summon.m_nLifeTime * m_Constants.m_nSteps * 6;
}

void cStagePlay::PlaceCharas(int nCol, int nRow, const cEdChara& def, const cItem* lpItem)
{
    const BOOL bMoveOrigin = !Compat(COMPAT_RELATIVE_ORIGIN_759);
    for (int i = 0; i <= def.m_cClones; i++) {
        m_Charas.emplace_back();
        cChara& c = m_Charas.back();
        c.Init(m_nObjectId, &def, lpItem, (nCol + MAP_MARGIN_CELLS) * 32 + 16, (nRow + MAP_MARGIN_CELLS) * 32 + 16,
               (short)i, nullptr);
        c.PlaceAtCell(nCol, nRow);
        AddOffsets(c, def.GetOffsetX(i, def.m_cFaceRight), def.GetOffsetY(i, def.m_cFaceRight), bMoveOrigin);
        if (!c.IsInsideStage(TRUE)) {
            // A clone outside the map takes no object number.
            m_Charas.pop_back();
            continue;
        }
        c.m_nLife = STAGE_NO_LIMIT;
        c.ClampX();
        c.ClampY();
        c.UpdateDrawRect();
        NoteCharaId(c);
        m_nObjectId++;
    }
}

void cStagePlay::PlaceItems(int nCol, int nRow, const cEdItem& def)
{
    m_Items.emplace_back();
    cItem& it = m_Items.back();
    it.Init(m_nObjectId, &def, FALSE);
    it.PlaceAtCell(nCol, nRow, TRUE);
    it.m_dX += def.m_sStartX;
    it.m_dRight += def.m_sStartX;
    it.m_dY += def.m_sStartY;
    it.m_dBottom += def.m_sStartY;
    if (!it.IsInsideStage(TRUE)) {
        m_Items.pop_back();
        return;
    }
    it.m_nLife = STAGE_NO_LIMIT;
    it.cObj::ClampX(CLAMP_MODE_MAP);
    it.cObj::ClampY(CLAMP_MODE_MAP);
    it.UpdateDrawRect();
    m_nObjectId++;
}

void cStagePlay::SpawnChara(double x, double y, int nFaction, int nFacing, const cEdShot& summon,
                            const cEdChara& def, cActor* lpSummoner)
{
    const BOOL bMoveOrigin = !Compat(COMPAT_RELATIVE_ORIGIN_759);
    cEdChara work = def;
    work.m_cForce = (char)nFaction;
    work.m_cFaceRight = (char)nFacing;
    if (summon.m_bZeroScore) {
        work.m_nScore = 0;
    }
    for (int i = 0; i <= def.m_cClones; i++) {
        m_Charas.emplace_back();
        auto it = std::prev(m_Charas.end());
        cChara& c = *it;
        c.Init(m_nObjectId, &work, nullptr, x + 16, y + 16, (short)i, lpSummoner);
        const cDrawRect& r = c.m_Graphic.m_Rect;
        c.m_dX = x + r.m_nOffX;
        c.m_dY = y + r.m_nOffY;
        c.m_dRight = c.m_dX + c.m_nWidth - 1;
        c.m_dBottom = c.m_dY + c.m_nHeight - 1;
        AddOffsets(c, work.GetOffsetX(i, work.m_cFaceRight), work.GetOffsetY(i, work.m_cFaceRight), bMoveOrigin);
        if (!c.IsInsideStage(TRUE)) {
            m_Charas.erase(it);
            continue;
        }
        c.ClampX();
        c.ClampY();
        // Nudges that fit it between blocks: up, left, up-left.
        static const int s_Moves[3][2] = { { 0, -1 }, { -1, 1 }, { 0, -1 } };
        BOOL bBlocked = (c.UpdateDrawRect(), IsCharaBlocked(c));
        for (int n = 0; n < 3 && bBlocked; n++) {
            c.m_dX += s_Moves[n][0];
            c.m_dY += s_Moves[n][1];
            c.ClampX();
            c.ClampY();
            c.UpdateDrawRect();
            bBlocked = IsCharaBlocked(c);
        }
        if (bBlocked) {
            m_Charas.erase(it);
            continue;
        }
        c.InitLinks(lpSummoner);
        c.m_nLife = SummonLife(summon);
        c.m_nCreditSummoner = summon.m_bAttack;
        c.m_cCreditFlowId = summon.m_nValidFlow;
        const int f = c.m_nFaction >= 0 && c.m_nFaction < FACTION_COUNT ? c.m_nFaction : 0;
        m_Factions[f].push_back(&c);
        if (c.m_Def.m_cBlockChara) {
            m_Solids.push_back(&c); // the contacts of this sub-step see it
        }
        NoteCharaId(c);
        m_nObjectId++;
    }
}

void cStagePlay::SpawnItem(double x, double y, const cEdShot& summon, const cEdItem& def)
{
    m_Items.emplace_back();
    cItem& it = m_Items.back();
    it.Init(m_nItemId, &def, FALSE);
    const cDrawRect& r = it.m_Graphic.m_Rect;
    it.m_dX = x + r.m_nOffX + def.m_sStartX;
    it.m_dY = y + r.m_nOffY + def.m_sStartY;
    it.m_dRight = it.m_dX + it.m_nWidth - 1;
    it.m_dBottom = it.m_dY + it.m_nHeight - 1;
    if (!it.IsInsideStage(TRUE)) {
        m_Items.pop_back();
        return;
    }
    it.cObj::ClampX(CLAMP_MODE_MAP);
    it.cObj::ClampY(CLAMP_MODE_MAP);
    it.m_nLife = SummonLife(summon);
    m_nItemId++;
}

void cStagePlay::SpawnBlock(double x, double y, const cEdShot& summon, const cEdBlock& def)
{
    // The element's centre, truncated: anything from -1 up is column (row) 0.
    // A column before the first or past the row's stride would name a cell
    // of the row before or after, so the summon ends there too.
    const double cx = x + 16.5, cy = y + 16.5;
    const double dRowsPx = (double)(m_Map.Size() >> m_Map.Shift()) * 32.0;
    if (!(cx > -1.0 && cy > -1.0 && cx < m_Map.Stride() * 32.0 && cy < dRowsPx)) {
        return;
    }
    const int col = (int)cx >> 5, row = (int)cy >> 5;
    const long long nIndex = (long long)col + ((long long)row << m_Map.Shift());
    if (nIndex < 0 || nIndex >= m_Map.Size()) {
        return;
    }
    cBlockCell& cell = *m_Map.At((int)nIndex);
    if (Compat(COMPAT_SUMMON_DISABLED_616)) {
        if (cell.m_cSummonLock) {
            return;
        }
    } else if (cell.m_sGraphic != 0 && cell.m_cSummonLock && IsBlockEnabled(cell)) {
        return;
    }
    // Each write of the cell refreshes its collision byte.
    auto erase = [&]() {
        static_cast<cEdBlock&>(cell) = m_ErasedBlock;
        cell.m_bLatched = 0;
        m_Map.Refresh((int)nIndex);
    };
    auto place = [&]() {
        if (!summon.m_bFailIfHero && !summon.m_bFailIfEnemy) {
            static_cast<cEdBlock&>(cell) = def;
            cell.m_bLatched = 0;
            m_Map.Refresh((int)nIndex);
            FlagBlockOverlap((int)nIndex, col, row, summon);
            return;
        }
        const cBlockCell old = cell;
        static_cast<cEdBlock&>(cell) = def;
        cell.m_bLatched = 0;
        m_Map.Refresh((int)nIndex);
        if (FlagBlockOverlap((int)nIndex, col, row, summon) == 1) {
            cell = old;
            m_Map.Refresh((int)nIndex);
        }
    };
    switch (summon.m_nSummonType) {
    case 0:
        place();
        break;
    case 1:
        erase();
        break;
    case 2:
        for (int n : m_Toggled) {
            if (n == (int)nIndex) {
                return;
            }
        }
        if (cell.m_sGraphic != 0 && IsBlockEnabled(cell)) {
            erase();
        } else {
            place();
        }
        m_Toggled.push_back((int)nIndex);
        break;
    default:
        break;
    }
}

int cStagePlay::FlagBlockOverlap(int nIndex, int nCol, int nRow, const cEdShot& summon)
{
    cBlockCell* lpCell = m_Map.At(nIndex);
    if (!lpCell) {
        return 0;
    }
    const double l = nCol * 32.0, r = (nCol + 1) * 32.0 - 0.1, t = nRow * 32.0, b = (nRow + 1) * 32.0 - 0.1;
    // Whether an object stands in the cell: it collides with the cell and
    // overlaps it; it must let go of its position for two sub-steps.
    auto standsIn = [&](cActor& a) {
        if (a.m_nDead || GetCollision(*lpCell, a.m_nFaction) == 0) {
            return FALSE;
        }
        if (!Compat(COMPAT_SUMMON_FAIL_FLIERS_836) && a.m_nFlying && a.m_cBlockMode == 0) {
            return FALSE;
        }
        if (!BoxOverlaps(a, l, t, r, b)) {
            return FALSE;
        }
        a.m_nSettleSteps = 2;
        return TRUE;
    };
    for (cPlayer& p : m_Players) {
        if (standsIn(p) && summon.m_bFailIfHero) {
            return 1;
        }
    }
    for (cChara& c : m_Charas) {
        if (c.m_bActive && standsIn(c) && summon.m_bFailIfEnemy) {
            return 1;
        }
    }
    return 0;
}
