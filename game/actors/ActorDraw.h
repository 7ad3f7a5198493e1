// Drawing of actors: the image of the current frame from the graphic sheets,
// the character display effects and the HP / SP gauges, all through the DD
// graphics layer.
#pragma once
#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "editor/data/EdObjectTables.h" // eGraphicKind
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDSurface.h"

#include <vector>

// The sheets and work surfaces the drawing reads; the stage fills it from the
// built-in surfaces. A null entry is a sheet that is not loaded.
struct cDrawSheets {
    static const int CHARA_SHEETS = 8;
    DDSURFACEDATA* m_pBlock = nullptr;
    DDSURFACEDATA* m_pChara[CHARA_SHEETS] = {};       // facing right
    DDSURFACEDATA* m_pCharaMirror[CHARA_SHEETS] = {}; // facing left
    DDSURFACEDATA* m_pItem = nullptr;
    DDSURFACEDATA* m_pShot[2] = {};                   // right, left
    // The shot cells, each shot frame centred in 32 x 32 (right, left): what
    // an object drawn as a shot takes; without them, m_pShot.
    DDSURFACEDATA* m_pShotCells[2] = {};
    // Per special bitmap: the image and its mirrored copy.
    std::vector<DDSURFACEDATA*> m_vSpecial, m_vSpecialMirror;
    std::vector<int> m_vSpecialCell;                  // large-cell size, 1 normal
    DDSURFACEDATA* m_pBlock2 = nullptr;               // the second block sheet (icons)
    DDSURFACEDATA* m_pItemIcons = nullptr;            // the 16 x 16 item sheet
    // Per sword type four pictures: for facing left, for facing right, and
    // their system-memory copies that DirectDraw stretches from (null: none).
    std::vector<DDSURFACEDATA*> m_vSword;
    DDSURFACEDATA* m_pMark = nullptr;
    DDSURFACEDATA* m_pGauge = nullptr;
    // Where a giant's image is stretched before an effect draws it (null:
    // effects draw it straight from the sheet).
    DDSURFACEDATA* m_pWork = nullptr;
    // Direct3D: the lens's pixels are written into work surface 2 (system
    // memory) and drawn from there, through the third one when it can.
    DDSURFACEDATA* m_pLensWork = nullptr;
    DDSURFACEDATA* m_pLensThird = nullptr;
    const PALETTEENTRY* m_pPalette = nullptr;
    const BYTE* m_pBlendTable = nullptr;
    // What an invincible character is coloured with under Direct3D: the
    // system's "無敵エフェクトを実行する", and the pulsing colour table
    // (vertex colour, colour operation of entries 0-9) the scene keeps.
    int m_bInvincibleEffect = 0;
    int m_anPulseColours[10][2] = {};
};

// The image of one draw.
struct cImageSource {
    DDSURFACEDATA* m_pSurface = nullptr; // the chosen surface
    DDSURFACEDATA* m_pAlt = nullptr;     // the other facing (depth rotation)
    int m_nSrcX = 0, m_nSrcY = 0;
    int m_nScale = 1;
    int m_bDrawState = 0;
    int m_ColorPair[2] = {0, 0};         // vertex colour, colour operation
    const int* ColorPair() const { return m_bDrawState ? m_ColorPair : nullptr; }
};

// Under DirectDraw a built-in sheet n is kept for facing left and its copy
// for facing right at n + FACING_COPY_OFFSET: the surface number for a
// facing, the other one when the wanted one is not loaded. Direct3D keeps one
// sheet: n.
const int FACING_COPY_OFFSET = BUILTIN_FACING_COPY_FIRST - BUILTIN_CHARA_FIRST;
int SheetForFacing(int n, BOOL bRight);

// Fills the source for graphic number n of the kind at frame (base + f),
// facing right when nDir is 1. A kind, number or sheet the sheets lack is
// written to the log once and gives false: the object is drawn without it.
bool SelectGraphic(cImageSource& src, const cDrawSheets& sheets, int nKind, int nNumber, int nBaseFrame, int nFrame,
                   int nDir);

// SelectGraphic for a block cell (no object): facing right, except that a
// character graphic's frames from CELL_CHARA_FRAMES on are frame -
// CELL_CHARA_FRAMES of the mirrored copy.
const int CELL_CHARA_FRAMES = 20;
bool SelectCellGraphic(cImageSource& src, const cDrawSheets& sheets, int nKind, int nNumber, int nFrame);

// A 16 x 16 icon of a graphic at (x, y): item icons are copied from the
// small item sheet, block icons shrunk from the second block sheet, the other
// kinds shrunk from their 32 x 32 cell.
void DrawIcon(DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, int x, int y, int nKind, int nNumber, int nFrame);

// Where and how one effect draws: the drawing rectangle and the parameters of
// the effect entry (P2, P4, P5 are its second, fourth and fifth).
struct cEffectDraw {
    DDSURFACEDATA* m_pTarget = nullptr;
    int L = 0, T = 0, W = 32, H = 32;
    int P2 = 0, P4 = 0, P5 = 0;
    const cDrawSheets* m_pSheets = nullptr;
    // A giant drawn through the work surface: its scale, by which the
    // effect's distances grow. A source size other than W x H (0: the same)
    // is stretched straight from the sheet.
    int G = 1;
    int SW = 0, SH = 0;
};

const int CHARA_EFFECT_KINDS = 17;

// The routine of effect kind nKind: draws when bDraw (and a source exists),
// keeps the blink and wave phases of the run. An unknown kind draws plainly.
// Returns 1 when the effect has ended: the runs' stepping is not kept here, so
// only the caller's step can end one; kind 0 never ends.
int DrawCharaEffect(int nKind, const cEffectDraw& d, const cImageSource& src, cEffectDrawState& run, BOOL bNoStep,
                    BOOL bDraw);

// One gauge of an actor above its drawing rectangle (HP above SP), while its
// timer runs; bLow picks the warning bar. Advances the timer.
void DrawActorGauge(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpSheet, const cDrawRect& rect, cGauge& gauge, BOOL bHp,
                    BOOL bLow, BOOL bDead);

class cEdCharaEffect;

// The frame an actor's animation counts from: the definition's base frame,
// shifted by its animation set for a flying, a solid ("ブロック") and an
// invincible definition. An invincible one is also coloured (the draw state
// of the source) under Direct3D when the sheets say so and its colour
// names an entry of the table.
int ActorBaseFrame(const cActor& a, const cDrawSheets& sheets, cImageSource& src);

// An actor with its display effect (lpEntry: the entry of its running effect,
// null for none), then its mark. The caller updates the drawing rectangle
// first; pins are applied here. A hidden or transparent actor is not drawn,
// but its animation and effect still advance. Returns 1 when the effect ended.
int DrawActor(cActor& a, DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, const cEdCharaEffect* lpEntry,
              BOOL bNoStep);
// Only the animation and the display effect advance (nothing is drawn): an
// actor off the screen. 1 when the effect ended (its number is then 0).
int StepActorEffect(cActor& a, const cEdCharaEffect* lpEntry, BOOL bNoStep);
// A defeated actor: its first frame under its death effect. A computer's
// display has finished (1) when its effect has; a player's a second of
// frames (nFrameRate unfrozen draws) after its effect, so that the player
// is seen to fall before the stage goes on.
int DrawActorDeath(cActor& a, DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, const cEdCharaEffect* lpEntry,
                   BOOL bNoStep, int nFrameRate);
