#include "framework/Base.h"
#include "game/stage/PlayOverlays.h"
#include "game/actors/ActorDraw.h"
#include "framework/Log.h"
#include "game/data/GameDatabase.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/stage/StagePlay.h"

#include <algorithm>

namespace {

// The virtual back buffer on or off (Direct3D only), switched only when it
// changes: switching off copies it onto the real one.
void UseVirtualBackBuffer(BOOL bOn)
{
    if (lpDTCon && (lpDTCon->bVirBackBuffer != 0) != (bOn != 0)) {
        DDSetVirBackBuffer(bOn);
    }
}

bool SamePictureFile(int a, int b)
{
    const auto& list = g_Database.m_vPictures;
    if (a == b) {
        return true;
    }
    if (a < 0 || b < 0 || a >= (int)list.size() || b >= (int)list.size()) {
        return false;
    }
    return lstrcmpiA(list[a].m_strPath.c_str(), list[b].m_strPath.c_str()) == 0;
}

} // namespace

void cPlayOverlays::Clear()
{
    m_Effects.clear();
    m_Pictures.clear();
    m_Messages.clear();
    m_ScreenColor = cScreenColor();
    ResetScreenPalette();
    UseVirtualBackBuffer(FALSE);
    m_ScreenEffect = cScreenEffectRun();
    m_Wait = cMessageWait();
    m_nFrames = 0;
    m_wLastButtons = 0;
    m_LastTransition = cTransitionDraw();
}

void cPlayOverlays::TakeButtons(WORD wButtons)
{
    const WORD DECIDE_BUTTON = 1;
    const bool bPressed = (wButtons & DECIDE_BUTTON) && !(m_wLastButtons & DECIDE_BUTTON);
    m_wLastButtons = wButtons;
    if (!bPressed) {
        return;
    }
    m_Pictures.remove_if([](const cShownPicture& s) { return s.m_View.m_nMode == SHOW_UNTIL_KEY; });
    m_Messages.remove_if([](const cMessageWin& w) {
        return w.m_Set.m_nKind == MESSAGE_TEXT && w.m_Set.m_nMode == SHOW_UNTIL_KEY;
    });
}

void cStagePlay::AddContactEffect(int nEffect, const cRectD& a, const cRectD& b, int nScale)
{
    if (nEffect == 0) {
        return;
    }
    m_Overlays.m_Effects.emplace_back();
    m_Overlays.m_Effects.back().InitAtContact(nEffect, a, b, nScale);
}

void cStagePlay::AddEffect(const cEffectStart& e)
{
    m_Overlays.m_Effects.emplace_back();
    m_Overlays.m_Effects.back().Init(e.m_nEffect, e.m_nX, e.m_nY, e.m_nWidth, e.m_nHeight, e.m_bKeepRunning);
}

void cStagePlay::StartScreenEffect(int nEffect, int nType, int nLoop)
{
    m_Overlays.m_ScreenEffect.Start(nEffect, nType, nLoop);
    if (m_Overlays.m_ScreenEffect.m_sEffect == 0) {
        UseVirtualBackBuffer(FALSE);
    }
}

void cStagePlay::BeginTransitionFrame()
{
    // Under Direct3D the real back buffer cannot be read back: while a
    // transition runs the frame is drawn into the virtual one, which the
    // transition copies from and the present shows.
    const cScreenEffectRun& run = m_Overlays.m_ScreenEffect;
    UseVirtualBackBuffer(run.m_sEffect != 0 && run.Kind() != 0);
}

int cStagePlay::ShowPicture(const cPictureStart& p)
{
    auto& list = m_Overlays.m_Pictures;
    cShownPicture s;
    s.m_nKey = ++m_Overlays.m_nPictureKeys;
    s.m_nPicture = p.m_nPicture;
    // A picture with an ID takes the place of the one shown with it, and
    // keeps its bitmap when both show the same file.
    auto itPlace = list.end();
    if (p.m_bById) {
        itPlace = std::find_if(list.begin(), list.end(), [&p](const cShownPicture& o) {
            return o.m_View.m_bById && o.m_View.m_nPictureId == p.m_nPictureId;
        });
        if (itPlace != list.end()) {
            if (SamePictureFile(itPlace->m_nPicture, p.m_nPicture)) {
                s.m_pSurface = itPlace->m_pSurface;
            }
            itPlace = list.erase(itPlace);
        }
    }
    if (!s.m_pSurface && m_Overlays.m_fnPictureSurface) {
        s.m_pSurface = m_Overlays.m_fnPictureSurface(p.m_nPicture);
        if (!s.m_pSurface) {
            return 0;
        }
    }
    const int w = s.m_pSurface ? s.m_pSurface->nWidth : 0;
    const int h = s.m_pSurface ? s.m_pSurface->nHeight : 0;
    s.m_View.Init(p.m_nPicture, p.m_nPlace, p.m_nUnit, p.m_nX, p.m_nY, p.m_nOffX, p.m_nOffY, w, h, p.m_bFollowScreen,
                  p.m_bFront ? 1 : 0, p.m_nScale, p.m_nMode, p.m_nFrames, p.m_bPause, p.m_nFollowId, p.m_bById,
                  p.m_nPictureId);
    if (p.m_nPlace == PICTURE_ON_SELF || p.m_nPlace == PICTURE_ON_HERO) {
        s.m_View.m_dCentreX = p.m_dCentreX;
        s.m_View.m_dCentreY = p.m_dCentreY;
        if (p.m_bFollowOnce) {
            s.m_View.FollowCentre(&s.m_View.m_nX, &s.m_View.m_nY);
        }
    }
    list.insert(itPlace, s);
    return s.m_nKey;
}

