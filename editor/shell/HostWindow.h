// The editor's hidden host window (class "Zantomir_Editor", title
// "Zantomir"): it owns the stage editor window and receives the game's
// test-play notices.
#pragma once
#include "framework/Base.h"
#include "framework/FrameWindow.h"

class cStageEditorWindow;

const char HOST_WINDOW_CLASS[] = "Zantomir_Editor";
const char HOST_WINDOW_TITLE[] = "Zantomir";

// Notice codes of the game (COPYDATASTRUCT::dwData).
enum {
    TESTPLAY_ENDED = 0,
    TESTPLAY_STARTED = 1,
};

class cHostWindow : public cFrameWindow {
public:
    cHostWindow();
    ~cHostWindow() override;

    // Registers the class and makes the hidden window; null on failure.
    HWND CreateHost();
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override {}
    void OnCreate(WPARAM wParam, LPARAM lParam) override;

    // Takes the stage editor window (deleted with the host window).
    void SetMainWindow(cStageEditorWindow* lpWindow);
    cStageEditorWindow* GetMainWindow() const { return m_lpMainWindow; }
    // The notices taken so far (code 1 and code 0), for the log and tests.
    int GetStartedCount() const { return m_nStarted; }
    int GetEndedCount() const { return m_nEnded; }
    int GetLastEndValue() const { return m_nLastEndValue; }

    static LRESULT CALLBACK HostProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

private:
    // 1 when the notice is taken: a well-formed record from the game of the
    // running test play.
    BOOL OnCopyData(HWND hSender, const COPYDATASTRUCT* lpData);

    cStageEditorWindow* m_lpMainWindow;
    int m_nStarted;
    int m_nEnded;
    int m_nLastEndValue;
};

extern cHostWindow g_HostWindow;
