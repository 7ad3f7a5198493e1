#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageFile.h"
#include "editor/data/StageGrid.h"
#include "editor/data/ProjectPaths.h"
#include "framework/DataFile.h"

#include <functional>

namespace {

const int STAGE_END_MARKER_FROM = 173;

// What cannot have been written by the editor: the settings allow 20..512 and
// 15..512; smaller stages are kept readable, larger ones are a damaged file.
BOOL IsStageSizeReadable(int nWidth, int nHeight)
{
    return nWidth >= 1 && nWidth <= STAGE_MAX_WIDTH && nHeight >= 1 && nHeight <= STAGE_MAX_HEIGHT;
}

template <class T>
void ResetFirstEntry(cVector<T>& v)
{
    if (!v.empty()) {
        v[0].SetDefaults();
    }
}

template <class T>
void ForEachUsedCell(cEdStage& stage, cVector<T>& vCells, std::function<void(int, int, int, T&)> f)
{
    ForEachGridCell(stage, [&](int x, int y, int nIndex) {
        T& cell = vCells.At(nIndex);
        if (!cell.IsEmpty()) {
            f(x, y, nIndex, cell);
        }
    });
}

// Each used cell of the layer: the cell index, then the record; cells in
// rising index order. The count comes from the same walk as the cells.
template <class T>
void WriteLayer(cEdStage& stage, cVector<T>& vCells, FILE* fp, std::function<void(int, T&)> prepare)
{
    int nUsed = 0;
    ForEachUsedCell<T>(stage, vCells, [&](int, int, int, T& cell) {
        cell.ApplyInheritance();
        nUsed++;
    });
    DataWriteInt(fp, nUsed);
    ForEachUsedCell<T>(stage, vCells, [&](int x, int y, int nIndex, T& cell) {
        cell.m_sCellX = (short)x;
        cell.m_sCellY = (short)y;
        prepare(nIndex, cell);
        DataWriteInt(fp, nIndex);
        cell.Write(fp);
    });
}

// A cell index that names no cell of the grid is a damaged file.
template <class T>
void ReadLayer(cEdStage& stage, cVector<T>& vCells, FILE* fp)
{
    int nUsed = 0;
    if (!DataReadCount(fp, &nUsed, sizeof(int) + RECORD_MIN_BYTES, FALSE)) {
        return;
    }
    for (int i = 0; i < nUsed && !DataIsFailed(fp); i++) {
        int nIndex = 0;
        if (!DataReadInt(fp, &nIndex)) {
            return;
        }
        int nColumn = nIndex & (stage.m_nPitch - 1);
        if (nIndex < 0 || nIndex >= (int)vCells.size() || nColumn >= stage.m_nWidth) {
            DataMarkDamaged(fp, "stage cell index");
            return;
        }
        vCells[nIndex].Read(fp);
    }
}

// The position of each used item cell among the saved ones, by cell index.
std::vector<int> NumberItemCells(cEdStage& stage)
{
    std::vector<int> vOrdinal(stage.m_vItemCell.size(), -1);
    int nNext = 0;
    ForEachUsedCell<cEdItem>(stage, stage.m_vItemCell, [&](int, int, int nIndex, cEdItem&) {
        vOrdinal[nIndex] = nNext++;
    });
    return vOrdinal;
}

} // namespace

void cEdStage::Write(FILE* fp)
{
    // The cells inherit from this stage's palette, whichever stage is being edited.
    cPaletteScope scope(*this);
    Normalize();
    cRecord::Write(fp);
    m_vRankingItem.Write(fp);
    for (auto& margin : m_Margin) {
        margin.Write(fp);
    }
    WriteVector(m_vBlockPalette, fp);
    WriteVector(m_vCharaPalette, fp);
    WriteVector(m_vItemPalette, fp);
    WriteLayer<cEdBlock>(*this, m_vBlockCell, fp, [](int, cEdBlock&) {});
    std::vector<int> vItemOrdinal = NumberItemCells(*this);
    WriteLayer<cEdChara>(*this, m_vCharaCell, fp, [&](int nIndex, cEdChara& chara) {
        bool bCarries = chara.m_cControl == CONTROL_COMPUTER && chara.m_cCarrySameCell;
        chara.m_nCarryItem = bCarries ? vItemOrdinal[nIndex] : -1;
    });
    WriteLayer<cEdItem>(*this, m_vItemCell, fp, [](int, cEdItem&) {});
    WriteVector(m_vBackground, fp);
    WriteVector(m_vVarName, fp);
    DataWriteInt(fp, STAGE_END_MARKER);
}

void cEdStage::Read(FILE* fp)
{
    cPaletteScope scope(*this);
    cRecord::Read(fp);
    m_vRankingItem.Read(fp);
    for (auto& margin : m_Margin) {
        margin.Read(fp);
    }
    if (DataIsFailed(fp)) {
        return;
    }
    if (!IsStageSizeReadable(m_nWidth, m_nHeight)) {
        DataMarkDamaged(fp, "stage size");
        return;
    }
    ReadVector(m_vBlockPalette, fp);
    ReadVector(m_vCharaPalette, fp);
    ReadVector(m_vItemPalette, fp);
    ResetFirstEntry(m_vBlockPalette);
    ResetFirstEntry(m_vCharaPalette);
    ResetFirstEntry(m_vItemPalette);
    m_vBlockCell.clear();
    m_vCharaCell.clear();
    m_vItemCell.clear();
    SetSize(m_nWidth, m_nHeight, 0, 0);
    ReadLayer(*this, m_vBlockCell, fp);
    ReadLayer(*this, m_vCharaCell, fp);
    ReadLayer(*this, m_vItemCell, fp);
    ReadVector(m_vBackground, fp);
    ReadVector(m_vVarName, fp);
    int nMarker = 0;
    if (g_nFileVersion >= STAGE_END_MARKER_FROM) {
        DataReadInt(fp, &nMarker);
    }
    if (DataIsFailed(fp)) {
        return;
    }
    ApplyStageFixes(*this, g_nFileVersion);
    Normalize();
}

cString GetStageExtension()
{
    cString strVersion;
    strVersion.SetInt(g_nDataVersion);
    cString strExt;
    strExt.Format("%s_%s", g_ExtTable[EXT_STAGE], strVersion.CStr());
    return strExt;
}
