#include "framework/Base.h"
#include "game/shell/SceneManager.h"
#include "game/shell/IniSettings.h"

#include "framework/Failure.h"
#include "game/data/GameSystem.h"
#include "game/data/GameFonts.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDFrame.h"
#include "game/media/DDRestore.h"
#include "game/media/DDSurface.h"
#include "game/shell/InputDevices.h"
#include "game/shell/KeyPresses.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameSounds.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/shell/FakeInput.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class cSceneManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetShellState();
        SetSceneFactory(CreateCountingScene);
    }
    void TearDown() override
    {
        g_SceneManager.DeleteScenes();
        ResetShellState();
        ResetFrameworkState();
    }
    cDrivenClock m_Clock;
    cFakeInputApi m_Input;
};

// Under DirectDraw the tick waits in 1 ms sleeps for the frame gate, which
// opens every 1000 / frame rate milliseconds (integer division).
TEST_F(cSceneManagerTest, TheFrameGatePacesTheTick)
{
    const struct { int nFps; DWORD dwStep; } cases[] = { { 60, 16 }, { 50, 20 }, { 30, 33 } };
    for (const auto& c : cases) {
        ResetFrameTiming();
        g_SceneManager.m_nFrameRate = c.nFps;
        std::vector<DWORD> vTimes;
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(g_SceneManager.Tick(), 1);
            vTimes.push_back(g_SceneCounts.dwLastUpdate[SCENE_TITLE]);
        }
        for (int i = 1; i < 4; i++) {
            EXPECT_EQ(vTimes[i] - vTimes[i - 1], c.dwStep) << c.nFps;
        }
    }
}

TEST_F(cSceneManagerTest, ASwitchDeletesTheOtherScenesAndEntersTheNewOneFreshly)
{
    g_SceneManager.Tick();
    EXPECT_EQ(g_SceneCounts.nCreated[SCENE_TITLE], 1);
    EXPECT_EQ(g_SceneCounts.nEntered[SCENE_TITLE], 1);
    EXPECT_EQ(g_SceneCounts.nUpdated[SCENE_TITLE], 1);
    g_SceneManager.Tick();
    EXPECT_EQ(g_SceneCounts.nEntered[SCENE_TITLE], 1);
    EXPECT_EQ(g_SceneCounts.nUpdated[SCENE_TITLE], 2);

    g_SceneManager.m_nCurrent = SCENE_OPTION;
    g_SceneManager.Tick();
    EXPECT_EQ(g_SceneCounts.nDeleted[SCENE_TITLE], 1);
    EXPECT_EQ(g_SceneManager.m_lpScenes[SCENE_TITLE], nullptr);
    EXPECT_EQ(g_SceneCounts.nEntered[SCENE_OPTION], 1);

    g_SceneManager.m_nCurrent = SCENE_TITLE;
    g_SceneManager.Tick();
    EXPECT_EQ(g_SceneCounts.nDeleted[SCENE_OPTION], 1);
    EXPECT_EQ(g_SceneCounts.nCreated[SCENE_TITLE], 2);
    EXPECT_EQ(g_SceneCounts.nEntered[SCENE_TITLE], 2);
}

TEST_F(cSceneManagerTest, TheStagePlayPointerLivesExactlyAsLongAsItsScene)
{
    g_SceneManager.m_nCurrent = SCENE_STAGE_PLAY;
    g_SceneManager.Tick();
    ASSERT_NE(g_lpStagePlayScene, nullptr);
    EXPECT_EQ(g_lpStagePlayScene, g_SceneManager.m_lpScenes[SCENE_STAGE_PLAY]);
    g_SceneManager.m_nCurrent = SCENE_TITLE;
    g_SceneManager.Tick();
    EXPECT_EQ(g_lpStagePlayScene, nullptr);
}

