#include "framework/Base.h"
#include "editor/database/EffectPage.h"
#include "resources/editor/controls/ListCommandIds.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

const FILECHOICE g_EffectChoice = { "bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp" };

void FrameText(cString& strText, int nIndex, cEdEffectFrame* lpFrame)
{
    strText.Format("%d-%d", lpFrame->m_nFrame, lpFrame->m_nTime);
}

} // namespace

cEffectFrameDialog::cEffectFrameDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList,
                                       cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nDialogId, lpOwner, nKind, lpWindowList, lpOwnerCtrl, bCentre)
{
    cEffectPage* lpPage = dynamic_cast<cEffectPage*>(lpOwner);
    cEdEffectFrame* lpFrame = lpPage ? lpPage->Frames().GetCurRecord() : nullptr;
    if (!lpFrame) {
        lpFrame = &m_Unbound;
    }
    m_vInt.resize(2);
    m_vInt.At(0).m_Param.Set(IDC_DB_FRAME_NUMBER, &lpFrame->m_nFrame, 0, 640, IDC_DB_FRAME_NUMBER_SPIN, 1);
    m_vInt.At(1).m_Param.Set(IDC_DB_FRAME_TIME, &lpFrame->m_nTime, 0, 999, IDC_DB_FRAME_TIME_SPIN, 1);
}

cEffectFrameDialog::~cEffectFrameDialog()
{
    CloseModeless();
}

void cEffectFrameDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vInt);
    UpdateControls();
    SetInitialised(TRUE);
}

void cEffectFrameDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (!OnOkCancel(wParam) && LOWORD(wParam) == IDCANCEL) {
        End(0); // Esc
    }
}

cEffectPage::cEffectPage(cVector<cEdEffect>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdEffect>(IDD_DB_EFFECT, g_EffectListSettings, lpSource, lpWindowList)
{
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strPath, &g_EffectChoice);
    BindButtons({ IDC_DB_BROWSE, IDC_DB_FRAME_INSERT, IDC_DB_FRAME_EDIT, IDC_DB_FRAME_DELETE });
    m_vInt.resize(2);
    m_vInt.At(0).m_Param.Set(IDC_DB_CELL_WIDTH, &m_Current.m_nWidth, 1, 640, IDC_DB_CELL_WIDTH_SPIN, 1);
    m_vInt.At(1).m_Param.Set(IDC_DB_CELL_HEIGHT, &m_Current.m_nHeight, 1, 480, IDC_DB_CELL_HEIGHT_SPIN, 1);
    m_vFlag.resize(1);
    m_vFlag.At(0).m_Param.Set(IDC_DB_ALLOW_ENLARGE, &m_Current.m_bAllowEnlarge);
    // The frames live in the current-effect copy: no source, no copy.
    BindList(m_Frames.m_Param, g_EffectFrameListSettings, (cVector<cEdEffectFrame>*)nullptr, &m_Current.m_vFrames,
             (cEdEffectFrame*)nullptr, FrameText);
}

void cEffectPage::AttachPageTables()
{
    AttachCtrl(m_Frames);
    AttachCtrls(m_vInt);
    AttachCtrls(m_vFlag);
    Frames().SetMenus(IDA_LIST_G1_V1, IDM_LIST_G1_V1, 1, 1);
}

cCtrlListBase* cEffectPage::PopupListFor(HWND hCtrl)
{
    if (hCtrl == Frames().GetHandle()) {
        return &Frames();
    }
    return cRecordPage<cEdEffect>::PopupListFor(hCtrl);
}

void cEffectPage::EditFrame()
{
    if (Frames().EditItem(m_FrameDialog, IDD_DB_EFFECT_FRAME, m_lpWindowList, 0, TRUE)) {
        List().StoreCurrent();
    }
}

BOOL cEffectPage::OnPageCommand(WORD nId, WORD nCode)
{
    WPARAM wParam = MAKEWPARAM(nId, nCode);
    BOOL bChanged = FALSE;
    if (nId == IDC_DB_FRAME_LIST) {
        if (nCode == LBN_SELCHANGE) {
            Frames().OnSelChange();
        } else if (nCode == LBN_DBLCLK) {
            EditFrame();
        }
    } else if (nCode == BN_CLICKED && nId == IDC_DB_FRAME_EDIT) {
        EditFrame();
    } else if (nCode == BN_CLICKED && nId == IDC_DB_FRAME_INSERT) {
        bChanged = Frames().InsertAndEdit(1, m_FrameDialog, IDD_DB_EFFECT_FRAME, m_lpWindowList, 0, TRUE);
    } else if (nCode == BN_CLICKED && nId == IDC_DB_FRAME_DELETE) {
        bChanged = Frames().Delete(-1, FALSE);
    }
    if (Frames().OnAccelCommand(wParam) || Frames().OnMenuCommand(wParam)) {
        bChanged = TRUE;
    }
    if (bChanged) {
        // The frames are the current effect's: its row takes them at once.
        List().StoreCurrent();
    }
    return TRUE;
}
