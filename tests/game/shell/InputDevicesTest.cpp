#include "framework/Base.h"
#include "game/shell/InputDevices.h"

#include "tests/game/shell/FakeInput.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace {

const GUID PAD_PRODUCT = { 0x028E045E, 0, 0, { 0 } };
const GUID STICK_PRODUCT = { 0x00061234, 0, 0, { 0 } };

class cInputDeviceTest : public testing::Test {
protected:
    void SetUp() override { ResetDeviceDetection(); }
    // A player state with the fake controller n opened.
    cInputState& Opened(int nPads, bool bXInput)
    {
        for (int i = 0; i < nPads; i++) {
            FAKEPAD pad;
            pad.bXInput = bXInput;
            pad.guidProduct = bXInput ? PAD_PRODUCT : STICK_PRODUCT;
            m_Api.m_vPads.push_back(pad);
        }
        m_Api.m_vXInput.resize(nPads);
        m_State.SetDefaultButtonMasks();
        EXPECT_TRUE(m_State.OpenDevice(0));
        return m_State;
    }
    cFakeInputApi m_Api;
    cInputState m_State;
};

struct STICKCASE {
    SHORT x, y;
    WORD wButtons;
    WORD wDirection;
};

TEST_F(cInputDeviceTest, XInputStickAtAndAroundTheDeadZone)
{
    cInputState& s = Opened(1, true);
    ASSERT_EQ(s.m_bXInput, 1);
    const STICKCASE cases[] = {
        { 8000, 0, 0, INPUT_RIGHT },
        { 7000, 0, 0, 0 },
        // The dead zone applies only while both axes are inside it.
        { 10000, 100, 0, INPUT_RIGHT | INPUT_UP },
        { 7864, 7864, 0, 0 },
        { 7865, 0, 0, INPUT_RIGHT },
        { -7865, 0, 0, INPUT_LEFT },
        { 0, -8000, 0, INPUT_DOWN },
        { -32768, 32767, 0, INPUT_LEFT | INPUT_UP },
        // The pad's own buttons win over the stick on each axis.
        { 8000, 0, XINPUT_GAMEPAD_DPAD_LEFT, INPUT_LEFT },
        { 0, 0, XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_RIGHT, INPUT_RIGHT | INPUT_DOWN },
    };
    for (const STICKCASE& c : cases) {
        XINPUT_STATE xs = {};
        xs.Gamepad.sThumbLX = c.x;
        xs.Gamepad.sThumbLY = c.y;
        xs.Gamepad.wButtons = c.wButtons;
        m_Api.m_vXInput[0] = xs;
        s.ReadDevices(0, 1);
        EXPECT_EQ(s.m_wDirection, c.wDirection) << c.x << "," << c.y;
    }
}

TEST_F(cInputDeviceTest, XInputButtonsFollowTheMasks)
{
    cInputState& s = Opened(1, true);
    XINPUT_STATE xs = {};
    xs.Gamepad.wButtons = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_Y | XINPUT_GAMEPAD_BACK;
    m_Api.m_vXInput[0] = xs;
    s.ReadDevices(0, 1);
    EXPECT_EQ(s.m_wButtons, 1 | 8 | 128);
}

struct AXISCASE {
    LONG x, y;
    WORD wDirection;
};

TEST_F(cInputDeviceTest, DirectInputAxesCountOnlyAtFullDeflection)
{
    cInputState& s = Opened(1, false);
    ASSERT_EQ(s.m_bXInput, 0);
    EXPECT_EQ(m_Api.m_vPads[0].nConfigured, 1);
    const AXISCASE cases[] = {
        { 999, 0, 0 }, { 1000, 0, INPUT_RIGHT }, { -1000, 0, INPUT_LEFT }, { -999, 0, 0 },
        { 0, -1000, INPUT_UP }, { 0, 1000, INPUT_DOWN }, { 1000, 1000, INPUT_RIGHT | INPUT_DOWN },
    };
    for (const AXISCASE& c : cases) {
        m_Api.m_vPads[0].state = DIJOYSTATE();
        m_Api.m_vPads[0].state.lX = c.x;
        m_Api.m_vPads[0].state.lY = c.y;
        s.ReadDevices(0, 1);
        EXPECT_EQ(s.m_wDirection, c.wDirection) << c.x << "," << c.y;
    }
    m_Api.m_vPads[0].state = DIJOYSTATE();
    m_Api.m_vPads[0].state.rgbButtons[0] = 0x80;
    m_Api.m_vPads[0].state.rgbButtons[1] = 0x7F;
    m_Api.m_vPads[0].state.rgbButtons[7] = 0xFF;
    s.ReadDevices(0, 1);
    EXPECT_EQ(s.m_wButtons, 1 | 128);
}

