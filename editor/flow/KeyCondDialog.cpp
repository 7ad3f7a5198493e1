#include "framework/Base.h"
#include "editor/flow/KeyCondDialog.h"

#include "editor/data/OptionTables.h"
#include "framework/Report.h"
#include "resources/editor/flow/FlowIds.h"

#include <new>

const WORD g_anKeyCondCombos[KEYCOND_COUNT] = {
    1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107, 1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106,
};

namespace {

enum { TIME_MIN, TIME_MAX };
enum { CHECK_SWAP, CHECK_INFINITE };
const short PRESS_TIME_MAX = 999;

// The dialog as the record list makes it for a new key condition: the
// record is the list's current one, the dialog placed centred on the list.
class cNewKeyCondDialog : public cKeyCondDialog {
public:
    cNewKeyCondDialog(WORD nId, cWindow* lpOwner, int nKind, cWindowList* lpWindows, cControl* lpOwnerCtrl,
                      BOOL bCentre)
        : cKeyCondDialog(nId, lpOwner, nKind, ListTarget<cKeyCond>(lpOwnerCtrl, 1), lpWindows, lpOwnerCtrl, TRUE)
    {
    }
};

} // namespace

cKeyCondDialog* cKeyCondDialog::s_lpCurrent = nullptr;

cKeyCondDialog::cKeyCondDialog(WORD nId, cWindow* lpOwner, int nKind, const cEditTarget& target,
                               cWindowList* lpWindows, cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nId, lpOwner, nKind, lpWindows, lpOwnerCtrl, bCentre), m_Target(target)
{
    s_lpCurrent = this;
    SetLayout(0, 0, 0, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0);
    cKeyCond& k = *m_Target.Get<cKeyCond>();
    // The combos are bound to the keys' bytes: a record from a damaged or old
    // file with fewer keys gets the missing ones as "--" first.
    if (k.m_vKeyState.size() < (size_t)KEYCOND_COUNT) {
        k.m_vKeyState.resize(KEYCOND_COUNT, KEYSTATE_ANY);
    }
    m_vKeys.resize(KEYCOND_COUNT);
    for (int i = 0; i < KEYCOND_COUNT; i++) {
        m_vKeys.At(i).m_Param.Set(g_anKeyCondCombos[i], &k.m_vKeyState[i], g_KeyStateTable.GetRows(), 0);
    }
    m_vJudge.resize(1);
    m_vJudge.At(0).m_Param.Set(IDC_KEY_JUDGE, &k.m_cJudge, g_KeyJudgeTable.GetRows(), 0);
    m_vTimes.resize(2);
    m_vTimes.At(TIME_MIN).m_Param.Set(IDC_KEY_TIME_MIN, &k.m_sPressMin, (short)1, PRESS_TIME_MAX,
                                      IDC_KEY_TIME_MIN_UD, (short)1);
    m_vTimes.At(TIME_MAX).m_Param.Set(IDC_KEY_TIME_MAX, &k.m_sPressMax, (short)1, PRESS_TIME_MAX,
                                      IDC_KEY_TIME_MAX_UD, (short)1);
    m_vChecks.resize(2);
    m_vChecks.At(CHECK_SWAP).m_Param.Set(IDC_KEY_SWAP, &k.m_cFrontBack);
    m_vChecks.At(CHECK_INFINITE).m_Param.Set(IDC_KEY_INFINITE, &k.m_cPressInfinite);
}

cKeyCondDialog::~cKeyCondDialog()
{
    CloseModeless();
    if (s_lpCurrent == this) {
        s_lpCurrent = nullptr;
    }
}

void cKeyCondDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vKeys);
    AttachCtrls(m_vJudge);
    AttachCtrls(m_vTimes);
    AttachCtrls(m_vChecks);
    UpdateControls();
    UpdateCtrlState();
    SetInitialised(TRUE);
}

void cKeyCondDialog::UpdateCtrlState()
{
    cCtrlEditVal<short>& from = m_vTimes.At(TIME_MIN).m_Ctrl;
    cCtrlEditVal<short>& to = m_vTimes.At(TIME_MAX).m_Ctrl;
    short sFrom = from.GetValue();
    if (sFrom < 1) {
        sFrom = 1;
    } else if (sFrom > PRESS_TIME_MAX) {
        sFrom = PRESS_TIME_MAX;
    }
    to.SetRange(sFrom, PRESS_TIME_MAX);
    const short sTo = to.GetValue();
    if (sTo < sFrom || sTo > PRESS_TIME_MAX) {
        to.SetValue(sTo < sFrom ? sFrom : PRESS_TIME_MAX);
    }
    const BOOL bLimited = IsDlgButtonChecked(m_hWnd, IDC_KEY_INFINITE) != BST_CHECKED;
    from.Enable(bLimited);
    to.Enable(bLimited);
}

int EditKeyCond(cCtrlList<cKeyCond>& list, cWindowList* lpWindows)
{
    cKeyCond* lpKey = list.GetCurRecord();
    if (!lpKey) {
        return 0;
    }
    cEditTarget target;
    target.m_lpRecord = lpKey;
    cKeyCondDialog* lpDialog = new (std::nothrow)
        cKeyCondDialog(IDD_KEY_COND, list.GetDialog(), WINDOW_KIND_DIALOG, target, lpWindows, nullptr, FALSE);
    cOwnPtr<cKeyCondDialog> holder;
    const int nResult = RunNested(holder, lpDialog);
    if (nResult) {
        list.Refill();
        list.SyncCount();
    }
    return nResult;
}

BOOL InsertKeyCond(cCtrlList<cKeyCond>& list, cWindowList* lpWindows)
{
    cOwnPtr<cNewKeyCondDialog> holder;
    return list.InsertAndEdit(0, holder, IDD_KEY_COND, lpWindows, 0, TRUE);
}
