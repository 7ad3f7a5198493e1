#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "framework/KeptBlock.h"
#include "framework/Parallel.h"
#include "editor/data/StageFile.h"

#include <mutex>

BOOL ComputePitch(int nWidth, int* lpPitch, int* lpShift)
{
    if (nWidth < 1 || nWidth > GRID_MAX_WIDTH) {
        return FALSE;
    }
    int nShift = 0;
    for (int n = nWidth - 1; n > 0; n /= 2) {
        nShift++;
    }
    *lpShift = nShift;
    *lpPitch = 1 << nShift;
    return TRUE;
}

cEdStage::cEdStage()
{
    Reset();
}

void cEdStage::DeclareInts(int* lpValues, int nCount)
{
    for (int i = 0; i < nCount; i++) {
        DeclareField(&lpValues[i]);
    }
}

void cEdStage::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
    DeclareField(&m_nWidth);
    DeclareField(&m_nPitch);
    DeclareField(&m_nPitchShift);
    DeclareField(&m_nHeight);
    DeclareInts(m_nScrollLimitOn, 4);
    DeclareInts(m_nScrollLimit, 4);
    DeclareField(&m_nFrameRate);
    DeclareField(&m_nTimeLimitOn);
    DeclareField(&m_nTimeLimit);
    DeclareField(&m_nWarningStart);
    DeclareField(&m_nScrollModeX);
    DeclareField(&m_nScrollModeY);
    DeclareField(&m_nAutoScrollSpeedX);
    DeclareField(&m_nAutoScrollSpeedY);
    DeclareField(&m_dGravity);
    DeclareField(&m_nHitLevel);
    DeclareField(&m_nShotPrecision);
    DeclareField(&m_nBgm);
    if (nVersion >= 166) {
        DeclareField(&m_nBgmLoop);
    }
    if (nVersion >= 199) {
        DeclareField(&m_nKeepSameBgm);
    }
    DeclareField(&m_nZOn);
    DeclareField(&m_nStatusFromStock);
    DeclareField(&m_nStatusToStock);
    if (nVersion >= 183) {
        DeclareField(&m_nStatusWindow);
    }
    if (nVersion >= 184) {
        DeclareField(&m_nNoWaitAfterClear);
    }
    DeclareField(&m_nShowStage);
    if (nVersion >= 225) {
        DeclareField(&m_nShowReady);
    }
    DeclareField(&m_nShowClear);
    DeclareField(&m_nShowGameOver);
    DeclareAreaFields(nVersion);
    DeclareTailFields();
}

void cEdStage::DeclareTailFields()
{
    DeclareField(&m_nUndoSteps);
    DeclareField(&m_nPixelWidth);
    DeclareField(&m_nPixelHeight);
    DeclareField(&m_nHitSteps);
    DeclareField(&m_dHitSteps);
    DeclareField(&m_dHitSteps2);
    DeclareField(&m_dSpeedLimit);
    DeclareField(&m_dGravityPerStep2);
    DeclareField(&m_dSpeedPerStep);
    DeclareField(&m_nHitSteps8);
    DeclareField(&m_nNoDamageOffScreen);
    DeclareField(&m_nHeroSameGuard);
    DeclareField(&m_nHeroGuard);
    DeclareField(&m_nEnemySameGuard);
    DeclareField(&m_nEnemyGuard);
}