TEST_F(cInputDeviceTest, AFailedPollAcquiresAgainAndAnInputLostForEverStillEndsTheFrame)
{
    cInputState& s = Opened(1, false);
    m_Api.m_vPads[0].hrPoll = DIERR_NOTACQUIRED;
    int nBefore = m_Api.m_vPads[0].nAcquired;
    m_Api.m_vPads[0].state.lX = 1000;
    s.ReadDevices(0, 1);
    EXPECT_GT(m_Api.m_vPads[0].nAcquired, nBefore);
    EXPECT_EQ(s.m_wDirection, INPUT_RIGHT);
}

TEST_F(cInputDeviceTest, AControllerThatStopsAnsweringIsDroppedAndTheKeyboardGoesOn)
{
    cInputState& s = Opened(1, false);
    m_Api.m_vPads[0].hrGetState = DIERR_UNPLUGGED;
    m_Api.m_Keys = { VK_LEFT, 'X' };
    s.ReadDevices(0, 3);
    EXPECT_EQ(s.m_bPresent, 0);
    EXPECT_EQ(s.m_wDirection, INPUT_LEFT);
    EXPECT_EQ(s.m_wButtons, 2);
}

TEST_F(cInputDeviceTest, TheKeyboardFillsOnlyWhatTheControllerLeftEmpty)
{
    cInputState& s = Opened(1, false);
    m_Api.m_vPads[0].state.lY = 1000;
    m_Api.m_Keys = { VK_UP, 'Z' };
    s.ReadDevices(0, 3);
    EXPECT_EQ(s.m_wDirection, INPUT_DOWN);
    EXPECT_EQ(s.m_wButtons, 1);
    // Player 1 on: controller only.
    s.ReadDevices(1, 1);
    EXPECT_EQ(s.m_wButtons, 0);
}

