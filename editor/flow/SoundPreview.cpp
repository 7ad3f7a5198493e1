#include "framework/Base.h"
#include "editor/flow/SoundPreview.h"

#include "editor/data/Database.h"
#include "editor/flow/FlowProject.h"
#include "framework/MessageBox.h"

#include <mmsystem.h>

namespace {
BOOL s_bAnyPlaying = FALSE;
}

BOOL IsSoundPreviewPlaying() { return s_bAnyPlaying; }

BOOL cSoundPreview::Play(HWND hOwner, int nSound)
{
    Stop();
    if (nSound <= 0) {
        return FALSE;
    }
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    const char* lpPath = nullptr;
    if (lpDb && nSound < (int)lpDb->m_vSounds.size()) {
        lpPath = lpDb->m_vSounds[nSound].m_strPath.c_str();
    }
    // Only a readable file is handed to the player, and never its default
    // sound: a missing file is an error, not a beep.
    const DWORD nAttr = lpPath && *lpPath ? GetFileAttributesA(lpPath) : INVALID_FILE_ATTRIBUTES;
    if (nAttr == INVALID_FILE_ATTRIBUTES || (nAttr & FILE_ATTRIBUTE_DIRECTORY) ||
        !PlaySoundA(lpPath, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT)) {
        ErrorBoxOwner(hOwner, "%s", "読み込み失敗！");
        return FALSE;
    }
    m_bPlaying = TRUE;
    s_bAnyPlaying = TRUE;
    return TRUE;
}

void cSoundPreview::Stop()
{
    if (m_bPlaying) {
        PlaySoundA(nullptr, nullptr, 0);
        m_bPlaying = FALSE;
        s_bAnyPlaying = FALSE;
    }
}

void MakeSoundLines(cVector<cString>& vLines)
{
    vLines.clear();
    vLines.push_back(cString("なし"));
    const cEdDatabase* lpDb = GetFlowProject().m_lpDatabase;
    for (int i = 1; lpDb && i < (int)lpDb->m_vSounds.size(); i++) {
        cString line;
        line.Format("%02d %s", i, lpDb->m_vSounds[i].m_strName.c_str());
        vLines.push_back(line);
    }
}
