// A copy of the sample project for each test, made the current folder.
#pragma once
#include "framework/Base.h"

#include "tests/support/UserInput.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

class cProjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The bytes of a file of the project copy ("" when it cannot be read).
    static std::string ReadBytes(const char* lpPath);
    static void WriteBytes(const char* lpPath, const std::string& strBytes);
    static bool Exists(const char* lpPath);
    // The project copy's folder (absolute, with no trailing backslash).
    std::string m_strFolder;

private:
    char m_szPrevious[MAX_PATH];
};

struct BOXSEEN;
class cBoxAnswerer;
// The boxes seen, less the progress windows the commands open meanwhile.
std::vector<BOXSEEN> MessageBoxes(cBoxAnswerer& boxes);

class cStageEditorWindow;
// The project copy and its sample stage opened as the editor opens them at
// start-up, with the boxes they may show answered.
::testing::AssertionResult OpenSampleStage();
// The host window and the stage editor in it, as the editor's start makes
// them; null when either cannot be made.
cStageEditorWindow* MakeEditorInHost();
// Closes the host window (when there is one) and takes off the WM_QUIT its
// end posts for the editor's loop, which a test does not run.
void CloseHost();

// Windows form of a path given with forward slashes.
std::string WinPath(const char* lpPath);

// Dispatches this thread's messages for nMs; with an empty queue it runs
// idle (when given) as the editor's loop runs its idle step.
void PumpMessages(DWORD nMs, void (*idle)(void*) = nullptr, void* lpIdleArg = nullptr);
// Dispatches as PumpMessages does until done() holds or nMs pass; says
// whether it held. Input sent through SendInput arrives late on a loaded
// machine: a test waits for the state it needs, never a fixed time.
bool PumpUntilState(const std::function<bool()>& done, DWORD nMs = 10000, void (*idle)(void*) = nullptr,
               void* lpIdleArg = nullptr);
// Dispatches as PumpMessages does until every key and click sent so far
// with SendInput has been handled (see WaitInputTaken); false after nMs.
bool WaitEditorInput(DWORD nMs = 10000);
// Dispatches as PumpMessages does until every message posted to this thread
// so far has been handled (see WaitPostedTaken); false after nMs.
bool WaitEditorPosted(DWORD nMs = 10000);
