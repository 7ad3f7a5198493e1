#include "framework/Base.h"
#include "editor/database/EffectPage.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

const FILECHOICE g_EffectChoice = { "bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp" };
const SUBLISTIDS g_FrameIds = { IDC_DB_FRAME_LIST, IDC_DB_FRAME_INSERT, IDC_DB_FRAME_EDIT, IDC_DB_FRAME_DELETE,
                                IDD_DB_EFFECT_FRAME };

void FrameText(cString& strText, int nIndex, cEdEffectFrame* lpFrame)
{
    strText.Format("%d-%d", lpFrame->m_nFrame, lpFrame->m_nTime);
}

} // namespace

cEffectFrameDialog::cEffectFrameDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList,
                                       cControl* lpOwnerCtrl, BOOL bCentre)
    : cSubRecordDialog<cEdEffectFrame>(nDialogId, lpOwner, nKind, lpWindowList, lpOwnerCtrl, bCentre)
{
    m_vInt.resize(2);
    m_vInt.At(0).m_Param.Set(IDC_DB_FRAME_NUMBER, &m_lpRecord->m_nFrame, 0, 640, IDC_DB_FRAME_NUMBER_SPIN, 1);
    m_vInt.At(1).m_Param.Set(IDC_DB_FRAME_TIME, &m_lpRecord->m_nTime, 0, 999, IDC_DB_FRAME_TIME_SPIN, 1);
}

cEffectPage::cEffectPage(cVector<cEdEffect>* lpSource, cWindowList* lpWindowList)
    : cSubListPage<cEdEffect, cEdEffectFrame, cEffectFrameDialog>(IDD_DB_EFFECT, g_EffectListSettings, lpSource,
                                                                  lpWindowList)
{
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strPath, &g_EffectChoice);
    BindButtons({ IDC_DB_BROWSE, IDC_DB_FRAME_INSERT, IDC_DB_FRAME_EDIT, IDC_DB_FRAME_DELETE });
    m_vInt.resize(2);
    m_vInt.At(0).m_Param.Set(IDC_DB_CELL_WIDTH, &m_Current.m_nWidth, 1, 640, IDC_DB_CELL_WIDTH_SPIN, 1);
    m_vInt.At(1).m_Param.Set(IDC_DB_CELL_HEIGHT, &m_Current.m_nHeight, 1, 480, IDC_DB_CELL_HEIGHT_SPIN, 1);
    m_vFlag.resize(1);
    m_vFlag.At(0).m_Param.Set(IDC_DB_ALLOW_ENLARGE, &m_Current.m_bAllowEnlarge);
    // The frames live in the current-effect copy.
    m_Sub.Bind(g_EffectFrameListSettings, &m_Current.m_vFrames, FrameText, g_FrameIds);
}

void cEffectPage::AttachPageTables()
{
    m_Sub.Attach(this);
    AttachCtrls(m_vInt);
    AttachCtrls(m_vFlag);
}
