#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageFile.h"
#include "editor/data/StageGrid.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "framework/Parallel.h"


namespace {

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

// The cells of the layer to be written, in rising index order: the used
// ones, each after taking its inherited values (a source may have emptied
// one: then it is not written). One walk of a large layer costs: this one
// serves the count, the numbering and the writing. A large layer's rows
// are taken in parts at once: a cell's inheriting reads its palette entry
// and changes that cell alone.
template <class T>
std::vector<int> TakeUsedCells(cEdStage& stage, cVector<T>& vCells)
{
    auto takeRows = [&](int nFrom, int nTo, std::vector<int>& vUsed) {
        vUsed.reserve((size_t)(nTo - nFrom) * stage.m_nWidth);
        for (int y = nFrom; y < nTo; y++) {
            for (int x = 0; x < stage.m_nWidth; x++) {
                const int nIndex = stage.GetCellIndex(x, y);
                T& cell = vCells.At(nIndex);
                if (cell.IsEmpty()) {
                    continue;
                }
                cell.ApplyInheritance();
                if (!cell.IsEmpty()) {
                    vUsed.push_back(nIndex);
                }
            }
        }
    };
    std::vector<int> vUsed;
    if (vCells.size() < LARGE_LAYER_CELLS) {
        takeRows(0, stage.m_nHeight, vUsed);
        return vUsed;
    }
    std::vector<std::vector<int>> vParts(LayerParts());
    RunInNumberedParts((size_t)stage.m_nHeight, vParts.size(), [&](size_t k, size_t nFrom, size_t nTo) {
        takeRows((int)nFrom, (int)nTo, vParts[k]);
    });
    size_t nUsed = 0;
    for (const std::vector<int>& v : vParts) {
        nUsed += v.size();
    }
    vUsed.reserve(nUsed);
    for (const std::vector<int>& v : vParts) {
        vUsed.insert(vUsed.end(), v.begin(), v.end());
    }
    return vUsed;
}

// The count, then each cell of vUsed: the cell index, then the record. A
// large layer is written in parts at once: a cell's preparing and writing
// (its own validation included) change that cell only and read only the
// palettes, the database source and the rules, which nothing changes
// meanwhile; the parts reach the file in order, so its bytes are the same.
// A layer is written alone: its parts take the cores that the three layers'
// jobs share elsewhere.
template <class T, class P>
void WriteLayer(cEdStage& stage, cVector<T>& vCells, const std::vector<int>& vUsed, FILE* fp, P prepare)
{
    DataWriteInt(fp, (int)vUsed.size());
    auto writeCells = [&](FILE* fpTo, size_t nFrom, size_t nTo) {
        for (size_t i = nFrom; i < nTo; i++) {
            const int nIndex = vUsed[i];
            T& cell = vCells[nIndex];
            cell.m_sCellX = (short)(nIndex & (stage.m_nPitch - 1));
            cell.m_sCellY = (short)(nIndex >> stage.m_nPitchShift);
            prepare(nIndex, cell);
            DataWriteInt(fpTo, nIndex);
            cell.Write(fpTo);
        }
    };
    if (vUsed.size() >= LARGE_LAYER_CELLS) {
        DataWriteInParts(fp, vUsed.size(), 2 * LayerParts(), writeCells);
    } else {
        writeCells(fp, 0, vUsed.size());
    }
}

// FinishRead on the cells vCells[index(i)] for i in [0, nCount): a large
// number in parts at once (a cell's finishing reads only the palettes and
// the database and changes that cell alone), the rest on this thread.
template <class T, class I>
void FinishCells(cVector<T>& vCells, size_t nCount, I index)
{
    auto finish = [&](size_t nFrom, size_t nTo) {
        for (size_t i = nFrom; i < nTo; i++) {
            vCells[index(i)].FinishRead();
        }
    };
    if (nCount >= LARGE_LAYER_CELLS) {
        RunInParts(nCount, LayerParts(), finish);
    } else {
        finish(0, nCount);
    }
}

// A cell index that names no cell of the grid is a damaged file. The cells
// read are finished together once the layer has been read; a cell that comes
// again (the writer gives rising indices) finds those before it finished, so
// that it is read over a finished cell as a read one by one would have it.
template <class T>
void ReadLayer(cEdStage& stage, cVector<T>& vCells, FILE* fp)
{
    cDataReader reader(fp);
    int nUsed = 0;
    if (!reader.ReadCount(&nUsed, sizeof(int) + RECORD_MIN_BYTES, FALSE)) {
        return;
    }
    std::vector<int> vRead;
    vRead.reserve(std::min((size_t)nUsed, vCells.size()));
    auto finishRead = [&] {
        FinishCells(vCells, vRead.size(), [&](size_t i) { return vRead[i]; });
        vRead.clear();
    };
    // A cell that fails fails the file: the next index is then not read.
    for (int i = 0; i < nUsed; i++) {
        int nIndex = 0;
        if (!reader.ReadInt(&nIndex)) {
            return;
        }
        int nColumn = nIndex & (stage.m_nPitch - 1);
        if (nIndex < 0 || nIndex >= (int)vCells.size() || nColumn >= stage.m_nWidth) {
            reader.MarkDamaged("stage cell index");
            return;
        }
        if (!vRead.empty() && nIndex <= vRead.back()) {
            finishRead();
        }
        if (!vCells[nIndex].ReadUnfinished(fp)) {
            return;
        }
        vRead.push_back(nIndex);
    }
    finishRead();
}

// The game keeps each layer as the list of its placed records in file order:
// the cell index is read and not used, each record carries its column and row.
// A layer holds at most one object a cell. A list that would take more
// memory than the rest of the file allows is made as it is read (a damaged
// count then costs no more than the records the file holds).
template <class T>
void ReadPlacedList(cEdStage& stage, cVector<T>& v, FILE* fp)
{
    v.clear();
    cDataReader reader(fp);
    int n = 0;
    if (!reader.ReadCount(&n, sizeof(int) + StoredMinBytes<T>(), FALSE)) {
        return;
    }
    if ((long long)n > (long long)stage.m_nWidth * stage.m_nHeight) {
        reader.MarkDamaged("placed object count");
        return;
    }
    const size_t nPremade = reader.PremadeElements((size_t)n, sizeof(T));
    if (nPremade == (size_t)n) {
        MakeLayerCells(v, (size_t)n);
    } else {
        v.reserve(nPremade);
    }
    for (int i = 0; i < n; i++) {
        int nCell = 0;
        if (!reader.ReadInt(&nCell)) {
            return;
        }
        if ((size_t)i == v.size()) {
            v.emplace_back();
        }
        if (!v[i].ReadUnfinished(fp)) {
            return;
        }
    }
    // Each record was read into a cell of its own: they are finished together.
    FinishCells(v, v.size(), [](size_t i) { return i; });
}

template <class T>
void WritePlacedList(cVector<T>& v, FILE* fp)
{
    DataWriteInt(fp, (int)v.size());
    for (T& rec : v) {
        DataWriteInt(fp, 0);
        rec.Write(fp);
    }
}

template <class T>
BOOL IsListInMap(const cVector<T>& v, int nWidth, int nHeight)
{
    for (const T& rec : v) {
        if (rec.m_sCellX < 0 || rec.m_sCellX >= nWidth || rec.m_sCellY < 0 || rec.m_sCellY >= nHeight) {
            return FALSE;
        }
    }
    return TRUE;
}

// What the stage play indexes by must lie inside the stage.
void CheckPlacedLists(cEdStage& stage, FILE* fp)
{
    if (!IsListInMap(stage.m_vBlockCell, stage.m_nWidth, stage.m_nHeight)
        || !IsListInMap(stage.m_vCharaCell, stage.m_nWidth, stage.m_nHeight)
        || !IsListInMap(stage.m_vItemCell, stage.m_nWidth, stage.m_nHeight)) {
        DataMarkDamaged(fp, "placed object outside the stage");
        return;
    }
    for (const cEdChara& chara : stage.m_vCharaCell) {
        if (chara.m_nCarryItem < -1 || chara.m_nCarryItem >= (int)stage.m_vItemCell.size()) {
            DataMarkDamaged(fp, "carried item");
            return;
        }
    }
}

} // namespace

