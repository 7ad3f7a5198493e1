// The dialogs of the commands that change the character's look or show an
// animation or an effect.
#pragma once
#include "framework/Base.h"
#include "editor/flow/CmdTables.h"

// Database name lines: "%03d %s" per record from nFirst, numbered from
// nFirst + nNumberShift; lpZero, when given, stands for record 0.
template <class T>
void MakeRecordLines(cVector<cString>& vLines, const cVector<T>& vRecords, int nFirst, int nNumberShift,
                     const char* lpZero)
{
    vLines.clear();
    if (lpZero) {
        vLines.push_back(cString(lpZero));
    }
    for (int i = nFirst; i < (int)vRecords.size(); i++) {
        cString line;
        line.Format("%03d %s", i + nNumberShift, vRecords[i].m_strName.c_str());
        vLines.push_back(line);
    }
}

// Kind 26: the graphic kind, number and shift, with a preview.
class cCmdGraphicDialog : public cCmdParamDialog {
public:
    cCmdGraphicDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                      cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;
    void OnPaint() override;

protected:
    void AttachOwn() override { AttachCtrls(m_vPicture); }
    BOOL OnOwnCommand(WPARAM wParam) override;

private:
    void DrawPreview();
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;
};

// Kinds 27 and 28: one list of the database (and, for 28, the end flag).
class cCmdAnimeSetDialog : public cCmdParamDialog {
public:
    cCmdAnimeSetDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                       cControl* lpOwnerCtrl, BOOL bCentre);

private:
    cVector<cString> m_vLines;
};

class cCmdAnimeDialog : public cCmdParamDialog {
public:
    cCmdAnimeDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                    cControl* lpOwnerCtrl, BOOL bCentre);

private:
    cVector<cString> m_vLines;
};

// Kind 29: an effect at a place, scaled, pausing the game or not.
class cCmdEffectDialog : public cCmdParamDialog {
public:
    cCmdEffectDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                     cControl* lpOwnerCtrl, BOOL bCentre);
    void UpdateCtrlState() override;

protected:
    BOOL CheckOk() override;

private:
    cVector<cString> m_vLines;
};

// Kinds 30 and 31: a character or screen effect with its run type and loop.
class cCmdKindEffectDialog : public cCmdParamDialog {
public:
    cCmdKindEffectDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target, cWindowList* lpWindows,
                         cControl* lpOwnerCtrl, BOOL bCentre);

private:
    cVector<cString> m_vLines;
};
