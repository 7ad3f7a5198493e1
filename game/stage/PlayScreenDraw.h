// What the play screen draws with: the sheets, the backgrounds, the status
// pictures and the fonts. The scene fills it from the built-in surfaces.
#pragma once
#include "framework/Base.h"
#include "game/actors/ActorDraw.h"

class Font;
class cStatusItem;
class cEdCharaEffect;

struct cPlayScreenSurfaces {
    cDrawSheets m_Sheets;
    DDSURFACEDATA* m_pBackgrounds[8] = {}; // one per stage background
    DDSURFACEDATA* m_pStatusWindow = nullptr;
    DDSURFACEDATA* m_pAccessory = nullptr;
    DDSURFACEDATA* m_pWord = nullptr;
    Font* m_pMenuFont = nullptr;
    Font* m_pSmallFont = nullptr;
    // The system data's five status items (world score, score, HP, SP, lives).
    const cVector<cStatusItem>* m_pStatusItems = nullptr;
    // The database's character-effect list (null: every actor drawn plainly).
    const cVector<cEdCharaEffect>* m_pCharaEffects = nullptr;
    // The darkness overlay's mask, and DirectDraw's work surface for large
    // range circles (null: none).
    DDSURFACEDATA* m_pSightMask = nullptr;
    DDSURFACEDATA* m_pRangeWork = nullptr;
    // 8-bit screens: the palette animates the range colours itself (the
    // system's colour animation), and the hit ranges keep steady colours.
    int m_bPaletteAnimation = 0;
    int m_bSteadyBoxColours = 0;
};

// The colour the screen shows where nothing is drawn.
const int PLAY_SCREEN_EMPTY_COLOUR = 16;
// The hints of the play screen.
// The hint line's texts of the system text table: "スペースキーで終了" in
// single-stage play, "スペースキーでタイトルへ戻る" in a test play.
const int TERM_HINT_TEST_PLAY = 29;
const int TERM_HINT_SINGLE_STAGE = 30;
const char* PlayHint(int nTerm);

// The play screen's pictures in the built-in surface table: the stage's
// background pictures named into entries 56-63 (a colour or a missing name
// leaves an entry empty), and the shot cells built from the shot sheets.
class cEdStage;
void SetBackgroundFiles(const cEdStage& stage);
void BuildShotCells();
// Whether a lost surface took the shot cells' pictures with it.
BOOL ShotCellsLost();
// What the play screen draws with: the built-in surfaces, the game's fonts,
// the system data's status items and the database's character effects.
void FillPlayScreenSurfaces(cPlayScreenSurfaces& s);
// The database's pictures of objects into the sheets: the characters' own
// bitmaps and the sword types' pictures (a picture that cannot be read is
// logged and left out). The surfaces of the previous load are released.
void LoadObjectBitmaps(cPlayScreenSurfaces& s);
// Releases them (the scene's end).
void ReleaseObjectBitmaps();
// DirectDraw, after a lost primary: they are restored with their bitmaps.
// False when one cannot be.
bool RestoreObjectBitmaps();
// The darkness overlay of the player's sight: the mask of (1280 + 2r) x
// (960 + 2r) in colour 16 with a clear centre of the sight r, a circle for the
// sight kinds 1 and 2 (through the circle surface), else a square. A mask
// that cannot be made takes the shared failure path.
class cPlayer;
void BuildSightMask(const cPlayer& player, DDSURFACEDATA* lpMask, DDSURFACEDATA* lpCircle);
