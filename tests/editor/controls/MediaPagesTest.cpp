// The record lists of the media pages of the database window, each bound as
// its page binds it to the database's list, with the music page's volume
// trackbar and the effect page's frame list inside the current effect.
#include "framework/Base.h"
#include "editor/controls/CtrlTrack.h"
#include "framework/Failure.h"
#include "tests/editor/controls/ListTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class T>
void NameRow(cString& strText, int nIndex, T* lpRecord)
{
    strText = lpRecord->m_strName;
}

void EffectRow(cString& strText, int nIndex, cEdEffect* lpRecord)
{
    strText.Format("%s ×%d", lpRecord->m_strName.c_str(), (int)lpRecord->m_vFrames.size());
}

void FrameRow(cString& strText, int nIndex, cEdEffectFrame* lpRecord)
{
    strText.Format("%d:%d", lpRecord->m_nFrame, lpRecord->m_nTime);
}

// One database list, its page's working copy and current record.
template <class T>
struct cPageList {
    cVector<T> vDatabase;
    cVector<T> vWorking;
    T current;
    cCtrlEntry<cCtrlList<T>> entry;
    void Bind(const LISTSETTINGS& settings, const char* lpNames, typename cListParam<T>::TEXTPROC lpfn)
    {
        vDatabase.resize(1);
        vDatabase[0].m_strName = "hidden";
        for (const char* p = lpNames; *p; p++) {
            vDatabase.push_back(T());
            vDatabase.back().m_strName = std::string(1, *p);
        }
        BindList(entry.m_Param, settings, &vDatabase, &vWorking, &current, lpfn);
    }
    cCtrlList<T>& List() { return entry.m_Ctrl; }
};

class cMediaPages : public cDialog {
public:
    explicit cMediaPages(cWindowList* lpList) : cDialog(IDD_MEDIA_TEST, nullptr, WINDOW_KIND_DIALOG, lpList)
    {
        m_Bgm.Bind(g_BgmListSettings, "MN", NameRow<cEdBgm>);
        m_Bgm.vDatabase[1].m_nVolume = 80;
        m_Bitmaps.Bind(g_CharaBitmapListSettings, "H", NameRow<cEdBmpCharaExc>);
        m_Effects.Bind(g_EffectListSettings, "FI", EffectRow);
        m_Effects.vDatabase[1].m_vFrames.resize(2);
        m_CharaEffects.Bind(g_CharaEffectListSettings, "S", NameRow<cEdCharaEffect>);
        m_Pictures.Bind(g_PictureListSettings, "P", NameRow<cEdPicture>);
        // The frames live in the current-effect copy: no source, no copy.
        BindList(m_Frames.m_Param, g_EffectFrameListSettings, (cVector<cEdEffectFrame>*)nullptr,
                 &m_Effects.current.m_vFrames, (cEdEffectFrame*)nullptr, FrameRow);
        m_vTrack.resize(1);
        m_vTrack.At(0).m_Param.Set(IDC_M_VOLUME, &m_Bgm.current.m_nVolume, 0, 100, 10, 1, IDC_M_VOLUME_VAL);
    }
    ~cMediaPages() override { CloseModeless(); }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachCtrl(m_Bgm.entry);
        AttachCtrl(m_Bitmaps.entry);
        AttachCtrl(m_Effects.entry);
        AttachCtrl(m_Frames);
        AttachCtrl(m_CharaEffects.entry);
        AttachCtrl(m_Pictures.entry);
        AttachCtrls(m_vTrack);
        m_Bgm.List().Select(0, TRUE);
        m_Effects.List().Select(0, TRUE);
        UpdateControls();
        m_bInitialised = 1;
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnCommand(wParam, lParam);
        FinishPageCommand(this, wParam, &m_Bgm.List());
    }
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        return BaseProc(hWnd, uMsg, wParam, lParam);
    }

    cPageList<cEdBgm> m_Bgm;
    cPageList<cEdBmpCharaExc> m_Bitmaps;
    cPageList<cEdEffect> m_Effects;
    cPageList<cEdCharaEffect> m_CharaEffects;
    cPageList<cEdPicture> m_Pictures;
    cCtrlEntry<cCtrlList<cEdEffectFrame>> m_Frames;
    cVector<cCtrlEntry<cCtrlTrack>> m_vTrack;
};

class cMediaPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        m_lpPages.reset(new cMediaPages(&m_Windows));
        ASSERT_TRUE(m_lpPages->Create(0, TRUE));
    }
    void TearDown() override
    {
        m_lpPages.reset();
        ResetFrameworkState();
    }
    cWindowList m_Windows;
    std::unique_ptr<cMediaPages> m_lpPages;
};

