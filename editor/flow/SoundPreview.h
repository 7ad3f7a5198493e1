// The preview of a database sound effect from inside a command dialog. A
// file that cannot be played shows one error box and plays nothing; the
// preview stops when its owner goes.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"

class cSoundPreview {
public:
    cSoundPreview() = default;
    cSoundPreview(const cSoundPreview&) = delete;
    cSoundPreview& operator=(const cSoundPreview&) = delete;
    ~cSoundPreview() { Stop(); }
    // Plays entry nSound of the database's sound list (0: nothing); FALSE when
    // nothing plays. hOwner owns the error box.
    BOOL Play(HWND hOwner, int nSound);
    void Stop();
    BOOL IsPlaying() const { return m_bPlaying; }

private:
    BOOL m_bPlaying = FALSE;
};

// Whether a preview plays now (the player is one per process).
BOOL IsSoundPreviewPlaying();

// The sound lines: "なし", then "%02d %s" for entries 1..n-1.
void MakeSoundLines(cVector<cString>& vLines);
