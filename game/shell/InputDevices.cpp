#include "framework/Base.h"
#include "game/shell/InputDevices.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"
#include "game/shell/KeyPresses.h"

#include <oleauto.h>
#include <wbemidl.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>

KEYCONFIG g_KeyConfig;
const char* const g_lpKeyConfigPath = "user_data\\KeyConfig.dat";

namespace {

// A device answering DIERR_INPUTLOST for ever must not hold the frame: the
// acquire is retried a bounded number of times.
const int ACQUIRE_TRIES = 16;

cComPtr<IDirectInput8A> s_spDirectInput;

void AcquireWhileLost(cInputDevice& device)
{
    for (int i = 0; i < ACQUIRE_TRIES; i++) {
        if (device.Acquire() != DIERR_INPUTLOST) {
            return;
        }
    }
}

class cDirectInputDevice : public cInputDevice {
public:
    explicit cDirectInputDevice(IDirectInputDevice8A* lpDevice) : m_spDevice(lpDevice) {}
    void Configure(HWND hWnd) override
    {
        m_spDevice->SetDataFormat(&c_dfDIJoystick);
        m_spDevice->SetCooperativeLevel(hWnd, DISCL_EXCLUSIVE | DISCL_FOREGROUND);
        m_spDevice->EnumObjects(SetAxisRange, m_spDevice.Get(), DIDFT_AXIS);
        if (FAILED(m_spDevice->Poll())) {
            AcquireWhileLost(*this);
        }
    }
    HRESULT Poll() override { return m_spDevice->Poll(); }
    HRESULT Acquire() override { return m_spDevice->Acquire(); }
    HRESULT GetState(DIJOYSTATE* lpState) override
    {
        return m_spDevice->GetDeviceState(sizeof(DIJOYSTATE), lpState);
    }

private:
    static BOOL CALLBACK SetAxisRange(LPCDIDEVICEOBJECTINSTANCEA lpObject, LPVOID lpContext)
    {
        DIPROPRANGE range = {};
        range.diph.dwSize = sizeof(DIPROPRANGE);
        range.diph.dwHeaderSize = sizeof(DIPROPHEADER);
        range.diph.dwHow = DIPH_BYID;
        range.diph.dwObj = lpObject->dwType;
        range.lMin = -1000;
        range.lMax = 1000;
        static_cast<IDirectInputDevice8A*>(lpContext)->SetProperty(DIPROP_RANGE, &range.diph);
        return DIENUM_CONTINUE;
    }

