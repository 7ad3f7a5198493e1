// The sword-type page of the database window: a sword type's two bitmaps
// (facing left and right) and its positions, each a rectangle of the bitmap
// placed beside the character in one attack direction for a time, edited in
// the sword-position dialog "ソードの位置".
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/SubRecordList.h"

class cSwordPosDialog : public cSubRecordDialog<cEdSwordPos> {
public:
    cSwordPosDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList, cControl* lpOwnerCtrl,
                    BOOL bCentre);

protected:
    void AttachTables() override;

private:
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCheck<BOOL>>> m_vFlag;
};

class cSwordTypePage : public cSubListPage<cEdSwordType, cEdSwordPos, cSwordPosDialog> {
public:
    cSwordTypePage(cVector<cEdSwordType>* lpSource, cWindowList* lpWindowList);

    cCtrlList<cEdSwordPos>& Positions() { return SubList(); }

protected:
    void AttachPageTables() override { m_Sub.Attach(this); }
};
