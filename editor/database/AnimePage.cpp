#include "framework/Base.h"
#include "editor/database/AnimePage.h"
#include "editor/database/AnimeSetPage.h"
#include "editor/data/Database.h"
#include "editor/data/EdChara.h"
#include "editor/database/DataContext.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/database/GraphicDialog.h"
#include "editor/database/GraphicRules.h"
#include "framework/Dib.h"
#include "framework/Failure.h"
#include "framework/WindowList.h"
#include "resources/editor/controls/ListCommandIds.h"
#include "resources/editor/database/DatabaseIds.h"

#include <limits>
#include <new>

namespace {

cAnimPattern g_PreviewSequencer;
cEdAnime* g_lpEditedAnime = nullptr;

const cString g_SampleKindNames[] = { "ブロック", "キャラ", "アイテム", "ショット", "専用bmp", "" };
const int SAMPLE_KIND_CHARA = 1;
const int SAMPLE_KIND_BITMAP = 4;
const int LAST_GRAPHIC = 119;
// Ticks of 1/60 s in a tenth of a second.
const int TICKS_PER_TENTH = 6;
const int PREVIEW_SIZE = 32;

void PatternRowText(cString& strText, int nIndex, cEdAnimeFrame* lpFrame)
{
    strText.Format(lpFrame->m_bRunCommand ? "実行 %d-%d" : "%d-%d", lpFrame->m_nFrame, lpFrame->m_nTime);
}

} // namespace

cAnimPattern& GetPreviewSequencer()
{
    return g_PreviewSequencer;
}

void LoadPreviewSequence(const cEdAnime& anime)
{
    cAnimPatternTable table(1);
    for (const cEdAnimeFrame& frame : anime.m_vFrames) {
        table[0].push_back(cAnimPatternRow(frame.m_nFrame, frame.m_nTime * TICKS_PER_TENTH, 0));
    }
    table[0].push_back(cAnimPatternRow(cAnimPatternRow::RESTART, 0, 0));
    g_PreviewSequencer.SetPatterns(table);
}

void SetEditedAnime(cEdAnime* lpAnime)
{
    g_lpEditedAnime = lpAnime;
}

cEdAnime* GetEditedAnime()
{
    return g_lpEditedAnime;
}

void DrawAnimeSample(cDib& image, int nKind, int nNumber, int nPattern)
{
    if (!image.GetDC()) {
        return;
    }
    image.Clear(RGB(0, 0, 0));
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnDrawChara) {
        cEdChara chara;
        chara.m_cSheet = (char)nKind;
        chara.m_sGraphic = (short)nNumber;
        chara.m_sGraphicOffset = (short)nPattern;
        hooks.lpfnDrawChara(image, 0, 0, chara);
    }
}

cAnimePatternDialog::cAnimePatternDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList,
                                         cControl* lpOwnerCtrl, BOOL bCentre)
    : cFlowDialog(nDialogId, lpOwner, nKind, lpWindowList, lpOwnerCtrl, bCentre),
      m_lpAnime(g_lpEditedAnime ? g_lpEditedAnime : &m_Unbound), m_lpSetPage(dynamic_cast<cAnimeSetPage*>(lpOwner)),
      m_nSubIndex(m_lpSetPage ? m_lpSetPage->GetSubIndex() : -1)
{
    // The frame goes into the edited animation itself, Cancel or not.
    if (m_lpAnime->m_vFrames.empty()) {
        m_lpAnime->m_vFrames.push_back(cEdAnimeFrame());
    }
    BindList(m_List.m_Param, g_AnimePatternListSettings, &m_lpAnime->m_vFrames, &m_vWork, &m_Current,
             PatternRowText);
    m_vFlag.resize(1);
    m_vFlag.At(0).m_Param.Set(IDC_DB_PATTERN_COMMAND, &m_Current.m_bRunCommand);
    m_vInt.resize(2);
    m_vInt.At(0).m_Param.Set(IDC_DB_FRAME_NUMBER, &m_Current.m_nFrame, 0, 299, IDC_DB_FRAME_NUMBER_SPIN, 1);
    m_vInt.At(1).m_Param.Set(IDC_DB_FRAME_TIME, &m_Current.m_nTime, 1, 9999, IDC_DB_FRAME_TIME_SPIN, 1);
    m_vPicture.resize(1);
    m_vPicture.At(0).m_Param.Set(IDC_DB_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
}

cAnimePatternDialog::~cAnimePatternDialog()
{
    CloseModeless();
}

void cAnimePatternDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachCtrl(m_List);
    AttachCtrls(m_vFlag);
    AttachCtrls(m_vInt);
    AttachCtrls(m_vPicture);
    Frames().SetMenus(IDA_LIST_G1_V1, IDM_LIST_G1_V1, 1, 1);
    Frames().Select(0, TRUE);
    // A basic animation set's animations run no commands.
    if (m_lpSetPage) {
        EnableCtrl(m_vFlag, IDC_DB_PATTERN_COMMAND, FALSE);
    }
    UpdateControls();
    SetInitialised(TRUE);
    DrawPreview();
}

void cAnimePatternDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (OnOkCancel(wParam)) {
        return;
    }
    WORD nId = LOWORD(wParam);
    WORD nCode = HIWORD(wParam);
    cCtrlList<cEdAnimeFrame>& frames = Frames();
    if (nCode == BN_CLICKED && nId == IDC_DB_PATTERN_INSERT) {
        frames.InsertNew();
        RefreshExcept(0, &frames);
    } else if (nCode == BN_CLICKED && nId == IDC_DB_PATTERN_DELETE) {
        frames.Delete(-1, FALSE);
        RefreshExcept(0, &frames);
    } else if (nId == IDC_DB_FRAME_LIST && nCode == LBN_SELCHANGE) {
        frames.OnSelChange();
        RefreshExcept(0, &frames);
    } else if (frames.OnAccelCommand(wParam) || frames.OnMenuCommand(wParam)) {
        RefreshExcept(0, &frames);
    }
    if (m_bInitialised && GetNotifyControl(wParam)) {
        for (cControl* lpCtrl : GetControls()) {
            if (lpCtrl->GetKind() != CTRL_LIST) {
                lpCtrl->ControlToData();
            }
        }
        frames.StoreCurrent();
    }
    frames.SyncCount();
    if (nId == IDC_DB_FRAME_NUMBER) {
        DrawPreview();
    }
}

LRESULT cAnimePatternDialog::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CONTEXTMENU && m_bInitialised && (HWND)wParam == Frames().GetHandle()) {
        POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
        if (Frames().SelectAtPoint(&pt) == 1 && Frames().GetPopupMenu()) {
            TrackPopupMenu(Frames().GetPopupMenu(), TPM_RIGHTBUTTON, pt.x, pt.y, 0, hWnd, nullptr);
        }
        return TRUE;
    }
    return cFlowDialog::WindowProc(hWnd, uMsg, wParam, lParam);
}

void cAnimePatternDialog::DrawPreview()
{
    if (!m_bInitialised || m_vPicture.empty()) {
        return;
    }
    char szText[16] = "";
    GetDlgItemTextA(m_hWnd, IDC_DB_FRAME_NUMBER, szText, sizeof(szText));
    cCtrlBitmap& picture = m_vPicture.At(0).m_Ctrl;
    int nShift = (m_lpSetPage && m_nSubIndex >= ANIMESET_FLY) ? m_lpSetPage->GetShownFlightShift() : 0;
    DrawAnimeSample(picture.GetBackBuffer(), m_lpAnime->m_nSampleKind, m_lpAnime->m_nSampleNum,
                    m_lpAnime->m_nSampleStart + atoi(szText) + nShift);
    picture.Present();
}

void cAnimeSampleCtrls::Bind(char* lpKind, short* lpNumber, short* lpStart)
{
    m_vKind.resize(1);
    m_vKind.At(0).m_Param.Set(IDC_DB_SAMPLE_KIND, lpKind, g_SampleKindNames, 0);
    m_vShort.resize(2);
    m_vShort.At(0).m_Param.Set(IDC_DB_SAMPLE_NUMBER, lpNumber, 1, LAST_GRAPHIC, IDC_DB_SAMPLE_NUMBER_SPIN, 1);
    m_vShort.At(1).m_Param.Set(IDC_DB_SAMPLE_START, lpStart, 0, 19, IDC_DB_SAMPLE_START_SPIN, 1);
    m_vPicture.resize(1);
    m_vPicture.At(0).m_Param.Set(IDC_DB_PREVIEW, PREVIEW_SIZE, PREVIEW_SIZE, -1, -1);
}

void cAnimeSampleCtrls::Attach(cDialog* lpPage)
{
    lpPage->AttachCtrls(m_vKind);
    lpPage->AttachCtrls(m_vShort);
    lpPage->AttachCtrls(m_vPicture);
}

int cAnimeSampleCtrls::ShownKind() const
{
    return m_vKind.At(0).m_Ctrl.GetCurData();
}

