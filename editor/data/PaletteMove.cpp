#include "framework/Base.h"
#include "editor/data/PaletteMove.h"

#include "editor/data/CmdRefSource.h"
#include "editor/data/EdFlow.h"
#include "editor/data/EdFlowCmd.h"

namespace {

// What one renumbering follows: the list that moved (PALETTE_TYPE_...) of
// the common or the stage palette, and each old entry's new number.
struct RENUMBER {
    int nKind;
    BOOL bStage;
    const std::vector<int>& vNewIndex;

    // The new number of a reference to the moved list; -1 for a deleted
    // entry, the number itself for one the renumbering does not know.
    int NewOf(int nIndex) const
    {
        return nIndex >= 0 && nIndex < (int)vNewIndex.size() ? vNewIndex[(size_t)nIndex] : nIndex;
    }
};

void RenumberCmds(cVector<cEdFlowCmd>& vCmds, const RENUMBER& r);

void RenumberFlows(cVector<cEdFlow>& vFlows, const RENUMBER& r)
{
    for (cEdFlow& flow : vFlows) {
        RenumberCmds(flow.m_vecCmd, r);
    }
}

// The commands that name a palette entry by number, as their palette check
// finds them; a command naming a deleted entry is treated as one naming an
// entry past the end of its palette.
void RenumberCmd(cEdFlowCmd& cmd, const RENUMBER& r)
{
    const int nSel = r.bStage ? PALETTE_STAGE : PALETTE_COMMON;
    const int nKind = cmd.GetEquivalentKind();
    cEdShot* lpShot = cmd.m_shot.Get();
    if (lpShot && cmd.m_nFamily == CMD_FAMILY_FLOW) {
        // The acquired item's palette counts 1 common, 2 stage.
        if ((nKind == CMD_SHOT || nKind == CMD_SWORD) && r.nKind == PALETTE_ITEM
            && lpShot->m_nItemPalette == nSel + 1 && lpShot->m_nItem > 0) {
            int nNew = r.NewOf(lpShot->m_nItem);
            lpShot->m_nItemPalette = nNew < 0 ? 0 : lpShot->m_nItemPalette;
            lpShot->m_nItem = (short)(nNew < 0 ? 0 : nNew);
        }
        const int nList = nKind == CMD_SUMMON_BLOCK ? PALETTE_BLOCK
                          : nKind == CMD_SUMMON_CHARA ? PALETTE_CHARA
                                                      : PALETTE_ITEM;
        if (nKind >= CMD_SUMMON_BLOCK && nKind <= CMD_SUMMON_ITEM && nList == r.nKind
            && lpShot->m_nSummonPalette == nSel && lpShot->m_nSummonNo > 0) {
            int nNew = r.NewOf(lpShot->m_nSummonNo);
            lpShot->m_nSummonNo = (short)(nNew < 0 ? 1 : nNew);
        }
    }
    if (nKind == CMD_GET_ITEM && r.nKind == PALETTE_ITEM && cmd.m_vecParam.size() >= 2
        && cmd.m_vecParam.At(0) == nSel && cmd.m_vecParam.At(1) > 0) {
        int nNew = r.NewOf(cmd.m_vecParam.At(1));
        cmd.m_vecParam.At(1) = nNew < 0 ? 1 : nNew;
    }
    RenumberFlows(cmd.m_vecFlow, r);
}

void RenumberCmds(cVector<cEdFlowCmd>& vCmds, const RENUMBER& r)
{
    for (cEdFlowCmd& cmd : vCmds) {
        RenumberCmd(cmd, r);
    }
}

// A block's item names an item entry (source 1 common, 2 stage).
void RenumberNamed(cEdBlock& block, const RENUMBER& r)
{
    if (r.nKind == PALETTE_TYPE_ITEM && block.m_cItemSrc == (r.bStage ? SRC_STAGE : SRC_COMMON)
        && block.m_sItemIndex > 0) {
        int nNew = r.NewOf(block.m_sItemIndex);
        block.m_cItemSrc = nNew < 0 ? (char)SRC_NONE : block.m_cItemSrc;
        block.m_sItemIndex = (short)(nNew < 0 ? 0 : nNew);
    }
}
void RenumberNamed(cEdChara& chara, const RENUMBER& r) { RenumberFlows(chara.m_vFlow, r); }
void RenumberNamed(cEdItem& item, const RENUMBER& r) { RenumberCmds(item.m_vEffect, r); }

template <class T>
void RenumberNamedEach(cVector<T>& vList, const RENUMBER& r)
{
    for (T& def : vList) {
        RenumberNamed(def, r);
    }
}

void RenumberNamedInStage(cEdStage& stage, const RENUMBER& r)
{
    RenumberNamedEach(stage.m_vBlockPalette, r);
    RenumberNamedEach(stage.m_vCharaPalette, r);
    RenumberNamedEach(stage.m_vItemPalette, r);
    RenumberNamedEach(stage.m_vBlockCell, r);
    RenumberNamedEach(stage.m_vCharaCell, r);
    RenumberNamedEach(stage.m_vItemCell, r);
}

void AppendRange(std::vector<PALETTEPLACE>& vPlan, int nFrom, int nTo, bool bCopy)
{
    for (int i = nFrom; i <= nTo; i++) {
        vPlan.push_back({ i, bCopy });
    }
}

template <class T>
void RenumberList(cVector<T>& vList, int nSrcKind, const std::vector<int>& vNewIndex)
{
    for (T& def : vList) {
        if (def.m_cSrcKind != nSrcKind || def.m_sSrcIndex <= 0 || def.m_sSrcIndex >= (int)vNewIndex.size()) {
            continue;
        }
        int nNew = vNewIndex[(size_t)def.m_sSrcIndex];
        if (nNew < 0) {
            def.m_cSrcKind = SRC_NONE;
            def.m_sSrcIndex = 0;
        } else {
            def.m_sSrcIndex = (short)nNew;
        }
    }
}

template <class T>
void RenumberKind(cVector<T>& vStagePalette, cVector<T>& vCells, BOOL bStage, const std::vector<int>& vNewIndex)
{
    if (bStage) {
        RenumberList(vCells, SRC_STAGE, vNewIndex);
    } else {
        RenumberList(vStagePalette, SRC_COMMON, vNewIndex);
        RenumberList(vCells, SRC_COMMON, vNewIndex);
    }
}

template <class T>
int MoveList(cVector<T>& vList, cEdStage& stage, cEdCommonPalette& common, int nKind, BOOL bStage, int nOp,
             int nFirst, int nLast, int nDest, std::vector<int>* lpNewIndex)
{
    std::vector<PALETTEPLACE> vPlan;
    int nResult = PlanPaletteMove((int)vList.size(), nOp, nFirst, nLast, nDest, vPlan);
    if (nResult != PALETTE_MOVE_DONE) {
        return nResult;
    }
    std::vector<int> vNewIndex = PaletteRenumbering((int)vList.size(), vPlan);
    ApplyPalettePlan(vList, vPlan);
    RenumberPaletteRefs(stage, nKind, bStage, vNewIndex);
    if (!bStage) {
        RenumberCommonPaletteRefs(common, nKind, vNewIndex);
    }
    if (lpNewIndex) {
        lpNewIndex->swap(vNewIndex);
    }
    return PALETTE_MOVE_DONE;
}

} // namespace

