#include "framework/Base.h"
#include "editor/database/SwordTypePage.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

//                                            item  multi numbers min  max leading append no-sel
const LISTSETTINGS g_SwordTypeListSettings = { IDC_DB_SWORD_LIST, TRUE, TRUE, 1, 128, 0, TRUE, FALSE };
const LISTSETTINGS g_SwordPosListSettings = { IDC_DB_POS_LIST, TRUE, FALSE, 1, 99, 0, TRUE, FALSE };
const SUBLISTIDS g_PosIds = { IDC_DB_POS_LIST, IDC_DB_POS_INSERT, IDC_DB_POS_EDIT, IDC_DB_POS_DELETE,
                              IDD_DB_SWORD_POS };
const FILECHOICE g_SwordChoice = { "bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp" };
const cString g_DirectionNames[] = { "前", "後", "上", "下", "" };
const int DIRECTION_COUNT = 4;

void PositionText(cString& strText, int nIndex, cEdSwordPos* lpPos)
{
    int nDirection = lpPos->m_nDirection;
    const char* lpName = (nDirection >= 0 && nDirection < DIRECTION_COUNT) ? g_DirectionNames[nDirection].c_str() : "";
    strText.Format("%s(%d,%d) 横%d 縦%d 時間%d", lpName, lpPos->m_nOffsetX, lpPos->m_nOffsetY, lpPos->m_nWidth,
                   lpPos->m_nHeight, lpPos->m_nTime);
}

} // namespace

cSwordPosDialog::cSwordPosDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList,
                                 cControl* lpOwnerCtrl, BOOL bCentre)
    : cSubRecordDialog<cEdSwordPos>(nDialogId, lpOwner, nKind, lpWindowList, lpOwnerCtrl, bCentre)
{
    cEdSwordPos& pos = *m_lpRecord;
    m_vCombo.resize(1);
    m_vCombo.At(0).m_Param.Set(IDC_DB_POS_DIRECTION, &pos.m_nDirection, g_DirectionNames, 0);
    struct {
        WORD nId;
        int* lpValue;
        int nMin;
        int nMax;
        WORD nSpin;
    } ints[] = {
        { IDC_DB_POS_X, &pos.m_nOffsetX, -320, 320, IDC_DB_POS_X_SPIN },
        { IDC_DB_POS_Y, &pos.m_nOffsetY, -240, 240, IDC_DB_POS_Y_SPIN },
        { IDC_DB_CELL_WIDTH, &pos.m_nWidth, 0, 640, IDC_DB_CELL_WIDTH_SPIN },
        { IDC_DB_CELL_HEIGHT, &pos.m_nHeight, 0, 480, IDC_DB_CELL_HEIGHT_SPIN },
        { IDC_DB_POS_SRC_X, &pos.m_nSrcX, 0, 639, IDC_DB_POS_SRC_X_SPIN },
        { IDC_DB_POS_SRC_Y, &pos.m_nSrcY, 0, 479, IDC_DB_POS_SRC_Y_SPIN },
        { IDC_DB_POS_TIME, &pos.m_nTime, 0, 999, IDC_DB_POS_TIME_SPIN },
    };
    m_vInt.resize(sizeof(ints) / sizeof(ints[0]));
    for (size_t i = 0; i < m_vInt.size(); i++) {
        m_vInt.At(i).m_Param.Set(ints[i].nId, ints[i].lpValue, ints[i].nMin, ints[i].nMax, ints[i].nSpin, 1);
    }
    m_vFlag.resize(2);
    m_vFlag.At(0).m_Param.Set(IDC_DB_POS_MIRROR_X, &pos.m_bMirrorX);
    m_vFlag.At(1).m_Param.Set(IDC_DB_POS_MIRROR_Y, &pos.m_bMirrorY);
}

void cSwordPosDialog::AttachTables()
{
    AttachCtrls(m_vCombo);
    AttachCtrls(m_vInt);
    AttachCtrls(m_vFlag);
}

cSwordTypePage::cSwordTypePage(cVector<cEdSwordType>* lpSource, cWindowList* lpWindowList)
    : cSubListPage<cEdSwordType, cEdSwordPos, cSwordPosDialog>(IDD_DB_SWORD_TYPE, g_SwordTypeListSettings, lpSource,
                                                               lpWindowList)
{
    // The name follows the left-facing bitmap.
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strBmpLeft, &g_SwordChoice,
                    IDC_DB_SWORD_LEFT, IDC_DB_SWORD_LEFT_BROWSE);
    BindOtherPath(&m_Current.m_strBmpRight, IDC_DB_SWORD_RIGHT, IDC_DB_SWORD_RIGHT_BROWSE);
    BindButtons({ IDC_DB_SWORD_LEFT_BROWSE, IDC_DB_SWORD_RIGHT_BROWSE, IDC_DB_POS_INSERT, IDC_DB_POS_EDIT,
                  IDC_DB_POS_DELETE });
    m_Sub.Bind(g_SwordPosListSettings, &m_Current.m_vPositions, PositionText, g_PosIds);
}
