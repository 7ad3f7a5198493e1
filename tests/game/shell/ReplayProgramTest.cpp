#include "framework/Base.h"

#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/ProjectPaths.h"
#include "framework/FileUtil.h"
#include "resources/game/shell/GameIds.h"
#include "tests/game/shell/GameProcess.h"
#include "tests/game/shell/RandomFlow.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The real game records a test play of the sample stage while random keys
// are held, saves it with F1, and plays it back from the title's replay
// command: every frame of each playback has the state of the recorded frame.
// The game writes the state of every frame of play to the file that
// ZT_STATE_TRACE names.
namespace {

const char* const PAUSE_LINE = "stage play: pause of kind 1";

void Wait(DWORD nMs)
{
    PumpUntil([] { return false; }, nMs);
}

struct FINDWINDOW {
    DWORD nPid;
    const char* lpTitle;
    HWND hFound;
};

BOOL CALLBACK FindByTitle(HWND hWnd, LPARAM lParam)
{
    FINDWINDOW* lpFind = (FINDWINDOW*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szTitle[256] = "";
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    if (nPid == lpFind->nPid && IsWindowVisible(hWnd) && strcmp(szTitle, lpFind->lpTitle) == 0) {
        lpFind->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForWindow(const cGameProcess& game, const char* lpTitle, DWORD nMs)
{
    FINDWINDOW find = {game.Id(), lpTitle, nullptr};
    PumpUntil(
        [&] {
            EnumWindows(FindByTitle, (LPARAM)&find);
            return find.hFound != nullptr || game.HasEnded();
        },
        nMs);
    return find.hFound;
}

// One set-up of the play in the trace: recording or playback, its seed and
// the state of each frame.
struct TRACEPLAY {
    bool bPlayback = false;
    std::string strSeed;
    std::vector<std::string> vFrames;
};

std::vector<TRACEPLAY> ReadTrace(const std::string& strPath)
{
    std::vector<TRACEPLAY> v;
    for (const std::string& l : ReadLines(strPath.c_str())) {
        if (l.compare(0, 6, "setup ") == 0) {
            TRACEPLAY p;
            p.bPlayback = l.find("playback") != std::string::npos;
            p.strSeed = l.substr(l.rfind(' ') + 1);
            v.push_back(p);
        } else if (!v.empty() && !l.empty()) {
            v.back().vFrames.push_back(l);
        }
    }
    return v;
}

// The file's size in bytes; 0 when it does not exist.
unsigned long long FileSize(const std::string& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA fad;
    if (!GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &fad)) {
        return 0;
    }
    return ((unsigned long long)fad.nFileSizeHigh << 32) | fad.nFileSizeLow;
}

bool IsReadOnly(const std::string& strPath)
{
    const DWORD nAttr = GetFileAttributesA(strPath.c_str());
    return nAttr != INVALID_FILE_ATTRIBUTES && (nAttr & FILE_ATTRIBUTE_READONLY);
}

// The copy's sample stage made into a long, varied play with pausing
// messages: no time limit and no gem (nothing ends it), a hero and walkers
// that random keys and shots do not kill, the walkers' flow run when a
// random draw passes, drawing again by code and shooting a spread volley of
// three, and the hero's pausing message again after a command of time nWait.
bool MakeALongVariedPlay(const std::string& strFolder, int nWait)
{
    const bool bPalette = ChangeCommonPalette(strFolder, [](cEdCommonPalette& palette) {
        const cEdFlowCmd* lpShot = nullptr;
        for (const cEdChara& c : palette.m_vChara) {
            for (const cEdFlow& flow : c.m_vFlow) {
                for (const cEdFlowCmd& cmd : flow.m_vecCmd) {
                    lpShot = !lpShot && cmd.m_shot.Get() ? &cmd : lpShot;
                }
            }
        }
        if (!lpShot) {
            return false;
        }
        // Common variables: each playback must start from the progress the
        // play was recorded from, so every pass draws the same.
        cEdFlow flow = MakeRandomDrawFlow('C');
        flow.m_strMemo = "乱数で撃つ";
        // The sample's own shot (its picture and sound), three a volley, each
        // turned by a random part of 40 degrees.
        cEdFlowCmd volley = *lpShot;
        volley.m_shot->m_nCount = 3;
        volley.m_shot->m_nSpread = 40;
        volley.m_nTime = 30;
        volley.m_nAnime = 0; // the walkers have no shot pose
        flow.m_vecCmd.push_back(volley);
        flow.Validate();
        int nWalkers = 0;
        for (cEdChara& c : palette.m_vChara) {
            if (c.m_cControl == CONTROL_PLAYER || c.m_cControl == CONTROL_COMPUTER) {
                c.m_nHp = 1000000;
            }
            if (c.m_cControl == CONTROL_COMPUTER) {
                c.m_vFlow.push_back(flow);
                nWalkers++;
            }
        }
        return nWalkers > 0;
    });
    if (!bPalette || !GiveTheHeroAPausingMessage(strFolder, nWait)) {
        ADD_FAILURE() << "the common palette could not be changed";
        return false;
    }
    // The stage changed as the editor changes it, its placed entries still
    // inheriting from the palette.
    const bool bOk = ChangeStage(strFolder, "data\\stg4\\Sample.stg4_962", [](cEdStage& stage) {
        cEdItem& gem = stage.m_vItemCell.At(stage.GetCellIndex(36, 12));
        if (gem.IsEmpty()) {
            return false;
        }
        gem = cEdItem();
        stage.m_nTimeLimitOn = 0;
        return true;
    });
    EXPECT_TRUE(bOk) << "the sample stage could not be changed";
    return bOk;
}

// Whether the file dialog's name box holds strName (with bType, typing it
// in when it does not), or any name when strName is empty.
bool NameBoxHolds(HWND hDialog, const std::string& strName, bool bType)
{
    HWND hBox = GetDlgItem(hDialog, 0x47C) ? GetDlgItem(hDialog, 0x47C) : GetDlgItem(hDialog, 0x480);
    char szName[MAX_PATH] = "";
    DWORD_PTR nLength = 0;
    if (!hBox || !SendMessageTimeoutA(hBox, WM_GETTEXT, sizeof(szName), (LPARAM)szName, SMTO_ABORTIFHUNG, 1000,
                                      &nLength)) {
        return false;
    }
    if (strName.empty() ? szName[0] != '\0' : strName == szName) {
        return true;
    }
    if (bType) {
        SetWindowTextA(hBox, strName.c_str());
    }
    return false;
}

std::string FindReplayFile(const std::string& strFolder)
{
    WIN32_FIND_DATAA fd;
    cFindHandle h(FindFirstFileA((strFolder + "\\user_data\\rpl4\\*.rpl4_962").c_str(), &fd));
    return h ? std::string(fd.cFileName) : std::string();
}

// Whether a count (frames, a file's size) still grows: false once it has
// stood still for three minutes. A loaded machine runs the game's frames slower
// but still runs them; a game whose frames stopped fails the wait at once
// instead of at the suite's limit.
class cProgressWatch {
public:
    bool Moves(unsigned long long nCount)
    {
        if (nCount != m_nCount || !m_nSince) {
            m_nCount = nCount;
            m_nSince = GetTickCount();
        }
        return GetTickCount() - m_nSince < 180000;
    }

private:
    unsigned long long m_nCount = 0;
    DWORD m_nSince = 0;
};

// The recorded play's length in frames (about three minutes at 60 frames a
// second), and the time of the hero's command after each pausing message
// (about 300 frames of play at the sample's speed: some 30 messages).
const size_t RECORD_FRAMES = 10000;
const int MESSAGE_WAIT = 50;

class cReplayProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        char szBase[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szBase);
        m_strFolder = std::string(szBase) + "\\replay_project";
        ASSERT_TRUE(CopyTree(nullptr, m_strFolder.c_str(), ZT_PROJECT_DIR));
        FILE* fp = fopen((m_strFolder + "\\System.ini").c_str(), "wb");
        ASSERT_TRUE(fp);
        fputs("Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nExit\r\n", fp);
        fclose(fp);
        ASSERT_TRUE(WriteMusicSwitch(m_strFolder, FALSE));
        // The project records replays, lets F1/F2 save them and chooses
        // replay files with the file dialogs.
        ASSERT_TRUE(SetCurrentDirectoryA(m_strFolder.c_str()));
        cEdSystem system;
        BOOL bLoaded = system.Load(g_lpSystemDataPath);
        system.m_bAllowReplaySave = 1;
        system.m_bAllowManualReplaySave = 1;
        system.m_bOldFileDialog = 1;
        system.m_vTitleMenu.At(4).m_bShown = 1;
        BOOL bSaved = system.Save(FALSE);
        SetCurrentDirectoryA(szBase);
        ASSERT_TRUE(bLoaded && bSaved);
        CreateDirectoryA((m_strFolder + "\\user_data").c_str(), nullptr);
        CreateDirectoryA((m_strFolder + "\\user_data\\rpl4").c_str(), nullptr);
    }
    void TearDown() override
    {
        SetEnvironmentVariableA("ZT_STATE_TRACE", nullptr);
        Close();
    }
    bool Start(const char* lpTrace, int nShow, const char* lpArgs, const char* lpExe = ZT_GAME_EXE)
    {
        SetEnvironmentVariableA("ZT_STATE_TRACE", (m_strFolder + "\\" + lpTrace).c_str());
        DeleteFileA((m_strFolder + "\\Report_Game.txt").c_str());
        m_spGame.reset(new cGameProcess());
        if (!m_spGame->Start(m_strFolder, nShow, lpArgs, lpExe)) {
            return false;
        }
        PumpUntil([&] { return (m_hWnd = m_spGame->FindGameWindow()) != nullptr || m_spGame->HasEnded(); },
            GameWaitBound(30000));
        if (!m_hWnd) {
            return false;
        }
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_hWnd);
        return true;
    }
    void Close()
    {
        if (m_spGame && m_hWnd && IsWindow(m_hWnd)) {
            PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
            PumpUntil([&] { return m_spGame->HasEnded(); }, GameWaitBound(10000));
        }
        m_spGame.reset();
        m_hWnd = nullptr;
    }
    void Tap(WORD wVk)
    {
        SetForegroundWindow(m_hWnd);
        // Held for some frames even when frames are slow, but well below the
        // menu's key-repeat delay.
        SendKey(wVk, false);
        Wait(150);
        SendKey(wVk, true);
        Wait(250);
    }
    // F1 and the save dialog's OK: the play saved under its proposed name
    // (lpName: the file's name, empty when none was saved).
    void SaveWithF1(std::string* lpName)
    {
        lpName->clear();
        SetForegroundWindow(m_hWnd);
        SendKey(VK_F1, false);
        HWND hSave = WaitForWindow(*m_spGame, "リプレイファイルの保存", 15000);
        SendKey(VK_F1, true);
        ASSERT_TRUE(hSave) << "no save dialog";
        // OK once the dialog has proposed its name.
        ASSERT_TRUE(PumpUntil([&] { return NameBoxHolds(hSave, "", false); }, GameWaitBound(5000)))
            << "the save dialog proposed no name";
        PostMessageA(hSave, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(hSave, IDOK));
        ASSERT_TRUE(PumpUntil([&] { return !(*lpName = FindReplayFile(m_strFolder)).empty(); }, GameWaitBound(10000)))
            << "no replay file was saved";
    }
    // A pausing message shown since the last one answered (lpAnswered counts
    // them) is answered with the decide key, tapped until the play's frames go
    // on (the trace, which stands still while a message waits, grows again).
    bool AnswerMessage(const std::string& strLog, const std::string& strTrace, int* lpAnswered)
    {
        const int nShown = CountLogLines(strLog, PAUSE_LINE);
        if (nShown <= *lpAnswered) {
            return true;
        }
        const unsigned long long nSize = FileSize(strTrace);
        auto goesOn = [&] { return FileSize(strTrace) > nSize; };
        // The key held until the frames go on rather than for a set time, and
        // pressed again if the game did not see it (a window of another
        // program in front, a slow frame).
        const DWORD nStart = GetTickCount();
        while (!goesOn() && GetTickCount() - nStart < GameWaitBound(30000) && !m_spGame->HasEnded()) {
            if (GetForegroundWindow() != m_hWnd) {
                SetForegroundWindow(m_hWnd);
                PumpUntil([&] { return GetForegroundWindow() == m_hWnd; }, 3000);
                PumpUntil([] { return false; }, 50); // the activation reaches the game's loop
            }
            SendKey('Z', false);
            PumpUntil(goesOn, 1000);
            SendKey('Z', true);
            PumpUntil(goesOn, 100);
        }
        *lpAnswered = nShown;
        return goesOn();
    }
    // Starts the game in the folder, plays the replay file back from the
    // title and compares nPasses playbacks with the recorded play.
    void PlayBack(const char* lpExe, const char* lpTrace, int nPasses, const TRACEPLAY& recorded,
                  const std::string& strReplay)
    {
        ASSERT_TRUE(Start(lpTrace, SW_SHOWNORMAL, "", lpExe)) << lpExe;
        // The title takes keys once its fade has run.
        const std::string strLog = m_strFolder + "\\Report_Game.txt";
        ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "Scene 0 starts"); }, GameWaitBound(30000)));
        // The title's リプレイ (row 4), a tap that the menu did not take (its
        // fade still running, a slow frame) given again; then its decide.
        ASSERT_TRUE(TapUntil(*m_spGame, m_hWnd, VK_DOWN, [&] { return LoggedRow(strLog, "title: cursor") == 4; }))
            << "the title's cursor never reached its replay row";
        HWND hOpen = nullptr;
        for (int nTry = 0; nTry < 3 && !hOpen && !m_spGame->HasEnded(); nTry++) {
            Tap('Z');
            hOpen = WaitForWindow(*m_spGame, "リプレイファイルの読み込み", GameWaitBound(5000));
        }
        if (!hOpen) {
            std::string strLines;
            for (const std::string& l : ReadLines(strLog.c_str())) {
                strLines += l + "\n";
            }
            FAIL() << "no open dialog for the replay; the game's log:\n" << strLines;
        }
        // The name typed in and read back before OK (the dialog's own set-up
        // may still be writing its name box).
        ASSERT_TRUE(PumpUntil([&] { return NameBoxHolds(hOpen, strReplay, true); }, GameWaitBound(5000)))
            << "the open dialog's name box did not take the replay's name";
        PostMessageA(hOpen, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(hOpen, IDOK));

        // The set-up after the last pass shows that pass ended. The pausing
        // messages are answered at the pace of this program's polling, not the
        // recording's.
        const std::string strPlayTrace = m_strFolder + "\\" + lpTrace;
        const int nMessagesBefore = CountLogLines(strLog, PAUSE_LINE);
        int nAnswered = nMessagesBefore;
        bool bDone = false;
        DWORD nChecked = 0;
        cProgressWatch watch;
        while (!bDone && watch.Moves(FileSize(strPlayTrace))) {
            ASSERT_TRUE(AnswerMessage(strLog, strPlayTrace, &nAnswered)) << lpExe << ": a message stayed";
            if (GetTickCount() - nChecked >= 1000) {
                nChecked = GetTickCount();
                bDone = (int)ReadTrace(strPlayTrace).size() > nPasses || m_spGame->HasEnded();
            }
            Wait(100);
        }
        Close();
        // (The pass after the last may have shown its first by then.)
        EXPECT_GE(CountLogLines(strLog, PAUSE_LINE) - nMessagesBefore, m_nRecordedMessages * nPasses)
            << lpExe << ": the playbacks showed the recorded play's messages";
        std::vector<TRACEPLAY> vPlay = ReadTrace(strPlayTrace);
        ASSERT_TRUE(bDone && (int)vPlay.size() > nPasses)
            << lpExe << ": the playbacks did not finish; set-ups seen: " << vPlay.size();
        for (int pass = 0; pass < nPasses; pass++) {
            const TRACEPLAY& played = vPlay[pass];
            EXPECT_TRUE(played.bPlayback);
            EXPECT_EQ(recorded.strSeed, played.strSeed) << "pass " << pass;
            ASSERT_GE(played.vFrames.size(), RECORD_FRAMES) << "pass " << pass;
            ASSERT_LE(played.vFrames.size(), recorded.vFrames.size());
            size_t nFirstDiff = played.vFrames.size();
            for (size_t i = 0; i < played.vFrames.size(); i++) {
                if (played.vFrames[i] != recorded.vFrames[i]) {
                    nFirstDiff = i;
                    break;
                }
            }
            EXPECT_EQ(played.vFrames.size(), nFirstDiff)
                << lpExe << " pass " << pass << ": first frame that differs: "
                << (nFirstDiff < played.vFrames.size() ? played.vFrames[nFirstDiff] : "") << " / "
                << (nFirstDiff < played.vFrames.size() ? recorded.vFrames[nFirstDiff] : "");
        }
    }
    void PlayBackTheRecording(const char* lpExe, const char* lpTrace, int nPasses);
    std::string m_strFolder;
    std::unique_ptr<cGameProcess> m_spGame;
    HWND m_hWnd = nullptr;
    // The pausing messages of the saved replay's play.
    int m_nRecordedMessages = 0;
};


