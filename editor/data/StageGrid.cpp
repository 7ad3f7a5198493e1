#include "framework/Base.h"
#include "editor/data/StageGrid.h"
#include "editor/data/Database.h"
#include "editor/data/EdStage.h"
#include "editor/data/PaletteDefaults.h"
#include "editor/data/StageFile.h"
#include "framework/MessageBox.h"
#include "framework/Parallel.h"

namespace {

BOOL IsHero(const cEdChara& chara)
{
    return !chara.IsEmpty() && chara.m_cControl == CONTROL_PLAYER;
}

// One layer's kept region after a resize; an anchor of 1 adds or drops at the
// left or top, 0 at the right or bottom.
struct cResizeCopy {
    int nRows, nCols;
    int nNewX, nNewY, nOldX, nOldY;
    int nOldShift;

    cResizeCopy(int nOldW, int nOldH, int nOldShift, int nNewW, int nNewH, int nAnchorX, int nAnchorY)
        : nRows(std::min(nOldH, nNewH)), nCols(std::min(nOldW, nNewW)), nOldShift(nOldShift)
    {
        Offsets(nAnchorX, nOldW, nNewW, &nOldX, &nNewX);
        Offsets(nAnchorY, nOldH, nNewH, &nOldY, &nNewY);
    }
    static void Offsets(int nAnchor, int nOld, int nNew, int* lpOld, int* lpNew)
    {
        *lpOld = (nAnchor == 1 && nNew < nOld) ? nOld - nNew : 0;
        *lpNew = (nAnchor == 1 && nNew > nOld) ? nNew - nOld : 0;
    }
    template <class T>
    void Copy(const cEdStage& stage, cVector<T>& vNew, const cVector<T>& vOld) const
    {
        for (int y = 0; y < nRows; y++) {
            for (int x = 0; x < nCols; x++) {
                vNew.At(stage.GetCellIndex(x + nNewX, y + nNewY)) = vOld.At((x + nOldX) + ((y + nOldY) << nOldShift));
            }
        }
    }
};

void ClampScrollLimits(cEdStage& stage)
{
    int* lim = stage.m_nScrollLimit;
    lim[0] = std::min(lim[0], stage.m_nWidth - STAGE_SCREEN_WIDTH);
    lim[1] = std::min(lim[1], stage.m_nWidth - 1);
    lim[2] = std::min(lim[2], stage.m_nHeight - STAGE_SCREEN_HEIGHT);
    lim[3] = std::min(lim[3], stage.m_nHeight - 1);
}

template <class T>
void SetInherit(T& def, int nType, int nKind, short sIndex, cVector<BYTE>& flags)
{
    int nLength = GetPaletteLists(nKind).GetLength(nType);
    bool bKnownKind = nKind == SRC_COMMON || nKind == SRC_STAGE;
    // An unregistered palette has nothing to check against (its length is -1).
    // Only the two palette kinds have a range; compared unsigned, a negative
    // index is past it. Any other kind keeps its index as given.
    bool bOutOfRange = bKnownKind && (sIndex < 0 || (nLength >= 0 && sIndex >= nLength));
    if (bOutOfRange) {
        def.m_cSrcKind = SRC_NONE;
        def.m_sSrcIndex = 0;
        def.m_bbInherit.Fill(0);
    } else {
        def.m_cSrcKind = (char)nKind;
        def.m_sSrcIndex = sIndex;
        if (def.m_bbInherit.size() != flags.size()) {
            DebugErrorBox("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
        }
        def.m_bbInherit = flags;
    }
    def.ApplyInheritance();
}

template <class T>
void ApplyWhereSource(cVector<T>& v, int nKind)
{
    for (auto& def : v) {
        if (!def.IsEmpty() && def.m_cSrcKind == nKind) {
            def.ApplyInheritance();
        }
    }
}

template <class T>
void ReapplyKind(cVector<T>& vPalette, cVector<T>& vCells)
{
    ApplyWhereSource(vPalette, SRC_COMMON);
    ApplyWhereSource(vCells, SRC_COMMON);
    ApplyWhereSource(vCells, SRC_STAGE);
}

// A palette of fewer than two entries gets entry 1 from the project's
// defaults, inheriting as the project options say.
template <class T>
void EnsureStageSecondEntry(cVector<T>& v, int nType, void (*setInherit)(T&, int, int, short, cVector<BYTE>))
{
    if (EnsureSecondEntry(v)) {
        setInherit(v[1], nType, GetDefaultStageSource(nType), 1, GetDefaultStageFlags(nType));
    }
}

// Validate and CheckPaletteRefs on each cell of a layer. A cell's checks
// read the palettes and the database and change that cell alone, so a large
// layer's cells are checked in parts at once.
template <class T>
void ValidateAndCheckLayer(cVector<T>& v)
{
    if (v.size() < LARGE_LAYER_CELLS) {
        ValidateAndCheckEach(v);
        return;
    }
    RunInParts(v.size(), LayerParts(), [&](size_t nFrom, size_t nTo) {
        for (size_t i = nFrom; i < nTo; i++) {
            v[i].Validate();
            v[i].CheckPaletteRefs();
        }
    });
}

// The palettes before the layers, blocks before characters before items.
template <class F>
void ForEachDefinitionList(cEdStage& s, F f)
{
    f(s.m_vBlockPalette);
    f(s.m_vCharaPalette);
    f(s.m_vItemPalette);
    f(s.m_vBlockCell);
    f(s.m_vCharaCell);
    f(s.m_vItemCell);
}

} // namespace

void SetInheritBlock(cEdBlock& def, int nType, int nKind, short sIndex, cVector<BYTE> flags)
{
    SetInherit(def, nType, nKind, sIndex, flags);
}

void SetInheritChara(cEdChara& def, int nType, int nKind, short sIndex, cVector<BYTE> flags)
{
    SetInherit(def, nType, nKind, sIndex, flags);
}

void SetInheritItem(cEdItem& def, int nType, int nKind, short sIndex, cVector<BYTE> flags)
{
    SetInherit(def, nType, nKind, sIndex, flags);
}

cPaletteScope::cPaletteScope(int nSrcKind, const cEdPaletteLists& lists)
    : m_nSrcKind(nSrcKind), m_Previous(GetPaletteLists(nSrcKind))
{
    (nSrcKind == SRC_COMMON ? SetCommonPaletteLists : SetStagePaletteLists)(lists);
}

cPaletteScope::cPaletteScope(cEdStage& stage) : cPaletteScope(SRC_STAGE, stage.GetPaletteLists())
{
}

cPaletteScope::~cPaletteScope()
{
    (m_nSrcKind == SRC_COMMON ? SetCommonPaletteLists : SetStagePaletteLists)(m_Previous);
}

BOOL cEdStage::SetSize(int nWidth, int nHeight, int nAnchorX, int nAnchorY)
{
    if (nWidth <= 0 || nHeight <= 0) {
        DebugErrorBox("SetSize()で 0 を指定しました！");
        return FALSE;
    }
    if (nWidth > STAGE_MAX_WIDTH || nHeight > STAGE_MAX_HEIGHT) {
        // Larger than any stage file may hold: the grid would not fit.
        return FALSE;
    }
    if (!m_vCharaCell.empty()) {
        // A hero outside the new size is kept in the first cell.
        POINT pt = FindPlayer();
        if (pt.x >= 0 && (pt.x >= nWidth || pt.y >= nHeight)) {
            m_vCharaCell.At(0) = m_vCharaCell.At(GetCellIndex(pt.x, pt.y));
        }
    }
    cVector<cEdBlock> vOldBlocks;
    cVector<cEdChara> vOldCharas;
    cVector<cEdItem> vOldItems;
    bool bKeep = !m_vBlockCell.empty();
    cResizeCopy copy(m_nWidth, m_nHeight, m_nPitchShift, nWidth, nHeight, nAnchorX, nAnchorY);
    if (bKeep) {
        vOldBlocks.swap(m_vBlockCell);
        vOldCharas.swap(m_vCharaCell);
        vOldItems.swap(m_vItemCell);
    }
    RebuildLayers(nWidth, nHeight);
    if (bKeep) {
        copy.Copy(*this, m_vBlockCell, vOldBlocks);
        copy.Copy(*this, m_vCharaCell, vOldCharas);
        copy.Copy(*this, m_vItemCell, vOldItems);
    }
    ClampScrollLimits(*this);
    return TRUE;
}

void cEdStage::SetEmptyGridSize(const std::function<void()>& fWithBlocks)
{
    // What SetSize does when the layers are empty.
    RebuildLayers(m_nWidth, m_nHeight, fWithBlocks);
    ClampScrollLimits(*this);
}

POINT cEdStage::FindPlayer() const
{
    POINT pt = { -1, -1 };
    for (int y = 0; y < m_nHeight && pt.x < 0; y++) {
        for (int x = 0; x < m_nWidth; x++) {
            int nIndex = GetCellIndex(x, y);
            if (nIndex >= 0 && nIndex < (int)m_vCharaCell.size() && IsHero(m_vCharaCell[nIndex])) {
                pt.x = x;
                pt.y = y;
                break;
            }
        }
    }
    return pt;
}

BOOL cEdStage::HasPlayer() const
{
    return FindPlayer().x >= 0;
}

void cEdStage::PutCharaAt(int nIndex, const cEdChara& chara)
{
    cEdChara placed = chara;
    // The placed cell keeps its own control, whatever its source says.
    if (placed.m_bbInherit.size() > 1) {
        placed.m_bbInherit[1] = 0;
    }
    cEdChara& target = m_vCharaCell.At(nIndex);
    bool bTargetHero = IsHero(target);
    bool bNewHero = IsHero(placed);
    if (bTargetHero && !bNewHero) {
        int nFree = -1;
        ForEachGridCell(*this, [&](int, int, int i) {
            if (nFree < 0 && i != nIndex && m_vCharaCell.At(i).IsEmpty()) {
                nFree = i;
            }
        });
        m_vCharaCell.At(nFree >= 0 ? nFree : 0) = target;
    } else if (bNewHero && !bTargetHero) {
        // An imported palette may lack even its empty entry until normalised.
        const cEdChara empty = m_vCharaPalette.empty() ? cEdChara() : m_vCharaPalette[0];
        for (auto& cell : m_vCharaCell) {
            if (IsHero(cell)) {
                cell = empty;
            }
        }
    }
    m_vCharaCell.At(nIndex) = placed;
}

void cEdStage::KeepLastPlayerOnly()
{
    int nHeroes = 0;
    ForEachGridCell(*this, [&](int, int, int i) { nHeroes += IsHero(m_vCharaCell.At(i)) ? 1 : 0; });
    int nToEmpty = nHeroes - 1;
    ForEachGridCell(*this, [&](int, int, int i) {
        cEdChara& cell = m_vCharaCell.At(i);
        if (nToEmpty > 0 && IsHero(cell)) {
            cell.SetDefaults();
            cell.m_sGraphic = 0;
            nToEmpty--;
        }
    });
}

void cEdStage::Normalize()
{
    ClampScrollLimits(*this);
    SetHitLevel(m_nHitLevel);
    int nBgms = GetDatabaseListLength(DBLIST_BGM);
    if (nBgms >= 0 && (m_nBgm < 0 || m_nBgm >= nBgms)) {
        m_nBgm = 0;
    }
    EnsureStageSecondEntry(m_vBlockPalette, PALETTE_TYPE_BLOCK, SetInheritBlock);
    EnsureStageSecondEntry(m_vCharaPalette, PALETTE_TYPE_CHARA, SetInheritChara);
    EnsureStageSecondEntry(m_vItemPalette, PALETTE_TYPE_ITEM, SetInheritItem);
    ValidateAndCheckEach(m_vBlockPalette);
    ValidateAndCheckEach(m_vCharaPalette);
    ValidateAndCheckEach(m_vItemPalette);
    // The palettes are checked: the cells of the three layers, which each
    // read only the palettes, then go at once when any layer is large.
    ForEachLayer(HasLargeLayer(), [](auto& v) { ValidateAndCheckLayer(v); });
}

void cEdStage::ValidateAll(BOOL bDeep)
{
    ForEachDefinitionList(*this, [](auto& v) { ValidateEach(v); });
    if (bDeep) {
        ForEachDefinitionList(*this, [](auto& v) { CheckPaletteRefsEach(v); });
    }
}

void cEdStage::ReapplyBlockInheritance()
{
    ReapplyKind(m_vBlockPalette, m_vBlockCell);
}

void cEdStage::ReapplyCharaInheritance()
{
    ReapplyKind(m_vCharaPalette, m_vCharaCell);
}

void cEdStage::ReapplyItemInheritance()
{
    ReapplyKind(m_vItemPalette, m_vItemCell);
}

void cEdStage::ReapplyStageBlockInheritance()
{
    ApplyWhereSource(m_vBlockCell, SRC_STAGE);
}

void cEdStage::ReapplyStageCharaInheritance()
{
    ApplyWhereSource(m_vCharaCell, SRC_STAGE);
}

void cEdStage::ReapplyStageItemInheritance()
{
    ApplyWhereSource(m_vItemCell, SRC_STAGE);
}
