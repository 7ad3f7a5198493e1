// The dialogs of the commands that play media: the sound effect.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/flow/CmdDialog.h"
#include "editor/flow/SoundPreview.h"

// Kind 35: plays sound effect P[0]; choosing one lets the author hear it.
class cCmdSoundDialog : public cCmdDialog {
public:
    cCmdSoundDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                    cControl* lpOwnerCtrl, BOOL bCentre);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vIntCombo;
    cVector<cString> m_vLines;
    cSoundPreview m_Preview;
};

#include "editor/controls/CtrlTrack.h"
#include "editor/flow/CmdTables.h"

// Kind 32: shows or erases a picture at a place for a while.
class cCmdPictureDialog : public cCmdParamDialog {
public:
    cCmdPictureDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

protected:
    BOOL CheckOk() override;

private:
    cVector<cString> m_vLines;
};

// Kind 33: tints the screen, with a sample of the colour.
class cCmdScreenColorDialog : public cCmdParamDialog {
public:
    cCmdScreenColorDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                          cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void OnPaint() override;

protected:
    void AttachOwn() override;

private:
    void DrawColor();
    cVector<cCtrlEntry<cCtrlTrack>> m_vTrack;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;
};

// Kind 34: shows or hides a background layer.
class cCmdBackgroundDialog : public cCmdParamDialog {
public:
    cCmdBackgroundDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);
};

// Kind 36: plays or stops the music; "再生" lets the author hear it, and the
// music stops when the dialog ends.
class cCmdBgmDialog : public cCmdParamDialog {
public:
    cCmdBgmDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                  cControl* lpOwnerCtrl, BOOL bCentre);
    ~cCmdBgmDialog() override;
    BOOL IsPlaying() const { return m_bPlaying; }

protected:
    BOOL OnOwnCommand(WPARAM wParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void StopMusic();
    cVector<cString> m_vLines;
    BOOL m_bPlaying = FALSE;
};