// A long varied play recorded with random keys held, each pausing message
// answered as it comes, and saved with F1 under its proposed name as a
// read-only replay. The playback cases below play it back, each in a program
// of its own (and a CTest entry of its own, so that they run side by side):
// this folder is where this case leaves the project, the replay in it.
const char* const RECORDING_DIR = ZT_REPLAY_RECORDING_DIR;
const char* const RECORDING_NOTE = "\\recording.txt";

TEST_F(cReplayProgramTest, ALongPlayIsRecordedAndSavedForThePlaybacks)
{
    ASSERT_TRUE(MakeALongVariedPlay(m_strFolder, MESSAGE_WAIT));
    const std::string strLog = m_strFolder + "\\Report_Game.txt";
    const std::string strTrace = m_strFolder + "\\record_trace.txt";
    ASSERT_TRUE(Start("record_trace.txt", SW_SHOW, "data\\stg4\\Sample.stg4_962"));
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2") || m_spGame->HasEnded(); },
        GameWaitBound(30000)))
        << "the stage never reached the play";

    // Random keys held and let go, as a player plays, until the play has
    // lasted its frames; each pausing message answered as it comes.
    const WORD KEYS[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'Z', 'X'};
    bool bDown[6] = {};
    std::mt19937 rng(12345);
    int nAnswered = 0;
    size_t nFrames = 0;
    DWORD nChecked = GetTickCount();
    cProgressWatch watch;
    while (nFrames < RECORD_FRAMES && !m_spGame->HasEnded()) {
        ASSERT_TRUE(watch.Moves(nFrames)) << "the play stood still at " << nFrames << " frames";
        if (CountLogLines(strLog, PAUSE_LINE) > nAnswered) {
            // As a player would: every key let go first (while any button is
            // held, the message's one-shot filter lets no new press through).
            for (int k = 0; k < 6; k++) {
                if (bDown[k]) {
                    SendKey(KEYS[k], true);
                    bDown[k] = false;
                }
            }
            ASSERT_TRUE(AnswerMessage(strLog, strTrace, &nAnswered)) << "a message was never answered";
            continue;
        }
        if (GetForegroundWindow() != m_hWnd) {
            SetForegroundWindow(m_hWnd);
        }
        int k = (int)(rng() % 6);
        bDown[k] = !bDown[k];
        SendKey(KEYS[k], !bDown[k]);
        Wait(50 + rng() % 250);
        if (GetTickCount() - nChecked >= 1000) {
            nChecked = GetTickCount();
            std::vector<TRACEPLAY> v = ReadTrace(strTrace);
            ASSERT_EQ(1u, v.size()) << "the play was restarted (a miss)";
            nFrames = v.back().vFrames.size();
        }
    }
    for (int k = 0; k < 6; k++) {
        if (bDown[k]) {
            SendKey(KEYS[k], true);
        }
    }
    // Saved between two messages, so that none waits in the saved play.
    ASSERT_TRUE(PumpUntil([&] { return CountLogLines(strLog, PAUSE_LINE) > nAnswered; }, GameWaitBound(30000)));
    ASSERT_TRUE(AnswerMessage(strLog, strTrace, &nAnswered));
    Wait(500);
    m_nRecordedMessages = nAnswered;
    EXPECT_GE(m_nRecordedMessages, 10) << "pausing messages all along the play";

    // F1: the play is saved through the save dialog under its proposed name.
    std::string strReplay;
    SaveWithF1(&strReplay);
    ASSERT_FALSE(strReplay.empty());
    EXPECT_NE(std::string::npos, strReplay.find("_Sample.rpl4_962")) << strReplay;
    // The file is made read-only right after it is in place.
    const std::string strReplayPath = m_strFolder + "\\user_data\\rpl4\\" + strReplay;
    EXPECT_TRUE(PumpUntil([&] { return IsReadOnly(strReplayPath); },
        GameWaitBound(10000))) << "a saved replay is read-only";
    Close();

    std::vector<TRACEPLAY> vRecord = ReadTrace(strTrace);
    ASSERT_FALSE(vRecord.empty());
    const TRACEPLAY& recorded = vRecord.back();
    ASSERT_FALSE(recorded.bPlayback);
    ASSERT_GE(recorded.vFrames.size(), RECORD_FRAMES) << "a long play was recorded";

    // The project left for the playbacks, with the replay's name and the
    // count of its messages; the replay writable there, so that the next
    // recording can replace the folder.
    ASSERT_TRUE(SetFileAttributesA(strReplayPath.c_str(), FILE_ATTRIBUTE_NORMAL));
    ASSERT_TRUE(CopyTree(nullptr, RECORDING_DIR, m_strFolder.c_str())) << RECORDING_DIR;
    std::ofstream note(std::string(RECORDING_DIR) + RECORDING_NOTE);
    note << strReplay << "\n" << m_nRecordedMessages << "\n";
    note.close();
    ASSERT_TRUE(note) << "the recording's note cannot be written";
}