    cComPtr<IDirectInputDevice8A> m_spDevice;
};

BOOL CALLBACK CollectDevice(LPCDIDEVICEINSTANCEA lpInstance, LPVOID lpContext)
{
    static_cast<std::vector<DIDEVICEINSTANCEA>*>(lpContext)->push_back(*lpInstance);
    return DIENUM_CONTINUE;
}

std::vector<DIDEVICEINSTANCEA> AttachedControllers()
{
    std::vector<DIDEVICEINSTANCEA> v;
    if (s_spDirectInput) {
        s_spDirectInput->EnumDevices(DI8DEVCLASS_GAMECTRL, CollectDevice, &v, DIEDFL_ATTACHEDONLY);
    }
    return v;
}

// COM for the length of one call; uninitialised only when this call started it.
class cComScope {
public:
    cComScope() : m_bStarted(SUCCEEDED(CoInitialize(nullptr))) {}
    ~cComScope() { if (m_bStarted) { CoUninitialize(); } }
    cComScope(const cComScope&) = delete;
    cComScope& operator=(const cComScope&) = delete;

private:
    bool m_bStarted;
};

class cVariant {
public:
    cVariant() { VariantInit(&m_v); }
    ~cVariant() { VariantClear(&m_v); }
    cVariant(const cVariant&) = delete;
    cVariant& operator=(const cVariant&) = delete;
    VARIANT* Get() { return &m_v; }

private:
    VARIANT m_v;
};

unsigned int HexAfter(const wchar_t* lpText, const wchar_t* lpMark)
{
    const wchar_t* p = wcsstr(lpText, lpMark);
    unsigned int n = 0;
    if (p && swscanf(p + wcslen(lpMark), L"%4X", &n) != 1) {
        n = 0;
    }
    return n;
}

// Whether one "Win32_PNPEntity" object is the XInput pad of the product id.
bool MatchesXInputProduct(IWbemClassObject* lpObject, DWORD dwProduct)
{
    cVariant id;
    if (FAILED(lpObject->Get(L"DeviceID", 0, id.Get(), nullptr, nullptr)) || id.Get()->vt != VT_BSTR ||
        !id.Get()->bstrVal || !wcsstr(id.Get()->bstrVal, L"IG_")) {
        return false;
    }
    DWORD dwVid = HexAfter(id.Get()->bstrVal, L"VID_");
    DWORD dwPid = HexAfter(id.Get()->bstrVal, L"PID_");
    return ((dwPid << 16) | dwVid) == dwProduct;
}

bool QueryXInputDevice(DWORD dwProduct)
{
    cComScope com;
    cComPtr<IWbemLocator> spLocator;
    if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                spLocator.ReceiveVoid()))) {
        return false;
    }
    BSTR bstrNamespace = SysAllocString(L"\\\\.\\root\\cimv2");
    BSTR bstrClass = SysAllocString(L"Win32_PNPEntity");
    cComPtr<IWbemServices> spServices;
    cComPtr<IEnumWbemClassObject> spEnum;
    bool bFound = false;
    if (bstrNamespace && bstrClass &&
        SUCCEEDED(spLocator->ConnectServer(bstrNamespace, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                           spServices.Receive())) &&
        SUCCEEDED(CoSetProxyBlanket(spServices.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                    RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE)) &&
        SUCCEEDED(spServices->CreateInstanceEnum(bstrClass, 0, nullptr, spEnum.Receive()))) {
        while (!bFound) {
            IWbemClassObject* lpObjects[20] = {};
            ULONG nReturned = 0;
            HRESULT hr = spEnum->Next(10000, 20, lpObjects, &nReturned);
            for (ULONG i = 0; i < nReturned && i < 20; i++) {
                cComPtr<IWbemClassObject> spObject(lpObjects[i]);
                bFound = bFound || MatchesXInputProduct(spObject.Get(), dwProduct);
            }
            if (FAILED(hr) || nReturned == 0) {
                break;
            }
        }
    }
    SysFreeString(bstrNamespace);
    SysFreeString(bstrClass);
    return bFound;
}

typedef DWORD(WINAPI* LPXINPUTGETSTATE)(DWORD, XINPUT_STATE*);

// XInput 1.3, loaded when first asked; a machine without it has no pads.
LPXINPUTGETSTATE XInputGetStateFunc()
{
    static cModule s_Module(LoadLibraryA("xinput1_3.dll"));
    static LPXINPUTGETSTATE s_lpFunc =
        s_Module ? (LPXINPUTGETSTATE)(void*)GetProcAddress(s_Module.Get(), "XInputGetState") : nullptr;
    return s_lpFunc;
}

class cSystemInputApi : public cInputApi {
public:
    int CountControllers() override { return (int)AttachedControllers().size(); }
    std::shared_ptr<cInputDevice> OpenController(int n, DIDEVCAPS* lpCaps, GUID* lpProduct) override
    {
        int nUsable = 0;
        for (const DIDEVICEINSTANCEA& inst : AttachedControllers()) {
            cComPtr<IDirectInputDevice8A> spDevice;
            if (FAILED(s_spDirectInput->CreateDevice(inst.guidInstance, spDevice.Receive(), nullptr))) {
                continue;
            }
            DIDEVCAPS caps = {};
            caps.dwSize = sizeof(caps);
            if (FAILED(spDevice->GetCapabilities(&caps))) {
                continue;
            }
            if (nUsable++ == n) {
                *lpCaps = caps;
                *lpProduct = inst.guidProduct;
                return std::make_shared<cDirectInputDevice>(spDevice.Detach());
            }
        }
        return nullptr;
    }
    bool IsXInputDevice(const GUID& guidProduct) override { return QueryXInputDevice(guidProduct.Data1); }
    DWORD GetXInputState(DWORD dwUser, XINPUT_STATE* lpState) override
    {
        LPXINPUTGETSTATE lpFunc = XInputGetStateFunc();
        return lpFunc ? lpFunc(dwUser, lpState) : ERROR_DEVICE_NOT_CONNECTED;
    }
    bool IsKeyDown(int nVirtualKey) override { return (GetAsyncKeyState(nVirtualKey) & 0x8000) != 0; }
    bool IsKeyboardOurs() override
    {
        HWND hWnd = g_hMainWnd;
        return hWnd && GetForegroundWindow() == hWnd;
    }
};

