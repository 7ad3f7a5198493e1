// The database window in real windows: its pages list their records, edits
// reach the database only on OK or Apply, which save the ten list files and
// the world map; Cancel leaves everything as it was; the shared list
// buttons, the name that follows the file, 再生 and the layout.
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/data/DatabaseLists.h"
#include "editor/data/WorldMap.h"
#include "editor/database/AnimePage.h"
#include "editor/database/AnimeSetPage.h"
#include "editor/database/DataContext.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/database/EffectKindPages.h"
#include "editor/database/MediaPages.h"
#include "editor/database/WorldChipPage.h"
#include "framework/Dib.h"
#include "framework/FileUtil.h"
#include "framework/MciSound.h"
#include "framework/PropSheet.h"
#include "framework/WindowList.h"
#include "resources/editor/database/DatabaseIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/support/TestEnv.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <prsht.h>
#include <map>
#include <set>

void ExpectCleanLayout(HWND hPage, const char* lpName);
void MeasureEditorScale(double* lpX, double* lpY);

namespace {

// The sheet's positions of the pages that exist.
const int ANIME_SET = 0;
const int ANIME = 1;
const int CHARA_BITMAP = 2;
const int SWORD_TYPE = 3;
const int EFFECT = 4;
const int CHARA_EFFECT = 5;
const int SCREEN_EFFECT = 6;
const int PICTURE = 7;
const int SOUND = 8;
const int BGM = 9;
const int WORLD_CHIP = 10;
const int PAGE_COUNT = 11;
const std::string APPEND_ROW(64, '-');

int g_nClosed = 0;
void CountClosed()
{
    g_nClosed++;
}

// The sample patterns the editor's character drawer was asked for.
std::vector<int> g_vDrawnPatterns;
void RecordSample(cDib& dest, int x, int y, const cEdChara& chara)
{
    g_vDrawnPatterns.push_back(chara.m_sGraphicOffset);
}

int g_nReloads = 0;
BOOL g_bReloadFails = FALSE;
BOOL CountReload()
{
    g_nReloads++;
    return !g_bReloadFails;
}

// Boxes and the value input answered from a timer while their modal loop
// runs: the caption they are known by, the text typed into the value input,
// the button pressed; what the boxes said is kept.
struct REPLY {
    std::string strCaption;
    std::string strValue;
    WORD nButton;
    std::vector<std::pair<WORD, std::string>> vSet;
};
std::vector<REPLY> g_vReplies;
std::vector<std::string> g_vSeen;
// How many replies each window has taken: a window that stays open after
// one (a refused value) takes the next reply of its caption.
std::map<HWND, int> g_Answered;

BOOL CALLBACK CollectText(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "Static") == 0) {
        char szText[512] = "";
        GetWindowTextA(hWnd, szText, sizeof(szText));
        if (szText[0]) {
            *(std::string*)lParam += szText;
        }
    }
    return TRUE;
}

BOOL CALLBACK AnswerWindow(HWND hWnd, LPARAM)
{
    if (!IsWindowVisible(hWnd)) {
        return TRUE;
    }
    char szCaption[256] = "";
    GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    int nSkip = g_Answered.count(hWnd) ? g_Answered[hWnd] : 0;
    for (const REPLY& reply : g_vReplies) {
        if (reply.strCaption != szCaption || nSkip-- > 0) {
            continue;
        }
        g_Answered[hWnd]++;
        std::string strText;
        EnumChildWindows(hWnd, CollectText, (LPARAM)&strText);
        g_vSeen.push_back(std::string(szCaption) + ":" + strText);
        if (!reply.strValue.empty()) {
            char szShown[64] = "";
            GetDlgItemTextA(hWnd, IDC_VALUE_EDIT, szShown, sizeof(szShown));
            g_vSeen.push_back(std::string("shown:") + szShown);
            SetDlgItemTextA(hWnd, IDC_VALUE_EDIT, reply.strValue.c_str());
        }
        for (const auto& item : reply.vSet) {
            SetDlgItemTextA(hWnd, item.first, item.second.c_str());
        }
        PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(reply.nButton, BN_CLICKED), (LPARAM)GetDlgItem(hWnd, reply.nButton));
        break;
    }
    return TRUE;
}

void CALLBACK ReplyTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), AnswerWindow, 0);
}

class cReplies {
public:
    explicit cReplies(std::vector<REPLY> vReplies)
    {
        g_vReplies = std::move(vReplies);
        g_vSeen.clear();
        g_Answered.clear();
        m_nTimer = SetTimer(nullptr, 0, 50, ReplyTimer);
    }
    ~cReplies()
    {
        KillTimer(nullptr, m_nTimer);
        g_vReplies.clear();
    }

private:
    UINT_PTR m_nTimer;
};

std::vector<std::string> ListRows(HWND hList)
{
    std::vector<std::string> v;
    int n = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        char szText[512] = "";
        SendMessageA(hList, LB_GETTEXT, i, (LPARAM)szText);
        v.push_back(szText);
    }
    return v;
}

std::vector<BYTE> FileBytes(const char* lpPath)
{
    std::vector<BYTE> v;
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        return v;
    }
    int c;
    while ((c = fgetc(fp)) != EOF) {
        v.push_back((BYTE)c);
    }
    fclose(fp);
    return v;
}

// The written form of a list's records (copies are written: writing validates).
template <class T>
std::vector<BYTE> WrittenBytes(const cVector<T>& v)
{
    std::vector<BYTE> vAll;
    FILE* fp = tmpfile();
    if (!fp) {
        ADD_FAILURE() << "tmpfile";
        return vAll;
    }
    for (const T& record : v) {
        T copy = record;
        copy.Write(fp);
    }
    fflush(fp);
    rewind(fp);
    int c;
    while ((c = fgetc(fp)) != EOF) {
        vAll.push_back((BYTE)c);
    }
    fclose(fp);
    return vAll;
}

BOOL FileExists(const char* lpPath)
{
    return GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES;
}

class cDatabaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        SetDialogScale(1.0, 1.0);
        g_nClosed = 0;
        g_nReloads = 0;
        g_bReloadFails = FALSE;
        char szDir[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szDir);
        m_strHome = szDir;
        static int s_nNext = 0;
        std::string strProject = m_strHome + "\\dbwin" + std::to_string(GetCurrentProcessId()) + "_" +
                                 std::to_string(++s_nNext);
        ASSERT_TRUE(CreateDirectoryA(strProject.c_str(), nullptr));
        ASSERT_TRUE(SetCurrentDirectoryA(strProject.c_str()));
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\database", nullptr);
        m_Database.SetDefaults();
        m_Database.m_vPictures.resize(3);
        m_Database.m_vPictures[1].m_strName = "空";
        m_Database.m_vPictures[1].m_strPath = "bmp\\picture\\sky.bmp";
        m_Database.m_vPictures[2].m_strName = "海";
        m_Database.m_vPictures[2].m_strPath = "bmp\\picture\\sea.bmp";
        // Only the hidden record: the window grows it to one shown record.
        m_Database.m_vSounds.resize(1);
        m_Database.m_vBgms.resize(2);
        m_Database.m_vBgms[1].m_strName = "town";
        m_Database.m_vBgms[1].m_strPath = "bgm\\town.mid";
        m_Database.m_vBgms[1].m_nVolume = 70;
        m_WorldMap.Reset();
        // A chip sheet whose cell n is coloured (n, 100, 200).
        ASSERT_TRUE(m_ChipSheet.Create(160, 480, 24, FALSE));
        for (int n = 0; n < 75; n++) {
            HBRUSH hBrush = CreateSolidBrush(RGB(n, 100, 200));
            RECT rc = { (n % 5) * 32, (n / 5) * 32, (n % 5) * 32 + 32, (n / 5) * 32 + 32 };
            FillRect(m_ChipSheet.GetDC(), &rc, hBrush);
            DeleteObject(hBrush);
        }
        SetDatabaseWindowProject({ &m_Database, &m_WorldMap, "data\\WorldMap.dat", nullptr, &m_Sound, CountClosed,
                                   CountReload, &m_ChipSheet });
        InitSoundData(&m_Sound);
    }
    void TearDown() override
    {
        if (m_lpSlot) {
            cPropSheet* lpSheet = m_lpSlot;
            m_lpSlot = nullptr;
            delete lpSheet;
        }
        PumpFor(20, &m_Windows);
        ReleaseSoundData(&m_Sound);
        SetDatabaseWindowProject(DATABASEWINDOWPROJECT{});
        SetCurrentDirectoryA(m_strHome.c_str());
        SetDialogScale(1.0, 1.0);
        EXPECT_FALSE(g_bFatalError);
        ResetFrameworkState();
    }

    // Opens the window and turns to the picture page (bFirst: stays on the
    // page shown first).
    void Open(BOOL bFirst = FALSE)
    {
        ASSERT_TRUE(OpenDatabaseWindow(nullptr, &m_lpSlot, &m_Windows));
        PumpFor(50, &m_Windows);
        if (!bFirst) {
            SelectTab(PICTURE);
        }
    }
    void ChooseCombo(int nPos, WORD nId, int nItem)
    {
        HWND hCombo = GetDlgItem(Page(nPos), nId);
        SendMessageA(hCombo, CB_SETCURSEL, nItem, 0);
        SendMessageA(Page(nPos), WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
        PumpFor(10, &m_Windows);
    }
    cDatabaseSheet* SheetObject() const { return static_cast<cDatabaseSheet*>(m_lpSlot); }
    HWND Sheet() const { return m_lpSlot ? m_lpSlot->GetSheetWindow() : nullptr; }
    cDatabasePage* PageObject(int nPos) const
    {
        return m_lpSlot ? static_cast<cDatabasePage*>(m_lpSlot->GetPages()[(size_t)nPos]) : nullptr;
    }
    HWND Page(int nPos) const
    {
        cDatabasePage* lpPage = PageObject(nPos);
        return lpPage && lpPage->HasWindow() ? lpPage->GetHandle() : nullptr;
    }
    void SelectTab(int nPos)
    {
        SendMessageA(Sheet(), PSM_SETCURSEL, nPos, 0);
        PumpFor(30, &m_Windows);
    }
    void Press(int nButton)
    {
        SendMessageA(Sheet(), PSM_PRESSBUTTON, nButton, 0);
        // The window list takes a finished sheet down at the next message.
        EXPECT_TRUE(WaitPostedHandled(&m_Windows));
    }
    void SetEdit(int nPos, WORD nId, const char* lpText)
    {
        SetDlgItemTextA(Page(nPos), nId, lpText);
        PumpFor(10, &m_Windows);
    }
    std::string EditText(int nPos, WORD nId)
    {
        char szText[512] = "";
        GetDlgItemTextA(Page(nPos), nId, szText, sizeof(szText));
        return szText;
    }
    void Click(int nPos, WORD nId)
    {
        SendMessageA(GetDlgItem(Page(nPos), nId), BM_CLICK, 0, 0);
        PumpFor(10, &m_Windows);
    }
    // The user's choice of one row.
    void ChooseRow(int nPos, WORD nListId, int nRow)
    {
        HWND hList = GetDlgItem(Page(nPos), nListId);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        SendMessageA(hList, LB_SETSEL, TRUE, nRow);
        SendMessageA(hList, LB_SETCARETINDEX, nRow, 0);
        SendMessageA(Page(nPos), WM_COMMAND, MAKEWPARAM(nListId, LBN_SELCHANGE), (LPARAM)hList);
        PumpFor(10, &m_Windows);
    }
    std::vector<std::string> Rows(int nPos, WORD nListId) { return ListRows(GetDlgItem(Page(nPos), nListId)); }
    std::vector<std::vector<BYTE>> SavedFiles()
    {
        std::vector<std::vector<BYTE>> v;
        for (const char* lpPath : g_DatabaseFileTable) {
            v.push_back(FileBytes(lpPath));
        }
        v.push_back(FileBytes("data\\WorldMap.dat"));
        return v;
    }

    std::string m_strHome;
    cWindowList m_Windows;
    cPropSheet* m_lpSlot = nullptr;
    cEdDatabase m_Database;
    cEdWorldMap m_WorldMap;
    MCISOUNDDATA m_Sound;
    cDib m_ChipSheet;
};

TEST_F(cDatabaseWindowTest, OpensTitledWithEachPageListingItsRecordsAndGrowsShortLists)
{
    Open();
    ASSERT_NE(nullptr, Sheet());
    char szTitle[64] = "";
    GetWindowTextA(Sheet(), szTitle, sizeof(szTitle));
    EXPECT_NE(nullptr, strstr(szTitle, "データベース")) << szTitle;
    EXPECT_EQ((std::vector<std::string>{ "1 空", "2 海", APPEND_ROW }), Rows(PICTURE, IDC_DB_PICTURE_LIST));
    // Row 0 is the selected record, its fields shown.
    EXPECT_EQ("空", EditText(PICTURE, IDC_DB_NAME));
    EXPECT_EQ("bmp\\picture\\sky.bmp", EditText(PICTURE, IDC_DB_PATH));
    // Pages are made when first shown.
    EXPECT_EQ(nullptr, Page(SOUND));
    SelectTab(SOUND);
    EXPECT_EQ((std::vector<std::string>{ "1 ", APPEND_ROW }), Rows(SOUND, IDC_DB_SOUND_LIST));
    SelectTab(BGM);
    EXPECT_EQ((std::vector<std::string>{ "1 town", APPEND_ROW }), Rows(BGM, IDC_DB_BGM_LIST));
    EXPECT_EQ("70", EditText(BGM, IDC_DB_VOLUME_VAL));
    EXPECT_EQ(70, SendDlgItemMessageA(Page(BGM), IDC_DB_VOLUME, TBM_GETPOS, 0, 0));
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, m_lpSlot);
    EXPECT_EQ(1, g_nClosed);
    // The growth made at opening stays after Cancel: two records each, one
    // for the sword types, basic animation sets and world chips.
    EXPECT_EQ(2u, m_Database.m_vSounds.size());
    EXPECT_EQ(2u, m_Database.m_vAnimes.size());
    EXPECT_EQ(2u, m_Database.m_vScrEffects.size());
    EXPECT_LE(1u, m_Database.m_vSwordTypes.size());
    EXPECT_LE(1u, m_WorldMap.m_vChip.size());
    EXPECT_FALSE(FileExists("data\\database\\Picture.dat"));
}

TEST_F(cDatabaseWindowTest, OkWithoutEditsWritesTheTenListFilesAndTheWorldMap)
{
    Open();
    Press(PSBTN_OK);
    EXPECT_EQ(nullptr, m_lpSlot);
    EXPECT_EQ(1, g_nClosed);
    for (const char* lpPath : g_DatabaseFileTable) {
        EXPECT_TRUE(FileExists(lpPath)) << lpPath;
    }
    EXPECT_TRUE(FileExists("data\\WorldMap.dat"));
    // Read back, the lists are what the window showed.
    cEdDatabase read;
    ASSERT_TRUE(read.LoadFiles());
    ASSERT_EQ(3u, read.m_vPictures.size());
    EXPECT_EQ("海", read.m_vPictures[2].m_strName);
    EXPECT_EQ("bmp\\picture\\sea.bmp", read.m_vPictures[2].m_strPath);
    ASSERT_EQ(2u, read.m_vBgms.size());
    EXPECT_EQ(70, read.m_vBgms[1].m_nVolume);
    EXPECT_EQ(2u, read.m_vSounds.size());
}