void cEdStage::DeclareAreaFields(int nVersion)
{
    // The areas against blocks came with 200, flying against characters with 155.
    const bool bBlockAreas = nVersion >= 200;
    const bool bFlyAreas = nVersion >= 155;
    if (bBlockAreas) {
        DeclareInts(&m_nHeroArea[0], 4);
    }
    DeclareInts(&m_nHeroArea[4], 2);
    if (bFlyAreas) {
        DeclareInts(&m_nHeroArea[6], 2);
    }
    DeclareInts(&m_nHeroArea[8], 4);
    if (bBlockAreas) {
        DeclareInts(&m_nHeroAreaPos[0], 2);
    }
    if (bFlyAreas) {
        DeclareInts(&m_nHeroAreaPos[2], 2);
    }
    if (bBlockAreas) {
        DeclareField(&m_nHeroAreaDisplay[0]);
    }
    DeclareInts(&m_nHeroAreaDisplay[1], 3);
    if (bBlockAreas) {
        DeclareField(&m_nHeroAreaColor[0]);
    }
    DeclareInts(&m_nHeroAreaColor[1], 3);
    if (bBlockAreas) {
        DeclareInts(&m_nEnemyArea[0], 4);
    }
    DeclareInts(&m_nEnemyArea[4], 2);
    if (bFlyAreas) {
        DeclareInts(&m_nEnemyArea[6], 2);
    }
    DeclareInts(&m_nEnemyArea[8], 2);
    if (bBlockAreas) {
        DeclareInts(&m_nEnemyAreaPos[0], 2);
    }
    if (bFlyAreas) {
        DeclareInts(&m_nEnemyAreaPos[2], 2);
    }
    DeclareInts(m_nItemArea, 2);
    DeclareInts(m_nShotArea, 8);
}

void cEdStage::Reset()
{
    Clear();
    m_vBlockCell.clear();
    m_vCharaCell.clear();
    m_vItemCell.clear();
    m_vBlockPalette.Reset(1);
    m_vCharaPalette.Reset(1);
    m_vItemPalette.Reset(1);
    m_nTimeLimitOn = 0;
    m_nTimeLimit = 200;
    m_nWarningStart = 20;
    m_dGravity = 0.4;
    m_nFrameRate = 60;
    // The derived values follow when the stage is normalised.
    m_nHitLevel = HIT_LEVEL_DEFAULT;
    m_nShotPrecision = 0;
    m_nZOn = 1;
    m_nNoDamageOffScreen = 1;
    m_nStatusWindow = 1;
    m_nNoWaitAfterClear = 0;
    m_nShowStage = 0;
    m_nShowReady = 1;
    m_nShowClear = 1;
    m_nShowGameOver = 1;
    m_nHeroGuard = 0;
    m_nHeroSameGuard = 30;
    m_nEnemyGuard = 0;
    m_nEnemySameGuard = 30;
    m_vBackground.Reset(1);
    m_vBackground[0].m_nByColor = 1;
    m_vRankingItem.assign(STAGE_RANKING_ITEMS, 1);
    ResetMargins();
    ResetHitAreas();
    m_nUndoSteps = 1;
    RebuildLayers(20, 15);
    m_vVarName.Reset(STAGE_VAR_COUNT);
}

void cEdStage::ResetMargins()
{
    m_Margin[MARGIN_ENEMY].Set(0, 0, 0, 0, 0, 0, 0, 0);
    m_Margin[MARGIN_ENEMY_BLOCK].Set(0, 0, 0, 0, 0, 0, 0, 0);
    m_Margin[MARGIN_ITEM].Set(0, 0, 0, 0, 0, 0, 0, 0);
    m_Margin[MARGIN_HERO_SHOT].Set(1, 1, 1, 1, 0, 0, 0, 0);
    m_Margin[MARGIN_ENEMY_SHOT].Set(1, 1, 1, 1, 10, 10, 10, 10);
}

void cEdStage::ResetHitAreas()
{
    static const int s_HeroArea[12] = { 16, 24, 16, 16, 16, 24, 16, 16, 12, 8, 16, 16 };
    static const int s_EnemyArea[10] = { 16, 24, 16, 16, 12, 24, 12, 16, 30, 30 };
    // Walking areas sit at the bottom, flying ones in the centre.
    static const int s_AreaPos[4] = { 1, 0, 1, 0 };
    std::copy(s_HeroArea, s_HeroArea + 12, m_nHeroArea);
    std::copy(s_AreaPos, s_AreaPos + 4, m_nHeroAreaPos);
    std::copy(s_EnemyArea, s_EnemyArea + 10, m_nEnemyArea);
    std::copy(s_AreaPos, s_AreaPos + 4, m_nEnemyAreaPos);
    std::fill(m_nItemArea, m_nItemArea + 2, 28);
    std::fill(m_nShotArea, m_nShotArea + 8, 16);
}

