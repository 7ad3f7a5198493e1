#include "framework/Base.h"
#include "editor/database/AnimeSetPage.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

void SubAnimeText(cString& strText, int nIndex, cEdAnime* lpAnime)
{
    strText.Format("%s ×%d", lpAnime->m_strName.c_str(), (int)lpAnime->m_vFrames.size());
}

} // namespace

cAnimeSetPage::cAnimeSetPage(cVector<cEdAnimeSet>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdAnimeSet>(IDD_DB_ANIME_SET, g_AnimeSetListSettings, lpSource, lpWindowList)
{
    if (lpSource) {
        for (cEdAnimeSet& set : *lpSource) {
            if (set.m_vAnimes.size() != (size_t)ANIMESET_SLOT_COUNT) {
                set.m_vAnimes.resize(ANIMESET_SLOT_COUNT);
            }
        }
        m_vWork = *lpSource;
    }
    m_Current.m_vAnimes.resize(ANIMESET_SLOT_COUNT);
    m_vEdit.resize(1);
    m_vEdit.At(0).m_Param.Set(IDC_DB_NAME, &m_Current.m_strName, 12, TRUE);
    BindButtons({ IDC_DB_SUB_EDIT, IDC_DB_SAMPLE_PICK });
    m_vInt.resize(3);
    m_vInt.At(0).m_Param.Set(IDC_DB_FLIGHT_SHIFT, &m_Current.m_nFlightShift, 0, 999, IDC_DB_FLIGHT_SHIFT_SPIN, 1);
    m_vInt.At(1).m_Param.Set(IDC_DB_INVINCIBLE_SHIFT, &m_Current.m_nInvincibleShift, 0, 999,
                             IDC_DB_INVINCIBLE_SHIFT_SPIN, 1);
    m_vInt.At(2).m_Param.Set(IDC_DB_BLOCK_SHIFT, &m_Current.m_nBlockShift, 0, 999, IDC_DB_BLOCK_SHIFT_SPIN, 1);
    // The four sub-animations live in the current-set copy; the sample is
    // the first one's.
    BindList(m_SubList.m_Param, g_AnimeSetSubListSettings, (cVector<cEdAnime>*)nullptr, &m_Current.m_vAnimes,
             (cEdAnime*)nullptr, SubAnimeText);
    cEdAnime& first = m_Current.m_vAnimes[0];
    m_Sample.Bind(&first.m_nSampleKind, &first.m_nSampleNum, &first.m_nSampleStart);
}

void cAnimeSetPage::AttachPageTables()
{
    AttachCtrl(m_SubList);
    AttachCtrls(m_vInt);
    m_Sample.Attach(this);
    SubAnimes().Select(0, FALSE);
}

int cAnimeSetPage::GetSubIndex() const
{
    return m_SubList.m_Ctrl.GetCurSel();
}

int cAnimeSetPage::GetShownFlightShift()
{
    return HasWindow() ? m_vInt.At(0).m_Ctrl.GetValue() : m_Current.m_nFlightShift;
}

int cAnimeSetPage::PreviewShift()
{
    return GetSubIndex() >= ANIMESET_FLY ? GetShownFlightShift() : 0;
}

void cAnimeSetPage::UpdatePageState()
{
    m_Sample.Update(m_vButton);
    int nSub = GetSubIndex();
    if (nSub >= 0 && nSub < (int)m_Current.m_vAnimes.size()) {
        LoadPreviewSequence(m_Current.m_vAnimes[(size_t)nSub]);
    }
    m_Sample.Draw(FALSE, PreviewShift());
}

void cAnimeSetPage::OnListSelChange()
{
    m_Sample.Widen();
    cRecordPage<cEdAnimeSet>::OnListSelChange();
    RefreshExcept(0, &List());
}

void cAnimeSetPage::EditSubAnime()
{
    int nSub = GetSubIndex();
    if (nSub < 0 || nSub >= (int)m_Current.m_vAnimes.size()) {
        return;
    }
    cEdAnime& sub = m_Current.m_vAnimes[(size_t)nSub];
    // Every edited sub-animation keeps the set's sample.
    const cEdAnime& first = m_Current.m_vAnimes[0];
    sub.m_nSampleKind = first.m_nSampleKind;
    sub.m_nSampleNum = first.m_nSampleNum;
    sub.m_nSampleStart = first.m_nSampleStart;
    SetEditedAnime(&sub);
    if (SubAnimes().EditItem(m_PatternDialog, IDD_DB_ANIME_PATTERN, m_lpWindowList, 0, TRUE)) {
        List().StoreCurrent();
    }
    SetEditedAnime(nullptr);
}

BOOL cAnimeSetPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (nId == IDC_DB_SUB_LIST && nCode == LBN_SELCHANGE) {
        SubAnimes().OnSelChange();
    } else if ((nId == IDC_DB_SUB_LIST && nCode == LBN_DBLCLK) || (nId == IDC_DB_SUB_EDIT && nCode == BN_CLICKED)) {
        EditSubAnime();
    } else if (nId == IDC_DB_SAMPLE_PICK && nCode == BN_CLICKED) {
        m_Sample.Pick(this, FindCtrl(m_vButton, IDC_DB_SAMPLE_PICK));
    }
    return TRUE;
}

void cAnimeSetPage::StepPreview(int nTick)
{
    if (m_bInitialised) {
        m_Sample.Draw(nTick != 0, PreviewShift());
    }
}

void cAnimeSetPage::OnPaint()
{
    if (m_bInitialised) {
        m_Sample.Draw(FALSE, PreviewShift());
    }
}