// Opening the window and showing each of its pages is no edit: the sheet is
// not marked changed (Apply stays off), until a field is edited.
TEST_F(cDatabaseWindowTest, OpeningTheWindowAndShowingEachPageLeavesApplyOffUntilAnEdit)
{
    Open(TRUE);
    ASSERT_TRUE(Sheet());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)));
    for (int i = (int)m_lpSlot->GetPages().size() - 1; i >= 0; i--) {
        SelectTab(i);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021))) << i;
    }
    SelectTab(PICTURE);
    ChooseRow(PICTURE, IDC_DB_PICTURE_LIST, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)));
    SetEdit(PICTURE, IDC_DB_NAME, "夕焼け");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)));
}

TEST_F(cDatabaseWindowTest, EditsReachTheDatabaseOnApplyAndLaterEditsGoWithCancel)
{
    Open();
    ChooseRow(PICTURE, IDC_DB_PICTURE_LIST, 1);
    EXPECT_EQ("海", EditText(PICTURE, IDC_DB_NAME));
    SetEdit(PICTURE, IDC_DB_NAME, "夕焼け");
    // The row follows at once; the database waits for Apply.
    EXPECT_EQ("2 夕焼け", Rows(PICTURE, IDC_DB_PICTURE_LIST)[1]);
    EXPECT_EQ("海", m_Database.m_vPictures[2].m_strName);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)));
    SelectTab(BGM);
    SendDlgItemMessageA(Page(BGM), IDC_DB_VOLUME, TBM_SETPOS, TRUE, 40);
    SendMessageA(Page(BGM), WM_HSCROLL, TB_ENDTRACK, (LPARAM)GetDlgItem(Page(BGM), IDC_DB_VOLUME));
    PumpFor(10, &m_Windows);
    Press(PSBTN_APPLYNOW);
    ASSERT_NE(nullptr, m_lpSlot);
    EXPECT_EQ("夕焼け", m_Database.m_vPictures[2].m_strName);
    EXPECT_EQ(40, m_Database.m_vBgms[1].m_nVolume);
    const std::vector<std::vector<BYTE>> vApplied = SavedFiles();
    cEdDatabase read;
    ASSERT_TRUE(read.LoadFiles());
    EXPECT_EQ("夕焼け", read.m_vPictures[2].m_strName);
    EXPECT_EQ(40, read.m_vBgms[1].m_nVolume);
    // More edits, then Cancel: neither the database nor a file changes.
    SetEdit(BGM, IDC_DB_NAME, "castle");
    SelectTab(PICTURE);
    Click(PICTURE, IDC_DB_NEW);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, m_lpSlot);
    EXPECT_EQ("town", m_Database.m_vBgms[1].m_strName);
    EXPECT_EQ(3u, m_Database.m_vPictures.size());
    EXPECT_EQ(vApplied, SavedFiles());
}

TEST_F(cDatabaseWindowTest, CancelAfterEditsOnEveryPageLeavesTheDatabaseByteIdentical)
{
    Open();
    // The growth happens at opening; what Cancel must keep is measured after it.
    cEdDatabase before = m_Database;
    SetEdit(PICTURE, IDC_DB_PATH, "bmp\\picture\\x.bmp");
    Click(PICTURE, IDC_DB_CLEAR);
    SelectTab(SOUND);
    SetEdit(SOUND, IDC_DB_NAME, "jump");
    Click(SOUND, IDC_DB_NEW);
    SelectTab(BGM);
    Click(BGM, IDC_DB_SAME_NAME);
    SetEdit(BGM, IDC_DB_PATH, "bgm\\field.ogg");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, m_lpSlot);
    // Every list writes the bytes of the copy taken after opening.
    EXPECT_EQ(WrittenBytes(before.m_vPictures), WrittenBytes(m_Database.m_vPictures));
    EXPECT_EQ(WrittenBytes(before.m_vSounds), WrittenBytes(m_Database.m_vSounds));
    EXPECT_EQ(WrittenBytes(before.m_vBgms), WrittenBytes(m_Database.m_vBgms));
    for (const char* lpPath : g_DatabaseFileTable) {
        EXPECT_FALSE(FileExists(lpPath)) << lpPath;
    }
    EXPECT_FALSE(FileExists("data\\WorldMap.dat"));
}

TEST_F(cDatabaseWindowTest, TheNameFollowsTheFileWhileSameAsFileNameIsChecked)
{
    Open();
    SelectTab(BGM);
    Click(BGM, IDC_DB_SAME_NAME);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page(BGM), IDC_DB_NAME)));
    SetEdit(BGM, IDC_DB_PATH, "bgm\\Title.mid");
    EXPECT_EQ("Title", EditText(BGM, IDC_DB_NAME));
    // A double-byte name and folder: the last backslash is a separator, not
    // the second byte of a character ("ソ" is 0x83 0x5C).
    SetEdit(BGM, IDC_DB_PATH, "bgm\\ソ\\表.ogg");
    EXPECT_EQ("表", EditText(BGM, IDC_DB_NAME));
    // Without an extension the name keeps its text.
    SetEdit(BGM, IDC_DB_PATH, "bgm\\noext");
    EXPECT_EQ("表", EditText(BGM, IDC_DB_NAME));
    Click(BGM, IDC_DB_SAME_NAME);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Page(BGM), IDC_DB_NAME)));
    Press(PSBTN_OK);
    ASSERT_EQ(2u, m_Database.m_vBgms.size());
    EXPECT_EQ("表", m_Database.m_vBgms[1].m_strName);
    EXPECT_EQ("bgm\\noext", m_Database.m_vBgms[1].m_strPath);
    EXPECT_FALSE(m_Database.m_vBgms[1].m_bSameAsFile);
}

// 参照 opens the file dialog; a file chosen in the project becomes a path
// relative to it (with its ".\\") and the name follows it; Cancel and a file
// on another drive leave the path as it was.
TEST_F(cDatabaseWindowTest, BrowseTakesTheChosenFileRelativeToTheProject)
{
    CreateDirectoryA("bmp", nullptr);
    CreateDirectoryA("bmp\\picture", nullptr);
    FILE* fp = fopen("bmp\\picture\\new.bmp", "wb");
    ASSERT_TRUE(fp);
    fclose(fp);
    char szDir[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szDir);
    // Another drive: the Wine prefix's C: (the project lies on Z:).
    char szTemp[MAX_PATH];
    ASSERT_TRUE(GetTempPathA(MAX_PATH, szTemp));
    const std::string strOther = std::string(szTemp) + "other" + std::to_string(GetCurrentProcessId()) + ".bmp";
    fp = fopen(strOther.c_str(), "wb");
    ASSERT_TRUE(fp);
    fclose(fp);
    ASSERT_NE(toupper(szDir[0]), toupper(strOther[0]));
    struct {
        std::string strChosen; // empty: Cancel
        const char* lpPath;
        const char* lpName;
    } cases[] = {
        { "", "bmp\\picture\\sky.bmp", "sky" },
        { strOther, "bmp\\picture\\sky.bmp", "sky" },
        { std::string(szDir) + "\\bmp\\picture\\new.bmp", ".\\bmp\\picture\\new.bmp", "new" },
    };
    Open();
    // The name follows the file from here on.
    Click(PICTURE, IDC_DB_SAME_NAME);
    for (const auto& c : cases) {
        {
            // The file-name box: a combo (cmb13) or an edit (edt1).
            cReplies replies({ { "ビットマップの選択", "", (WORD)(c.strChosen.empty() ? IDCANCEL : IDOK),
                                 { { 1148, c.strChosen }, { 1152, c.strChosen } } } });
            Click(PICTURE, IDC_DB_BROWSE);
            PumpFor(50, &m_Windows);
            EXPECT_EQ(1u, g_vSeen.size()) << c.strChosen;
        }
        EXPECT_EQ(c.lpPath, EditText(PICTURE, IDC_DB_PATH)) << c.strChosen;
        EXPECT_EQ(c.lpName, EditText(PICTURE, IDC_DB_NAME)) << c.strChosen;
    }
    Press(PSBTN_OK);
    EXPECT_EQ(".\\bmp\\picture\\new.bmp", m_Database.m_vPictures[1].m_strPath);
    EXPECT_EQ("new", m_Database.m_vPictures[1].m_strName);
    DeleteFileA(strOther.c_str());
}

