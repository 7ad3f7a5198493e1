// The effect page of the database window: an effect is a bitmap cut into
// cells played frame by frame; its frames are a second record list inside
// the current effect, each frame edited in the effect-frame dialog "アニメ".
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/controls/OwnPtr.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/database/DatabasePage.h"
#include "editor/flow/FlowDialog.h"

// One frame of the effect page's current effect: コマ and 表示時間(1/10s).
class cEffectFrameDialog : public cFlowDialog {
public:
    // The frame is the effect page's (the owner's) current frame.
    cEffectFrameDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
                       BOOL bCentre);
    ~cEffectFrameDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    cEdEffectFrame m_Unbound;  // what the edits bind to without a current frame
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
};

class cEffectPage : public cRecordPage<cEdEffect> {
public:
    cEffectPage(cVector<cEdEffect>* lpSource, cWindowList* lpWindowList);

    cCtrlList<cEdEffectFrame>& Frames() { return m_Frames.m_Ctrl; }

protected:
    void AttachPageTables() override;
    BOOL OnPageCommand(WORD nId, WORD nCode) override;
    cCtrlListBase* PopupListFor(HWND hCtrl) override;

private:
    void EditFrame();

    cCtrlEntry<cCtrlList<cEdEffectFrame>> m_Frames;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCheck<BOOL>>> m_vFlag;
    cOwnPtr<cEffectFrameDialog> m_FrameDialog;
};