TEST_F(cSceneManagerTest, AnIdOutsideTheSceneTableRunsNoSceneAndIsLoggedOnce)
{
    g_SceneManager.Tick();
    for (int nId : { 8, -1, 1000 }) {
        g_SceneManager.m_nCurrent = nId;
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(g_SceneManager.Tick(), 1);
        }
        for (int i = 0; i < SCENE_COUNT; i++) {
            EXPECT_EQ(g_SceneManager.m_lpScenes[i], nullptr);
        }
        int nLines = 0;
        char szLine[64];
        snprintf(szLine, sizeof(szLine), "scene id %d is outside", nId);
        for (const std::string& line : ReadLines("TestLog.txt")) {
            nLines += line.find(szLine) != std::string::npos;
        }
        EXPECT_EQ(nLines, 1) << nId;
    }
    EXPECT_EQ(g_SceneCounts.nUpdated[SCENE_TITLE], 1);
}

TEST_F(cSceneManagerTest, ATextThrownByEnterClosesTheGameAndTheTickGoesOn)
{
    cRequestWindow window;
    g_SceneCounts.lpThrowOnEnter = "Enter failed";
    EXPECT_EQ(g_SceneManager.Tick(), 1);
    EXPECT_TRUE(g_bFatalError);
    window.Pump();
    EXPECT_EQ(window.Count(WM_CLOSE), 1);
    // With the error flag set no step runs, and the frames still go on.
    EXPECT_EQ(g_SceneManager.Tick(), 1);
    EXPECT_EQ(g_SceneCounts.nUpdated[SCENE_TITLE], 0);
}

TEST_F(cSceneManagerTest, TheSameLoopingMusicIsNotRequestedAgain)
{
    cRequestWindow window;
    const struct { int nId, bLoop; int nRequests; } steps[] = {
        { 3, 1, 1 },  // new music
        { 3, 1, 1 },  // the same looping music goes on
        { 3, 0, 2 },  // not looping: asked again
        { 3, 1, 3 },  // the last one did not loop
        { 3, 1, 3 },
        { 0, 1, 4 },  // id 0 is always asked
        { 0, 1, 5 },
        { 4, 1, 6 },
    };
    for (const auto& s : steps) {
        g_SceneManager.RequestMusic(s.nId, s.bLoop, 2);
        EXPECT_EQ(window.Count(WM_USER + 6), s.nRequests) << s.nId << " " << s.bLoop;
    }
    EXPECT_EQ(window.LastWParam(WM_USER + 6), 2u);
    EXPECT_EQ(g_SceneManager.m_nLastMusic, 4);
}

TEST_F(cSceneManagerTest, WithoutAKeyTableTheBuiltInKeysAreRead)
{
    m_Input.m_Keys = { VK_UP, 'Z', 'S' };
    g_vInputStates.assign(2, cInputState());
    g_SceneManager.Tick();
    EXPECT_EQ(g_vInputStates[0].m_wDirection, INPUT_UP);
    EXPECT_EQ(g_vInputStates[0].m_wButtons, 1 | 32);
    EXPECT_EQ(g_vInputStates[0].m_nKeypad, 2);
    // Player 2 reads only a controller.
    EXPECT_EQ(g_vInputStates[1].m_wButtons, 0);
    // Switched on, the table replaces the keys.
    g_KeyConfig.bEnabled = 1;
    g_KeyConfig.Entries[4].nCode = 'Q';
    g_SceneManager.Tick();
    EXPECT_EQ(g_vInputStates[0].m_wButtons, 32);
}

// A key pressed and let go between two frames is held on the next frame
// only, through the built-in keys and through the key table alike.
TEST_F(cSceneManagerTest, APressBetweenFramesIsHeldOnTheNextFrameOnce)
{
    ClearKeyPresses();
    g_vInputStates.assign(1, cInputState());
    for (UINT nKey : { (UINT)'X', (UINT)VK_LEFT }) {
        NoteKeyDown(nKey);
        NoteKeyUp(nKey);
    }
    g_SceneManager.Tick();
    EXPECT_EQ(g_vInputStates[0].m_wButtons, 2);
    EXPECT_EQ(g_vInputStates[0].m_wDirection, INPUT_LEFT);
    g_SceneManager.Tick();
    EXPECT_EQ(g_vInputStates[0].m_wButtons, 0);
    EXPECT_EQ(g_vInputStates[0].m_wDirection, 0);
    g_KeyConfig.bEnabled = 1;
    g_KeyConfig.Entries[5].nCode = 'Q';
    g_SceneManager.Tick();
    for (UINT nKey : { (UINT)'Q', (UINT)'X' }) {
        NoteKeyDown(nKey);
        NoteKeyUp(nKey);
    }
    g_SceneManager.Tick();
    EXPECT_EQ(g_vInputStates[0].m_wButtons, 2) << "the table's button 2 is Q; X is no key of it";
    g_SceneManager.Tick();
    EXPECT_EQ(g_vInputStates[0].m_wButtons, 0);
    ClearKeyPresses();
}

