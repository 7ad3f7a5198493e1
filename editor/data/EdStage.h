// A stage: a grid of cells in three layers (blocks, characters, items), the
// stage palette from which placed objects inherit, background layers, the
// names of the stage's variables and the settings that govern play.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Parallel.h"
#include "framework/Record.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdStageParts.h"
#include "editor/data/GridIndex.h"

const int STAGE_VAR_COUNT = 1000;
const int STAGE_RANKING_ITEMS = 5; // score, time left, clear time, HP, SP
const int STAGE_CELL_PIXELS = 32;
const int HIT_LEVEL_MIN = 1;
const int HIT_LEVEL_MAX = 19;
const int HIT_LEVEL_DEFAULT = 10;

// The automatic-disappearance rules, in the order of m_Margin.
enum {
    MARGIN_ENEMY = 0,
    MARGIN_ENEMY_BLOCK,
    MARGIN_ITEM,
    MARGIN_HERO_SHOT,
    MARGIN_ENEMY_SHOT,
    MARGIN_COUNT
};


// For Load: a copy of the stage without its layers, which every read of a
// stage file builds anew (the palettes and lists it replaces whole too, but
// they are small); copying the layers of a large stage would only cost.
template <class T>
cRecord* NewStageCopyWithoutLayers(const T& stage)
{
    T& self = const_cast<T&>(stage);
    cVector<cEdBlock> vBlocks;
    cVector<cEdChara> vCharas;
    cVector<cEdItem> vItems;
    vBlocks.swap(self.m_vBlockCell);
    vCharas.swap(self.m_vCharaCell);
    vItems.swap(self.m_vItemCell);
    T* lpCopy = new T(stage);
    vBlocks.swap(self.m_vBlockCell);
    vCharas.swap(self.m_vCharaCell);
    vItems.swap(self.m_vItemCell);
    return lpCopy;
}

// A layer of nCells default cells. A large layer takes the storage of the
// last large layer of its kind that was freed, when there is one of about its
// size; a large layer freed keeps its storage for the next. That storage (one
// layer of each kind at most) stays held until FreeSpareLayers.
template <class T>
void MakeLayerCells(cVector<T>& v, size_t nCells);
// A layer of this many cells or more is made, freed and checked by several
// threads at once: its cost is mostly the system's pages and the cells' own work.
const size_t LARGE_LAYER_CELLS = 1 << 16;
void FreeSpareLayers();
// After a stage has taken the place of the one open (a load): the storage
// kept for large layers goes back to the system where this stage could not
// take it again when reloaded, so that closing a large stage for a smaller
// one gives its memory back. A kind's spare stays while this stage's layer of
// that kind needs between half of it and all of it; the kept block
// (FreeKeptBlocks) stays while one of its layers is large.
class cEdStage;
void ReleaseKeptStorageFor(const cEdStage& stage);
// The cells the spare layers hold room for, the three kinds together.
size_t GetSpareLayerCells();

class cEdStage : public cRecord {
public:
    cRecord* NewCopy() const override { return NewStageCopyWithoutLayers(*this); }
    void TakeLoaded(cRecord& loaded) override
    {
        FreeLayers();
        *this = std::move(static_cast<cEdStage&>(loaded));
    }
    cString m_strName;
    // Layers of m_nPitch x m_nHeight cells; cell (x, y) is x + (y << m_nPitchShift).
    // Under the game's read rules: the placed records only, in file order.
    cVector<cEdBlock> m_vBlockCell;
    cVector<cEdChara> m_vCharaCell;
    cVector<cEdItem> m_vItemCell;
    // Entry 0 of each is the empty definition.
    cVector<cEdBlock> m_vBlockPalette;
    cVector<cEdChara> m_vCharaPalette;
    cVector<cEdItem> m_vItemPalette;
    cVector<cEdBackground> m_vBackground;
    cVector<cEdVarName> m_vVarName;

    int m_nWidth;
    int m_nPitch;
    int m_nPitchShift;
    int m_nHeight;
    int m_nScrollLimitOn[4]; // left, right, top, bottom
    int m_nScrollLimit[4];   // minimum x, maximum x, minimum y, maximum y (cells)
    int m_nFrameRate;
    int m_nTimeLimitOn;
    int m_nTimeLimit;
    int m_nWarningStart;
    int m_nScrollModeX;      // g_ScrollModeTable
    int m_nScrollModeY;
    int m_nAutoScrollSpeedX;
    int m_nAutoScrollSpeedY;
    double m_dGravity;
    int m_nHitLevel;         // 1..19, row + 1 of g_HitLevelTable
    int m_nShotPrecision;    // g_ShotPrecisionTable
    int m_nBgm;              // database Bgm list
    int m_nBgmLoop;
    int m_nKeepSameBgm;
    int m_nZOn;
    int m_nStatusFromStock;
    int m_nStatusToStock;
    int m_nNoWaitAfterClear;
    int m_nStatusWindow;
    int m_nShowStage;
    int m_nShowReady;
    int m_nShowClear;
    int m_nShowGameOver;
    cVector<int> m_vRankingItem;
    cEdStageMargin m_Margin[MARGIN_COUNT];

