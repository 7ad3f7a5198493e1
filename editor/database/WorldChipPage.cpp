#include "framework/Base.h"
#include "editor/database/WorldChipPage.h"
#include "editor/database/DatabaseSheet.h"
#include "framework/Dib.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

//                                                 item  multi numbers min  max  leading append no-sel
const LISTSETTINGS g_WorldChipListSettings = { IDC_DB_CHIP_LIST, TRUE, TRUE, 1, 999, 0, TRUE, FALSE };

// Five 32 x 32 cells a row in the chip sheet.
const int CHIP_SIZE = 32;
const int CHIPS_PER_ROW = 5;
const int LAST_CHIP_GRAPHIC = 74;

void ChipText(cString& strText, int nIndex, cEdWorldChip* lpChip)
{
    strText = lpChip->m_strName;
}

} // namespace

cWorldChipPage::cWorldChipPage(cVector<cEdWorldChip>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdWorldChip>(IDD_DB_WORLD_CHIP, g_WorldChipListSettings, lpSource, lpWindowList, ChipText)
{
    m_vEdit.resize(1);
    m_vEdit.At(0).m_Param.Set(IDC_DB_NAME, &m_Current.m_strName, 8, TRUE);
    BindButtons({});
    m_vInt.resize(1);
    m_vInt.At(0).m_Param.Set(IDC_DB_CHIP_GRAPHIC, &m_Current.m_nGraphic, 0, LAST_CHIP_GRAPHIC, IDC_DB_CHIP_GRAPHIC_SPIN,
                             1);
    m_vFlag.resize(1);
    m_vFlag.At(0).m_Param.Set(IDC_DB_CHIP_IMPASSABLE, &m_Current.m_nImpassable);
    m_vPicture.resize(1);
    m_vPicture.At(0).m_Param.Set(IDC_DB_CHIP_PICTURE, CHIP_SIZE, CHIP_SIZE, -1, -1);
}

void cWorldChipPage::AttachPageTables()
{
    AttachCtrls(m_vInt);
    AttachCtrls(m_vFlag);
    AttachCtrls(m_vPicture);
}

void cWorldChipPage::Commit()
{
    for (int i = 0; i < (int)m_vWork.size(); i++) {
        m_vWork[(size_t)i].m_nID = i;
    }
    cRecordPage<cEdWorldChip>::Commit();
}

cDib* cWorldChipPage::GetChipImage()
{
    return HasWindow() && !m_vPicture.empty() ? &m_vPicture.At(0).m_Ctrl.GetBackBuffer() : nullptr;
}

void cWorldChipPage::DrawChip()
{
    cDib* lpImage = GetChipImage();
    if (!m_bInitialised || !lpImage || !lpImage->GetDC()) {
        return;
    }
    lpImage->Clear(RGB(0, 0, 0));
    char szText[16] = "";
    GetDlgItemTextA(m_hWnd, IDC_DB_CHIP_GRAPHIC, szText, sizeof(szText));
    int nCell = atoi(szText);
    const cDib* lpSheet = GetDatabaseWindowProject().lpWorldChipSheet;
    if (lpSheet && nCell >= 0 && nCell <= LAST_CHIP_GRAPHIC) {
        lpImage->Blt(0, 0, CHIP_SIZE, CHIP_SIZE, lpSheet, (nCell % CHIPS_PER_ROW) * CHIP_SIZE,
                     (nCell / CHIPS_PER_ROW) * CHIP_SIZE, TRUE);
    }
    m_vPicture.At(0).m_Ctrl.Present();
}

void cWorldChipPage::OnListSelChange()
{
    cRecordPage<cEdWorldChip>::OnListSelChange();
    RefreshExcept(0, &List());
    DrawChip();
}

void cWorldChipPage::UpdatePageState()
{
    DrawChip();
}
