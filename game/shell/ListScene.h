// What the four list screens share (stage select, stage-file select, replay
// list, options): one pre-rendered 640x480 list surface in a large-font
// window with the screen's heading, copied to the back buffer every frame.
#pragma once
#include "framework/Base.h"
#include "game/shell/MenuScene.h"

class cListScene : public cMenuScene {
public:
    // nScreen: the music slot; nHeading: the title command whose label heads
    // the screen.
    cListScene(int nSceneId, int nButtonMask, int nScreen, int nHeading);
    ~cListScene() override;

protected:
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

private:
    int m_nScreen;
    int m_nHeading;
};

// A list's scroll bar at x from y: the track rows x 16 high and the thumb at
// the share of the list that is shown.
void DrawScrollBar(DDSURFACEDATA* lpDst, int x, int y, int nTop, int nRows, int nCount);

// Whether the rankings of a play mode are on in the system data.
int IsModeRankingOn(int nPlayMode);