void cEdStage::SetHitLevel(int nLevel)
{
    // A level from a file outside the table would divide by zero below.
    m_nHitLevel = std::max(HIT_LEVEL_MIN, std::min(nLevel, HIT_LEVEL_MAX));
    // Levels 11 to 19 take the steps of 1 to 9 at the speed limit of level 10.
    const bool bCapped = m_nHitLevel > HIT_LEVEL_DEFAULT;
    const int b = bCapped ? m_nHitLevel - HIT_LEVEL_DEFAULT : m_nHitLevel;
    m_nHitSteps = b;
    m_dHitSteps = b;
    m_dHitSteps2 = (double)b * b;
    m_nHitSteps6 = 6 * b;
    m_dSpeedLimit = bCapped ? 60.0 : 6.0 * b;
    m_dSpeedPerStep = m_dSpeedLimit / b;
    m_dGravityPerStep2 = m_dGravity / ((double)b * b);
    m_nHitSteps8 = 8 * b;
}

namespace {

// The storage of the largest layer of each kind freed last, kept for the next
// large layer: fresh pages cost more than the cells' own work (the heap gives
// large blocks back to the system when they are freed). A layer takes it only
// when it needs at least half of it. Made once and never destroyed, so that a
// stage freed while the program ends finds it still there.
struct cSpareLayers {
    std::mutex lock;
    cVector<cEdBlock> vBlock;
    cVector<cEdChara> vChara;
    cVector<cEdItem> vItem;
};

cSpareLayers& Spare()
{
    static cSpareLayers* s_lpSpare = new cSpareLayers;
    return *s_lpSpare;
}

cVector<cEdBlock>& SpareOf(cSpareLayers& s, const cEdBlock*) { return s.vBlock; }
cVector<cEdChara>& SpareOf(cSpareLayers& s, const cEdChara*) { return s.vChara; }
cVector<cEdItem>& SpareOf(cSpareLayers& s, const cEdItem*) { return s.vItem; }

// A large layer's storage becomes the spare of its kind when it is larger
// than the one kept; the layer then holds the one kept before, to be freed.
template <class T>
void OfferAsSpare(cVector<T>& v)
{
    if (v.capacity() >= LARGE_LAYER_CELLS) {
        cSpareLayers& spare = Spare();
        std::lock_guard<std::mutex> guard(spare.lock);
        cVector<T>& vSpare = SpareOf(spare, (const T*)nullptr);
        if (v.capacity() > vSpare.capacity()) {
            vSpare.swap(v);
        }
    }
}

// Frees a layer; a large one's storage is kept as the spare of its kind when
// it is larger than the one kept (which is freed instead).
template <class T>
void FreeLayer(cVector<T>& v)
{
    OfferAsSpare(v);
    v.Free();
}

} // namespace

template <class T>
void MakeLayerCells(cVector<T>& v, size_t nCells)
{
    FreeLayer(v);
    if (nCells >= LARGE_LAYER_CELLS) {
        cSpareLayers& spare = Spare();
        std::lock_guard<std::mutex> guard(spare.lock);
        cVector<T>& vSpare = SpareOf(spare, (const T*)nullptr);
        if (vSpare.capacity() >= nCells && vSpare.capacity() / 2 <= nCells) {
            v.swap(vSpare);
        }
    }
    if (v.capacity() < nCells) {
        ReserveTouched(v, nCells);
    }
    // Copies of one default cell cost less than as many constructions.
    const T proto;
    if (nCells < LARGE_LAYER_CELLS) {
        v.assign(nCells, proto);
        return;
    }
    // The cells kept from the spare are set over in parts at once; those
    // past them are made, or those past the new size freed, after.
    const size_t nKept = std::min(v.size(), nCells);
    RunInParts(nKept, LayerParts(), [&](size_t nFrom, size_t nTo) { std::fill(v.begin() + nFrom, v.begin() + nTo, proto); });
    v.resize(nCells, proto);
}

