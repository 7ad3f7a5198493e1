// The nested frame loop that keeps the screen alive while a command inside a
// play frame waits (a game wait, a message, an effect or a picture): it runs
// on the pause thread while the game thread blocks, reading input, drawing
// the frozen play screen and presenting, until its wait is over.
#pragma once
#include "framework/Base.h"

// The wait of the loop, written by the command before the loop starts.
struct cMessageWait {
    int m_nSoundKind = 0;  // 0 game wait, 1 message, 2 effect, 3 picture, 4 clear totals
    int m_nDelay = 0;      // frames in which input does not count
    int m_bWaitKey = 0;
    int m_nFrames = 0;     // the frame limit without the key
    int m_nSpare = 0;
    // Set when the loop ended by the decide key (or the replay's automatic
    // progress); cleared by Set.
    int m_bEndedByKey = 0;
    // The three values; a message waiting for the key that follows no other
    // ignores input for its first 10 frames.
    void Set(int nSoundKind, BOOL bWaitKey, int nFrames, BOOL bFollows);
};

enum {
    WAIT_GOES_ON = 0,
    WAIT_ENDED_BY_KEY = 1,  // the decide key or the replay's automatic progress
    WAIT_ENDED_BY_TIME = 2,
};

// One frame of the wait after the input update: the decide key counts when
// pressed now and not a frame before. nAutoProgress is the replay option
// "Replay_AutomaticMessageProgress" in a replay's playback (-1 otherwise);
// lpAutoCount its frame counter.
int StepMessageWait(cMessageWait& w, BOOL bDecideNow, BOOL bDecideBefore, int nAutoProgress, int* lpAutoCount,
                    int nFrameRate);

// What the loop needs of the scene.
class cPauseHost {
public:
    virtual ~cPauseHost() {}
    virtual BOOL CloseRequested() = 0;
    virtual BOOL AppActive() { return TRUE; }
    // Waits for the next frame's time.
    virtual void WaitNextFrame() {}
    // FALSE when lost surfaces could not be restored.
    virtual BOOL RestoreSurfaces() { return TRUE; }
    // Reads the input states; the first player's decide button now and one
    // frame before.
    virtual void UpdateInput(BOOL* lpDecideNow, BOOL* lpDecideBefore) = 0;
    // The first player's input state, kept at the start and put back at the
    // end, so that nothing pressed during the wait reaches the play.
    virtual void SaveInput() {}
    virtual void RestoreInput() {}
    // Nonzero: the replay-save keys took the frame.
    virtual BOOL ReplaySaveKeys() { return FALSE; }
    virtual int AutoProgress() { return -1; }
    virtual int FrameRate() { return 60; }
    virtual void DrawFrozen() {}
    virtual void Present() {}
    virtual void PlaySe(int /*nSound*/) {}
    // The restore failed: the scene sets its error flag and closes.
    virtual void ReportLostSurfaces() {}
    // How long a close request waits before the loop ends itself.
    virtual DWORD CloseGraceMs() { return 2000; }
};

// The loop's body on the calling thread (which has a message queue): 0 when
// the close was requested before it began, else 1. It ends by WM_QUIT, by
// the wait's end, or a grace time after a close request.
int RunMessageLoop(cPauseHost& host, cMessageWait& wait);

// The loop on the pause thread, waited for on the calling thread; bPost
// hands the thread WM_APP first (the message's start).
void RunPauseThread(cPauseHost& host, cMessageWait& wait, BOOL bPost);