void cStagePlay::RemovePicture(int nKey)
{
    m_Overlays.m_Pictures.remove_if([nKey](const cShownPicture& s) { return s.m_nKey == nKey; });
}

void cStagePlay::ErasePictures(BOOL bById, int nId)
{
    m_Overlays.m_Pictures.remove_if(
        [=](const cShownPicture& s) { return !bById || (s.m_View.m_bById && s.m_View.m_nPictureId == nId); });
}

void cStagePlay::PauseFor(int nSoundKind, BOOL bWaitKey, int nFrames)
{
    m_Overlays.m_Wait.Set(nSoundKind, bWaitKey, nFrames, FALSE);
    RunPause(FALSE);
}

void cStagePlay::PauseForMessage(BOOL bWaitKey, int nFrames, BOOL bFollows)
{
    m_Overlays.m_Wait.Set(1, bWaitKey, nFrames, bFollows);
    RunPause(TRUE);
}

void cStagePlay::PauseOnLeftWait(BOOL bMessage)
{
    // Only how this loop ends is new: the three values stay as they were.
    m_Overlays.m_Wait.m_bEndedByKey = 0;
    RunPause(bMessage);
}

void cStagePlay::RunPause(BOOL bPost)
{
    // Without a scene's loop (a headless play) nothing can be shown or
    // waited for: the command goes on at once.
    if (m_Overlays.m_pPauseHost) {
        WriteLog("stage play: pause of kind %d", m_Overlays.m_Wait.m_nSoundKind);
        RunPauseThread(*m_Overlays.m_pPauseHost, m_Overlays.m_Wait, bPost);
        // The key that closed the wait is still down: the play ignores the
        // buttons until all are let go.
        if (m_Overlays.m_Wait.m_bEndedByKey) {
            m_bDecideHeld = 1;
        }
    }
}

void cStagePlay::AddPopup(int nKind, int nNumber, int nFrame, int nCharaId)
{
    cMessageSettings s;
    s.m_nKind = MESSAGE_POPUP;
    s.m_nGraphicKind = nKind;
    s.m_nGraphicNumber = nNumber;
    s.m_nGraphicFrame = nFrame;
    s.m_nPlace = 4;
    s.m_nMode = 2;
    s.m_nFrames = 30;
    s.m_bFixed = 1;
    s.m_nCharaId = nCharaId;
    m_Overlays.m_Messages.emplace_back();
    m_Overlays.m_Messages.back().Init(s, nullptr);
}

void cStagePlay::DrawPictures(DDSURFACEDATA* lpTarget, int nLayer, BOOL bFrozen)
{
    auto& list = m_Overlays.m_Pictures;
    for (auto it = list.begin(); it != list.end();) {
        if (it->m_View.m_nLayer != nLayer) {
            ++it;
        } else if (it->m_View.Draw(lpTarget, it->m_pSurface.get(), bFrozen)) {
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

void cStagePlay::DrawEffects(DDSURFACEDATA* lpTarget, BOOL bFrozen)
{
    auto& list = m_Overlays.m_Effects;
    const auto& fn = m_Overlays.m_fnEffectSheet;
    for (auto it = list.begin(); it != list.end();) {
        DDSURFACEDATA* lpSheet = fn ? fn(it->m_sEffect, FALSE) : nullptr;
        DDSURFACEDATA* lpStretch = fn ? fn(it->m_sEffect, TRUE) : nullptr;
        if (it->Draw(lpTarget, lpSheet, lpStretch, m_ScrollX.m_dPos, m_ScrollY.m_dPos, bFrozen)) {
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

void cStagePlay::DrawMessages(DDSURFACEDATA* lpTarget, const cDrawSheets* lpSheets, BOOL bFrozen)
{
    auto& list = m_Overlays.m_Messages;
    const int nFrame = m_Overlays.m_nFrames;
    if (!bFrozen) {
        m_Overlays.m_nFrames++;
    }
    for (auto it = list.begin(); it != list.end();) {
        if (it->Draw(lpTarget, bFrozen, nFrame, m_Overlays.m_pMessageFont)) {
            it = list.erase(it);
            continue;
        }
        if (it->m_Set.m_nKind == MESSAGE_POPUP && it->m_nDrawn && lpTarget && lpSheets) {
            DrawIcon(lpTarget, *lpSheets, it->m_nDrawX, it->m_nDrawY, it->m_Set.m_nGraphicKind,
                     it->m_Set.m_nGraphicNumber, it->m_Set.m_nGraphicFrame);
        }
        if (it->m_Set.m_nKind == MESSAGE_EXTRA_LIFE && it->m_nDrawn && lpTarget && m_Overlays.m_pLifeIcons) {
            DDBltFast(lpTarget, it->m_nDrawX, it->m_nDrawY, 16, 16, m_Overlays.m_pLifeIcons, 0, 48, 1);
        }
        ++it;
    }
}

void cStagePlay::RunScreenTransition(DDSURFACEDATA* lpScreen, BOOL bFrozen)
{
    cScreenEffectRun& run = m_Overlays.m_ScreenEffect;
    if (run.m_sEffect == 0) {
        return;
    }
    cTransitionContext c;
    c.m_pScreen = lpScreen;
    c.m_pWork = m_Overlays.m_pWork;
    c.m_pWork2 = m_Overlays.m_pWork2;
    c.m_fnBackgrounds = m_Overlays.m_fnBackgrounds;
    c.m_pTrace = &m_Overlays.m_LastTransition;
    if (cActor* lpHero = FirstPlayer()) {
        c.m_nCentreX = lpHero->CentreScreenX();
        c.m_nCentreY = lpHero->CentreScreenY();
    }
    if (StepScreenTransition(run, bFrozen, c)) {
        run = cScreenEffectRun();
        UseVirtualBackBuffer(FALSE);
    }
}