cSystemInputApi s_SystemApi;
cInputApi* s_lpApi = &s_SystemApi;

// Detection state: the known number of attached controllers, the number
// present at the last call and the countdown to the next count.
int s_nKnownControllers = 0;
int s_nLastPresent = 0;
int s_nCountdown = 0;

bool AnyInput(const cVector<cInputState>& vPlayers)
{
    for (const cInputState& s : vPlayers) {
        if (s.m_wDirection || s.m_wButtons) {
            return true;
        }
    }
    return false;
}

// Whether a key-table entry is held this frame.
bool IsEntryActive(const KEYENTRY& e, const cVector<cInputState>& vPlayers)
{
    WORD wCode = (WORD)e.nCode;
    if (e.nSource == KEYCONFIG_SOURCE_KEYBOARD) {
        return IsKeyHeld(wCode);
    }
    if (e.nSource < 0 || e.nSource >= (int)vPlayers.size()) {
        return false;
    }
    const cInputState& s = vPlayers[e.nSource];
    return ((wCode >> 8) & s.m_wDirection & 15) != 0 || (wCode & 0xFF & s.m_wButtons) != 0;
}

} // namespace

void SetInputApi(cInputApi* lpApi)
{
    s_lpApi = lpApi ? lpApi : &s_SystemApi;
}

cInputApi& GetInputApi()
{
    return *s_lpApi;
}

int InitDirectInput(HWND hWnd)
{
    if (FAILED(DirectInput8Create(GetModuleHandleA(nullptr), 0x0800, IID_IDirectInput8A,
                                  s_spDirectInput.ReceiveVoid(), nullptr))) {
        WriteLog("DirectInputの初期化に失敗しました。");
        return 0;
    }
    return 1;
}

int InitInput(HWND hWnd, int bDirectInput)
{
    if (bDirectInput) {
        return InitDirectInput(hWnd);
    }
    return 1;
}

BOOL StartInput(HWND hWnd)
{
    if (!InitInput(hWnd, 1)) {
        return FALSE;
    }
    for (cInputState& s : g_vInputStates) {
        s.SetDefaultButtonMasks();
    }
    ReadKeyConfig(g_lpKeyConfigPath, &g_KeyConfig);
    return TRUE;
}

void ReleaseInput()
{
    for (cInputState& s : g_vInputStates) {
        s.m_spDevice.reset();
        s.m_bPresent = 0;
    }
    s_spDirectInput.Reset();
}

void ResetDeviceDetection()
{
    s_nKnownControllers = 0;
    s_nLastPresent = 0;
    s_nCountdown = 0;
}

bool IsXInputDevice(const GUID& guidProduct)
{
    return GetInputApi().IsXInputDevice(guidProduct);
}

int CountGameControllers()
{
    return GetInputApi().CountControllers();
}

void DetectDevices(HWND hWnd, int nFrameRate, cVector<cInputState>& vPlayers)
{
    int nPresent = 0;
    for (const cInputState& s : vPlayers) {
        nPresent += s.m_bPresent ? 1 : 0;
    }
    bool bChange = false;
    if (nPresent < s_nLastPresent) {
        s_nKnownControllers = nPresent;
        bChange = true;
    }
    s_nLastPresent = nPresent;
    if (nPresent == 0) {
        if (s_nCountdown > 0) {
            s_nCountdown = AnyInput(vPlayers) ? 4 * nFrameRate : s_nCountdown - 1;
        }
        if (s_nCountdown <= 0) {
            int nAttached = CountGameControllers();
            if (nAttached != s_nKnownControllers) {
                bChange = true;
                s_nKnownControllers = nAttached;
            }
            s_nCountdown = 4 * nFrameRate;
        }
    }
    if (!bChange) {
        return;
    }
    int nXInputUser = 0;
    for (int j = 0; j < (int)vPlayers.size(); j++) {
        cInputState& s = vPlayers[j];
        s.m_bPresent = 0;
        if (s.OpenDevice(j) && s.m_bXInput) {
            s.m_nXInputUser = nXInputUser++;
        }
    }
}

