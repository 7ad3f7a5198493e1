#include "framework/Base.h"
#include "tests/game/shell/ShellTestSupport.h"

#include "framework/Failure.h"
#include "game/data/ShellState.h"
#include "framework/PosStack.h"
#include "game/media/DDFrame.h"
#include "game/shell/InputDevices.h"
#include "game/shell/KeyPresses.h"
#include "game/shell/IniSettings.h"
#include "game/shell/GameSounds.h"
#include "game/shell/TitleScene.h"

#include "game/data/GameFonts.h"
#include "game/data/GameRules.h"
#include "game/data/PlayStage.h"
#include "game/data/Progress.h"

#include <map>
#include <new>

DWORD cDrivenClock::s_dwNow = 0;
SCENECOUNTS g_SceneCounts = {};

namespace {

DWORD DrivenNow()
{
    return cDrivenClock::s_dwNow;
}

void DrivenSleep(DWORD dwMilliseconds)
{
    cDrivenClock::s_dwNow += dwMilliseconds;
}

std::map<UINT, int> s_Counts;
std::map<UINT, WPARAM> s_LastWParam;

LRESULT CALLBACK RequestProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg >= WM_USER || uMsg == WM_CLOSE) {
        s_Counts[uMsg]++;
        s_LastWParam[uMsg] = wParam;
        // The ranking-name dialog ends at once, as the window thread reports it.
        if (uMsg == WM_GAME_RANKING_NAME) {
            g_Requests.bRankingNameDone = 1;
        }
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

} // namespace

cDrivenClock::cDrivenClock()
{
    s_dwNow = 100000;
    ResetFrameTiming();
    SetFrameClock(DrivenNow);
    SetFrameSleepFunc(DrivenSleep);
}

cDrivenClock::~cDrivenClock()
{
    SetFrameClock(nullptr);
    SetFrameSleepFunc(nullptr);
    ResetFrameTiming();
}

cCountingScene::cCountingScene(int nId) : m_nId(nId)
{
    static const LPSCENESTEP s_Steps[1] = { Step };
    SetSteps(s_Steps, 1);
    g_SceneCounts.nCreated[nId]++;
}

cCountingScene::~cCountingScene()
{
    g_SceneCounts.nDeleted[m_nId]++;
}

int cCountingScene::Update()
{
    return RunSteps();
}

void cCountingScene::Enter()
{
    g_SceneCounts.nEntered[m_nId]++;
    if (g_SceneCounts.lpThrowOnEnter) {
        throw g_SceneCounts.lpThrowOnEnter;
    }
}

int cCountingScene::Step(cScene* lpScene)
{
    cCountingScene* p = static_cast<cCountingScene*>(lpScene);
    g_SceneCounts.nUpdated[p->m_nId]++;
    g_SceneCounts.dwLastUpdate[p->m_nId] = GetFrameClock();
    return 0;
}

cScene* CreateCountingScene(int nId)
{
    return new cCountingScene(nId);
}

void ResetShellState()
{
    g_SceneManager.DeleteScenes();
    g_SceneManager.Reset();
    g_vInputStates.assign(1, cInputState());
    g_vInputStates[0].SetDefaultButtonMasks();
    DefaultKeyConfig(&g_KeyConfig);
    ResetDeviceDetection();
    ClearKeyPresses();
    g_SceneCounts = SCENECOUNTS();
    g_FpsRing = FPSRING();
    g_IniSettings.ShowFps = 0;
    g_Progress.Reset(0);
    g_bSingleStage = 0;
    g_bOpeningStage = 0;
    g_PosStack.Reset();
    g_nTitleMenuX = 192;
    g_nTitleMenuY = 240;
    SetSceneFactory(nullptr);
}

cRequestWindow::cRequestWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RequestProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZtShellRequestWindow";
    RegisterClassA(&wc);
    m_hWnd = CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    s_Counts.clear();
    s_LastWParam.clear();
    g_hMainWnd = m_hWnd;
}

cRequestWindow::~cRequestWindow()
{
    g_hMainWnd = nullptr;
    DestroyWindow(m_hWnd);
}

int cRequestWindow::Count(UINT uMsg) const
{
    auto it = s_Counts.find(uMsg);
    return it == s_Counts.end() ? 0 : it->second;
}

WPARAM cRequestWindow::LastWParam(UINT uMsg) const
{
    auto it = s_LastWParam.find(uMsg);
    return it == s_LastWParam.end() ? 0 : it->second;
}

void cRequestWindow::Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, m_hWnd, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

void ReleaseGameFonts()
{
    for (Font& f : g_GameFonts) {
        f.~Font();
        new (&f) Font();
    }
}

bool WriteHeroStage(const char* lpPath)
{
    UseGameDataRules();
    cPlayStage stage;
    stage.m_strName = "test";
    stage.m_nWidth = 20;
    stage.m_nHeight = 15;
    cEdChara hero;
    hero.m_sGraphic = 1;
    hero.m_cControl = (char)CONTROL_PLAYER;
    hero.m_nCarryItem = -1;
    stage.m_vCharaCell.push_back(hero);
    return stage.Save(lpPath) != FALSE;
}