void cEdStage::Write(FILE* fp)
{
    WriteCopy(fp, *this);
}

void cEdStage::WriteCopy(FILE* fp, cEdStage& src)
{
    // The cells inherit from this stage's palette, whichever stage is being edited.
    cPaletteScope scope(*this);
    Normalize();
    src.cRecord::Write(fp);
    src.m_vRankingItem.Write(fp);
    for (auto& margin : src.m_Margin) {
        margin.Write(fp);
    }
    WriteVector(m_vBlockPalette, fp);
    WriteVector(m_vCharaPalette, fp);
    WriteVector(m_vItemPalette, fp);
    if (IsGameReadRules()) {
        WritePlacedList(m_vBlockCell, fp);
        WritePlacedList(m_vCharaCell, fp);
        WritePlacedList(m_vItemCell, fp);
    } else {
        WriteGridLayers(fp);
    }
    WriteVector(src.m_vBackground, fp);
    WriteVector(src.m_vVarName, fp);
    DataWriteInt(fp, STAGE_END_MARKER);
}

void cEdStage::WriteGridLayers(FILE* fp)
{
    // The items take their inherited values before they are numbered, so
    // that a carried item is numbered among the item cells that are written.
    // The three layers' cells are taken at once when one is large.
    std::vector<int> vBlocks, vCharas, vItems;
    ForEachLayer(HasLargeLayer(), [&](auto& v) {
        using T = std::decay_t<decltype(v[0])>;
        std::vector<int>& vUsed = std::is_same_v<T, cEdBlock> ? vBlocks : std::is_same_v<T, cEdChara> ? vCharas : vItems;
        vUsed = TakeUsedCells(*this, v);
    });
    WriteLayer(*this, m_vBlockCell, vBlocks, fp, [](int, cEdBlock&) {});
    std::vector<int> vItemOrdinal(m_vItemCell.size(), -1);
    for (size_t i = 0; i < vItems.size(); i++) {
        vItemOrdinal[vItems[i]] = (int)i;
    }
    WriteLayer(*this, m_vCharaCell, vCharas, fp, [&](int nIndex, cEdChara& chara) {
        bool bCarries = chara.m_cControl == CONTROL_COMPUTER && chara.m_cCarrySameCell;
        chara.m_nCarryItem = bCarries ? vItemOrdinal[nIndex] : -1;
    });
    WriteLayer(*this, m_vItemCell, vItems, fp, [](int, cEdItem&) {});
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
    if (IsGameReadRules(fp)) {
        ReadPlacedLists(fp);
    } else {
        ReadGridLayers(fp);
    }
    ReadVector(m_vBackground, fp);
    ReadVector(m_vVarName, fp);
    int nMarker = 0;
    if (g_nFileVersion >= STAGE_END_MARKER_READ_FROM) {
        DataReadInt(fp, &nMarker);
    }
    if (IsGameReadRules(fp) && !DataIsFailed(fp)) {
        CheckPlacedLists(*this, fp);
    }
    if (DataIsFailed(fp)) {
        return;
    }
    ApplyStageFixes(*this, g_nFileVersion);
    Normalize();
}