int PlanPaletteMove(int nCount, int nOp, int nFirst, int nLast, int nDest, std::vector<PALETTEPLACE>& vPlan)
{
    vPlan.clear();
    if (nCount < 1 || nOp < PALETTE_OP_MOVE || nOp > PALETTE_OP_DELETE || nFirst < 1 || nFirst > nCount - 1
        || nLast < 1 || nLast > nCount - 1 || (nOp != PALETTE_OP_DELETE && (nDest < 1 || nDest > nCount))) {
        return PALETTE_MOVE_BAD_RANGE;
    }
    const int n = nLast - nFirst + 1;
    if (n <= 0 || (nOp == PALETTE_OP_MOVE && nDest >= nFirst && nDest <= nLast + 1)) {
        AppendRange(vPlan, 0, nCount - 1, false);
        return PALETTE_MOVE_DONE;
    }
    switch (nOp) {
    case PALETTE_OP_MOVE:
        if (nDest < nFirst) {
            AppendRange(vPlan, 0, nDest - 1, false);
            AppendRange(vPlan, nFirst, nLast, false);
            AppendRange(vPlan, nDest, nFirst - 1, false);
            AppendRange(vPlan, nLast + 1, nCount - 1, false);
        } else {
            AppendRange(vPlan, 0, nFirst - 1, false);
            AppendRange(vPlan, nLast + 1, nDest - 1, false);
            AppendRange(vPlan, nFirst, nLast, false);
            AppendRange(vPlan, nDest, nCount - 1, false);
        }
        break;
    case PALETTE_OP_COPY:
        AppendRange(vPlan, 0, nDest - 1, false);
        AppendRange(vPlan, nFirst, nLast, true);
        AppendRange(vPlan, nDest, nCount - 1, false);
        break;
    default:
        if (nCount - n < PALETTE_MIN_ENTRIES) {
            return PALETTE_MOVE_TOO_FEW;
        }
        AppendRange(vPlan, 0, nFirst - 1, false);
        AppendRange(vPlan, nLast + 1, nCount - 1, false);
        break;
    }
    return PALETTE_MOVE_DONE;
}