void cAnimeSampleCtrls::Update(cVector<cCtrlEntry<cCtrlButton>>& vButtons)
{
    int nKind = ShownKind();
    cCtrlEditVal<short>& number = m_vShort.At(0).m_Ctrl;
    cCtrlEditVal<short>& start = m_vShort.At(1).m_Ctrl;
    short nLastNumber = LAST_GRAPHIC;
    if (nKind == SAMPLE_KIND_BITMAP) {
        // The applied list, not tab 2's edits.
        nLastNumber = LastSpecialBitmapNumber(GetDatabaseWindowProject().lpDatabase);
    }
    number.SetRange(1, nLastNumber);
    number.SetValue(number.GetValue());
    BOOL bStart = nKind == SAMPLE_KIND_CHARA || nKind == SAMPLE_KIND_BITMAP;
    start.Enable(bStart);
    if (bStart) {
        start.SetRange(0, nKind == SAMPLE_KIND_CHARA ? 19 : 239);
        start.SetValue(start.GetValue());
    }
    EnableCtrl(vButtons, IDC_DB_SAMPLE_PICK, nKind != SAMPLE_KIND_BITMAP);
}

void cAnimeSampleCtrls::Widen()
{
    for (cCtrlEntry<cCtrlEditVal<short>>& entry : m_vShort) {
        entry.m_Ctrl.SetRange(std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
    }
}

void cAnimeSampleCtrls::Pick(cWindow* lpOwner, cControl* lpButton)
{
    short nNumber = m_vShort.At(0).m_Ctrl.GetValue();
    if (PickGraphic(&nNumber, ShownKind(), lpOwner, lpButton)) {
        m_vShort.At(0).m_Ctrl.SetValue(nNumber);
    }
}

cDib* cAnimeSampleCtrls::GetImage()
{
    return m_vPicture.empty() || !m_vPicture.At(0).m_Ctrl.GetHandle() ? nullptr
                                                                       : &m_vPicture.At(0).m_Ctrl.GetBackBuffer();
}

void cAnimeSampleCtrls::Draw(BOOL bTick, int nShift)
{
    cDib* lpImage = GetImage();
    if (!lpImage) {
        return;
    }
    int nPattern = m_vShort.At(1).m_Ctrl.GetValue() + nShift;
    if (g_PreviewSequencer.GetPatternCount() > 0) {
        nPattern += bTick ? g_PreviewSequencer.Tick() : g_PreviewSequencer.GetValue();
    }
    DrawAnimeSample(*lpImage, ShownKind(), m_vShort.At(0).m_Ctrl.GetValue(), nPattern);
    m_vPicture.At(0).m_Ctrl.Present();
}

cAnimePage::cAnimePage(cVector<cEdAnime>* lpSource, cWindowList* lpWindowList)
    : cRecordPage<cEdAnime>(IDD_DB_ANIME, g_AnimeListSettings, lpSource, lpWindowList)
{
    m_vEdit.resize(1);
    m_vEdit.At(0).m_Param.Set(IDC_DB_NAME, &m_Current.m_strName, 12, TRUE);
    BindButtons({ IDC_DB_EDIT_PATTERN, IDC_DB_SAMPLE_PICK });
    m_Sample.Bind(&m_Current.m_nSampleKind, &m_Current.m_nSampleNum, &m_Current.m_nSampleStart);
}

void cAnimePage::AttachPageTables()
{
    m_Sample.Attach(this);
}

void cAnimePage::UpdatePageState()
{
    m_Sample.Update(m_vButton);
    LoadPreviewSequence(m_Current);
}

void cAnimePage::OnListSelChange()
{
    // Wide first: the record's own numbers are shown, clamped only by the
    // ranges of its own kind.
    m_Sample.Widen();
    cRecordPage<cEdAnime>::OnListSelChange();
    RefreshExcept(0, &List());
}

void cAnimePage::EditPattern()
{
    if (List().GetCurDataIndex() == -1) {
        return;
    }
    SetEditedAnime(&m_Current);
    cWindowList* lpWindows = m_lpWindowList;
    if (lpWindows) {
        lpWindows->EnableAll(FALSE);
    }
    cAnimePatternDialog* lpDialog = new (std::nothrow) cAnimePatternDialog(
        IDD_DB_ANIME_PATTERN, this, WINDOW_KIND_DIALOG, lpWindows, FindCtrl(m_vButton, IDC_DB_EDIT_PATTERN), FALSE);
    if (!lpDialog) {
        OutOfMemory();
    } else {
        lpDialog->DoModal(0);
        delete lpDialog;
    }
    if (lpWindows) {
        lpWindows->EnableAll(TRUE);
    }
    SetEditedAnime(nullptr);
}

BOOL cAnimePage::OnPageCommand(WORD nId, WORD nCode)
{
    if (nCode != BN_CLICKED) {
        return TRUE;
    }
    if (nId == IDC_DB_EDIT_PATTERN) {
        EditPattern();
    } else if (nId == IDC_DB_SAMPLE_PICK) {
        m_Sample.Pick(this, FindCtrl(m_vButton, IDC_DB_SAMPLE_PICK));
    }
    return TRUE;
}

void cAnimePage::StepPreview(int nTick)
{
    if (m_bInitialised) {
        m_Sample.Draw(nTick != 0, 0);
    }
}
