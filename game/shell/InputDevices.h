// The devices behind the players' input: DirectInput 8 game controllers,
// XInput pads (told apart through WMI), the keyboard, and the key table of
// "user_data\\KeyConfig.dat". Everything the platform answers goes through
// one thin interface, so tests can put a fake pad in its place.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "game/shell/InputState.h"

#include <dinput.h>

#include <memory>

// One opened game controller.
class cInputDevice {
public:
    virtual ~cInputDevice() {}
    // DirectInput set-up of a controller that is not an XInput pad: joystick
    // data format, exclusive foreground use, every axis ranging -1000..1000.
    virtual void Configure(HWND hWnd) = 0;
    virtual HRESULT Poll() = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT GetState(DIJOYSTATE* lpState) = 0;
};

// The platform's answers about controllers and keys.
class cInputApi {
public:
    virtual ~cInputApi() {}
    // Attached game controllers.
    virtual int CountControllers() = 0;
    // The n-th attached controller that can be created and answers its
    // capabilities (one that fails either is skipped without counting).
    virtual std::shared_ptr<cInputDevice> OpenController(int n, DIDEVCAPS* lpCaps, GUID* lpProduct) = 0;
    virtual bool IsXInputDevice(const GUID& guidProduct) = 0;
    virtual DWORD GetXInputState(DWORD dwUser, XINPUT_STATE* lpState) = 0;
    virtual bool IsKeyDown(int nVirtualKey) = 0;
    // Whether the game's window has the keyboard, so that its window thread
    // is sent the keys that go down.
    virtual bool IsKeyboardOurs() = 0;
};

// The interface in use; null puts the system's back.
void SetInputApi(cInputApi* lpApi);
cInputApi& GetInputApi();

// Creates the DirectInput object (start-up passes bDirectInput 1); 0 after
// logging when it cannot be created.
int InitInput(HWND hWnd, int bDirectInput);
int InitDirectInput(HWND hWnd);
// Start-up: DirectInput, every player's XInput button masks and the key
// table ("user_data\\KeyConfig.dat" or the default keys). FALSE when
// DirectInput cannot be created.
BOOL StartInput(HWND hWnd);
// Releases every controller and the DirectInput object.
void ReleaseInput();

// Opens the controllers again when their number changed (see the detection
// state below); bFirst forces the count on the first frame.
void DetectDevices(HWND hWnd, int nFrameRate, cVector<cInputState>& vPlayers);
// Back to the state before the first detection (tests, restart).
void ResetDeviceDetection();
bool IsXInputDevice(const GUID& guidProduct);
int CountGameControllers();

// The key table of "user_data\\KeyConfig.dat": 12 entries of a source (8
// the keyboard, 0, 1, ... a player's controller) and a code, then the count
// of entries used, the players served and whether the table is on.
enum { KEYCONFIG_ENTRIES = 12, KEYCONFIG_SOURCE_KEYBOARD = 8, KEYCONFIG_FILE_SIZE = 108 };

#pragma pack(push, 4)
struct KEYENTRY {
    int nSource;
    short nCode;
    short nUnused;
};
struct KEYCONFIG {
    KEYENTRY Entries[KEYCONFIG_ENTRIES];
    int nCount;
    int nPlayers;
    int bEnabled;
};
#pragma pack(pop)
static_assert(sizeof(KEYCONFIG) == KEYCONFIG_FILE_SIZE, "the file's layout");

extern KEYCONFIG g_KeyConfig;
extern const char* const g_lpKeyConfigPath;

void DefaultKeyConfig(KEYCONFIG* lpTable);
// 0 when the file cannot be opened, is not of the table's size or cannot be
// read whole: the table then holds the default keys. Counts are brought into
// their ranges.
int ReadKeyConfig(const char* lpPath, KEYCONFIG* lpTable);
// Every controller first, then each player the table serves from its entries.
void ApplyKeyTable(cVector<cInputState>& vPlayers, const KEYCONFIG& table);
