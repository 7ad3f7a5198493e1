#include "framework/Base.h"
#include "tests/game/shell/MenuSceneFixture.h"

#include "framework/Failure.h"
#include "framework/PosStack.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"

std::vector<std::string> cErrorBoxRecorder::s_vTexts;

cErrorBoxRecorder::cErrorBoxRecorder()
{
    s_vTexts.clear();
    SetGameErrorBoxFunc(Record);
}

cErrorBoxRecorder::~cErrorBoxRecorder()
{
    SetGameErrorBoxFunc(nullptr);
}

void cErrorBoxRecorder::Record(const char* lpText)
{
    s_vTexts.push_back(lpText ? lpText : "");
}

void cMenuSceneFixture::SetUp()
{
    cDDDrawFixture::SetUp();
    ResetShellState();
    g_hMainWnd = m_Requests.Handle();
    g_SystemData = cEdSystem();
}

void cMenuSceneFixture::TearDown()
{
    g_SceneManager.DeleteScenes();
    ReleaseGameFonts();
    for (DDSURFACEDATA& sd : g_BuiltinSurfaces) {
        DDReleaseSurface(&sd);
    }
    ResetShellState();
    g_SystemData = cEdSystem();
    g_bFatalError = 0;
    cDDDrawFixture::TearDown();
}

bool cMenuSceneFixture::StartLayer(int bDirect3D)
{
    if (!StartWindowed(bDirect3D, m_Window.Handle(), g_BuiltinSurfaces, g_BuiltinSurfaceTable, BUILTIN_SURFACE_COUNT)) {
        return false;
    }
    if (bDirect3D) {
        LinkBuiltinSurfaces();
    }
    g_DD.Palette[0] = PALETTEENTRY{ 0, 0, 0, 0 };
    g_DD.Palette[16] = PALETTEENTRY{ 0, 0, 0x40, 0 };
    g_DD.Palette[240] = PALETTEENTRY{ 0, 0xC0, 0, 0 };
    g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
    DDSetTransmit(0, 0, 0);
    return true;
}

void cMenuSceneFixture::CreateMenuFont()
{
    static char s_szFace[] = "ＭＳ ゴシック";
    g_GameFonts[1].Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
}

void cMenuSceneFixture::Frame(std::set<int> keys)
{
    m_Input.m_Keys = keys;
    EXPECT_EQ(g_SceneManager.Tick(), 1);
    m_Input.m_Keys.clear();
}

void cMenuSceneFixture::Press(int nKey)
{
    Frame({ nKey });
    Frame();
}

bool cMenuSceneFixture::RunUntilStep(int nScene, int nStep, bool bThenOne)
{
    for (int i = 0; i < 100; i++) {
        cScene* lpScene = g_SceneManager.m_lpScenes[nScene];
        if (g_SceneManager.m_nCurrent == nScene && lpScene && lpScene->m_nState == nStep) {
            if (bThenOne) {
                Frame();
            }
            return true;
        }
        Frame();
    }
    return false;
}

void cMenuSceneFixture::FadeOut()
{
    int nFrom = g_SceneManager.m_nCurrent;
    for (int i = 0; i < 100 && g_SceneManager.m_nCurrent == nFrom; i++) {
        Frame();
    }
}