// The play recorded by the case above, played back from the title's replay
// command and the open dialog in nPasses passes by the program lpExe: every
// frame of each pass has the state of the recorded frame.
void cReplayProgramTest::PlayBackTheRecording(const char* lpExe, const char* lpTrace, int nPasses)
{
    std::ifstream note(std::string(RECORDING_DIR) + RECORDING_NOTE);
    std::string strReplay;
    ASSERT_TRUE(std::getline(note, strReplay) && note >> m_nRecordedMessages)
        << "no recording in " << RECORDING_DIR << ": the case ALongPlayIsRecordedAndSavedForThePlaybacks "
        << "makes it (CTest runs it first)";
    ASSERT_TRUE(CopyTree(nullptr, m_strFolder.c_str(), RECORDING_DIR));
    std::vector<TRACEPLAY> vRecord = ReadTrace(m_strFolder + "\\record_trace.txt");
    ASSERT_FALSE(vRecord.empty());
    const TRACEPLAY recorded = vRecord.back();
    ASSERT_GE(recorded.vFrames.size(), RECORD_FRAMES);
    PlayBack(lpExe, lpTrace, nPasses, recorded, strReplay);
}

// Played to its end, the replay plays again in the same program: the second
// pass starts from the stage's start as the first did.
TEST_F(cReplayProgramTest, ARecordedPlayPlaysBackTwiceInARowWithTheSameStateEveryFrame)
{
    PlayBackTheRecording(ZT_GAME_EXE, "play_trace.txt", 2);
}

