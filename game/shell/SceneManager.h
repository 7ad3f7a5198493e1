// The scene manager: one object per scene id, created on demand, and the
// per-frame tick of the game thread (frame pacing, lost surfaces, input,
// scene switch, the scene's update, the frame-rate text and the present).
#pragma once
#include "framework/Base.h"
#include "game/media/DDFrame.h"
#include "framework/Containers.h"

#include <atomic>
#include "game/shell/InputState.h"
#include "game/shell/Scene.h"

enum eSceneId {
    SCENE_TITLE = 0,
    SCENE_WORLD_MAP = 1,
    SCENE_SYSTEM_MENU = 2,
    SCENE_STAGE_SELECT = 3,
    SCENE_STAGE_FILE = 4,
    SCENE_REPLAY_LIST = 5,
    SCENE_STAGE_PLAY = 6,
    SCENE_OPTION = 7,
    SCENE_COUNT = 8,
};

// The title commands, as PlayType keeps them.
enum ePlayType {
    PLAYTYPE_NEW_STORY = 0,
    PLAYTYPE_CONTINUE = 1,
    PLAYTYPE_CHALLENGE = 2,
    PLAYTYPE_FREE = 3,
    PLAYTYPE_REPLAY = 4,
    PLAYTYPE_OPTION = 5,
    PLAYTYPE_QUIT = 6,
};

class cSceneManager {
public:
    cSceneManager();
    cSceneManager(const cSceneManager&) = delete;
    cSceneManager& operator=(const cSceneManager&) = delete;
    // Every field as at program start (the scene objects must be deleted first).
    void Reset();

    int Tick();
    void SwitchScene(int nId);
    void DeleteScenes();
    void UpdateInput(cVector<cInputState>& vPlayers);
    void RequestMusic(int nMusic, int bLoop, int nSlot);
    void Present();
    bool RestoreLostSurfaces();
    cScene* Current() const;
    // The end of a scene's fade-out: the scene that left becomes the previous
    // one and the requested one current, so the next tick switches to it.
    void LeaveScene(int nFrom);

    cScene* m_lpScenes[SCENE_COUNT];
    // Read by the window thread (the quit question) while the game thread runs.
    std::atomic<int> m_nCurrent;
    int m_nRequested;
    int m_nPrevious;
    int m_nPlayType;
    int m_nPlayMode;
    int m_nStageSelect[2];
    int m_bRanking;
    int m_nFrameRate;
    int m_nFadeStep;
    int m_nLastMusic;
    int m_nLastMusicLoop;
    // The frame-rate count of the last tick, for the stage-play scene.
    int m_nFpsCount;
    // Whether the next input update is the first (devices are detected then).
    int m_bFirstInput;

    // The frame-rate text on the back buffer, with this frame's work time.
    void DrawFps(int nFps, DWORD dwWorkTime);

private:
    int m_bTicked;
    int m_nLoggedBadId;
};

extern cSceneManager g_SceneManager;

// Start-up: the frame rate and fade step, and every player's key repeat.
void SetSceneDefaults(int nFrameRate, int nFadeStep, int nRepeatDelay, int nRepeatInterval);
// A stage started directly plays in free-play mode as the current scene.
void EnterSingleStage();
// The stage-play scene while one exists, else null.
extern cScene* g_lpStagePlayScene;
// DirectDraw: the window thread asks the game thread to copy the frame to
// the window again (a paint) and to set the palette on the primary surface
// again (another program changed it); the present does both.
extern std::atomic<int> g_bRepaintRequested;
extern std::atomic<int> g_bPaletteRequested;
// A repaint asked for while no frames run (the game inactive in a window).
void RepaintIfRequested();
// DirectDraw full screen: the present copies the back buffer instead of
// flipping (start-up decides it).
extern int g_bBlitInsteadOfFlip;

// Builds the scene object of an id (the game's own table unless replaced).
typedef cScene* (*LPSCENEFACTORY)(int nId);
void SetSceneFactory(LPSCENEFACTORY lpFactory);
cScene* CreateGameScene(int nId);

// DirectDraw only: sleeps until the frame gate opens. The sleep can be
// replaced so that tests drive the clock (the media layer's frame sleep).
void WaitNextFrame();
void SetFrameSleepFunc(LPFRAMESLEEPFUNC lpSleep);

// The frame-rate statistics of the FPS text.
struct FPSRING {
    DWORD adwTimes[16];
    int nIndex;
    DWORD dwAverage;
};
extern FPSRING g_FpsRing;

// The pulsing colours of highlights: entries 1-9 are written each frame.
struct HIGHLIGHTCOLOR {
    DWORD dwColor;
    int nColorOp;
};
extern HIGHLIGHTCOLOR g_HighlightColors[10];
int UpdateHighlightColors();
void ResetHighlightColors();

void ShowLoadingScreen();