TEST_F(cMediaPagesTest, EachListShowsItsDatabaseListFromRecordOneWithItsPagesLimits)
{
    cMediaPages& pages = *m_lpPages;
    const std::string strAppend(64, '-');
    struct {
        cCtrlListBase* lpList;
        WORD nId;
        int nMax;
        std::vector<std::string> vRows;
    } lists[] = {
        { &pages.m_Bgm.List(), IDC_M_BGM, 999, { "1 M", "2 N", strAppend } },
        { &pages.m_Bitmaps.List(), IDC_M_CHARA_BITMAP, 999, { "1 H", strAppend } },
        { &pages.m_Effects.List(), IDC_M_EFFECT, 999, { "1 F ×2", "2 I ×1", strAppend } },
        { &pages.m_CharaEffects.List(), IDC_M_CHARA_EFFECT, 999, { "1 S", strAppend } },
        { &pages.m_Pictures.List(), IDC_M_PICTURE, 9999, { "1 P", strAppend } },
    };
    for (const auto& l : lists) {
        EXPECT_EQ(l.nId, l.lpList->GetId());
        EXPECT_TRUE(l.lpList->IsMulti()) << l.nId;
        EXPECT_EQ(1, l.lpList->GetLeadingRows()) << l.nId;
        EXPECT_EQ(1, l.lpList->GetMinCount()) << l.nId;
        EXPECT_EQ(l.nMax, l.lpList->GetMaxCount()) << l.nId;
        EXPECT_EQ(l.vRows, ListRows(l.lpList->GetHandle())) << l.nId;
    }
    // The picture list takes 9,999 pictures, the others 999.
    EXPECT_EQ(0, pages.m_Bgm.List().SetCount(1000));
    EXPECT_EQ(1, pages.m_Pictures.List().SetCount(9999));
    EXPECT_EQ(10000, (int)ListRows(pages.m_Pictures.List().GetHandle()).size());
    EXPECT_EQ("0001 P", ListRows(pages.m_Pictures.List().GetHandle())[0]);
    EXPECT_EQ(0, pages.m_Pictures.List().AddNew());
    // Nothing reaches a database list before the page applies.
    EXPECT_EQ(2u, pages.m_Pictures.vDatabase.size());
    pages.m_Pictures.List().ControlToData();
    EXPECT_EQ(10000u, pages.m_Pictures.vDatabase.size());
    EXPECT_EQ("hidden", pages.m_Pictures.vDatabase[0].m_strName);
}

TEST_F(cMediaPagesTest, TheFrameListEditsTheCurrentEffectWhichGoesBackIntoItsRow)
{
    cMediaPages& pages = *m_lpPages;
    cCtrlList<cEdEffectFrame>& frames = pages.m_Frames.m_Ctrl;
    EXPECT_EQ(IDC_M_EFFECT_FRAME, frames.GetId());
    EXPECT_EQ(99, frames.GetMaxCount());
    EXPECT_EQ(0, frames.GetLeadingRows());
    EXPECT_EQ((std::vector<std::string>{ "0:1", "0:1", std::string(64, '-') }), ListRows(frames.GetHandle()));
    EXPECT_EQ(1, frames.AddNew());
    // The page writes the current effect back after a frame command.
    EXPECT_EQ(1, pages.m_Effects.List().StoreCurrent());
    EXPECT_EQ(3u, pages.m_Effects.vWorking[1].m_vFrames.size());
    EXPECT_EQ("1 F ×3", ListRows(pages.m_Effects.List().GetHandle())[0]);
    EXPECT_EQ(2u, pages.m_Effects.vDatabase[1].m_vFrames.size());
    pages.m_Effects.List().ControlToData();
    EXPECT_EQ(3u, pages.m_Effects.vDatabase[1].m_vFrames.size());
}

TEST_F(cMediaPagesTest, TheVolumeTrackbarShowsTheCurrentMusicAndStoresIntoIt)
{
    cMediaPages& pages = *m_lpPages;
    HWND hTrack = GetDlgItem(pages.GetHandle(), IDC_M_VOLUME);
    EXPECT_EQ(0, SendMessageA(hTrack, TBM_GETRANGEMIN, 0, 0));
    EXPECT_EQ(100, SendMessageA(hTrack, TBM_GETRANGEMAX, 0, 0));
    EXPECT_EQ(10, SendMessageA(hTrack, TBM_GETPAGESIZE, 0, 0));
    EXPECT_EQ(1, SendMessageA(hTrack, TBM_GETLINESIZE, 0, 0));
    EXPECT_EQ(80, pages.m_vTrack.At(0).m_Ctrl.GetPos());
    char szText[16] = "";
    GetDlgItemTextA(pages.GetHandle(), IDC_M_VOLUME_VAL, szText, sizeof(szText));
    EXPECT_STREQ("80", szText);
    // A move of the thumb: the page stores it into the current music and
    // that into its row of the working copy.
    SendMessageA(hTrack, TBM_SETPOS, TRUE, 35);
    SendMessageA(pages.GetHandle(), WM_HSCROLL, TB_ENDTRACK, (LPARAM)hTrack);
    GetDlgItemTextA(pages.GetHandle(), IDC_M_VOLUME_VAL, szText, sizeof(szText));
    EXPECT_STREQ("35", szText);
    EXPECT_EQ(35, pages.m_Bgm.current.m_nVolume);
    EXPECT_EQ(35, pages.m_Bgm.vWorking[1].m_nVolume);
    EXPECT_EQ(80, pages.m_Bgm.vDatabase[1].m_nVolume);
}

} // namespace
