#include "framework/Base.h"
#include "editor/shell/EditorHooks.h"

#include "editor/data/EdChara.h"
#include "editor/database/GraphicDialog.h"
#include "editor/flow/FlowEditContext.h"
#include "editor/shell/CharaGraphics.h"
#include "editor/shell/DataEditorLink.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/EditorMedia.h"
#include "editor/shell/GraphicSheets.h"

namespace {

// The previews play on the music manager's one entry, looping, started
// again even when it plays already.
BOOL PlayMusicHook(const char* lpPath, int nVolume)
{
    // A manager that was never started would answer TRUE and play nothing.
    if (!g_EditorBgm.IsStarted()) {
        return FALSE;
    }
    return g_EditorBgm.SetFile(0, lpPath, nVolume) && g_EditorBgm.Play(0, 0, TRUE, FALSE, TRUE);
}

void StopMusicHook()
{
    g_EditorBgm.Stop();
}

// The graphic-change preview: a default character with the three values,
// facing left, nothing else shown.
void DrawGraphicHook(cDib& dest, int nKind, int nNumber, int nShift)
{
    cEdChara chara;
    chara.m_cSheet = (char)nKind;
    chara.m_sGraphic = (short)nNumber;
    chara.m_sGraphicOffset = (short)nShift;
    chara.m_cFaceRight = 0;
    chara.m_cMark = 0;
    DrawCharaGraphic(dest, 0, 0, chara, FALSE);
}

} // namespace

void InstallEditorHooks()
{
    InstallDataEditorLink();
    g_CharaSpecialImages.Load(g_EdDatabase.m_vBmpCharaExcs, FALSE);
    cFlowEditContext& context = FlowEditContext();
    context.m_lpfnPlayMusic = PlayMusicHook;
    context.m_lpfnStopMusic = StopMusicHook;
    context.m_lpfnPickGraphic = PickGraphic;
    context.m_lpShotPicture = &g_GraphicSheets.GetShotPicture();
    context.m_lpfnDrawCharaGraphic = DrawGraphicHook;
}
