#include "framework/Base.h"
#include "game/shell/KeyPresses.h"

#include "game/shell/InputDevices.h"

#include <algorithm>
#include <atomic>

namespace {

const int KEY_COUNT = 256;
const int KEY_WORDS = KEY_COUNT / 32;
// Reads after which a press the key state showed no longer waits for its
// message: a message that never came (the key went down in another window)
// must not swallow a later tap.
const unsigned OWED_READS = 30;

// As the window thread was told: keys down, and presses since the last read.
std::atomic<DWORD> s_adwDown[KEY_WORDS];
std::atomic<DWORD> s_adwPressed[KEY_WORDS];

// What the reads saw of one key; the reading thread's own. nRead is the read
// that last asked for the key; a key not asked for on the read before starts
// afresh.
struct KEYREAD {
    unsigned nRead = 0;
    // Pressed since the last read, by the window's messages.
    bool bTaken = false;
    // Held on this read by a press no other source shows.
    bool bTapped = false;
    bool bWasHeld = false;
    // A press the key state showed first, its message to come, and its read.
    bool bOwed = false;
    unsigned nOwedRead = 0;
};
KEYREAD s_Reads[KEY_COUNT];
unsigned s_nRead = 1;

bool InRange(int nVirtualKey)
{
    return nVirtualKey >= 0 && nVirtualKey < KEY_COUNT;
}

DWORD Bit(int nVirtualKey)
{
    return 1u << (nVirtualKey % 32);
}

} // namespace

void NoteKeyDown(UINT nVirtualKey)
{
    if (!InRange((int)nVirtualKey)) {
        return;
    }
    // A press is a key that was up; its repeats are none.
    const int n = (int)nVirtualKey;
    if (!(s_adwDown[n / 32].load() & Bit(n))) {
        s_adwPressed[n / 32].fetch_or(Bit(n));
    }
    s_adwDown[n / 32].fetch_or(Bit(n));
}

void NoteKeyUp(UINT nVirtualKey)
{
    if (InRange((int)nVirtualKey)) {
        s_adwDown[nVirtualKey / 32].fetch_and(~Bit((int)nVirtualKey));
    }
}

void NoteKeyboardLost()
{
    for (int i = 0; i < KEY_WORDS; i++) {
        s_adwDown[i] = 0;
    }
}

bool IsKeyNotedDown(int nVirtualKey)
{
    return InRange(nVirtualKey) && (s_adwDown[nVirtualKey / 32].load() & Bit(nVirtualKey));
}

void TakeKeyPresses()
{
    for (int w = 0; w < KEY_WORDS; w++) {
        const DWORD dwPressed = s_adwPressed[w].exchange(0);
        for (int b = 0; b < 32; b++) {
            KEYREAD& r = s_Reads[w * 32 + b];
            if (r.nRead != s_nRead) {
                r = KEYREAD();
            }
            r.bTaken = (dwPressed >> b) & 1;
        }
    }
    s_nRead++;
}

bool IsKeyHeld(int nVirtualKey)
{
    cInputApi& api = GetInputApi();
    const bool bDown = api.IsKeyDown(nVirtualKey);
    if (!InRange(nVirtualKey)) {
        return bDown;
    }
    const bool bNoted = IsKeyNotedDown(nVirtualKey);
    KEYREAD& r = s_Reads[nVirtualKey];
    if (r.nRead != s_nRead) {
        // The first ask of this read.
        if (r.bOwed && s_nRead - r.nOwedRead > OWED_READS) {
            r.bOwed = false;
        }
        const bool bGoesOn = r.nRead != 0 && r.nRead + 1 == s_nRead;
        // Only a key that goes down while the game's window has the keyboard
        // will have its message.
        if (bDown && !bNoted && !r.bTaken && bGoesOn && !r.bWasHeld && api.IsKeyboardOurs()) {
            r.bOwed = true;
            r.nOwedRead = s_nRead;
        }
        bool bTaken = r.bTaken;
        if (bTaken && r.bOwed) {
            bTaken = false;
            r.bOwed = false;
        }
        r.bTaken = false;
        r.bTapped = bTaken;
        r.bWasHeld = bDown || bNoted || bTaken;
        r.nRead = s_nRead;
    }
    return bDown || bNoted || r.bTapped;
}

void ClearKeyPresses()
{
    for (int i = 0; i < KEY_WORDS; i++) {
        s_adwDown[i] = 0;
        s_adwPressed[i] = 0;
    }
    for (int i = 0; i < KEY_COUNT; i++) {
        s_Reads[i] = KEYREAD();
    }
    s_nRead = 1;
}
