// A fake pad and keyboard behind the input interface: controllers whose state
// the test sets, keys it holds down.
#pragma once
#include "framework/Base.h"
#include "game/shell/InputDevices.h"

#include <set>
#include <vector>

struct FAKEPAD {
    bool bCreatable = true;
    bool bAnswersCaps = true;
    bool bXInput = false;
    GUID guidProduct = {};
    DIJOYSTATE state = {};
    HRESULT hrPoll = S_OK;
    HRESULT hrGetState = S_OK;
    int nConfigured = 0;
    int nAcquired = 0;
};

class cFakeInputApi : public cInputApi {
public:
    cFakeInputApi() { SetInputApi(this); }
    ~cFakeInputApi() override { SetInputApi(nullptr); }

    int CountControllers() override { return (int)m_vPads.size(); }
    std::shared_ptr<cInputDevice> OpenController(int n, DIDEVCAPS* lpCaps, GUID* lpProduct) override;
    bool IsXInputDevice(const GUID& guidProduct) override;
    DWORD GetXInputState(DWORD dwUser, XINPUT_STATE* lpState) override;
    bool IsKeyDown(int nVirtualKey) override { return m_Keys.count(nVirtualKey) != 0; }
    // No window is told of the fake keys, unless a test says so.
    bool IsKeyboardOurs() override { return m_bKeyboardOurs; }

    std::vector<FAKEPAD> m_vPads;
    // XInput states by user index, with the answer of the call.
    std::vector<XINPUT_STATE> m_vXInput;
    DWORD m_dwXInputResult = ERROR_SUCCESS;
    std::set<int> m_Keys;
    bool m_bKeyboardOurs = false;
    int m_nOpened = 0;
};
