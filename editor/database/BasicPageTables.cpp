#include "framework/Base.h"
#include "editor/database/BasicPageTables.h"
#include "editor/database/AppearCondList.h"
#include "editor/database/DataContext.h"
#include "editor/database/GraphicRules.h"
#include "editor/database/ListPopup.h"
#include "editor/database/PageControls.h"
#include "editor/flow/CondLine.h"

namespace {

const int MAX_APPEAR_CONDS = 99;

} // namespace

cBasicPageTables::~cBasicPageTables()
{
    WithdrawAppearCondList(m_Conds.m_Ctrl);
}

void cPageFieldTables::Attach(cDialog* lpDialog)
{
    cObjectPageTables::Attach(lpDialog);
    lpDialog->AttachCtrls(m_vCombo);
    lpDialog->AttachCtrls(m_vComboShort);
    lpDialog->AttachCtrls(m_vEdit);
    lpDialog->AttachCtrls(m_vChar);
    lpDialog->AttachCtrls(m_vShort);
    lpDialog->AttachCtrls(m_vInt);
    lpDialog->AttachCtrls(m_vCheck);
    lpDialog->AttachCtrls(m_vOwnButtons);
}

void cPageFieldTables::SetOwnButtons(std::initializer_list<WORD> ids)
{
    m_vOwnButtons.resize(ids.size());
    size_t i = 0;
    for (WORD nId : ids) {
        m_vOwnButtons.At(i++).m_Param.Set(nId);
    }
}

void cBasicPageTables::Attach(cDialog* lpDialog)
{
    cPageFieldTables::Attach(lpDialog);
    lpDialog->AttachCtrl(m_Conds);
    BindListKeys(m_Conds.m_Ctrl, m_bKeysLoaded, g_FlowListKeys);
}

void cBasicPageTables::TakeOver(const cBasicPageTables* lpOld, BOOL bHasWindow)
{
    if (!lpOld) {
        return;
    }
    m_Conds.m_Ctrl.SetClipboard(lpOld->m_Conds.m_Ctrl.GetClipboard());
    m_bKeysLoaded = lpOld->m_bKeysLoaded || bHasWindow;
    ReplaceAppearCondList(lpOld->m_Conds.m_Ctrl, m_Conds.m_Ctrl);
}

void cBasicPageTables::BindConds(WORD nListId, cVector<cCond>* lpConds)
{
    m_Conds.m_Param.Set(nListId, nullptr, lpConds, nullptr, TRUE, CondRowText, FALSE, 0, MAX_APPEAR_CONDS, 0, TRUE,
                        FALSE);
}

void cBasicPageTables::OnPageCreated(int nDataWindow)
{
    m_bKeysLoaded = TRUE;
    m_Conds.m_Ctrl.SetClipboard(g_vAppearCondClip);
    m_Conds.m_Ctrl.SelectOnly(0, TRUE);
    PublishAppearCondList(m_Conds.m_Ctrl, nDataWindow);
}

BOOL cBasicPageTables::ShowCondPopup(HWND hPage, WPARAM wParam, LPARAM lParam)
{
    cCtrlList<cCond>& list = m_Conds.m_Ctrl;
    return IsWindowEnabled(list.GetHandle()) && ShowListPopup(list, hPage, wParam, lParam);
}

void cBasicPageTables::ApplySheetRule(cDialog& page, WORD nSheetId, WORD nGraphicId, WORD nFrameId, WORD nListId)
{
    if (!IsPageCtrlEnabled(page, nSheetId)) {
        return;
    }
    cCtrlEditVal<short>* lpGraphic = FindCtrl(m_vShort, nGraphicId);
    cCtrlEditVal<short>* lpFrame = FindCtrl(m_vShort, nFrameId);
    if (lpGraphic && lpFrame) {
        ApplyGraphicKindRule(page, *lpGraphic, *lpFrame, Combo(nSheetId).GetCurData(), nListId);
    }
}

void cBasicPageTables::ApplyMarkRule(cDialog& page, WORD nMarkId, WORD nMarkNoId, WORD nListId)
{
    if (IsPageCtrlEnabled(page, nMarkId)) {
        ApplyMarkShownRule(page, Combo(nMarkId).GetCurData(), nMarkNoId, nListId);
    }
}

BOOL cBasicPageTables::Pick(cDialog& page, WORD nEditId, int nSheet, BOOL bKind, WORD nButtonId)
{
    cCtrlEditVal<short>* lpEdit = FindCtrl(m_vShort, nEditId);
    return lpEdit && PickIntoEdit(page, *lpEdit, nSheet, bKind, nButtonId);
}

void cBasicPageTables::OnPageDestroyed()
{
    g_vAppearCondClip = m_Conds.m_Ctrl.GetClipboard();
    WithdrawAppearCondList(m_Conds.m_Ctrl);
}