TEST_F(cDatabaseWindowTest, NewClearAndTheEntryCountKeepToTheListsLimits)
{
    Open();
    Click(PICTURE, IDC_DB_NEW);
    EXPECT_EQ((std::vector<std::string>{ "1 空", "2 海", "3 ", APPEND_ROW }), Rows(PICTURE, IDC_DB_PICTURE_LIST));
    {
        // The count offered is the shown records; 12 makes rows "01".."12".
        cReplies replies({ { "データ数", "12", 1000 } });
        Click(PICTURE, IDC_DB_COUNT);
        ASSERT_EQ(2u, g_vSeen.size());
        EXPECT_EQ("shown:3", g_vSeen[1]);
    }
    std::vector<std::string> vRows = Rows(PICTURE, IDC_DB_PICTURE_LIST);
    ASSERT_EQ(13u, vRows.size());
    EXPECT_EQ("01 空", vRows[0]);
    EXPECT_EQ("12 ", vRows[11]);
    {
        // Zero is not a count: refused with a box, and the dialog, left
        // open, is cancelled.
        cReplies replies({ { "データ数", "0", 1000 }, { "エラー", "", IDOK }, { "データ数", "", 1001 } });
        Click(PICTURE, IDC_DB_COUNT);
        ASSERT_EQ(4u, g_vSeen.size());
        EXPECT_EQ(0u, g_vSeen[2].find("エラー:")) << g_vSeen[2];
        EXPECT_NE(std::string::npos, g_vSeen[2].find("までの整数で入力してください")) << g_vSeen[2];
    }
    EXPECT_EQ(13u, Rows(PICTURE, IDC_DB_PICTURE_LIST).size());
    EXPECT_LE(2u, Rows(PICTURE, IDC_DB_PICTURE_LIST).size());
    {
        cReplies replies({ { "データ数", "1", 1000 } });
        Click(PICTURE, IDC_DB_COUNT);
    }
    EXPECT_EQ((std::vector<std::string>{ "1 空", APPEND_ROW }), Rows(PICTURE, IDC_DB_PICTURE_LIST));
    // クリア resets the selected record to its defaults.
    Click(PICTURE, IDC_DB_CLEAR);
    EXPECT_EQ((std::vector<std::string>{ "1 ", APPEND_ROW }), Rows(PICTURE, IDC_DB_PICTURE_LIST));
    EXPECT_EQ("", EditText(PICTURE, IDC_DB_PATH));
    Press(PSBTN_OK);
    ASSERT_EQ(2u, m_Database.m_vPictures.size());
    EXPECT_EQ("", m_Database.m_vPictures[1].m_strPath);
    // The hidden record 0 is never shown or edited.
    EXPECT_EQ(cEdPicture().m_strName, m_Database.m_vPictures[0].m_strName);
}

TEST_F(cDatabaseWindowTest, TheAppendRowShowsDefaultsAndEditsThereChangeNoRecord)
{
    Open();
    ChooseRow(PICTURE, IDC_DB_PICTURE_LIST, 2);
    EXPECT_EQ("", EditText(PICTURE, IDC_DB_NAME));
    SetEdit(PICTURE, IDC_DB_NAME, "lost");
    EXPECT_EQ((std::vector<std::string>{ "1 空", "2 海", APPEND_ROW }), Rows(PICTURE, IDC_DB_PICTURE_LIST));
    Press(PSBTN_OK);
    EXPECT_EQ(3u, m_Database.m_vPictures.size());
    EXPECT_EQ("空", m_Database.m_vPictures[1].m_strName);
    EXPECT_EQ("海", m_Database.m_vPictures[2].m_strName);
}

TEST_F(cDatabaseWindowTest, PlayingAFileThatCannotBePlayedSaysSo)
{
    Open();
    SelectTab(SOUND);
    SetEdit(SOUND, IDC_DB_PATH, "wave\\missing.wav");
    {
        cReplies replies({ { "エラー", "", IDOK } });
        Click(SOUND, IDC_DB_PLAY);
        ASSERT_EQ(1u, g_vSeen.size());
        EXPECT_EQ("エラー:読み込み失敗！", g_vSeen[0]);
    }
    SelectTab(BGM);
    {
        // No music manager here: 再生 cannot play and says so.
        cReplies replies({ { "エラー", "", IDOK } });
        Click(BGM, IDC_DB_PLAY);
        ASSERT_EQ(1u, g_vSeen.size());
        EXPECT_EQ("エラー:読み込み失敗！", g_vSeen[0]);
    }
    // An empty path plays nothing and says nothing.
    SelectTab(SOUND);
    SetEdit(SOUND, IDC_DB_PATH, "");
    {
        cReplies replies({ { "エラー", "", IDOK } });
        Click(SOUND, IDC_DB_PLAY);
        EXPECT_TRUE(WaitPostedHandled(&m_Windows));
        EXPECT_TRUE(g_vSeen.empty());
    }
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, AFailedSaveIsShownAndTheWindowKeepsWhatWasTyped)
{
    // A folder where the world map file should go: it cannot be replaced.
    ASSERT_TRUE(CreateDirectoryA("data\\WorldMap.dat", nullptr));
    Open();
    SetEdit(PICTURE, IDC_DB_NAME, "朝");
    {
        cReplies replies({ { "エラー", "", IDOK } });
        Press(PSBTN_OK);
        ASSERT_EQ(1u, g_vSeen.size());
        EXPECT_NE(std::string::npos, g_vSeen[0].find("data\\WorldMap.dat")) << g_vSeen[0];
    }
    // Still open, the typed name still there; the database lists were saved.
    ASSERT_NE(nullptr, m_lpSlot);
    EXPECT_EQ("朝", EditText(PICTURE, IDC_DB_NAME));
    EXPECT_TRUE(FileExists("data\\database\\Picture.dat"));
    EXPECT_EQ(0, g_nClosed);
    RemoveDirectoryA("data\\WorldMap.dat");
    Press(PSBTN_OK);
    EXPECT_EQ(nullptr, m_lpSlot);
    EXPECT_TRUE(FileExists("data\\WorldMap.dat"));
    EXPECT_EQ("朝", m_Database.m_vPictures[1].m_strName);
}

