#include "framework/Base.h"
#include "editor/data/PaletteMove.h"

namespace {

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
int MoveList(cVector<T>& vList, cEdStage& stage, int nKind, BOOL bStage, int nOp, int nFirst, int nLast, int nDest,
             std::vector<int>* lpNewIndex)
{
    std::vector<PALETTEPLACE> vPlan;
    int nResult = PlanPaletteMove((int)vList.size(), nOp, nFirst, nLast, nDest, vPlan);
    if (nResult != PALETTE_MOVE_DONE) {
        return nResult;
    }
    std::vector<int> vNewIndex = PaletteRenumbering((int)vList.size(), vPlan);
    ApplyPalettePlan(vList, vPlan);
    RenumberPaletteRefs(stage, nKind, bStage, vNewIndex);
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
}

int MovePaletteEntries(cEdStage& stage, cEdCommonPalette& common, int nKind, BOOL bStage, int nOp, int nFirst,
                       int nLast, int nDest, std::vector<int>* lpNewIndex)
{
    int nResult = PALETTE_MOVE_BAD_RANGE;
    switch (nKind) {
    case 0:
        nResult = MoveList(bStage ? stage.m_vBlockPalette : common.m_vBlock, stage, nKind, bStage, nOp, nFirst, nLast,
                           nDest, lpNewIndex);
        if (nResult == PALETTE_MOVE_DONE) {
            bStage ? stage.ReapplyStageBlockInheritance() : stage.ReapplyBlockInheritance();
        }
        break;
    case 1:
        nResult = MoveList(bStage ? stage.m_vCharaPalette : common.m_vChara, stage, nKind, bStage, nOp, nFirst, nLast,
                           nDest, lpNewIndex);
        if (nResult == PALETTE_MOVE_DONE) {
            bStage ? stage.ReapplyStageCharaInheritance() : stage.ReapplyCharaInheritance();
        }
        break;
    case 2:
        nResult = MoveList(bStage ? stage.m_vItemPalette : common.m_vItem, stage, nKind, bStage, nOp, nFirst, nLast,
                           nDest, lpNewIndex);
        if (nResult == PALETTE_MOVE_DONE) {
            bStage ? stage.ReapplyStageItemInheritance() : stage.ReapplyItemInheritance();
        }
        break;
    default: break;
    }
    return nResult;
}