// A third playback by this build, in a program started anew.
TEST_F(cReplayProgramTest, ARecordedPlayPlaysBackInANewProgramWithTheSameStateEveryFrame)
{
    PlayBackTheRecording(ZT_GAME_EXE, "again_trace.txt", 1);
}

#ifdef ZT_GAME_EXE_OTHER_FLAGS
// The build with other optimisation flags plays the same frames.
TEST_F(cReplayProgramTest, ARecordedPlayPlaysBackInTheBuildWithOtherFlagsWithTheSameStateEveryFrame)
{
    PlayBackTheRecording(ZT_GAME_EXE_OTHER_FLAGS, "other_flags_trace.txt", 1);
}
#endif

} // namespace

namespace {

// With "Replay_On" the keys ask the replay-save question: no frame runs while
// it is open, and the answer for a play not cleared saves under that name.
TEST_F(cReplayProgramTest, F1AsksTheSaveQuestionWhileNoFrameRunsAndSavesTheChosenName)
{
    FILE* fp = fopen((m_strFolder + "\\System.ini").c_str(), "wb");
    ASSERT_TRUE(fp);
    fputs("Direct3D=0\r\nWindowMode=1\r\nBpp=0\r\nReplay_On=1\r\nExit\r\n", fp);
    fclose(fp);
    const std::string strLog = m_strFolder + "\\Report_Game.txt";
    const std::string strTrace = m_strFolder + "\\question_trace.txt";
    ASSERT_TRUE(Start("question_trace.txt", SW_SHOW, "data\\stg4\\Sample.stg4_962"));
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2") || m_spGame->HasEnded(); },
        GameWaitBound(30000)));
    SetForegroundWindow(m_hWnd);
    SendKey(VK_RIGHT, false);
    Wait(1000);
    SendKey(VK_RIGHT, true);

    SetForegroundWindow(m_hWnd);
    SendKey(VK_F1, false);
    HWND hQuestion = WaitForWindow(*m_spGame, "今回のプレイを保存", GameWaitBound(15000));
    SendKey(VK_F1, true);
    ASSERT_TRUE(hQuestion) << "no replay-save question";
    char szQuestion[256] = "";
    GetDlgItemTextA(hQuestion, IDC_REPLAY_QUESTION, szQuestion, sizeof(szQuestion));
    EXPECT_STREQ("今回のプレイを保存しますか？", szQuestion);
    // The trace has stopped: no frame of play runs behind the dialog.
    Wait(300);
    const size_t nBefore = ReadLines(strTrace.c_str()).size();
    Wait(1500);
    EXPECT_EQ(nBefore, ReadLines(strTrace.c_str()).size()) << "frames ran while the dialog was open";
    PostMessageA(hQuestion, WM_COMMAND, MAKEWPARAM(IDC_REPLAY_NOT_CLEARED, BN_CLICKED),
                 (LPARAM)GetDlgItem(hQuestion, IDC_REPLAY_NOT_CLEARED));
    std::string strReplay;
    ASSERT_TRUE(PumpUntil([&] { return !(strReplay = FindReplayFile(m_strFolder)).empty(); }, GameWaitBound(10000)))
        << "no replay file was saved";
    EXPECT_EQ(std::string::npos, strReplay.find("_CLEAR_")) << strReplay;
    EXPECT_NE(std::string::npos, strReplay.find("_Sample.rpl4_962")) << strReplay;
    // The play goes on after the dialog.
    EXPECT_TRUE(PumpUntil([&] { return ReadLines(strTrace.c_str()).size() > nBefore + 30; }, GameWaitBound(10000)));
    EXPECT_FALSE(m_spGame->HasEnded());
}

} // namespace

