#include "framework/Base.h"
#include "editor/database/BasicPageTables.h"
#include "editor/database/AppearCondList.h"
#include "editor/database/DataContext.h"
#include "editor/database/ListPopup.h"

cBasicPageTables::~cBasicPageTables()
{
    WithdrawAppearCondList(m_Conds.m_Ctrl);
}

void cBasicPageTables::Attach(cDialog* lpDialog)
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

void cBasicPageTables::OnPageDestroyed()
{
    g_vAppearCondClip = m_Conds.m_Ctrl.GetClipboard();
    WithdrawAppearCondList(m_Conds.m_Ctrl);
}