template void MakeLayerCells(cVector<cEdBlock>& v, size_t nCells);
template void MakeLayerCells(cVector<cEdChara>& v, size_t nCells);
template void MakeLayerCells(cVector<cEdItem>& v, size_t nCells);

void FreeSpareLayers()
{
    cVector<cEdBlock> vBlock;
    cVector<cEdChara> vChara;
    cVector<cEdItem> vItem;
    cSpareLayers& spare = Spare();
    {
        std::lock_guard<std::mutex> guard(spare.lock);
        vBlock.swap(spare.vBlock);
        vChara.swap(spare.vChara);
        vItem.swap(spare.vItem);
    }
}

namespace {

template <class T>
void ReleaseSpareUnfit(cVector<T>& vSpare, size_t nCells, cVector<T>& vFreed)
{
    const size_t nRoom = vSpare.capacity();
    if (nRoom > 0 && (nCells > nRoom || nRoom / 2 > nCells)) {
        vFreed.swap(vSpare);
    }
}

} // namespace

void ReleaseKeptStorageFor(const cEdStage& stage)
{
    // Freed outside the lock, as FreeSpareLayers does.
    cVector<cEdBlock> vBlock;
    cVector<cEdChara> vChara;
    cVector<cEdItem> vItem;
    cSpareLayers& spare = Spare();
    {
        std::lock_guard<std::mutex> guard(spare.lock);
        ReleaseSpareUnfit(spare.vBlock, stage.m_vBlockCell.size(), vBlock);
        ReleaseSpareUnfit(spare.vChara, stage.m_vCharaCell.size(), vChara);
        ReleaseSpareUnfit(spare.vItem, stage.m_vItemCell.size(), vItem);
    }
    if (!stage.HasLargeLayer()) {
        FreeKeptBlocks();
    }
}

size_t GetSpareLayerCells()
{
    cSpareLayers& spare = Spare();
    std::lock_guard<std::mutex> guard(spare.lock);
    return spare.vBlock.capacity() + spare.vChara.capacity() + spare.vItem.capacity();
}

cEdStage::~cEdStage()
{
    FreeLayers();
}

void cEdStage::FreeLayers()
{
    // Kept layers cost a swap; only what is left to free needs the threads.
    OfferAsSpare(m_vBlockCell);
    OfferAsSpare(m_vCharaCell);
    OfferAsSpare(m_vItemCell);
    ForEachLayer(HasLargeLayer(), [](auto& v) { FreeLayer(v); });
}

BOOL cEdStage::RebuildLayers(int nWidth, int nHeight)
{
    return RebuildLayers(nWidth, nHeight, std::function<void()>());
}

BOOL cEdStage::RebuildLayers(int nWidth, int nHeight, const std::function<void()>& fWithBlocks)
{
    if (nWidth < 1 || nWidth > STAGE_MAX_WIDTH || nHeight < 1 || nHeight > STAGE_MAX_HEIGHT) {
        return FALSE;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nPixelWidth = nWidth * STAGE_CELL_PIXELS;
    m_nPixelHeight = nHeight * STAGE_CELL_PIXELS;
    ComputePitch(nWidth, &m_nPitch, &m_nPitchShift);
    int nCells = m_nPitch * nHeight;
    FreeLayers();
    const bool bLarge = (size_t)nCells >= LARGE_LAYER_CELLS;
    if (!fWithBlocks) {
        ForEachLayer(bLarge, [nCells](auto& v) { MakeLayerCells(v, nCells); });
        return TRUE;
    }
    MakeLayerCells(m_vBlockCell, nCells);
    if (bLarge) {
        RunAtOnce({ fWithBlocks, [&] { MakeLayerCells(m_vCharaCell, nCells); },
                    [&] { MakeLayerCells(m_vItemCell, nCells); } });
    } else {
        MakeLayerCells(m_vCharaCell, nCells);
        MakeLayerCells(m_vItemCell, nCells);
        fWithBlocks();
    }
    return TRUE;
}

cEdPaletteLists cEdStage::GetPaletteLists()
{
    return { &m_vBlockPalette, &m_vCharaPalette, &m_vItemPalette };
}