// One physical press of "Z" gives one run of held frames in the button words
// whatever its length, however the system's key state and the window's key
// messages fall between the reads. Per frame, before its read: '0' or '1'
// the key state up or down, then '+' the window told the key went down, '-'
// up.
TEST_F(cSceneManagerTest, OnePressIsOneRunOfHeldFramesWhateverItsMessagesTiming)
{
    std::string strLongWait = "0 1";
    for (int i = 0; i < 40; i++) {
        strLongWait += " 0";
    }
    strLongWait += " 0+- 0";
    const std::string strLongWaitHeld = "01" + std::string(40, '0') + "10";
    const struct {
        std::string strFrames;
        bool bKeyboardOurs;
        std::string strHeld;
    } cases[] = {
        { "0 0+- 0 0", true, "0100" },              // a tap between two reads
        { "0 1 0+- 0 0", true, "01000" },           // the state first, the messages after the release
        { "0 1 0 0+- 0", true, "01000" },           // the messages two frames late
        { "0 1 1+ 1 0- 0", true, "011100" },        // the state first, held
        { "0 0+ 1 1 0- 0", true, "011100" },        // the message first, then the state
        { "0 0+ 0 0 1 0- 0", true, "0111100" },     // the state long behind the message
        { "0 1 0+- 0 0+- 0", true, "010010" },      // a late message, then a tap
        { "0 1 0 0 0+- 0", false, "010010" },       // down in another window: no message comes
        { strLongWait, true, strLongWaitHeld },     // a message that never came holds no later tap
    };
    for (const auto& c : cases) {
        ClearKeyPresses();
        g_vInputStates.assign(1, cInputState());
        m_Input.m_bKeyboardOurs = c.bKeyboardOurs;
        std::string strHeld;
        size_t nStart = 0;
        while (nStart < c.strFrames.size()) {
            size_t nEnd = c.strFrames.find(' ', nStart);
            nEnd = nEnd == std::string::npos ? c.strFrames.size() : nEnd;
            const std::string strFrame = c.strFrames.substr(nStart, nEnd - nStart);
            nStart = nEnd + 1;
            m_Input.m_Keys.clear();
            if (strFrame[0] == '1') {
                m_Input.m_Keys = { 'Z' };
            }
            for (char ch : strFrame.substr(1)) {
                ch == '+' ? NoteKeyDown('Z') : NoteKeyUp('Z');
            }
            g_SceneManager.Tick();
            strHeld += (g_vInputStates[0].m_wButtons & 1) ? '1' : '0';
        }
        EXPECT_EQ(strHeld, c.strHeld) << c.strFrames;
    }
    m_Input.m_Keys.clear();
    m_Input.m_bKeyboardOurs = false;
    ClearKeyPresses();
}

TEST_F(cSceneManagerTest, DevicesAreDetectedOnTheFirstFrameOnly)
{
    FAKEPAD pad;
    m_Input.m_vPads = { pad };
    g_SceneManager.Tick();
    EXPECT_EQ(m_Input.m_nOpened, 1);
    g_vInputStates[0].m_bPresent = 0;
    g_SceneManager.Tick();
    EXPECT_EQ(m_Input.m_nOpened, 1);
}

// With the options' gamepad switch on, a pad plugged in later is found: the
// devices are detected again on later frames.
TEST_F(cSceneManagerTest, WithTheGamepadSwitchOnDevicesAreDetectedOnLaterFramesToo)
{
    const int nSaved = g_Option.m_nGamepad;
    g_Option.m_nGamepad = 1;
    g_SceneManager.Tick();
    EXPECT_EQ(m_Input.m_nOpened, 0);
    FAKEPAD pad;
    m_Input.m_vPads = { pad };
    for (int i = 0; i < 4 * 60 + 2 && m_Input.m_nOpened == 0; i++) {
        g_SceneManager.Tick();
    }
    EXPECT_EQ(m_Input.m_nOpened, 1) << "the pad plugged in after the first frame";
    g_Option.m_nGamepad = nSaved;
}