bool cInputState::OpenDevice(int nPlayer)
{
    if (m_bPresent) {
        return true;
    }
    m_spDevice.reset();
    DIDEVCAPS caps = {};
    GUID guidProduct = {};
    std::shared_ptr<cInputDevice> spDevice = GetInputApi().OpenController(nPlayer, &caps, &guidProduct);
    if (!spDevice) {
        return false;
    }
    m_spDevice = spDevice;
    m_guidProduct = guidProduct;
    m_bXInput = GetInputApi().IsXInputDevice(guidProduct) ? 1 : 0;
    if (!m_bXInput) {
        m_spDevice->Configure(g_hMainWnd);
    }
    m_bPresent = 1;
    return true;
}

void cInputState::ReadXInput()
{
    if (GetInputApi().GetXInputState(m_nXInputUser, &m_XInputState) != ERROR_SUCCESS) {
        m_bPresent = 0;
        return;
    }
    XINPUT_GAMEPAD& pad = m_XInputState.Gamepad;
    const double DEAD_ZONE = 0.24 * 32767;  // 7864.08
    auto Inside = [DEAD_ZONE](SHORT v) { return v > -DEAD_ZONE && v < DEAD_ZONE; };
    if (Inside(pad.sThumbLX) && Inside(pad.sThumbLY)) {
        pad.sThumbLX = 0;
        pad.sThumbLY = 0;
    }
    if (Inside(pad.sThumbRX) && Inside(pad.sThumbRY)) {
        pad.sThumbRX = 0;
        pad.sThumbRY = 0;
    }
    if ((pad.wButtons & XINPUT_GAMEPAD_DPAD_LEFT) || pad.sThumbLX < 0) {
        m_wDirection |= INPUT_LEFT;
    } else if ((pad.wButtons & XINPUT_GAMEPAD_DPAD_RIGHT) || pad.sThumbLX > 0) {
        m_wDirection |= INPUT_RIGHT;
    }
    if ((pad.wButtons & XINPUT_GAMEPAD_DPAD_UP) || pad.sThumbLY > 0) {
        m_wDirection |= INPUT_UP;
    } else if ((pad.wButtons & XINPUT_GAMEPAD_DPAD_DOWN) || pad.sThumbLY < 0) {
        m_wDirection |= INPUT_DOWN;
    }
    for (int n = 0; n < INPUT_BUTTON_COUNT; n++) {
        if (pad.wButtons & m_wXInputMasks[n]) {
            m_wButtons |= (WORD)(1 << n);
        }
    }
}

// Only full deflection of an axis counts as a direction.
void cInputState::ReadDirectInput()
{
    if (FAILED(m_spDevice->Poll())) {
        AcquireWhileLost(*m_spDevice);
    }
    DIJOYSTATE js = {};
    if (FAILED(m_spDevice->GetState(&js))) {
        m_bPresent = 0;
        return;
    }
    if (js.lX == -1000) {
        m_wDirection |= INPUT_LEFT;
    } else if (js.lX == 1000) {
        m_wDirection |= INPUT_RIGHT;
    }
    if (js.lY == -1000) {
        m_wDirection |= INPUT_UP;
    } else if (js.lY == 1000) {
        m_wDirection |= INPUT_DOWN;
    }
    for (int n = 0; n < INPUT_BUTTON_COUNT; n++) {
        if (js.rgbButtons[n] & 0x80) {
            m_wButtons |= (WORD)(1 << n);
        }
    }
}

void cInputState::ReadController()
{
    if (!m_spDevice) {
        m_bPresent = 0;
    } else if (m_bXInput) {
        ReadXInput();
    } else {
        ReadDirectInput();
    }
}

void cInputState::ReadKeyboard(bool bDirections, bool bButtons)
{
    if (bDirections) {
        static const int s_nArrows[4] = { VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN };
        for (int i = 0; i < 4; i++) {
            if (IsKeyHeld(s_nArrows[i])) {
                m_wDirection |= (WORD)(1 << i);
            }
        }
    }
    if (bButtons) {
        static const char s_szButtons[] = "ZXCVASDF";
        for (int n = 0; n < INPUT_BUTTON_COUNT; n++) {
            if (IsKeyHeld(s_szButtons[n])) {
                m_wButtons |= (WORD)(1 << n);
            }
        }
    }
}

