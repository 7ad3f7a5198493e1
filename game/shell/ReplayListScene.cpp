#include "framework/Base.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StagePlayReplay.h"
#include "game/shell/ReplayPlay.h"
#include "game/data/GameErrorBox.h"

#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "framework/PathUtil.h"
#include "framework/PosStack.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/StageForPlay.h"
#include "game/media/DDContext.h"
#include "game/media/DSound.h"
#include "game/shell/GameMusic.h"
#include "game/shell/Replay.h"
#include "game/shell/SceneManager.h"

#include <algorithm>

REPLAYLISTCHOICE g_ReplayChoice = { 0, std::string(), 0 };
std::vector<cReplayEntry> g_vReplays;
cReplay g_ListedReplay;

namespace {

const int LIST_Y = 160;
const int REPLAY_LIST_ROWS = 20;
const char* const REPLAY_FOLDER = "user_data\\rpl4";
const char* const CLEAR_MARK = "_CLEAR_";

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

void ReadFileDate(const char* lpPath, int* lpDate, int* lpTime)
{
    *lpDate = 0;
    *lpTime = 0;
    FILETIME ftCreate, ftAccess, ftWrite, ftLocal;
    SYSTEMTIME st;
    if (!GetFileTimes(lpPath, &ftCreate, &ftAccess, &ftWrite) || !FileTimeToLocalFileTime(&ftWrite, &ftLocal) ||
        !FileTimeToSystemTime(&ftLocal, &st)) {
        return;
    }
    *lpDate = st.wYear * 10000 + st.wMonth * 100 + st.wDay;
    *lpTime = st.wHour * 10000 + st.wMinute * 100 + st.wSecond;
}

} // namespace

void SortReplayEntries(std::vector<cReplayEntry>& vEntries, int nSort)
{
    auto byDate = [](const cReplayEntry& a, const cReplayEntry& b) {
        return a.nDate != b.nDate ? a.nDate < b.nDate : a.nTime < b.nTime;
    };
    auto byName = [](const cReplayEntry& a, const cReplayEntry& b) {
        return lstrcmpA(a.strName.c_str(), b.strName.c_str()) < 0;
    };
    switch (nSort) {
    case 1:
        std::stable_sort(vEntries.begin(), vEntries.end(),
                         [&](const cReplayEntry& a, const cReplayEntry& b) { return byDate(b, a); });
        break;
    case 2:
        std::stable_sort(vEntries.begin(), vEntries.end(), byName);
        break;
    case 3:
        std::stable_sort(vEntries.begin(), vEntries.end(),
                         [&](const cReplayEntry& a, const cReplayEntry& b) { return byName(b, a); });
        break;
    default:
        std::stable_sort(vEntries.begin(), vEntries.end(), byDate);
        break;
    }
}

bool KeepReplayPath(const std::string& strPath, bool bClearedOnly)
{
    if (!bClearedOnly) {
        return true;
    }
    std::string strBase = strPath;
    StripExtensionStr(strBase);
    strBase = strBase.c_str();  // cut at a NUL character
    size_t nMark = strlen(CLEAR_MARK);
    return strBase.size() >= nMark && strBase.compare(strBase.size() - nMark, nMark, CLEAR_MARK) == 0;
}

void BuildReplayList(std::vector<cReplayEntry>& vEntries, int nPlaybackOrder, int nSort)
{
    vEntries.clear();
    std::vector<std::string> vPaths;
    ListFiles(vPaths, REPLAY_FOLDER, "rpl4*");
    for (const std::string& strPath : vPaths) {
        if (!KeepReplayPath(strPath, nPlaybackOrder == 1)) {
            continue;
        }
        cReplayEntry entry;
        entry.strPath = strPath;
        entry.strName = strPath;
        StripDirectoryStr(entry.strName);
        ReadFileDate(strPath.c_str(), &entry.nDate, &entry.nTime);
        vEntries.push_back(entry);
    }
    SortReplayEntries(vEntries, nSort);
}

BOOL LoadListedReplay(const char* lpPath)
{
    // The replay becomes the current play, which the playback reads.
    ForgetMarkedReplay();
    std::string strWhy;
    if (!LoadReplayForPlay(lpPath, &strWhy)) {
        GameErrorBox("%s", strWhy.c_str());
        return FALSE;
    }
    g_ListedReplay.Assign(g_Replays.current);
    return TRUE;
}

