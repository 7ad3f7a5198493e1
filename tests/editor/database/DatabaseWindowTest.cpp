// The database window in real windows: its pages list their records, edits
// reach the database only on OK or Apply, which save the ten list files and
// the world map; Cancel leaves everything as it was; the shared list
// buttons, the name that follows the file, 再生 and the layout.
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/data/DatabaseLists.h"
#include "editor/data/WorldMap.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/DatabaseSheet.h"
#include "editor/database/MediaPages.h"
#include "framework/FileUtil.h"
#include "framework/MciSound.h"
#include "framework/PropSheet.h"
#include "framework/WindowList.h"
#include "resources/editor/database/DatabaseIds.h"
#include "tests/editor/database/CharaTestSupport.h"
#include "tests/support/TestEnv.h"

#include <commctrl.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <prsht.h>
#include <set>

void ExpectCleanLayout(HWND hPage, const char* lpName);
void MeasureEditorScale(double* lpX, double* lpY);

namespace {

// The sheet's positions of the pages that exist.
const int PICTURE = 0;
const int SOUND = 1;
const int BGM = 2;
const std::string APPEND_ROW(64, '-');

int g_nClosed = 0;
void CountClosed()
{
    g_nClosed++;
}

// Boxes and the value input answered from a timer while their modal loop
// runs: the caption they are known by, the text typed into the value input,
// the button pressed; what the boxes said is kept.
struct REPLY {
    std::string strCaption;
    std::string strValue;
    WORD nButton;
};
std::vector<REPLY> g_vReplies;
std::vector<std::string> g_vSeen;
std::set<HWND> g_Answered;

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
    if (!IsWindowVisible(hWnd) || g_Answered.count(hWnd)) {
        return TRUE;
    }
    char szCaption[256] = "";
    GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    for (const REPLY& reply : g_vReplies) {
        if (reply.strCaption != szCaption) {
            continue;
        }
        g_Answered.insert(hWnd);
        std::string strText;
        EnumChildWindows(hWnd, CollectText, (LPARAM)&strText);
        g_vSeen.push_back(std::string(szCaption) + ":" + strText);
        if (!reply.strValue.empty()) {
            char szShown[64] = "";
            GetDlgItemTextA(hWnd, IDC_VALUE_EDIT, szShown, sizeof(szShown));
            g_vSeen.push_back(std::string("shown:") + szShown);
            SetDlgItemTextA(hWnd, IDC_VALUE_EDIT, reply.strValue.c_str());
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
        SetDatabaseWindowProject({ &m_Database, &m_WorldMap, "data\\WorldMap.dat", nullptr, &m_Sound, CountClosed });
        InitSoundData(&m_Sound);
    }
    void TearDown() override
    {
        if (m_lpSlot) {
            cPropSheet* lpSheet = m_lpSlot;
            m_lpSlot = nullptr;
            delete lpSheet;
        }
        PumpFor(&m_Windows, 20);
        ReleaseSoundData(&m_Sound);
        SetDatabaseWindowProject(DATABASEWINDOWPROJECT{});
        SetCurrentDirectoryA(m_strHome.c_str());
        SetDialogScale(1.0, 1.0);
        EXPECT_FALSE(g_bFatalError);
        ResetFrameworkState();
    }

    void Open()
    {
        ASSERT_TRUE(OpenDatabaseWindow(nullptr, &m_lpSlot, &m_Windows));
        PumpFor(&m_Windows, 50);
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
        PumpFor(&m_Windows, 30);
    }
    void Press(int nButton)
    {
        SendMessageA(Sheet(), PSM_PRESSBUTTON, nButton, 0);
        PumpFor(&m_Windows, 80);
    }
    void SetEdit(int nPos, WORD nId, const char* lpText)
    {
        SetDlgItemTextA(Page(nPos), nId, lpText);
        PumpFor(&m_Windows, 10);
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
        PumpFor(&m_Windows, 10);
    }
    // The user's choice of one row.
    void ChooseRow(int nPos, WORD nListId, int nRow)
    {
        HWND hList = GetDlgItem(Page(nPos), nListId);
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        SendMessageA(hList, LB_SETSEL, TRUE, nRow);
        SendMessageA(hList, LB_SETCARETINDEX, nRow, 0);
        SendMessageA(Page(nPos), WM_COMMAND, MAKEWPARAM(nListId, LBN_SELCHANGE), (LPARAM)hList);
        PumpFor(&m_Windows, 10);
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
    PumpFor(&m_Windows, 10);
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
        // Zero is not a count: the list keeps at least one record.
        cReplies replies({ { "データ数", "0", 1000 } });
        Click(PICTURE, IDC_DB_COUNT);
    }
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
        PumpFor(&m_Windows, 150);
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
        PumpFor(&m_Windows, 200);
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
    EXPECT_EQ("空", EditText(PICTURE, IDC_DB_NAME));
    EXPECT_EQ("空", m_Database.m_vPictures[1].m_strName);
    Press(PSBTN_CANCEL);
}

TEST_F(cDatabaseWindowTest, EachPageAtTheEditorsDialogScaleLaysOutCleanly)
{
    double dX = 1.0, dY = 1.0;
    MeasureEditorScale(&dX, &dY);
    PumpFor(&m_Windows, 50);
    SetDialogScale(dX, dY);
    Open();
    const char* lpNames[] = { "db_picture_page", "db_sound_page", "db_bgm_page" };
    for (int i = 0; i < 3; i++) {
        SelectTab(i);
        PumpFor(&m_Windows, 100);
        ExpectCleanLayout(Page(i), lpNames[i]);
    }
    Press(PSBTN_CANCEL);
}

} // namespace
