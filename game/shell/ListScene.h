// What the four list screens share (stage select, stage-file select, replay
// list, options): one pre-rendered 640x480 list surface in a large-font
// window with the screen's heading, copied to the back buffer every frame.
#pragma once
#include "framework/Base.h"
#include "game/shell/MenuScene.h"
#include "game/media/DDFont.h"

class cListScene : public cMenuScene {
public:
    enum { STEP_FADE_IN = 0, STEP_LIST = 1, STEP_FADE_OUT = 2, STEP_COUNT = 3 };

    // nScreen: the music slot; nHeading: the title command whose label heads
    // the screen; lpListStep: the list step between the fades.
    cListScene(int nSceneId, int nButtonMask, int nScreen, int nHeading, int nMaxRows, LPSCENESTEP lpListStep);
    ~cListScene() override;

    int m_nTop;    // the first entry shown
    int m_nCount;  // entries
    int m_nRows;   // rows shown: min(most rows, count - top)

protected:
    int FadeOutStep() const override { return STEP_FADE_OUT; }
    // The common start: music, the list screens' built-in surfaces and the
    // list surface. FALSE when a surface failed (the game is closing).
    bool EnterList();
    // Every picture surface released, the 640x480 list surface created and
    // rendered. FALSE when it could not be made (the game is closing).
    bool CreateListSurface();
    // Renders the list surface again: window, heading, then RenderRows.
    void RenderList() override;
    virtual void RenderRows(DDSURFACEDATA* lpList) = 0;
    // The list surface (rendered again first when it was restored) and the
    // pulsing colours.
    void DrawScreen() override;
    DDSURFACEDATA* ListSurface() const;
    // The list's entries now.
    virtual int CountEntries() const = 0;
    void Recount();
    // Moves the cursor over the list from y 160 in rows of nStep pixels at
    // x nStep (pages with left and right, wrapping), with the cursor sound.
    // TRUE when a direction was reported (the caller renders the list again).
    bool MoveListCursor(int nStep);
    // Cancel: sound 2 and back to the title. TRUE when it was pressed.
    bool CancelToTitle(int nButtons);

private:
    LPSCENESTEP m_Steps[STEP_COUNT];
    int m_nScreen;
    int m_nHeading;
    int m_nMaxRows;
};

// A list's scroll bar at x from y: the track rows x 16 high and the thumb at
// the share of the list that is shown.
void DrawScrollBar(DDSURFACEDATA* lpDst, int x, int y, int nTop, int nRows, int nCount);

// The font's fixed character pitch off while the object lives (file names
// drawn in their own widths), back to what it was afterwards.
class cPitchOff {
public:
    explicit cPitchOff(Font& font) : m_Font(font), m_nPitch(font.nCellWidth) { font.nCellWidth = 0; }
    ~cPitchOff() { m_Font.nCellWidth = m_nPitch; }
    cPitchOff(const cPitchOff&) = delete;
    cPitchOff& operator=(const cPitchOff&) = delete;

private:
    Font& m_Font;
    int m_nPitch;
};

// Whether the rankings of a play mode are on in the system data.
int IsModeRankingOn(int nPlayMode);

// The remembered choices of the stage-file and replay lists, read from
// "user_data\\Free.dat" and "user_data\\Replay.dat" at start-up (defaults
// when unreadable) and written back at shutdown (a failure is logged, the old
// files stay). TRUE when both were written.
void LoadListChoices();
BOOL SaveListChoices();
