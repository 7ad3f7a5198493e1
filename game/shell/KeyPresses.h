// Key presses between two reads of the input. A key is held on a read when
// the system's key state shows it down (cInputApi::IsKeyDown), when the
// window thread was told it went down and not yet up, or when it was pressed
// since the last read: a key pressed and let go again between two reads is
// held on the next read only, so each press counts once, in the next frame's
// input word (what replays record).
//
// The system's key state and the window's key messages are not in step: the
// state may show a press frames before its message arrives, or after it. A
// press the state showed first, on a read where nothing else held the key,
// is owed a message; the message that comes pays for it instead of holding
// the key again, so one physical press gives one press whatever its length.
#pragma once
#include "framework/Base.h"

// Window thread: a key went down (its repeats included) or up.
void NoteKeyDown(UINT nVirtualKey);
void NoteKeyUp(UINT nVirtualKey);
// Window thread: the window lost the keyboard; its key-ups will not come.
void NoteKeyboardLost();
// Whether the window thread was told the key went down and not yet up.
bool IsKeyNotedDown(int nVirtualKey);

// Reading thread, at the start of each read of the input: takes the presses
// noted since the last read.
void TakeKeyPresses();
// Reading thread: whether the key is held on this read.
bool IsKeyHeld(int nVirtualKey);
// Forgets noted presses and what the reads saw (start-up, tests).
void ClearKeyPresses();
