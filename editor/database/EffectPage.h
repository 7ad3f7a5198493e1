// The effect page of the database window: an effect is a bitmap cut into
// cells played frame by frame; its frames are a second record list inside
// the current effect, each frame edited in the effect-frame dialog "アニメ".
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/SubRecordList.h"

// One frame: コマ and 表示時間(1/10s).
class cEffectFrameDialog : public cSubRecordDialog<cEdEffectFrame> {
public:
    cEffectFrameDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
                       BOOL bCentre);

protected:
    void AttachTables() override { AttachCtrls(m_vInt); }

private:
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
};

class cEffectPage : public cSubListPage<cEdEffect, cEdEffectFrame, cEffectFrameDialog> {
public:
    cEffectPage(cVector<cEdEffect>* lpSource, cWindowList* lpWindowList);

    cCtrlList<cEdEffectFrame>& Frames() { return SubList(); }

protected:
    void AttachPageTables() override;

private:
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCheck<BOOL>>> m_vFlag;
};