TEST_F(cInputDeviceTest, LeftAndRightArrowsTogetherGiveBothBitsAndKeypadFive)
{
    m_Api.m_Keys = { VK_LEFT, VK_RIGHT, VK_DOWN };
    cInputState s;
    s.ReadDevices(0, 3);
    EXPECT_EQ(s.m_wDirection, INPUT_LEFT | INPUT_RIGHT | INPUT_DOWN);
    EXPECT_EQ(s.m_nKeypad, 8);
    m_Api.m_Keys = { VK_LEFT, VK_RIGHT };
    s.ReadDevices(0, 3);
    EXPECT_EQ(s.m_nKeypad, 5);
    m_Api.m_Keys = { 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F' };
    s.ReadDevices(0, 2);
    EXPECT_EQ(s.m_wButtons, 0xFF);
}

TEST_F(cInputDeviceTest, DetectionOpensControllersInOrderAndNumbersTheXInputPads)
{
    FAKEPAD broken;
    broken.bAnswersCaps = false;
    FAKEPAD stick;
    stick.guidProduct = STICK_PRODUCT;
    FAKEPAD pad;
    pad.bXInput = true;
    pad.guidProduct = PAD_PRODUCT;
    m_Api.m_vPads = { broken, pad, stick, pad };
    cVector<cInputState> vPlayers(3);
    DetectDevices(nullptr, 60, vPlayers);
    // The controller that fails its capabilities is skipped without counting.
    EXPECT_EQ(vPlayers[0].m_bXInput, 1);
    EXPECT_EQ(vPlayers[0].m_nXInputUser, 0);
    EXPECT_EQ(vPlayers[1].m_bXInput, 0);
    EXPECT_EQ(vPlayers[2].m_bXInput, 1);
    EXPECT_EQ(vPlayers[2].m_nXInputUser, 1);
    for (const cInputState& s : vPlayers) {
        EXPECT_EQ(s.m_bPresent, 1);
    }
}

TEST_F(cInputDeviceTest, ALostControllerIsOpenedAgainByTheNextDetection)
{
    FAKEPAD stick;
    m_Api.m_vPads = { stick };
    cVector<cInputState> vPlayers(1);
    DetectDevices(nullptr, 60, vPlayers);
    ASSERT_EQ(vPlayers[0].m_bPresent, 1);
    EXPECT_EQ(m_Api.m_nOpened, 1);
    // Nothing changed: nothing is opened again.
    DetectDevices(nullptr, 60, vPlayers);
    EXPECT_EQ(m_Api.m_nOpened, 1);
    vPlayers[0].m_bPresent = 0;
    DetectDevices(nullptr, 60, vPlayers);
    EXPECT_EQ(vPlayers[0].m_bPresent, 1);
    EXPECT_EQ(m_Api.m_nOpened, 2);
}

TEST_F(cInputDeviceTest, WithNoControllerTheCountIsTakenAgainOnlyAfterFourSecondsWithoutInput)
{
    cVector<cInputState> vPlayers(1);
    DetectDevices(nullptr, 60, vPlayers);  // counts 0: no change
    m_Api.m_vPads = { FAKEPAD() };
    for (int f = 0; f < 239; f++) {
        DetectDevices(nullptr, 60, vPlayers);
    }
    EXPECT_EQ(vPlayers[0].m_bPresent, 0);
    DetectDevices(nullptr, 60, vPlayers);
    EXPECT_EQ(vPlayers[0].m_bPresent, 1);
}

class cKeyConfigTest : public testing::Test {
protected:
    void ExpectDefault(const KEYCONFIG& t)
    {
        const int nCodes[12] = { 37, 39, 38, 40, 90, 88, 67, 86, 65, 83, 68, 70 };
        for (int i = 0; i < 12; i++) {
            EXPECT_EQ(t.Entries[i].nSource, 8) << i;
            EXPECT_EQ(t.Entries[i].nCode, nCodes[i]) << i;
        }
        EXPECT_EQ(t.nCount, 12);
        EXPECT_EQ(t.nPlayers, 1);
        EXPECT_EQ(t.bEnabled, 0);
    }
    // The 108 bytes of a table: 12 entries of source and code, count, players, enabled.
    cByteBuilder Table(int nCount, int nPlayers, int bEnabled)
    {
        cByteBuilder b;
        for (int i = 0; i < 12; i++) {
            b.I32(i == 5 ? 0 : 8).I16(i == 5 ? 2 : 'A' + i).I16(0);
        }
        b.I32(nCount).I32(nPlayers).I32(bEnabled);
        return b;
    }
};

TEST_F(cKeyConfigTest, AMissingFileGivesTheDefaultTable)
{
    KEYCONFIG t;
    EXPECT_EQ(ReadKeyConfig("no_such_KeyConfig.dat", &t), 0);
    ExpectDefault(t);
}

TEST_F(cKeyConfigTest, OnlyAFileOfExactlyTheTableSizeIsRead)
{
    cByteBuilder b = Table(12, 1, 1);
    ASSERT_EQ(b.Size(), 108u);
    ASSERT_TRUE(b.WriteTo("KeyConfig.dat"));
    KEYCONFIG t;
    ASSERT_EQ(ReadKeyConfig("KeyConfig.dat", &t), 1);
    EXPECT_EQ(t.Entries[0].nCode, 'A');
    EXPECT_EQ(t.Entries[5].nSource, 0);
    EXPECT_EQ(t.Entries[5].nCode, 2);
    EXPECT_EQ(t.bEnabled, 1);
    // One byte short or one byte more: the default table.
    for (size_t n : { (size_t)107, (size_t)109, (size_t)0 }) {
        cByteBuilder c = Table(12, 1, 1);
        std::vector<unsigned char> v = c.Data();
        v.resize(n, 0);
        cByteBuilder d;
        if (!v.empty()) {
            d.Raw(v.data(), v.size());
        }
        ASSERT_TRUE(d.WriteTo("KeyConfig.dat"));
        EXPECT_EQ(ReadKeyConfig("KeyConfig.dat", &t), 0) << n;
        ExpectDefault(t);
    }
}

TEST_F(cKeyConfigTest, CountsAreBroughtIntoTheirRanges)
{
    const struct { int nCount, nPlayers, nWantCount, nWantPlayers; } cases[] = {
        { 99, 5, 12, 1 }, { -3, -1, 4, 0 }, { 6, 1, 6, 1 }, { INT_MIN, INT_MAX, 4, 1 },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Table(c.nCount, c.nPlayers, 1).WriteTo("KeyConfig.dat"));
        KEYCONFIG t;
        ASSERT_EQ(ReadKeyConfig("KeyConfig.dat", &t), 1);
        EXPECT_EQ(t.nCount, c.nWantCount) << c.nCount;
        EXPECT_EQ(t.nPlayers, c.nWantPlayers) << c.nPlayers;
    }
}

