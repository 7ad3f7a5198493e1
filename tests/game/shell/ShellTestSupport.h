// What the shell tests share: a driven frame clock, a scene that counts what
// happens to it, a window that counts the window-thread requests, and a
// reset of the manager's state between tests.
#pragma once
#include "framework/Base.h"
#include "game/shell/SceneManager.h"

// The frame clock and the frame sleep, driven by the test: each sleep
// advances the clock by its milliseconds.
struct cDrivenClock {
    cDrivenClock();
    ~cDrivenClock();
    static DWORD s_dwNow;
};

// Counters of every cCountingScene.
struct SCENECOUNTS {
    int nCreated[SCENE_COUNT];
    int nDeleted[SCENE_COUNT];
    int nEntered[SCENE_COUNT];
    int nUpdated[SCENE_COUNT];
    DWORD dwLastUpdate[SCENE_COUNT];
    const char* lpThrowOnEnter;
};
extern SCENECOUNTS g_SceneCounts;

class cCountingScene : public cScene {
public:
    explicit cCountingScene(int nId);
    ~cCountingScene() override;
    int Update() override;
    void Enter() override;

private:
    static int Step(cScene* lpScene);
    int m_nId;
};
cScene* CreateCountingScene(int nId);

// The scene manager, input states and counters as at program start.
void ResetShellState();

// A hidden window that counts the messages it receives by number.
class cRequestWindow {
public:
    cRequestWindow();
    ~cRequestWindow();
    HWND Handle() const { return m_hWnd; }
    int Count(UINT uMsg) const;
    WPARAM LastWParam(UINT uMsg) const;
    void Pump();

private:
    HWND m_hWnd;
};

// A 20 x 15 stage with its hero, written through the game's stage record
// under the game's rules (as the game reads it).
bool WriteHeroStage(const char* lpPath);

// Gives the game's fonts back (before the graphics layer is released).
void ReleaseGameFonts();
