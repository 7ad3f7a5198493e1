#include "framework/Base.h"
#include "editor/database/MediaPages.h"
#include "editor/database/DatabaseSheet.h"
#include "framework/Bgm.h"
#include "framework/MciSound.h"
#include "framework/MessageBox.h"
#include "resources/editor/database/DatabaseIds.h"

namespace {

//                                            item  multi numbers min  max   leading append no-sel
const LISTSETTINGS g_SoundListSettings = { IDC_DB_SOUND_LIST, TRUE, TRUE, 1, 9999, 1, TRUE, FALSE };

const FILECHOICE g_PictureChoice = { "bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp" };
const FILECHOICE g_SoundChoice = { "wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav" };
const FILECHOICE g_BgmChoice = { "bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg" };

const FILECHOICE g_CharaBitmapChoice = { "bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp" };

const char* const LOAD_FAILED = "読み込み失敗！";

// The giant sizes: the side in cells stored, the cells shown.
const cString g_GiantSizeNames[] = { "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", "" };
const int FIRST_GIANT_SIZE = 2;

} // namespace

cPicturePage::cPicturePage(cVector<cEdPicture>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdPicture>(IDD_DB_PICTURE, g_PictureListSettings, lpSource, lpWindowList)
{
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strPath, &g_PictureChoice);
    BindButtons({ IDC_DB_BROWSE });
}

cBmpCharaExcPage::cBmpCharaExcPage(cVector<cEdBmpCharaExc>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdBmpCharaExc>(IDD_DB_CHARA_BITMAP, g_CharaBitmapListSettings, lpSource, lpWindowList)
{
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strPath, &g_CharaBitmapChoice);
    BindButtons({ IDC_DB_BROWSE });
    m_vGiant.resize(1);
    m_vGiant.At(0).m_Param.Set(IDC_DB_GIANT, &m_Current.m_bGiant);
    m_vGiantSize.resize(1);
    m_vGiantSize.At(0).m_Param.Set(IDC_DB_GIANT_SIZE, &m_Current.m_nGiantSize, g_GiantSizeNames, FIRST_GIANT_SIZE);
}

void cBmpCharaExcPage::AttachPageTables()
{
    AttachCtrls(m_vGiant);
    AttachCtrls(m_vGiantSize);
}

void cBmpCharaExcPage::UpdatePageState()
{
    cRecordPage<cEdBmpCharaExc>::UpdatePageState();
    m_vGiantSize.At(0).m_Ctrl.Enable(IsDlgButtonChecked(m_hWnd, IDC_DB_GIANT) == BST_CHECKED);
}

void cBmpCharaExcPage::Commit()
{
    cRecordPage<cEdBmpCharaExc>::Commit();
    BOOL (*lpfnLoad)() = GetDatabaseWindowProject().lpfnLoadCharaBitmaps;
    if (lpfnLoad && !lpfnLoad()) {
        ErrorBox("キャラの専用bmpの生成に失敗しました！");
    }
}

cSoundPage::cSoundPage(cVector<cEdSound>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdSound>(IDD_DB_SOUND, g_SoundListSettings, lpSource, lpWindowList)
{
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strPath, &g_SoundChoice);
    BindButtons({ IDC_DB_BROWSE, IDC_DB_PLAY });
}

BOOL cSoundPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (nId != IDC_DB_PLAY || nCode != BN_CLICKED || m_Current.m_strPath.empty()) {
        return TRUE;
    }
    MCISOUNDDATA* lpSound = GetDatabaseWindowProject().lpSound;
    char szPath[MAX_PATH];
    lstrcpynA(szPath, m_Current.m_strPath.c_str(), sizeof(szPath));
    if (!lpSound || !PlaySoundFile(m_hWnd, lpSound, 0, szPath, 0)) {
        ErrorBox("%s", LOAD_FAILED);
    }
    return TRUE;
}

cBgmPage::cBgmPage(cVector<cEdBgm>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdBgm>(IDD_DB_BGM, g_BgmListSettings, lpSource, lpWindowList)
{
    BindNameAndFile(&m_Current.m_strName, &m_Current.m_bSameAsFile, &m_Current.m_strPath, &g_BgmChoice);
    BindButtons({ IDC_DB_BROWSE, IDC_DB_PLAY });
    m_vTrack.resize(1);
    m_vTrack.At(0).m_Param.Set(IDC_DB_VOLUME, &m_Current.m_nVolume, 0, 100, 10, 1, IDC_DB_VOLUME_VAL);
}

void cBgmPage::AttachPageTables()
{
    AttachCtrls(m_vTrack);
    SendDlgItemMessageA(m_hWnd, IDC_DB_VOLUME, TBM_SETTICFREQ, 1, 0);
}

BOOL cBgmPage::OnPageCommand(WORD nId, WORD nCode)
{
    if (nId != IDC_DB_PLAY || nCode != BN_CLICKED || m_Current.m_strPath.empty()) {
        return TRUE;
    }
    cBgm* lpBgm = GetDatabaseWindowProject().lpBgm;
    int nVolume = m_vTrack.At(0).m_Ctrl.GetPos();
    // Slot 0, looping, started again even when it plays already.
    if (!lpBgm || !lpBgm->SetFile(0, m_Current.m_strPath.c_str(), nVolume) || !lpBgm->Play(0, 0, TRUE, FALSE, TRUE)) {
        ErrorBox("%s", LOAD_FAILED);
        return FALSE;
    }
    return TRUE;
}