TEST_F(cDatabaseWindowTest, OpeningAgainReplacesTheOpenWindow)
{
    Open();
    HWND hFirst = Sheet();
    SetEdit(PICTURE, IDC_DB_NAME, "dropped");
    Open();
    EXPECT_NE(nullptr, Sheet());
    EXPECT_FALSE(IsWindow(hFirst));
    // The old window's end was told before the new one hid the others.
    EXPECT_EQ(1, g_nClosed);
    EXPECT_EQ("空", EditText(PICTURE, IDC_DB_NAME));
    EXPECT_EQ("空", m_Database.m_vPictures[1].m_strName);
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, EachPageAtTheEditorsDialogScaleLaysOutCleanly)
{
    double dX = 1.0, dY = 1.0;
    MeasureEditorScale(&dX, &dY);
    PumpFor(50, &m_Windows);
    SetDialogScale(dX, dY);
    Open();
    const char* lpNames[] = { "db_anime_set_page", "db_anime_page", "db_chara_bitmap_page", "db_sword_type_page", "db_effect_page", "db_chara_effect_page", "db_screen_effect_page",
                              "db_picture_page", "db_sound_page", "db_bgm_page", "db_world_chip_page" };
    for (int i = 0; i < PAGE_COUNT; i++) {
        SelectTab(i);
        EXPECT_TRUE(WaitPostedHandled(&m_Windows));
        ExpectCleanLayout(Page(i), lpNames[i]);
    }
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, WorldChipsAreNumberedByTheirPlaceOnApplyAndShowTheirSheetCell)
{
    m_WorldMap.m_vChip.resize(5);
    for (int i = 0; i < 5; i++) {
        m_WorldMap.m_vChip[(size_t)i].m_nID = 10 + i;
        m_WorldMap.m_vChip[(size_t)i].m_strName = "c" + std::to_string(i);
    }
    Open();
    SelectTab(WORLD_CHIP);
    // Chip 0 is shown: the list starts at record 0.
    EXPECT_EQ((std::vector<std::string>{ "1 c0", "2 c1", "3 c2", "4 c3", "5 c4", APPEND_ROW }),
              Rows(WORLD_CHIP, IDC_DB_CHIP_LIST));
    ChooseRow(WORLD_CHIP, IDC_DB_CHIP_LIST, 2);
    SetFocus(GetDlgItem(Page(WORLD_CHIP), IDC_DB_CHIP_LIST));
    SendMessageA(Page(WORLD_CHIP), WM_COMMAND, MAKEWPARAM(40038, 0), 0); // 切り取り
    PumpFor(10, &m_Windows);
    EXPECT_EQ((std::vector<std::string>{ "1 c0", "2 c1", "3 c3", "4 c4", APPEND_ROW }),
              Rows(WORLD_CHIP, IDC_DB_CHIP_LIST));
    // Graphic 7 is the cell at (64, 32) of the sheet.
    SetEdit(WORLD_CHIP, IDC_DB_CHIP_GRAPHIC, "7");
    cWorldChipPage* lpPage = static_cast<cWorldChipPage*>(PageObject(WORLD_CHIP));
    ASSERT_NE(nullptr, lpPage->GetChipImage());
    EXPECT_EQ(RGB(7, 100, 200), GetPixel(lpPage->GetChipImage()->GetDC(), 5, 5));
    EXPECT_EQ(RGB(7, 100, 200), GetPixel(lpPage->GetChipImage()->GetDC(), 31, 31));
    // The name keeps to eight characters.
    SetEdit(WORLD_CHIP, IDC_DB_NAME, "山山山山山山山山山山");
    EXPECT_EQ("山山山山山山山山", EditText(WORLD_CHIP, IDC_DB_NAME));
    Click(WORLD_CHIP, IDC_DB_CHIP_IMPASSABLE);
    Press(PSBTN_OK);
    ASSERT_EQ(4u, m_WorldMap.m_vChip.size());
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(i, m_WorldMap.m_vChip[(size_t)i].m_nID);
    }
    EXPECT_EQ("c4", m_WorldMap.m_vChip[3].m_strName);
    EXPECT_EQ("山山山山山山山山", m_WorldMap.m_vChip[2].m_strName);
    EXPECT_EQ(7, m_WorldMap.m_vChip[2].m_nGraphic);
    EXPECT_EQ(1, m_WorldMap.m_vChip[2].m_nImpassable);
    // What was applied is in the world map file.
    cEdWorldMap read;
    ASSERT_TRUE(read.Load("data\\WorldMap.dat"));
    ASSERT_EQ(4u, read.m_vChip.size());
    EXPECT_EQ(3, read.m_vChip[3].m_nID);
}

TEST_F(cDatabaseWindowTest, AnEmptyChipTableIsGrownToOneChip)
{
    m_WorldMap.m_vChip.clear();
    Open();
    EXPECT_EQ(1u, m_WorldMap.m_vChip.size());
    SelectTab(WORLD_CHIP);
    EXPECT_EQ((std::vector<std::string>{ "1 ", APPEND_ROW }), Rows(WORLD_CHIP, IDC_DB_CHIP_LIST));
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, AnEffectKindChangeLoadsItsDefaultsOnlyWhenItDiffersFromTheLastApplied)
{
    m_Database.m_vCharaEffects.resize(3);
    m_Database.m_vCharaEffects[1].m_strName = "burst";
    m_Database.m_vCharaEffects[1].m_nKind = 1;
    m_Database.m_vCharaEffects[2].m_strName = "spin";
    m_Database.m_vCharaEffects[2].m_nKind = 7;
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        m_Database.m_vCharaEffects[1].m_anParam[i] = g_CharaEffectParamTable[1][i].m_nDefault;
        m_Database.m_vCharaEffects[2].m_anParam[i] = g_CharaEffectParamTable[7][i].m_nMin;
    }
    Open();
    SelectTab(CHARA_EFFECT);
    HWND hPage = Page(CHARA_EFFECT);
    EXPECT_EQ((std::vector<std::string>{ "1 burst", "2 spin", APPEND_ROW }), Rows(CHARA_EFFECT, IDC_DB_CHARA_EFFECT_LIST));
    const WORD ids[] = { IDC_DB_PARAM_1, IDC_DB_PARAM_2, IDC_DB_PARAM_3, IDC_DB_PARAM_4, IDC_DB_PARAM_5 };
    const WORD labels[] = { IDC_DB_PARAM_1_LABEL, IDC_DB_PARAM_2_LABEL, IDC_DB_PARAM_3_LABEL, IDC_DB_PARAM_4_LABEL,
                            IDC_DB_PARAM_5_LABEL };
    auto expectKind = [&](int nKind) {
        char szNote[256] = "";
        GetDlgItemTextA(hPage, IDC_DB_EFFECT_NOTE, szNote, sizeof(szNote));
        EXPECT_EQ(g_CharaEffectNoteTable[nKind - 1], szNote) << nKind;
        for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
            const cEffectParam& param = g_CharaEffectParamTable[nKind][i];
            char szLabel[128] = "";
            GetDlgItemTextA(hPage, labels[i], szLabel, sizeof(szLabel));
            EXPECT_EQ(param.m_strLabel, szLabel) << nKind << " " << i;
            EXPECT_EQ(!param.m_strLabel.empty(), IsWindowEnabled(GetDlgItem(hPage, ids[i])) != 0) << nKind << " " << i;
        }
    };
    auto expectDefaults = [&](int nKind) {
        for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
            EXPECT_EQ(std::to_string(g_CharaEffectParamTable[nKind][i].m_nDefault), EditText(CHARA_EFFECT, ids[i]))
                << nKind << " " << i;
        }
    };
    expectKind(1);
    // 破裂 to 点滅 loads the defaults of 点滅, back again those of 破裂.
    ChooseCombo(CHARA_EFFECT, IDC_DB_EFFECT_KIND, 5);
    expectKind(6);
    expectDefaults(6);
    ChooseCombo(CHARA_EFFECT, IDC_DB_EFFECT_KIND, 0);
    expectDefaults(1);
    // A record of kind 7 shown: its values, not defaults.
    ChooseRow(CHARA_EFFECT, IDC_DB_CHARA_EFFECT_LIST, 1);
    expectKind(7);
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        EXPECT_EQ(std::to_string(g_CharaEffectParamTable[7][i].m_nMin), EditText(CHARA_EFFECT, ids[i])) << i;
    }
    // Kind 1 is the kind last applied: no defaults; kind 7 again: its defaults.
    ChooseCombo(CHARA_EFFECT, IDC_DB_EFFECT_KIND, 0);
    expectKind(1);
    ChooseCombo(CHARA_EFFECT, IDC_DB_EFFECT_KIND, 6);
    expectDefaults(7);
    // 色変化 shows the swatch in the palette colour of parameter 4.
    ChooseCombo(CHARA_EFFECT, IDC_DB_EFFECT_KIND, 12);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(hPage, IDC_DB_SWATCH)));
    ChooseCombo(CHARA_EFFECT, IDC_DB_EFFECT_KIND, 0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, IDC_DB_SWATCH)));
    Press(PSBTN_OK);
    EXPECT_EQ(1, m_Database.m_vCharaEffects[2].m_nKind);
    EXPECT_EQ("spin", m_Database.m_vCharaEffects[2].m_strName);
}