std::vector<int> PaletteRenumbering(int nCount, const std::vector<PALETTEPLACE>& vPlan)
{
    std::vector<int> vNewIndex(nCount > 0 ? (size_t)nCount : 0, -1);
    for (size_t i = 0; i < vPlan.size(); i++) {
        const PALETTEPLACE& place = vPlan[i];
        if (!place.bCopy && place.nFrom >= 0 && place.nFrom < nCount) {
            vNewIndex[(size_t)place.nFrom] = (int)i;
        }
    }
    return vNewIndex;
}

void RenumberPaletteRefs(cEdStage& stage, int nKind, BOOL bStage, const std::vector<int>& vNewIndex)
{
    switch (nKind) {
    case 0: RenumberKind(stage.m_vBlockPalette, stage.m_vBlockCell, bStage, vNewIndex); break;
    case 1: RenumberKind(stage.m_vCharaPalette, stage.m_vCharaCell, bStage, vNewIndex); break;
    case 2: RenumberKind(stage.m_vItemPalette, stage.m_vItemCell, bStage, vNewIndex); break;
    default: break;
    }
    RenumberNamedInStage(stage, { nKind, bStage, vNewIndex });
}

void RenumberCommonPaletteRefs(cEdCommonPalette& common, int nKind, const std::vector<int>& vNewIndex)
{
    const RENUMBER r = { nKind, FALSE, vNewIndex };
    RenumberNamedEach(common.m_vBlock, r);
    RenumberNamedEach(common.m_vChara, r);
    RenumberNamedEach(common.m_vItem, r);
}

BOOL IsIdentityRenumbering(const std::vector<int>& vNewIndex)
{
    for (size_t i = 0; i < vNewIndex.size(); i++) {
        if (vNewIndex[i] != (int)i) {
            return FALSE;
        }
    }
    return TRUE;
}

int MovePaletteEntries(cEdStage& stage, cEdCommonPalette& common, int nKind, BOOL bStage, int nOp, int nFirst,
                       int nLast, int nDest, std::vector<int>* lpNewIndex)
{
    int nResult = PALETTE_MOVE_BAD_RANGE;
    switch (nKind) {
    case 0:
        nResult = MoveList(bStage ? stage.m_vBlockPalette : common.m_vBlock, stage, common, nKind, bStage, nOp, nFirst,
                           nLast, nDest, lpNewIndex);
        if (nResult == PALETTE_MOVE_DONE) {
            bStage ? stage.ReapplyStageBlockInheritance() : stage.ReapplyBlockInheritance();
        }
        break;
    case 1:
        nResult = MoveList(bStage ? stage.m_vCharaPalette : common.m_vChara, stage, common, nKind, bStage, nOp, nFirst,
                           nLast, nDest, lpNewIndex);
        if (nResult == PALETTE_MOVE_DONE) {
            bStage ? stage.ReapplyStageCharaInheritance() : stage.ReapplyCharaInheritance();
        }
        break;
    case 2:
        nResult = MoveList(bStage ? stage.m_vItemPalette : common.m_vItem, stage, common, nKind, bStage, nOp, nFirst,
                           nLast, nDest, lpNewIndex);
        if (nResult == PALETTE_MOVE_DONE) {
            bStage ? stage.ReapplyStageItemInheritance() : stage.ReapplyItemInheritance();
        }
        break;
    default: break;
    }
    return nResult;
}