// Keypad: left -1, right +1, up -3, down +3 from 5, so left and right held
// together stay at 5.
static int KeypadOf(WORD wDirection)
{
    int n = 5;
    n -= (wDirection & INPUT_LEFT) ? 1 : 0;
    n += (wDirection & INPUT_RIGHT) ? 1 : 0;
    n -= (wDirection & INPUT_UP) ? 3 : 0;
    n += (wDirection & INPUT_DOWN) ? 3 : 0;
    return n;
}

void cInputState::ReadDevices(int nPlayer, int nSources)
{
    m_nKeypad = 5;
    m_wDirection = 0;
    m_wButtons = 0;
    if ((nSources & 1) && m_bPresent) {
        ReadController();
    }
    if (nSources & 2) {
        ReadKeyboard(m_wDirection == 0, m_wButtons == 0);
    }
    m_nKeypad = KeypadOf(m_wDirection);
}

void DefaultKeyConfig(KEYCONFIG* lpTable)
{
    static const short s_nCodes[KEYCONFIG_ENTRIES] = { VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'Z', 'X',
                                                       'C', 'V', 'A', 'S', 'D', 'F' };
    *lpTable = KEYCONFIG();
    for (int i = 0; i < KEYCONFIG_ENTRIES; i++) {
        lpTable->Entries[i].nSource = KEYCONFIG_SOURCE_KEYBOARD;
        lpTable->Entries[i].nCode = s_nCodes[i];
    }
    lpTable->nCount = KEYCONFIG_ENTRIES;
    lpTable->nPlayers = 1;
    lpTable->bEnabled = 0;
}

int ReadKeyConfig(const char* lpPath, KEYCONFIG* lpTable)
{
    DefaultKeyConfig(lpTable);
    cHandle hFile(CreateFileA(lpPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!hFile) {
        return 0;
    }
    LARGE_INTEGER size = {};
    KEYCONFIG table;
    DWORD dwRead = 0;
    // Only a file of exactly the table's size is the table; anything else
    // would be read short or past its end.
    if (!GetFileSizeEx(hFile.Get(), &size) || size.QuadPart != KEYCONFIG_FILE_SIZE ||
        !ReadFile(hFile.Get(), &table, sizeof(table), &dwRead, nullptr) || dwRead != sizeof(table)) {
        WriteLog("%s : キー設定を読み込めません。既定のキーを使います。", lpPath);
        return 0;
    }
    // Entries 0-3 are the directions, then up to eight buttons; one player.
    table.nCount = std::max(4, std::min(table.nCount, (int)KEYCONFIG_ENTRIES));
    table.nPlayers = std::max(0, std::min(table.nPlayers, 1));
    *lpTable = table;
    return 1;
}

void ApplyKeyTable(cVector<cInputState>& vPlayers, const KEYCONFIG& table)
{
    for (int i = 0; i < (int)vPlayers.size(); i++) {
        vPlayers[i].ReadDevices(i, 1);
    }
    int nPlayers = std::min(table.nPlayers, (int)vPlayers.size());
    int nCount = std::max(4, std::min(table.nCount, (int)KEYCONFIG_ENTRIES));
    for (int p = 0; p < nPlayers; p++) {
        WORD wDirection = 0;
        WORD wButtons = 0;
        if (IsEntryActive(table.Entries[0], vPlayers)) {
            wDirection |= INPUT_LEFT;
        } else if (IsEntryActive(table.Entries[1], vPlayers)) {
            wDirection |= INPUT_RIGHT;
        }
        if (IsEntryActive(table.Entries[2], vPlayers)) {
            wDirection |= INPUT_UP;
        } else if (IsEntryActive(table.Entries[3], vPlayers)) {
            wDirection |= INPUT_DOWN;
        }
        for (int e = 4; e < nCount; e++) {
            if (IsEntryActive(table.Entries[e], vPlayers)) {
                wButtons |= (WORD)(1 << (e - 4));
            }
        }
        cInputState& s = vPlayers[p];
        s.m_wDirection = wDirection;
        s.m_wButtons = wButtons;
        s.m_nKeypad = KeypadOf(wDirection);
    }
}