// A stored parameter outside its kind's range shows clamped, on the first
// record shown as on any other; only an edit on the page writes it back.
TEST_F(cDatabaseWindowTest, AParameterOutsideItsRangeShowsClampedAndIsStoredOnlyAfterAnEdit)
{
    const cEffectParam& start = g_CharaEffectParamTable[1][1];
    ASSERT_EQ(999, start.m_nMax);
    m_Database.m_vCharaEffects.resize(3);
    for (int n = 1; n <= 2; n++) {
        m_Database.m_vCharaEffects[(size_t)n].m_strName = "burst" + std::to_string(n);
        m_Database.m_vCharaEffects[(size_t)n].m_nKind = 1;
        m_Database.m_vCharaEffects[(size_t)n].m_anParam[1] = 1500 + n;
    }
    Open();
    SelectTab(CHARA_EFFECT);
    EXPECT_EQ("999", EditText(CHARA_EFFECT, IDC_DB_PARAM_2));
    ChooseRow(CHARA_EFFECT, IDC_DB_CHARA_EFFECT_LIST, 1);
    EXPECT_EQ("999", EditText(CHARA_EFFECT, IDC_DB_PARAM_2));
    ChooseRow(CHARA_EFFECT, IDC_DB_CHARA_EFFECT_LIST, 0);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(1501, m_Database.m_vCharaEffects[1].m_anParam[1]);
    EXPECT_EQ(1502, m_Database.m_vCharaEffects[2].m_anParam[1]);
    // An edit of the shown record writes its shown values back.
    SetEdit(CHARA_EFFECT, IDC_DB_NAME, "burst");
    Press(PSBTN_OK);
    EXPECT_EQ(999, m_Database.m_vCharaEffects[1].m_anParam[1]);
    EXPECT_EQ(1502, m_Database.m_vCharaEffects[2].m_anParam[1]);
    EXPECT_EQ("burst", m_Database.m_vCharaEffects[1].m_strName);
}