TEST_F(cSceneManagerTest, TheFpsAverageIsZeroUntilSixteenFramesHavePassed)
{
    g_SceneManager.m_nCurrent = 100;
    for (int i = 0; i < 15; i++) {
        g_SceneManager.DrawFps(60, 7);
        EXPECT_EQ(g_FpsRing.dwAverage, 0u) << i;
    }
    g_SceneManager.DrawFps(60, 7);
    EXPECT_EQ(g_FpsRing.dwAverage, 7u);
    for (int i = 0; i < 16; i++) {
        g_SceneManager.DrawFps(60, (DWORD)(i < 8 ? 3 : 4));
    }
    EXPECT_EQ(g_FpsRing.dwAverage, 3u);  // 56 >> 4
}

// The FPS text under Direct3D, read back from the back buffer.
class cFpsTextTest : public cDDDrawFixture {
protected:
    void SetUp() override
    {
        cDDDrawFixture::SetUp();
        ResetShellState();
    }
    void TearDown() override
    {
        ReleaseGameFonts();
        ResetShellState();
        cDDDrawFixture::TearDown();
    }
    bool StartWithFonts()
    {
        if (!Start(true)) {
            return false;
        }
        g_DD.Palette[0] = PALETTEENTRY{ 0, 0, 0, 0 };
        g_DD.Palette[241] = PALETTEENTRY{ 255, 255, 255, 0 };
        DDSetTransmit(0, 0, 0);
        static char s_szFace[] = "ＭＳ ゴシック";
        g_GameFonts[0].Create(s_szFace, 0, 10, 10, 10, 241, nullptr, 1, 240, nullptr, 0);
        g_GameFonts[1].Create(s_szFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 0);
        return true;
    }
    // The box of the pixels that differ from black.
    RECT DrawnBox()
    {
        std::vector<DWORD> v = ReadAll(&BackBuffer);
        RECT rc = { 640, 480, -1, -1 };
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                if (Rgb(v[y * 640 + x]) != 0) {
                    rc.left = std::min<LONG>(rc.left, x);
                    rc.top = std::min<LONG>(rc.top, y);
                    rc.right = std::max<LONG>(rc.right, x);
                    rc.bottom = std::max<LONG>(rc.bottom, y);
                }
            }
        }
        return rc;
    }
};

// "ShowFps" 2: plain text of the first font at (549, 469); any other value:
// the text in a window of the second font at (495, 463). "FPS59( 0)" is nine
// cells wide; the fallback face of a font may reach a pixel above its cell.
TEST_F(cFpsTextTest, TheTextStandsWhereItsOptionPutsIt)
{
    ASSERT_TRUE(StartWithFonts());
    const struct { int nOption, x, y, nCell, nCellsAtLeast; } cases[] = {
        { 2, 549, 469, 10, 8 },
        { 1, 495, 463, 16, 7 },
        { 5, 495, 463, 16, 7 },
    };
    for (const auto& c : cases) {
        DDFillSurfaceColor(&BackBuffer, 0xFF000000);
        g_IniSettings.ShowFps = c.nOption;
        g_SceneManager.DrawFps(59, 0);
        RECT rc = DrawnBox();
        ASSERT_GE(rc.right, 0) << "nothing drawn " << c.nOption;
        EXPECT_GE(rc.left, c.x) << c.nOption;
        EXPECT_LT(rc.left, c.x + c.nCell) << c.nOption;
        EXPECT_GE(rc.top, c.y - 2) << c.nOption;
        EXPECT_LT(rc.top, c.y + 5) << c.nOption;
        EXPECT_GT(rc.right, c.x + (c.nCellsAtLeast - 1) * c.nCell) << c.nOption;
        EXPECT_LT(rc.right, c.x + 9 * c.nCell) << c.nOption;
    }
}