void cEdStage::ReadGridLayers(FILE* fp)
{
    m_vBlockCell.clear();
    m_vCharaCell.clear();
    m_vItemCell.clear();
    // The blocks are read while the character and item layers are made:
    // the read touches neither.
    SetEmptyGridSize([&] { ReadLayer(*this, m_vBlockCell, fp); });
    ReadLayer(*this, m_vCharaCell, fp);
    ReadLayer(*this, m_vItemCell, fp);
}

void cEdStage::ReadPlacedLists(FILE* fp)
{
    // No grid: the pitch and the pixel size still follow from the size alone.
    ComputePitch(m_nWidth, &m_nPitch, &m_nPitchShift);
    m_nPixelWidth = m_nWidth * STAGE_CELL_PIXELS;
    m_nPixelHeight = m_nHeight * STAGE_CELL_PIXELS;
    ReadPlacedList(*this, m_vBlockCell, fp);
    ReadPlacedList(*this, m_vCharaCell, fp);
    ReadPlacedList(*this, m_vItemCell, fp);
}

BOOL StageFileLacksEndMarker(const char* lpPath)
{
    cLoadFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    BOOL bLacks = FALSE;
    if (DataFileVersion(file.Get()) >= STAGE_END_MARKER_CHECKED_FROM) {
        int nValue = 0;
        bLacks = !DataReadLastInt(file.Get(), &nValue) || nValue != STAGE_END_MARKER;
    }
    return bLacks;
}

cString GetStageExtension()
{
    cString strVersion;
    strVersion.SetInt(g_nDataVersion);
    cString strExt;
    strExt.Format("%s_%s", g_ExtTable[EXT_STAGE], strVersion.CStr());
    return strExt;
}