TEST_F(cDatabaseWindowTest, TheScreenEffectPageListsItsOwnCatalogue)
{
    m_Database.m_vScrEffects.resize(2);
    m_Database.m_vScrEffects[1].m_strName = "shake";
    m_Database.m_vScrEffects[1].m_nKind = 2;
    Open();
    SelectTab(SCREEN_EFFECT);
    HWND hCombo = GetDlgItem(Page(SCREEN_EFFECT), IDC_DB_EFFECT_KIND);
    EXPECT_EQ(13, SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(1, SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(nullptr, GetDlgItem(Page(SCREEN_EFFECT), IDC_DB_SWATCH));
    ChooseCombo(SCREEN_EFFECT, IDC_DB_EFFECT_KIND, 0);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(1, m_Database.m_vScrEffects[1].m_nKind);
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        EXPECT_EQ(g_ScrEffectParamTable[1][i].m_nDefault, m_Database.m_vScrEffects[1].m_anParam[i]) << i;
    }
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, TheGiantSizeFollowsItsCheckBoxAndApplyRebuildsTheSpecialBitmapsTwice)
{
    m_Database.m_vBmpCharaExcs.resize(2);
    m_Database.m_vBmpCharaExcs[1].m_strName = "boss";
    m_Database.m_vBmpCharaExcs[1].m_bGiant = TRUE;
    m_Database.m_vBmpCharaExcs[1].m_nGiantSize = 4;
    Open();
    SelectTab(CHARA_BITMAP);
    HWND hPage = Page(CHARA_BITMAP);
    ASSERT_NE(nullptr, hPage);
    HWND hSize = GetDlgItem(hPage, IDC_DB_GIANT_SIZE);
    char szItem[32] = "";
    SendMessageA(hSize, CB_GETLBTEXT, SendMessageA(hSize, CB_GETCURSEL, 0, 0), (LPARAM)szItem);
    EXPECT_STREQ("×16", szItem);
    EXPECT_TRUE(IsWindowEnabled(hSize));
    Click(CHARA_BITMAP, IDC_DB_GIANT);
    EXPECT_FALSE(IsWindowEnabled(hSize));
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(2, g_nReloads);
    EXPECT_FALSE(m_Database.m_vBmpCharaExcs[1].m_bGiant);
    EXPECT_EQ(4, m_Database.m_vBmpCharaExcs[1].m_nGiantSize);
    Click(CHARA_BITMAP, IDC_DB_GIANT);
    EXPECT_TRUE(IsWindowEnabled(hSize));
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, AFailedSpecialBitmapRebuildIsSaidAtEachPassAndTheFilesAreStillWritten)
{
    g_bReloadFails = TRUE;
    Open();
    {
        cReplies replies({ { "エラー", "", IDOK } });
        Press(PSBTN_OK);
        ASSERT_EQ(2u, g_vSeen.size());
        EXPECT_EQ("エラー:キャラの専用bmpの生成に失敗しました！", g_vSeen[0]);
    }
    EXPECT_TRUE(FileExists("data\\database\\Bmp_CharaExc.dat"));
    EXPECT_EQ(nullptr, m_lpSlot);
}

TEST_F(cDatabaseWindowTest, EffectFramesAreEditedInTheFrameDialogAndGoWithTheirEffect)
{
    m_Database.m_vEffects.resize(2);
    m_Database.m_vEffects[1].m_strName = "fire";
    m_Database.m_vEffects[1].m_vFrames.resize(2);
    m_Database.m_vEffects[1].m_vFrames[0].m_nFrame = 3;
    m_Database.m_vEffects[1].m_vFrames[0].m_nTime = 4;
    m_Database.m_vEffects[1].m_vFrames[1].m_nFrame = 5;
    m_Database.m_vEffects[1].m_vFrames[1].m_nTime = 6;
    Open();
    SelectTab(EFFECT);
    EXPECT_EQ((std::vector<std::string>{ "1 fire", APPEND_ROW }), Rows(EFFECT, IDC_DB_EFFECT_LIST));
    EXPECT_EQ((std::vector<std::string>{ "3-4", "5-6", APPEND_ROW }), Rows(EFFECT, IDC_DB_FRAME_LIST));
    EXPECT_EQ("32", EditText(EFFECT, IDC_DB_CELL_WIDTH));
    // 挿入 then Cancel: the frames are as they were.
    ChooseRow(EFFECT, IDC_DB_FRAME_LIST, 1);
    {
        cReplies replies({ { "アニメ", "", 1001, { { IDC_DB_FRAME_NUMBER, "9" } } } });
        Click(EFFECT, IDC_DB_FRAME_INSERT);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    EXPECT_EQ((std::vector<std::string>{ "3-4", "5-6", APPEND_ROW }), Rows(EFFECT, IDC_DB_FRAME_LIST));
    // 挿入 then OK: a frame before the selected one, time 0 accepted.
    {
        cReplies replies({ { "アニメ", "", 1000, { { IDC_DB_FRAME_NUMBER, "9" }, { IDC_DB_FRAME_TIME, "0" } } } });
        Click(EFFECT, IDC_DB_FRAME_INSERT);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    EXPECT_EQ((std::vector<std::string>{ "3-4", "9-0", "5-6", APPEND_ROW }), Rows(EFFECT, IDC_DB_FRAME_LIST));
    EXPECT_EQ("1 fire", Rows(EFFECT, IDC_DB_EFFECT_LIST)[0]);
    // 編集 on the first frame.
    ChooseRow(EFFECT, IDC_DB_FRAME_LIST, 0);
    {
        cReplies replies({ { "アニメ", "", 1000, { { IDC_DB_FRAME_TIME, "12" } } } });
        Click(EFFECT, IDC_DB_FRAME_EDIT);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    EXPECT_EQ("3-12", Rows(EFFECT, IDC_DB_FRAME_LIST)[0]);
    // 削除 of two frames, then the last one refused with a beep.
    HWND hFrames = GetDlgItem(Page(EFFECT), IDC_DB_FRAME_LIST);
    SendMessageA(hFrames, LB_SETSEL, TRUE, 1);
    SendMessageA(Page(EFFECT), WM_COMMAND, MAKEWPARAM(IDC_DB_FRAME_LIST, LBN_SELCHANGE), (LPARAM)hFrames);
    Click(EFFECT, IDC_DB_FRAME_DELETE);
    EXPECT_EQ((std::vector<std::string>{ "5-6", APPEND_ROW }), Rows(EFFECT, IDC_DB_FRAME_LIST));
    int nBeeps = GetListBeepCount();
    ChooseRow(EFFECT, IDC_DB_FRAME_LIST, 0);
    Click(EFFECT, IDC_DB_FRAME_DELETE);
    EXPECT_EQ(nBeeps + 1, GetListBeepCount());
    EXPECT_EQ((std::vector<std::string>{ "5-6", APPEND_ROW }), Rows(EFFECT, IDC_DB_FRAME_LIST));
    // Nothing reached the database before OK; then the one frame left.
    EXPECT_EQ(2u, m_Database.m_vEffects[1].m_vFrames.size());
    Press(PSBTN_OK);
    ASSERT_EQ(1u, m_Database.m_vEffects[1].m_vFrames.size());
    EXPECT_EQ(5, m_Database.m_vEffects[1].m_vFrames[0].m_nFrame);
    EXPECT_EQ(6, m_Database.m_vEffects[1].m_vFrames[0].m_nTime);
}

TEST_F(cDatabaseWindowTest, SwordPositionsShowTheirPlaceAndTheListStopsAt128SwordTypes)
{
    m_Database.m_vSwordTypes.resize(128);
    cEdSwordType& sword = m_Database.m_vSwordTypes[0];
    sword.m_strName = "blade";
    sword.m_vPositions.resize(1);
    sword.m_vPositions[0].m_nDirection = 2;
    sword.m_vPositions[0].m_nOffsetX = -16;
    sword.m_vPositions[0].m_nOffsetY = 8;
    sword.m_vPositions[0].m_nWidth = 32;
    sword.m_vPositions[0].m_nHeight = 16;
    sword.m_vPositions[0].m_nTime = 3;
    Open();
    SelectTab(SWORD_TYPE);
    std::vector<std::string> vRows = Rows(SWORD_TYPE, IDC_DB_SWORD_LIST);
    ASSERT_EQ(129u, vRows.size());
    EXPECT_EQ("001 blade", vRows[0]);
    EXPECT_EQ((std::vector<std::string>{ "上(-16,8) 横32 縦16 時間3", APPEND_ROW }), Rows(SWORD_TYPE, IDC_DB_POS_LIST));
    // A 129th sword type is refused.
    int nBeeps = GetListBeepCount();
    Click(SWORD_TYPE, IDC_DB_NEW);
    EXPECT_EQ(nBeeps + 1, GetListBeepCount());
    EXPECT_EQ(129u, Rows(SWORD_TYPE, IDC_DB_SWORD_LIST).size());
    // 挿入 then Cancel changes nothing; then OK with the typed place.
    ChooseRow(SWORD_TYPE, IDC_DB_POS_LIST, 0);
    {
        cReplies replies({ { "ソードの位置", "", 1001, {} } });
        Click(SWORD_TYPE, IDC_DB_POS_INSERT);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    EXPECT_EQ(2u, Rows(SWORD_TYPE, IDC_DB_POS_LIST).size());
    {
        cReplies replies({ { "ソードの位置", "", 1000,
                             { { IDC_DB_POS_X, "5" }, { IDC_DB_CELL_WIDTH, "20" }, { IDC_DB_POS_TIME, "7" } } } });
        Click(SWORD_TYPE, IDC_DB_POS_INSERT);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    EXPECT_EQ((std::vector<std::string>{ "前(5,0) 横20 縦0 時間7", "上(-16,8) 横32 縦16 時間3", APPEND_ROW }),
              Rows(SWORD_TYPE, IDC_DB_POS_LIST));
    // The name follows the left-facing bitmap only.
    Click(SWORD_TYPE, IDC_DB_SAME_NAME);
    SetEdit(SWORD_TYPE, IDC_DB_SWORD_RIGHT, "bmp\\sword\\right.bmp");
    EXPECT_EQ("blade", EditText(SWORD_TYPE, IDC_DB_NAME));
    SetEdit(SWORD_TYPE, IDC_DB_SWORD_LEFT, "bmp\\sword\\left.bmp");
    EXPECT_EQ("left", EditText(SWORD_TYPE, IDC_DB_NAME));
    Press(PSBTN_OK);
    EXPECT_EQ(128u, m_Database.m_vSwordTypes.size());
    EXPECT_EQ("left", m_Database.m_vSwordTypes[0].m_strName);
    EXPECT_EQ("bmp\\sword\\right.bmp", m_Database.m_vSwordTypes[0].m_strBmpRight);
    ASSERT_EQ(2u, m_Database.m_vSwordTypes[0].m_vPositions.size());
    EXPECT_EQ(5, m_Database.m_vSwordTypes[0].m_vPositions[0].m_nOffsetX);
    EXPECT_EQ(7, m_Database.m_vSwordTypes[0].m_vPositions[0].m_nTime);
}

TEST_F(cDatabaseWindowTest, TheAnimationSampleHoldsEachPatternForItsTimeInIdleSteps)
{
    m_Database.m_vAnimes.resize(2);
    cEdAnime& anime = m_Database.m_vAnimes[1];
    anime.m_strName = "walk";
    anime.m_nSampleKind = 1;
    anime.m_nSampleNum = 3;
    anime.m_nSampleStart = 10;
    anime.m_vFrames.resize(2);
    anime.m_vFrames[0].m_nFrame = 0;
    anime.m_vFrames[0].m_nTime = 5;
    anime.m_vFrames[1].m_nFrame = 2;
    anime.m_vFrames[1].m_nTime = 1;
    DATAEDITORHOOKS hooks = {};
    hooks.lpfnDrawChara = RecordSample;
    SetDataEditorHooks(hooks);
    Open();
    SelectTab(ANIME);
    ASSERT_NE(nullptr, Page(ANIME));
    EXPECT_EQ((std::vector<std::string>{ "1 walk", APPEND_ROW }), Rows(ANIME, IDC_DB_ANIME_LIST));
    g_vDrawnPatterns.clear();
    // Time 5 is 30 steps of 1/60 s, time 1 six; then it starts again.
    for (int i = 0; i < 36 + 30; i++) {
        SheetObject()->OnIdle(1);
    }
    SetDataEditorHooks(DATAEDITORHOOKS{});
    std::vector<int> vExpected;
    vExpected.insert(vExpected.end(), 30, 10);
    vExpected.insert(vExpected.end(), 6, 12);
    vExpected.insert(vExpected.end(), 30, 10);
    // The first step may show the first row once more before it moves.
    ASSERT_GE(g_vDrawnPatterns.size(), vExpected.size());
    int nRun = 0;
    size_t i = 0;
    while (i < g_vDrawnPatterns.size() && g_vDrawnPatterns[i] == 10) {
        nRun++;
        i++;
    }
    EXPECT_TRUE(nRun == 30 || nRun == 29) << nRun;
    int nSecond = 0;
    while (i < g_vDrawnPatterns.size() && g_vDrawnPatterns[i] == 12) {
        nSecond++;
        i++;
    }
    EXPECT_EQ(6, nSecond);
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, ThePatternDialogEditsTheFramesAndGivesAFramelessAnimationOne)
{
    m_Database.m_vAnimes.resize(3);
    m_Database.m_vAnimes[1].m_strName = "empty";
    m_Database.m_vAnimes[1].m_vFrames.clear();
    m_Database.m_vAnimes[2].m_strName = "two";
    m_Database.m_vAnimes[2].m_vFrames.resize(2);
    Open();
    SelectTab(ANIME);
    {
        // Cancelled, the frameless animation has its one frame all the same.
        cReplies replies({ { "アニメパターン", "", 1001, {} } });
        Click(ANIME, IDC_DB_EDIT_PATTERN);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    ChooseRow(ANIME, IDC_DB_ANIME_LIST, 1);
    {
        cReplies replies({ { "アニメパターン", "", 1000, { { IDC_DB_FRAME_NUMBER, "4" }, { IDC_DB_FRAME_TIME, "8" } } } });
        Click(ANIME, IDC_DB_EDIT_PATTERN);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    EXPECT_EQ(0u, m_Database.m_vAnimes[1].m_vFrames.size());
    Press(PSBTN_OK);
    ASSERT_EQ(1u, m_Database.m_vAnimes[1].m_vFrames.size());
    ASSERT_EQ(2u, m_Database.m_vAnimes[2].m_vFrames.size());
    EXPECT_EQ(4, m_Database.m_vAnimes[2].m_vFrames[0].m_nFrame);
    EXPECT_EQ(8, m_Database.m_vAnimes[2].m_vFrames[0].m_nTime);
}

TEST_F(cDatabaseWindowTest, TheSampleControlsFollowTheGraphicKind)
{
    m_Database.m_vAnimes.resize(3);
    m_Database.m_vAnimes[1].m_strName = "hero";
    m_Database.m_vAnimes[1].m_nSampleKind = 1;
    m_Database.m_vAnimes[1].m_nSampleStart = 15;
    m_Database.m_vAnimes[2].m_strName = "block";
    m_Database.m_vAnimes[2].m_nSampleKind = 0;
    m_Database.m_vBmpCharaExcs.resize(3);
    Open();
    SelectTab(ANIME);
    HWND hPage = Page(ANIME);
    EXPECT_EQ("15", EditText(ANIME, IDC_DB_SAMPLE_START));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_DB_SAMPLE_START)));
    ChooseRow(ANIME, IDC_DB_ANIME_LIST, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, IDC_DB_SAMPLE_START)));
    ChooseRow(ANIME, IDC_DB_ANIME_LIST, 0);
    EXPECT_EQ("15", EditText(ANIME, IDC_DB_SAMPLE_START));
    // 専用bmp with three special bitmaps: numbers 1..2, no 一覧.
    ChooseCombo(ANIME, IDC_DB_SAMPLE_KIND, 4);
    int nMin = 0, nMax = 0;
    SendDlgItemMessageA(hPage, IDC_DB_SAMPLE_NUMBER_SPIN, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    EXPECT_EQ(1, nMin);
    EXPECT_EQ(2, nMax);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, IDC_DB_SAMPLE_PICK)));
    ChooseCombo(ANIME, IDC_DB_SAMPLE_KIND, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_DB_SAMPLE_PICK)));
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, TheAnimationSetPageShowsItsSubAnimationsAndShiftsTheFlyingSample)
{
    m_Database.m_vAnimeSets.resize(1);
    cEdAnimeSet& set = m_Database.m_vAnimeSets[0];
    set.m_strName = "hero";
    set.m_nFlightShift = 20;
    set.m_vAnimes[0].m_nSampleKind = 1;
    set.m_vAnimes[0].m_nSampleNum = 5;
    set.m_vAnimes[0].m_nSampleStart = 2;
    set.m_vAnimes[0].m_vFrames.resize(1);
    set.m_vAnimes[3].m_vFrames.resize(3);
    DATAEDITORHOOKS hooks = {};
    hooks.lpfnDrawChara = RecordSample;
    SetDataEditorHooks(hooks);
    Open(TRUE);
    ASSERT_NE(nullptr, Page(ANIME_SET));
    EXPECT_EQ((std::vector<std::string>{ "1 hero", APPEND_ROW }), Rows(ANIME_SET, IDC_DB_ANIME_SET_LIST));
    std::vector<std::string> vSubs = Rows(ANIME_SET, IDC_DB_SUB_LIST);
    ASSERT_EQ(4u, vSubs.size());
    EXPECT_NE(std::string::npos, vSubs[3].find(" ×3")) << vSubs[3];
    // 立ち: no shift; 飛行: the flight shift is added.
    g_vDrawnPatterns.clear();
    SheetObject()->OnIdle(1);
    ASSERT_FALSE(g_vDrawnPatterns.empty());
    EXPECT_EQ(2, g_vDrawnPatterns.back());
    HWND hSubs = GetDlgItem(Page(ANIME_SET), IDC_DB_SUB_LIST);
    SendMessageA(hSubs, LB_SETCURSEL, 2, 0);
    SendMessageA(Page(ANIME_SET), WM_COMMAND, MAKEWPARAM(IDC_DB_SUB_LIST, LBN_SELCHANGE), (LPARAM)hSubs);
    PumpFor(10, &m_Windows);
    SheetObject()->OnIdle(1);
    EXPECT_EQ(22, g_vDrawnPatterns.back());
    // Editing 飛行移動 stores the set's sample into it.
    SendMessageA(hSubs, LB_SETCURSEL, 3, 0);
    SendMessageA(Page(ANIME_SET), WM_COMMAND, MAKEWPARAM(IDC_DB_SUB_LIST, LBN_SELCHANGE), (LPARAM)hSubs);
    {
        cReplies replies({ { "アニメパターン", "", 1000, { { IDC_DB_FRAME_NUMBER, "6" } } } });
        Click(ANIME_SET, IDC_DB_SUB_EDIT);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    SetDataEditorHooks(DATAEDITORHOOKS{});
    // The set's page answers Apply and its end closes the window.
    Press(PSBTN_OK);
    EXPECT_EQ(1, g_nClosed);
    const cEdAnime& flyMove = m_Database.m_vAnimeSets[0].m_vAnimes[3];
    EXPECT_EQ(1, flyMove.m_nSampleKind);
    EXPECT_EQ(5, flyMove.m_nSampleNum);
    EXPECT_EQ(2, flyMove.m_nSampleStart);
    ASSERT_EQ(3u, flyMove.m_vFrames.size());
    EXPECT_EQ(6, flyMove.m_vFrames[0].m_nFrame);
}

TEST_F(cDatabaseWindowTest, AnEmptySetListIsGrownToOneAndTheCountStaysAtLeastOne)
{
    m_Database.m_vAnimeSets.clear();
    Open(TRUE);
    EXPECT_EQ(1u, m_Database.m_vAnimeSets.size());
    EXPECT_EQ(2u, Rows(ANIME_SET, IDC_DB_ANIME_SET_LIST).size());
    int nBeeps = GetListBeepCount();
    SetFocus(GetDlgItem(Page(ANIME_SET), IDC_DB_ANIME_SET_LIST));
    SendMessageA(Page(ANIME_SET), WM_COMMAND, MAKEWPARAM(40038, 0), 0); // 切り取り
    PumpFor(10, &m_Windows);
    EXPECT_EQ(nBeeps + 1, GetListBeepCount());
    EXPECT_EQ(2u, Rows(ANIME_SET, IDC_DB_ANIME_SET_LIST).size());
    Press(PSBTN_CANCEL);
}

} // namespace

