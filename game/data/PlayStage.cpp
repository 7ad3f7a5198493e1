#include "framework/Base.h"
#include "game/data/PlayStage.h"
#include "editor/data/EdCommonPalette.h"
#include "game/data/GameDatabase.h"
#include "game/data/StageLoader.h"

namespace {

// The fewest bytes of one placed record: its cell index and record.
const size_t LAYER_ENTRY_MIN_BYTES = 4 + RECORD_MIN_BYTES;
// End markers appear in files after this version.
const int LAST_VERSION_WITHOUT_MARKER = 172;

// The cell indices are the editor's grid positions; the records carry their
// own column and row.
template <class T>
void ReadLayer(cVector<T>& v, FILE* fp)
{
    v.clear();
    int n = 0;
    if (!DataReadCount(fp, &n, LAYER_ENTRY_MIN_BYTES, FALSE)) {
        return;
    }
    v.resize(n);
    for (int i = 0; i < n && !DataIsFailed(fp); i++) {
        int nCell = 0;
        DataReadInt(fp, &nCell);
        v[i].Read(fp);
    }
}

template <class T>
void WriteLayer(cVector<T>& v, FILE* fp)
{
    DataWriteInt(fp, (int)v.size());
    for (T& rec : v) {
        DataWriteInt(fp, 0);
        rec.Write(fp);
    }
}

template <class T>
BOOL IsLayerInMap(const cVector<T>& v, int nWidth, int nHeight)
{
    for (const T& rec : v) {
        if (rec.m_sCellX < 0 || rec.m_sCellX >= nWidth || rec.m_sCellY < 0 || rec.m_sCellY >= nHeight) {
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace

cPlayStage::cPlayStage()
{
    Reset();
}

void cPlayStage::Reset()
{
    cVector<cEdVarName> vVarName;
    vVarName.swap(m_vVarName);
    cEdStage::Reset();
    m_vBlockCell.Free();
    m_vCharaCell.Free();
    m_vItemCell.Free();
    m_vVarName.swap(vVarName);
}

void cPlayStage::Read(FILE* fp)
{
    int nFileVersion = g_nFileVersion;
    cRecord::Read(fp);
    m_vRankingItem.Read(fp);
    for (cEdStageMargin& margin : m_Margin) {
        margin.Read(fp);
    }
    ReadPaletteList(m_vBlockPalette, fp);
    ReadPaletteList(m_vCharaPalette, fp);
    ReadPaletteList(m_vItemPalette, fp);
    ReadLayer(m_vBlockCell, fp);
    ReadLayer(m_vCharaCell, fp);
    ReadLayer(m_vItemCell, fp);
    ReadVector(m_vBackground, fp);
    ReadVector(m_vVarName, fp);
    if (nFileVersion > LAST_VERSION_WITHOUT_MARKER) {
        int nMarker = 0;
        DataReadInt(fp, &nMarker);
    }
    if (CheckRead(fp)) {
        Normalize();
    }
}

// What the stage play indexes by must lie inside the stage.
BOOL cPlayStage::CheckRead(FILE* fp)
{
    if (DataIsFailed(fp)) {
        return FALSE;
    }
    if (m_nWidth < STAGE_MIN_WIDTH || m_nWidth > STAGE_MAX_WIDTH || m_nHeight < STAGE_MIN_HEIGHT
        || m_nHeight > STAGE_MAX_HEIGHT) {
        DataMarkDamaged(fp, "stage size");
        return FALSE;
    }
    // Derived from the size, whatever the file says.
    ComputePitch(m_nWidth, &m_nPitch, &m_nPitchShift);
    m_nPixelWidth = m_nWidth * STAGE_CELL_PIXELS;
    m_nPixelHeight = m_nHeight * STAGE_CELL_PIXELS;
    if (!IsLayerInMap(m_vBlockCell, m_nWidth, m_nHeight) || !IsLayerInMap(m_vCharaCell, m_nWidth, m_nHeight)
        || !IsLayerInMap(m_vItemCell, m_nWidth, m_nHeight)) {
        DataMarkDamaged(fp, "placed object outside the stage");
        return FALSE;
    }
    for (const cEdChara& chara : m_vCharaCell) {
        if (chara.m_nCarryItem < -1 || chara.m_nCarryItem >= (int)m_vItemCell.size()) {
            DataMarkDamaged(fp, "carried item");
            return FALSE;
        }
    }
    return TRUE;
}

void cPlayStage::Normalize()
{
    m_nScrollLimit[0] = std::min(m_nScrollLimit[0], m_nWidth - SCREEN_CELLS_X);
    m_nScrollLimit[1] = std::min(m_nScrollLimit[1], m_nWidth - 1);
    m_nScrollLimit[2] = std::min(m_nScrollLimit[2], m_nHeight - SCREEN_CELLS_Y);
    m_nScrollLimit[3] = std::min(m_nScrollLimit[3], m_nHeight - 1);
    SetHitLevel(m_nHitLevel);
    if ((unsigned int)m_nBgm >= g_Database.m_vBgms.size()) {
        m_nBgm = 0;
    }
    NormalizePaletteList(m_vBlockPalette);
    NormalizePaletteList(m_vCharaPalette);
    NormalizePaletteList(m_vItemPalette);
    CheckDefinitions(m_vBlockCell);
    CheckDefinitions(m_vCharaCell);
    CheckDefinitions(m_vItemCell);
}

void cPlayStage::Write(FILE* fp)
{
    Normalize();
    WriteParts(fp, *this);
}

void cPlayStage::WriteCopy(FILE* fp, cPlayStage& src)
{
    Normalize();
    WriteParts(fp, src);
}

void cPlayStage::WriteParts(FILE* fp, cPlayStage& header)
{
    header.cRecord::Write(fp);
    header.m_vRankingItem.Write(fp);
    for (cEdStageMargin& margin : header.m_Margin) {
        margin.Write(fp);
    }
    WriteVector(m_vBlockPalette, fp);
    WriteVector(m_vCharaPalette, fp);
    WriteVector(m_vItemPalette, fp);
    WriteLayer(m_vBlockCell, fp);
    WriteLayer(m_vCharaCell, fp);
    WriteLayer(m_vItemCell, fp);
    WriteVector(header.m_vBackground, fp);
    WriteVector(header.m_vVarName, fp);
    DataWriteInt(fp, STAGE_END_MARKER);
}

int cPlayStage::FindPlayer() const
{
    for (size_t i = 0; i < m_vCharaCell.size(); i++) {
        const cEdChara& chara = m_vCharaCell[i];
        if (chara.m_sGraphic != 0 && chara.m_cControl == CONTROL_PLAYER) {
            return (int)i;
        }
    }
    return -1;
}

void cPlayStage::AssignHeader(const cPlayStage& src)
{
    Assign(src);
    // The derived value that is not a saved field.
    m_nHitSteps6 = src.m_nHitSteps6;
    m_vBackground = src.m_vBackground;
    m_vVarName = src.m_vVarName;
    m_vRankingItem = src.m_vRankingItem;
    for (int i = 0; i < MARGIN_COUNT; i++) {
        m_Margin[i] = src.m_Margin[i];
    }
    m_vBlockPalette.Free();
    m_vCharaPalette.Free();
    m_vItemPalette.Free();
    m_vBlockCell.Free();
    m_vCharaCell.Free();
    m_vItemCell.Free();
}
