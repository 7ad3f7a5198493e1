// What actors read of a player's input: the two words of a frame (direction:
// bit 0 left, 1 right, 2 up, 3 down; buttons: bits 0-7 = buttons 1-8) and,
// built from them, the press / release lists of the 19 key entries that key
// conditions walk (newest first, 32 runs each).
#pragma once
#include "framework/Base.h"

const int KEY_ENTRY_COUNT = 19;
const int KEY_DIR_ENTRIES = 10;
const int KEY_RUN_COUNT = 32;

struct cKeyRun {
    int m_nState = 0;  // 1 pressed, 0 released
    int m_nFrames = 0; // frames in that state, stops at INT_MAX
};

class cActorInput {
public:
    cActorInput() { Reset(); }

    // Every list 32 runs of {0, 0}; the words 0.
    void Reset();
    // One frame's words: sets them and extends or starts the newest run of
    // every entry.
    void Update(WORD wDirection, WORD wButtons);

    WORD GetDirection() const { return m_wDirection; }
    WORD GetButtons() const { return m_wButtons; }
    // Entry 0..18 (direction entries 0-9, then the button entries); run 0 is
    // the newest. Outside the ranges: an empty run.
    const cKeyRun& GetRun(int nEntry, int nRun) const;
    // Whether entry nEntry's newest run is a press.
    BOOL IsPressed(int nEntry) const { return GetRun(nEntry, 0).m_nState == 1; }

private:
    static int TestEntry(int nEntry, WORD wDirection, WORD wButtons);

    WORD m_wDirection;
    WORD m_wButtons;
    cKeyRun m_Runs[KEY_ENTRY_COUNT][KEY_RUN_COUNT];
};