namespace {

// The pattern dialog shows the edited animation's sample at the frame it
// shows: its graphic drawn at the start frame plus that frame's pattern.
TEST_F(cDatabaseWindowTest, ThePatternDialogPreviewsTheSampleAtItsFrame)
{
    m_Database.m_vAnimes.resize(2);
    cEdAnime& anime = m_Database.m_vAnimes[1];
    anime.m_strName = "walk";
    anime.m_nSampleKind = 1;
    anime.m_nSampleNum = 3;
    anime.m_nSampleStart = 10;
    anime.m_vFrames.resize(1);
    anime.m_vFrames[0].m_nFrame = 2;
    anime.m_vFrames[0].m_nTime = 5;
    Open();
    SelectTab(ANIME);
    DATAEDITORHOOKS hooks = {};
    hooks.lpfnDrawChara = RecordSample;
    SetDataEditorHooks(hooks);
    {
        cReplies replies({ { "アニメパターン", "", 1001, {} } });
        g_vDrawnPatterns.clear();
        Click(ANIME, IDC_DB_EDIT_PATTERN);
        ASSERT_EQ(1u, g_vSeen.size());
    }
    SetDataEditorHooks(DATAEDITORHOOKS{});
    // The page's own sample also draws meanwhile; the dialog draws 12.
    EXPECT_NE(g_vDrawnPatterns.end(), std::find(g_vDrawnPatterns.begin(), g_vDrawnPatterns.end(), 12));
    Press(PSBTN_CANCEL);
}

} // namespace