cReplayListScene::cReplayListScene()
    : cListScene(SCENE_REPLAY_LIST, MENU_BUTTONS_5, 4, 4, REPLAY_LIST_ROWS, ListStep)
{
}

int cReplayListScene::CountEntries() const
{
    return (int)g_vReplays.size();
}

void cReplayListScene::Enter()
{
    if (!EnterList()) {
        return;
    }
    BuildReplayList(g_vReplays, g_Option.m_nReplayOrder, g_ReplayChoice.nSort);
    Recount();
    g_PosStack.Reset();
    std::vector<std::string> vNames;
    for (const cReplayEntry& entry : g_vReplays) {
        vNames.push_back(entry.strName);
    }
    int nRow = RestoreListCursor(g_ReplayChoice.nIndex, g_ReplayChoice.strName, vNames, REPLAY_LIST_ROWS, &m_nTop);
    Recount();
    Cursor() = POSENTRY{ { 0, nRow, 16, LIST_Y + 16 * (nRow - m_nTop) } };
    CreateListSurface();
}

void cReplayListScene::RenderRows(DDSURFACEDATA* lpList)
{
    Font& menu = g_GameFonts[1];
    int nSort = std::max(0, std::min(g_ReplayChoice.nSort, 3));
    menu.DrawTextF(lpList, 50, 88, "%s  %s", Term(32), Term(35 + nSort));
    bool bWindowed = g_DD.nWindowMode == 1;
    if (bWindowed) {
        menu.DrawText(lpList, 50, 104, Term(33), 0);
    }
    menu.DrawText(lpList, 50, bWindowed ? 120 : 104, Term(34), 0);
    DrawScrollBar(lpList, 620, LIST_Y, m_nTop, m_nRows, m_nCount);
    Font& small = g_GameFonts[0];
    if (m_nCount == 0) {
        small.DrawText(lpList, 32, 163, "----------------", 0);
        return;
    }
    const cPitchOff pitch(small);
    for (int i = 0; i < m_nRows; i++) {
        small.DrawText(lpList, 32, 163 + 16 * i, g_vReplays[m_nTop + i].strName.c_str(), 0);
    }
}

void cReplayListScene::Refresh()
{
    BuildReplayList(g_vReplays, g_Option.m_nReplayOrder, g_ReplayChoice.nSort);
    Cursor().n[CURSOR_ROW] = 0;
    m_nTop = 0;
    Recount();
    g_PosStack.MoveList(0, TRUE, m_nTop, LIST_Y, 16, 16, m_nRows, m_nCount, TRUE, TRUE);
    RenderList();
}

int cReplayListScene::ListStep(cScene* lpScene)
{
    cReplayListScene* p = static_cast<cReplayListScene*>(lpScene);
    cInputState& input = Input();
    if (p->MoveListCursor(16)) {
        p->RenderList();
    }
    int nRow = Cursor().n[CURSOR_ROW];
    bool bChosen = nRow >= 0 && nRow < p->m_nCount && FileExists(g_vReplays[nRow].strPath.c_str());
    int nButtons = input.m_wButtons;
    if (nButtons & MENU_DECIDE) {
        if (!bChosen) {
            PlaySystemSe(3);
            return 0;
        }
        PlaySystemSe(1);
        const cReplayEntry& entry = g_vReplays[nRow];
        if (!LoadListedReplay(entry.strPath.c_str())) {
            FailAndPostClose();
            return 0;
        }
        g_strStagePath = entry.strPath.c_str();
        g_ReplayChoice.nIndex = nRow;
        g_ReplayChoice.strName = entry.strName;
        p->Leave(SCENE_STAGE_PLAY);
        return 0;
    }
    if (p->CancelToTitle(nButtons)) {
        return 0;
    }
    if (nButtons & 4) {
        if (p->m_nCount == 0) {
            PlaySystemSe(3);
            return 0;
        }
        PlaySystemSe(1);
        g_ReplayChoice.nSort = (g_ReplayChoice.nSort + 1) % 4;
        p->Refresh();
    } else if ((nButtons & 8) && g_DD.nWindowMode == 1) {
        if (!bChosen) {
            PlaySystemSe(3);
            return 0;
        }
        PlaySystemSe(1);
        OpenExplorerSelect(g_vReplays[nRow].strPath.c_str(), g_hMainWnd.load());
    } else if (nButtons & 16) {
        PlaySystemSe(1);
        p->Refresh();
    }
    p->DrawScreen();
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
    return 0;
}