// The text is the Part's "FPS%2d(%2d)": the same font writing "FPS 7(12)"
// elsewhere gives the same pixels.
TEST_F(cFpsTextTest, TheTextReadsFramesPerSecondAndTheAverageInTwoDigitsEach)
{
    ASSERT_TRUE(StartWithFonts());
    DDFillSurfaceColor(&BackBuffer, 0xFF000000);
    g_IniSettings.ShowFps = 2;
    for (int i = 0; i < 16; i++) {
        g_SceneManager.DrawFps(7, 12);
    }
    DDFillSurfaceColor(&BackBuffer, 0xFF000000);
    g_SceneManager.DrawFps(7, 12);
    g_GameFonts[0].DrawText(&BackBuffer, 549, 400, "FPS 7(12)", 0);
    std::vector<DWORD> v = ReadAll(&BackBuffer);
    int nLit = 0;
    for (int y = 0; y < 11; y++) {
        for (int x = 549; x < 640; x++) {
            ASSERT_EQ(Rgb(v[(469 + y) * 640 + x]), Rgb(v[(400 + y) * 640 + x])) << x << "," << y;
            nLit += Rgb(v[(400 + y) * 640 + x]) != 0;
        }
    }
    EXPECT_GT(nLit, 30);
}

// A scene with a picture of its own in video memory.
class cPictureScene : public cScene {
public:
    bool RestoreSurfaces() override
    {
        m_nRestores++;
        return DDRestoreLostSurface(&m_Picture);
    }
    DDSURFACEDATA m_Picture;
    int m_nRestores = 0;
};

class cLostSurfaceTest : public cDDDrawFixture {
protected:
    void SetUp() override
    {
        cDDDrawFixture::SetUp();
        ResetShellState();
    }
    void TearDown() override
    {
        ResetShellState();
        g_vPictureSurfaces.clear();
        g_vPictureInfos.clear();
        cDDDrawFixture::TearDown();
    }
};

// Under DirectDraw a lost primary takes the scenes' own surfaces with it: the
// frame's restore pass gives each scene its turn, so a picture it loaded comes
// back from its file, and a menu surface it drew is flagged to be drawn again.
TEST_F(cLostSurfaceTest, ALostPrimaryRestoresTheScenesOwnSurfacesWithTheirPictures)
{
    ASSERT_TRUE(Start(false));
    ASSERT_TRUE(WriteBmp24("lost_scene.bmp", 16, 8, [](int x, int) { return x < 8 ? 0xC00000u : 0x0000C0u; }));
    cPictureScene* lpScene = new cPictureScene();
    g_SceneManager.m_lpScenes[SCENE_STAGE_PLAY] = lpScene;
    ASSERT_EQ(DDLOAD_OK, DDCreateSurfaceFromFile(&lpScene->m_Picture, "lost_scene.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(DDAppendSurface(g_vPictureSurfaces, g_vPictureInfos, 64, 64, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0));
    DDSURFACEDATA* lpMenu = g_vPictureSurfaces.back().get();
    // Nothing lost: nothing to do.
    EXPECT_TRUE(g_SceneManager.RestoreLostSurfaces());
    EXPECT_EQ(0, lpScene->m_nRestores);
    // Wine keeps a lost surface's pixels, real video memory does not: they
    // are wiped first, as the loss would.
    DDFillSurfaceColor(&lpScene->m_Picture, 0x00C000);
    ASSERT_TRUE(LoseDirectDrawSurfaces());
    EXPECT_TRUE(g_SceneManager.RestoreLostSurfaces());
    EXPECT_EQ(1, lpScene->m_nRestores);
    EXPECT_EQ(DD_OK, lpScene->m_Picture.lpDD->lpSurface->IsLost());
    EXPECT_EQ(0xC00000u, Rgb(At(&lpScene->m_Picture, 2, 2)));
    EXPECT_EQ(0x0000C0u, Rgb(At(&lpScene->m_Picture, 12, 5)));
    EXPECT_EQ(1, lpMenu->bContentLost);
    EXPECT_EQ(DD_OK, PrimarySD.lpDD->lpSurface->IsLost());
}

} // namespace