    // Width and height pairs: walking and flying against blocks, walking and
    // flying against characters, against shots, against items.
    int m_nHeroArea[12];
    // Vertical placement of the four walking/flying areas (g_AreaPosTable).
    int m_nHeroAreaPos[4];
    // Against blocks, characters, shots, items.
    int m_nHeroAreaDisplay[4]; // g_AreaDisplayTable
    int m_nHeroAreaColor[4];   // g_AreaColorTable
    // As the hero's, without the pair against items.
    int m_nEnemyArea[10];
    int m_nEnemyAreaPos[4];
    int m_nItemArea[2];   // the item against characters
    // Pairs: the hero's shot against characters, against shots; the enemy's
    // shot against characters, against shots.
    int m_nShotArea[8];
    int m_nUndoSteps;

    // Not saved: kept across loads of stages.
    int m_nWheelDirection = 0; // g_WheelDirectionTable
    cString m_strLoadPath;
    int m_nSearch = 0;
    int m_nLoaded = 0;

    int m_nPixelWidth;
    int m_nPixelHeight;
    // What SetHitLevel derives from the level; the step count b first.
    int m_nHitSteps6 = 0;  // 6 x b, not saved
    int m_nHitSteps;
    double m_dHitSteps;
    double m_dHitSteps2;   // b x b
    double m_dSpeedLimit;
    double m_dSpeedPerStep;   // speed limit / b
    double m_dGravityPerStep2; // gravity / (b x b)
    int m_nHitSteps8;      // 8 x b

    int m_nNoDamageOffScreen;
    int m_nHeroSameGuard;  // 1/60 s
    int m_nHeroGuard;
    int m_nEnemySameGuard;
    int m_nEnemyGuard;

    cEdStage();
    cEdStage(const cEdStage&) = default;
    cEdStage(cEdStage&&) = default;
    cEdStage& operator=(const cEdStage&) = default;
    cEdStage& operator=(cEdStage&&) = default;
    ~cEdStage() override;
    void DeclareFields(int nVersion) override;

    // A new, empty stage of 20 x 15 cells.
    void Reset();
    void ResetMargins();
    void ResetHitAreas();
    // Stores the level, brought into 1..19, and recomputes the derived values.
    void SetHitLevel(int nLevel);

    // Sets the width and height, the pitch and the pixel size, and fills each
    // layer with pitch x height empty cells. A size outside what a stage file
    // may hold (1 .. 512 each way) gives FALSE and changes nothing.
    BOOL RebuildLayers(int nWidth, int nHeight);
    // RebuildLayers, with fWithBlocks run on this thread once the block layer
    // is made, while the character and item layers are made (at once when
    // large: it must touch neither of them).
    BOOL RebuildLayers(int nWidth, int nHeight, const std::function<void()>& fWithBlocks);
    // -1 for a place outside the stage's rows of m_nPitch cells.
    int GetCellIndex(int nX, int nY) const { return GridCellIndex(nX, nY, m_nHeight, m_nPitchShift); }
    // The stage palette's lists, for SetStagePaletteLists.
    cEdPaletteLists GetPaletteLists();

    // The stage file form (StageFile.cpp). The editor keeps the layers as
    // grids; under the game's read rules they are lists of the placed records
    // in file order, each carrying its own column and row.
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    // A stage file of this stage's palettes and layers and src's other parts.
    void WriteCopy(FILE* fp, cEdStage& src);
    // The grid, the hero rule and the consistency passes (StageGrid.cpp).
    BOOL SetSize(int nWidth, int nHeight, int nAnchorX, int nAnchorY);
    POINT FindPlayer() const;
    BOOL HasPlayer() const;
    void PutCharaAt(int nIndex, const cEdChara& chara);
    void KeepLastPlayerOnly();
    void Normalize();
    void ValidateAll(BOOL bDeep);
    void ReapplyBlockInheritance();
    void ReapplyCharaInheritance();
    void ReapplyItemInheritance();
    void ReapplyStageBlockInheritance();
    void ReapplyStageCharaInheritance();
    void ReapplyStageItemInheritance();
    // Stage palette files (StagePaletteFile.cpp).
    BOOL ReadPaletteFile(const char* lpPath, BOOL bStripCR);
    BOOL WritePaletteFile(const char* lpPath);

    // Empties the three layers (a large stage's by three threads at once),
    // before the stage is replaced whole.
    void FreeLayers();
    // Whether a layer holds LARGE_LAYER_CELLS cells or more.
    bool HasLargeLayer() const
    {
        return std::max(m_vBlockCell.size(), std::max(m_vCharaCell.size(), m_vItemCell.size())) >= LARGE_LAYER_CELLS;
    }
    // f(layer) for the block, character and item layers, one thread each
    // at once when bAtOnce, else in turn.
    template <class F>
    void ForEachLayer(bool bAtOnce, F f)
    {
        if (bAtOnce) {
            RunAtOnce({ [&] { f(m_vBlockCell); }, [&] { f(m_vCharaCell); }, [&] { f(m_vItemCell); } });
        } else {
            f(m_vBlockCell);
            f(m_vCharaCell);
            f(m_vItemCell);
        }
    }

private:
    void ReadGridLayers(FILE* fp);
    // SetSize to the size set on empty layers, with RebuildLayers' fWithBlocks.
    void SetEmptyGridSize(const std::function<void()>& fWithBlocks);
    void ReadPlacedLists(FILE* fp);
    void WriteGridLayers(FILE* fp);
    void DeclareInts(int* lpValues, int nCount);
    void DeclareAreaFields(int nVersion);
    // The undo steps, the pixel size, the derived values and the damage guards.
    void DeclareTailFields();
};