TEST_F(cKeyConfigTest, TheTableMapsKeysAndControllerBitsToThePlayersWords)
{
    cFakeInputApi api;
    ResetDeviceDetection();
    FAKEPAD stick;
    stick.state.lX = 1000;            // right on the controller
    stick.state.rgbButtons[1] = 0x80; // its button 2
    api.m_vPads = { stick };
    cVector<cInputState> vPlayers(1);
    ASSERT_TRUE(vPlayers[0].OpenDevice(0));
    KEYCONFIG t;
    DefaultKeyConfig(&t);
    t.bEnabled = 1;
    t.nCount = 7;                                   // buttons 1-3
    t.Entries[0] = KEYENTRY{ 8, 'J', 0 };           // left on J
    t.Entries[1] = KEYENTRY{ 0, 512, 0 };           // right from the controller
    t.Entries[4] = KEYENTRY{ 0, 2, 0 };             // button 1 from the controller's button 2
    t.Entries[5] = KEYENTRY{ 8, VK_SPACE, 0 };      // button 2 on the space bar
    t.Entries[6] = KEYENTRY{ 3, 1, 0 };             // a player that does not exist
    api.m_Keys = { VK_SPACE, 'Z' };
    ApplyKeyTable(vPlayers, t);
    EXPECT_EQ(vPlayers[0].m_wDirection, INPUT_RIGHT);
    EXPECT_EQ(vPlayers[0].m_wButtons, 1 | 2);
    EXPECT_EQ(vPlayers[0].m_nKeypad, 6);
    // Left is tested before right.
    api.m_Keys = { 'J' };
    ApplyKeyTable(vPlayers, t);
    EXPECT_EQ(vPlayers[0].m_wDirection, INPUT_LEFT);
}

// The real keyboard: a key sent with SendInput is down for GetAsyncKeyState.
TEST(InputKeyboard, SendInputReachesTheSystemKeyboardRead)
{
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = 'X';
    in[1] = in[0];
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(1, &in[0], sizeof(INPUT)), 1u);
    cInputState s;
    s.ReadDevices(0, 2);
    SendInput(1, &in[1], sizeof(INPUT));
    EXPECT_EQ(s.m_wButtons, 2);
    s.ReadDevices(0, 2);
    EXPECT_EQ(s.m_wButtons, 0);
}

} // namespace

namespace {

// Under Wine: DirectInput 8 starts, has no game controller, and the WMI
// query answers without telling a pad apart.
TEST(InputSystemDevices, DirectInputStartsAndTheWmiQueryAnswers)
{
    ResetDeviceDetection();
    ASSERT_EQ(InitInput(nullptr, 1), 1);
    EXPECT_EQ(CountGameControllers(), 0);
    EXPECT_FALSE(IsXInputDevice(PAD_PRODUCT));
    cVector<cInputState> vPlayers(1);
    DetectDevices(nullptr, 60, vPlayers);
    EXPECT_EQ(vPlayers[0].m_bPresent, 0);
    ReleaseInput();
}

} // namespace
