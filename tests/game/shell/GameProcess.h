// The real Zantomir_Game.exe as the tests start it: a process with a show
// command and a command line in a folder, its window and boxes, and a pump
// that serves this thread's messages while waiting.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"
#include "tests/support/PumpWait.h"
#include "tests/support/UserInput.h"

#include <functional>
#include <string>
#include <vector>

class cEdCommonPalette;
class cEdStage;
class cEdSystem;

// The game process, started with a show command and a command line in a folder.
class cGameProcess {
public:
    // lpExe: another build of the program (the replay test's).
    BOOL Start(const std::string& strFolder, int nShow, const std::string& strArgs, const char* lpExe = ZT_GAME_EXE)
    {
        std::string strCmd = std::string("\"") + lpExe + "\"" + (strArgs.empty() ? "" : " " + strArgs);
        std::vector<char> cmd(strCmd.begin(), strCmd.end());
        cmd.push_back('\0');
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = (WORD)nShow;
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(), &si, &pi)) {
            return FALSE;
        }
        m_hProcess.Reset(pi.hProcess);
        CloseHandle(pi.hThread);
        m_nProcessId = pi.dwProcessId;
        return TRUE;
    }
    HANDLE Handle() const { return m_hProcess.Get(); }
    DWORD Id() const { return m_nProcessId; }
    bool HasEnded() const { return WaitForSingleObject(m_hProcess.Get(), 0) == WAIT_OBJECT_0; }
    DWORD ExitCode() const
    {
        DWORD n = 0;
        GetExitCodeProcess(m_hProcess.Get(), &n);
        return n;
    }
    // The visible game window of this process (class "Zantomir"), or null.
    HWND FindGameWindow() const
    {
        HWND h = nullptr;
        while ((h = FindWindowExA(nullptr, h, "Zantomir", nullptr)) != nullptr) {
            DWORD nPid = 0;
            GetWindowThreadProcessId(h, &nPid);
            if (nPid == m_nProcessId) {
                return h;
            }
        }
        return nullptr;
    }
    // A dialog box of the process, or null.
    HWND FindBox() const;
    ~cGameProcess()
    {
        if (m_hProcess && !HasEnded()) {
            TerminateProcess(m_hProcess.Get(), 1);
            WaitForSingleObject(m_hProcess.Get(), 5000);
        }
    }

private:
    cHandle m_hProcess;
    DWORD m_nProcessId = 0;
};

// The bound of a wait for what the game does in nMs at full speed. The game
// keeps time with its frames, and a machine whose cores are all busy runs them
// many times slower (a tenth of full speed has been seen with every core
// busy and builds beside): such a wait is bounded at ten times its time (it
// ends as soon as its condition holds; the bound only catches what never
// comes).
inline DWORD GameWaitBound(DWORD nMs)
{
    return nMs * 10;
}



// Whether some line of the log file contains the text.
bool LogHas(const std::string& strLog, const char* lpText);
// Lines of the log that contain the text.
int CountLogLines(const std::string& strLog, const char* lpText);
// What follows the text on the last line of the log that holds it; empty
// when none does.
std::string LastLogAfter(const std::string& strLog, const char* lpText);
// The row that the last "<lpMenu> on row <n>" line of the log names; -1
// before any.
int LoggedRow(const std::string& strLog, const std::string& strMenu);

// A box the game shows: its caption and the text of its static items.
struct GAMEBOX {
    std::string strCaption;
    std::string strText;
};
GAMEBOX ReadBox(HWND hBox);
void PressButton(HWND hBox, int nId);
// Waits for a box of the game and reads it; null when the game ended without one.
HWND WaitForBox(const cGameProcess& game, GAMEBOX* lpBox);

// A copy of the sample project in the folder, set to play as the program
// tests read it back: DirectDraw in a window (a Direct3D window cannot be
// read from the screen under Wine), the player's options with the music off.
bool CopySampleProject(const std::string& strFolder);
// The copy's "System.ini": DirectDraw or Direct3D, in a window.
bool WriteWindowedSystemIni(const std::string& strFolder, bool bDirect3D);

// The copy's common palette or system data changed by fn, with the copy's
// folder as the current one meanwhile (the data paths are relative), and
// saved when fn returns true; false when it cannot be loaded, changed or saved.
bool ChangeCommonPalette(const std::string& strFolder, const std::function<bool(cEdCommonPalette&)>& fn);
bool ChangeSystemData(const std::string& strFolder, const std::function<bool(cEdSystem&)>& fn);
// The copy's stage file (lpPath, relative to the folder) changed by fn as the
// editor reads it (its placed entries inheriting from the copy's common
// palette), and saved when fn returns true.
bool ChangeStage(const std::string& strFolder, const char* lpPath, const std::function<bool(cEdStage&)>& fn);

// The copy's player character (its common palette's entry: placed characters
// take their flows from it) opens a pausing message, shown until the decide
// key, at once and again after each; with nWaitAfter, each message is
// followed by a code command of that time (on a stage variable), so that play
// goes on in between.
bool GiveTheHeroAPausingMessage(const std::string& strFolder, int nWaitAfter = 0);

// Writes the player's options file "user_data\\Option.dat" of the project
// folder with the music switch on or off (the other options at their defaults).
bool WriteMusicSwitch(const std::string& strFolder, BOOL bMusic);

// A picture as 32-bit pixels, top row first.
struct IMAGE32 {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<DWORD> v;
    DWORD At(int x, int y) const { return v[(size_t)y * nWidth + x] & 0xFFFFFF; }
};
// A bitmap file as 32-bit pixels.
IMAGE32 LoadPicture(const std::string& strPath);
// The screen's pixels in a rectangle (32-bit, top row first).
IMAGE32 CaptureScreen(int x, int y, int nWidth, int nHeight);
// The 640 x 480 client area of the window as shown on the screen.
IMAGE32 CaptureClient(HWND hWnd);
// Pixels of the screen's rectangle at (x0, y0) that differ from the picture's
// at (nPicX, nPicY).
int CountDifferent(const IMAGE32& screen, int x0, int y0, const IMAGE32& picture, int nPicX, int nPicY, int nWidth,
                   int nHeight);
// Pixels of the rectangle where the screen differs from the picture.
inline int CountDifferent(const IMAGE32& screen, const IMAGE32& picture, int x0, int y0, int nWidth, int nHeight)
{
    return CountDifferent(screen, x0, y0, picture, x0, y0, nWidth, nHeight);
}
// The key tapped until done() (the game's log shows what the tap did): the
// game's window brought to the front, the key held 200 ms (several frames
// even on a loaded machine, fewer than the menus' 18-frame repeat delay at
// full speed), then let go for up to 300 ms. A tap that came before its menu
// took keys is given again. False when the time is up or the game ended.
bool TapUntil(const cGameProcess& game, HWND hWnd, WORD wVk, const std::function<bool()>& done,
              DWORD nMs = GameWaitBound(20000));
// The key tapped, then done() waited for long enough for a slow frame to show
// what the tap did (GameWaitBound(3000)); tapped again only then, up to three
// times: for a key whose second tap would undo the first.
bool TapAndWait(const cGameProcess& game, HWND hWnd, WORD wVk, const std::function<bool()>& done);
