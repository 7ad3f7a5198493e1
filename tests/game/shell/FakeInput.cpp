#include "framework/Base.h"
#include "tests/game/shell/FakeInput.h"

namespace {

class cFakeDevice : public cInputDevice {
public:
    explicit cFakeDevice(FAKEPAD* lpPad) : m_lpPad(lpPad) {}
    void Configure(HWND) override { m_lpPad->nConfigured++; }
    HRESULT Poll() override { return m_lpPad->hrPoll; }
    HRESULT Acquire() override
    {
        m_lpPad->nAcquired++;
        return DIERR_INPUTLOST;
    }
    HRESULT GetState(DIJOYSTATE* lpState) override
    {
        *lpState = m_lpPad->state;
        return m_lpPad->hrGetState;
    }

private:
    FAKEPAD* m_lpPad;
};

} // namespace

std::shared_ptr<cInputDevice> cFakeInputApi::OpenController(int n, DIDEVCAPS* lpCaps, GUID* lpProduct)
{
    int nUsable = 0;
    for (FAKEPAD& pad : m_vPads) {
        if (!pad.bCreatable || !pad.bAnswersCaps) {
            continue;
        }
        if (nUsable++ == n) {
            *lpCaps = DIDEVCAPS();
            *lpProduct = pad.guidProduct;
            m_nOpened++;
            return std::make_shared<cFakeDevice>(&pad);
        }
    }
    return nullptr;
}

bool cFakeInputApi::IsXInputDevice(const GUID& guidProduct)
{
    for (const FAKEPAD& pad : m_vPads) {
        if (pad.guidProduct == guidProduct) {
            return pad.bXInput;
        }
    }
    return false;
}

DWORD cFakeInputApi::GetXInputState(DWORD dwUser, XINPUT_STATE* lpState)
{
    if (m_dwXInputResult != ERROR_SUCCESS || dwUser >= m_vXInput.size()) {
        return m_dwXInputResult != ERROR_SUCCESS ? m_dwXInputResult : ERROR_DEVICE_NOT_CONNECTED;
    }
    *lpState = m_vXInput[dwUser];
    return ERROR_SUCCESS;
}