namespace {

// A copy of the replay whose file date is nMinutes after a fixed hour, so the
// list (sorted by date) shows the copies in that order.
bool CopyReplayDated(const std::string& strFrom, const std::string& strTo, int nMinutes)
{
    SetFileAttributesA(strTo.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE)) {
        return false;
    }
    SetFileAttributesA(strTo.c_str(), FILE_ATTRIBUTE_NORMAL);
    SYSTEMTIME st = {};
    st.wYear = 2020;
    st.wMonth = 5;
    st.wDay = 1;
    st.wHour = 10;
    st.wMinute = (WORD)nMinutes;
    FILETIME ft;
    cHandle h(CreateFileA(strTo.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return SystemTimeToFileTime(&st, &ft) && h && SetFileTime(h.Get(), nullptr, nullptr, &ft);
}

// A play recorded and saved with F1, copied as three replays of the list;
// the title's replay list plays the first. In its playback the pause menu's
// 次のリプレイへ plays the list's next replay, 前のリプレイへ the one before
// (wrapping past the first to the last), and リプレイの選択へ goes back to
// the replay list.
TEST_F(cReplayProgramTest, ThePauseMenuWalksTheReplayListAndGoesBackToIt)
{
    const std::string strLog = m_strFolder + "\\Report_Game.txt";
    ASSERT_TRUE(Start("walk_trace.txt", SW_SHOW, "data\\stg4\\Sample.stg4_962"));
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "stage play: state 1 -> 2") || m_spGame->HasEnded(); },
        GameWaitBound(30000)));
    // A long play with nothing pressed (720 frames, 12 s at full speed):
    // each playback lasts well beyond the menus the test opens in it.
    const std::string strWalkTrace = m_strFolder + "\\walk_trace.txt";
    ASSERT_TRUE(PumpUntil(
        [&] {
            std::vector<TRACEPLAY> v = ReadTrace(strWalkTrace);
            return !v.empty() && v.back().vFrames.size() >= 720;
        },
        GameWaitBound(12000)))
        << "the play did not last 720 frames";
    std::string strReplay;
    SaveWithF1(&strReplay);
    ASSERT_FALSE(strReplay.empty());
    Wait(500);
    Close();

    // Three replays in the list, by date a, b, c; the project now chooses
    // replays from the list.
    const std::string strFolder = m_strFolder + "\\user_data\\rpl4\\";
    const char* const NAMES[3] = { "a_walk.rpl4_962", "b_walk.rpl4_962", "c_walk.rpl4_962" };
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(CopyReplayDated(strFolder + strReplay, strFolder + NAMES[i], i));
    }
    SetFileAttributesA((strFolder + strReplay).c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(DeleteFileA((strFolder + strReplay).c_str()));
    ASSERT_TRUE(ChangeSystemData(m_strFolder, [](cEdSystem& system) {
        system.m_bOldFileDialog = 0;
        return true;
    }));

    ASSERT_TRUE(Start("walk_play_trace.txt", SW_SHOWNORMAL, ""));
    // A tap given again until the log shows what it does: another test
    // program's window in front keeps the game from seeing a key.
    auto tapUntil = [&](WORD wVk, std::function<bool()> done) { return TapUntil(*m_spGame, m_hWnd, wVk, done); };
    auto pauseRow = [&] { return LoggedRow(strLog, "stage play: pause menu"); };
    ASSERT_TRUE(PumpUntil([&] { return LogHas(strLog, "Scene 0 starts"); }, GameWaitBound(30000)));
    Wait(2500);
    // The title's リプレイ (row 4), then the list's first replay.
    ASSERT_TRUE(tapUntil(VK_DOWN, [&] { return LoggedRow(strLog, "title: cursor") == 4; }));
    ASSERT_TRUE(tapUntil('Z', [&] { return LogHas(strLog, "Scene 5 starts"); })) << "no replay list";
    Wait(1500);
    ASSERT_TRUE(tapUntil('Z', [&] { return LogHas(strLog, "Replay to play: "); })) << "no replay chosen";
    EXPECT_NE(std::string::npos, LastLogAfter(strLog, "Replay to play: ").find(NAMES[0]));

    // Pause, the cursor to a row (しゅうりょう, つづける, リトライ, 次のリプレイへ,
    // 前のリプレイへ, リプレイの選択へ), and decide.
    auto choose = [&](int nRow, const char* lpWhat, std::function<bool()> done) {
        const int nPauses = CountLogLines(strLog, "stage play: state 2 -> 3");
        EXPECT_TRUE(tapUntil(VK_SPACE, [&] { return CountLogLines(strLog, "stage play: state 2 -> 3") > nPauses; }))
            << lpWhat << ": no pause menu";
        Wait(300);
        EXPECT_TRUE(tapUntil(VK_DOWN, [&] { return pauseRow() == nRow; })) << lpWhat << ": the cursor";
        EXPECT_TRUE(tapUntil('Z', done)) << lpWhat << " did nothing";
        return !testing::Test::HasFailure();
    };
    // The playback of a loaded replay has begun (after its banner).
    auto playing = [&](int nTimes) {
        return PumpUntil([&] { return CountLogLines(strLog, "stage play: state 1 -> 2") >= nTimes; },
            GameWaitBound(20000));
    };
    const int nLoads = CountLogLines(strLog, "Replay to play: ");
    ASSERT_TRUE(playing(1));
    ASSERT_TRUE(choose(3, "次のリプレイへ", [&] { return CountLogLines(strLog, "Replay to play: ") > nLoads; }));
    EXPECT_NE(std::string::npos, LastLogAfter(strLog, "Replay to play: ").find(NAMES[1]));
    ASSERT_TRUE(playing(2));
    ASSERT_TRUE(choose(4, "前のリプレイへ", [&] { return CountLogLines(strLog, "Replay to play: ") > nLoads + 1; }));
    EXPECT_NE(std::string::npos, LastLogAfter(strLog, "Replay to play: ").find(NAMES[0]));
    ASSERT_TRUE(playing(3));
    ASSERT_TRUE(choose(4, "前のリプレイへ past the first",
                       [&] { return CountLogLines(strLog, "Replay to play: ") > nLoads + 2; }));
    EXPECT_NE(std::string::npos, LastLogAfter(strLog, "Replay to play: ").find(NAMES[2]));
    ASSERT_TRUE(playing(4));
    const int nLists = CountLogLines(strLog, "Scene 5 starts");
    ASSERT_TRUE(choose(5, "リプレイの選択へ", [&] { return CountLogLines(strLog, "Scene 5 starts") > nLists; }));
    EXPECT_FALSE(m_spGame->HasEnded());
}

} // namespace
