#include "framework/Base.h"
#include "tests/editor/shell/ShellTestEnv.h"

#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/Editor.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "framework/WindowList.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/PumpWait.h"
#include "tests/support/TestEnv.h"

#include <cstdio>

::testing::AssertionResult OpenSampleStage()
{
    cBoxAnswerer boxes;
    if (!LoadProject()) {
        return ::testing::AssertionFailure() << "the sample project did not load";
    }
    if (!LoadLastStage("data\\stg4\\Sample.stg4_962")) {
        return ::testing::AssertionFailure() << "the sample stage did not load";
    }
    return ::testing::AssertionSuccess();
}

cStageEditorWindow* MakeEditorInHost()
{
    if (!g_HostWindow.CreateHost()) {
        return nullptr;
    }
    cStageEditorWindow* lpEditor = new cStageEditorWindow;
    g_HostWindow.SetMainWindow(lpEditor);
    return lpEditor->CreateEditor(g_HostWindow.GetHandle()) ? lpEditor : nullptr;
}

void CloseHost()
{
    if (g_HostWindow.HasWindow()) {
        DestroyWindow(g_HostWindow.GetHandle());
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

std::string WinPath(const char* lpPath)
{
    std::string s = lpPath;
    for (char& c : s) {
        if (c == '/') {
            c = '\\';
        }
    }
    return s;
}

void cProjectTest::SetUp()
{
    ResetFrameworkState();
    GetCurrentDirectoryA(MAX_PATH, m_szPrevious);
    static int s_nCopy = 0;
    char szName[64];
    wsprintfA(szName, "project%d", ++s_nCopy);
    m_strFolder = std::string(m_szPrevious) + "\\" + szName;
    std::string strSource = WinPath(ZT_PROJECT_DIR) + "\\";
    ASSERT_TRUE(CopyTree(nullptr, (m_strFolder + "\\").c_str(), strSource.c_str())) << strSource;
    ASSERT_TRUE(SetCurrentDirectoryA(m_strFolder.c_str()));
    g_EditBuffer.Reset();
}

void cProjectTest::TearDown()
{
    SetCurrentDirectoryA(m_szPrevious);
    ResetFrameworkState();
    // Each copy is a whole sample project; a passed test's copy is dropped so a
    // run does not fill the disk. A failed test's copy stays to be looked at.
    if (!::testing::Test::HasFailure() && !m_strFolder.empty()) {
        DeleteTree(m_strFolder.c_str());
    }
}

std::string cProjectTest::ReadBytes(const char* lpPath)
{
    std::string s;
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        return s;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) {
        s.append(buf, n);
    }
    fclose(fp);
    return s;
}

void cProjectTest::WriteBytes(const char* lpPath, const std::string& strBytes)
{
    FILE* fp = fopen(lpPath, "wb");
    ASSERT_TRUE(fp) << lpPath;
    fwrite(strBytes.data(), 1, strBytes.size(), fp);
    fclose(fp);
}

bool cProjectTest::Exists(const char* lpPath)
{
    return GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES;
}

std::vector<BOXSEEN> MessageBoxes(cBoxAnswerer& boxes)
{
    static const char* const PROGRESS_TITLES[] = { "ステージの保存", "ステージの読み込み", "ステージの新規作成" };
    std::vector<BOXSEEN> vOut;
    for (const BOXSEEN& box : boxes.Seen()) {
        // The progress window may be seen before its caption and text are set.
        bool bProgress = box.strText.empty() || box.strText.find("しています...") != std::string::npos;
        for (const char* lpTitle : PROGRESS_TITLES) {
            bProgress = bProgress || box.strCaption == lpTitle;
        }
        if (!bProgress) {
            vOut.push_back(box);
        }
    }
    return vOut;
}

void PumpMessages(DWORD nMs, void (*idle)(void*), void* lpIdleArg)
{
    DWORD nStart = GetTickCount();
    MSG msg;
    while (GetTickCount() - nStart < nMs) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // As the editor's loop: its dialogs and sheets see the message first.
            if (!GetEditorWindows().PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } else {
            if (idle) {
                idle(lpIdleArg);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
}

bool PumpUntilState(const std::function<bool()>& done, DWORD nMs, void (*idle)(void*), void* lpIdleArg)
{
    DWORD nStart = GetTickCount();
    while (!done()) {
        if (GetTickCount() - nStart >= nMs) {
            return false;
        }
        PumpMessages(10, idle, lpIdleArg);
    }
    return true;
}

bool WaitEditorInput(DWORD nMs)
{
    return WaitInputHandled(&GetEditorWindows(), nMs);
}

bool WaitEditorPosted(DWORD nMs)
{
    return WaitPostedHandled(&GetEditorWindows(), nMs);
}

