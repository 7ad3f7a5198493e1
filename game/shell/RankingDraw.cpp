#include "framework/Base.h"
#include "game/shell/Ranking.h"

#include "framework/Dbcs.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/shell/IniSettings.h"
#include "game/shell/SceneManager.h"

#include <algorithm>

namespace {

const int CELL = 16;                          // the menu font's cell
const int WINDOW_W = 270, WINDOW_H = 350;     // a table's window
const int MARK_X = 16, MARK_Y = 48;           // the new-entry mark in it
const int TERM_FIRST_TABLE = 5;               // system texts 5-9 name the tables
const int TERM_SWITCH_HINT = 28;
const int CLEAR_TIME_TABLE = 2;
const int CLEAR_TIME_CHARS = 8;               // "mm:ss.hh"

Font& MenuFont()
{
    return g_GameFonts[1];
}

const char* Term(int nIndex)
{
    const cVector<cString>& v = g_SystemData.m_vstrTerms;
    return nIndex >= 0 && nIndex < (int)v.size() ? v[nIndex].CStr() : "";
}

void DrawTexts(DDSURFACEDATA* lpDst, const std::vector<RANKINGTEXT>& vTexts)
{
    Font& font = MenuFont();
    for (const RANKINGTEXT& t : vTexts) {
        font.DrawText(lpDst, t.x, t.y, t.strText.c_str(), t.bNoSymbols);
    }
}

void DrawNewMark(DDSURFACEDATA* lpDst, int x, int y)
{
    DDBltFast(lpDst, x, y, CELL, CELL, &g_BuiltinSurfaces[BUILTIN_ACCESSORY], MARK_X, MARK_Y, 1);
}

std::string Number(int n)
{
    std::string str;
    FormatStr(str, "%d", n);
    return str;
}

} // namespace

int CountValue(const std::vector<int>& v, int nValue)
{
    return (int)std::count(v.begin(), v.end(), nValue);
}

std::vector<RANKINGTEXT> RankingTableTexts(const cRankingTable& table, int x, int y, int nTable, BOOL bEnglish,
                                           const char* lpTableName, BOOL bSwitchHint, const char* lpHint)
{
    std::vector<RANKINGTEXT> v;
    std::string strTitle;
    FormatStr(strTitle, bEnglish ? "Ranking     %s" : "ランキング    %s", lpTableName ? lpTableName : "");
    v.push_back({x, y, strTitle, bEnglish});
    const int nEntries = (int)table.m_vEntries.size();
    const BOOL bScore = nTable >= 0 && nTable <= 4 && nTable != CLEAR_TIME_TABLE;
    const int D = nEntries > 0 ? CountDigits(table.m_vEntries[0].m_nScore) : 1;
    for (int i = 0; i < nEntries; i++) {
        const cRankingEntry& e = table.m_vEntries[i];
        const int nRowY = y + CELL * (i + 1);
        if (!e.m_bInUse) {
            continue;
        }
        v.push_back({x + CELL, nRowY, Number(i + 1), FALSE});
        v.push_back({x + 4 * CELL, nRowY, e.m_strName, TRUE});
        if (nTable == CLEAR_TIME_TABLE) {
            std::string strTime;
            FormatClearTime(strTime, e.m_nScore);
            v.push_back({x + 9 * CELL, nRowY, strTime, FALSE});
        } else if (bScore) {
            const int d = CountDigits(e.m_nScore);
            v.push_back({x + (D - d + 9) * CELL, nRowY, Number(e.m_nScore), FALSE});
        }
    }
    if (bSwitchHint) {
        const char* lpText = lpHint ? lpHint : "";
        v.push_back({x + 136 - 8 * CountChars(lpText), y + CELL * (nEntries + 1), lpText, FALSE});
    }
    return v;
}

void cRankingTable::Draw(DDSURFACEDATA* lpDst, int x, int y, int nTable, int nHighlight) const
{
    MenuFont().DrawWindow(lpDst, x + 1, y + 1, WINDOW_W, WINDOW_H);
    const BOOL bHint = g_SystemData.CountRankingTables(g_SceneManager.m_nPlayMode) >= 2;
    DrawTexts(lpDst, RankingTableTexts(*this, x, y, nTable, g_IniSettings.English, Term(TERM_FIRST_TABLE + nTable),
                                       bHint, Term(TERM_SWITCH_HINT)));
    if (nHighlight != -1) {
        DrawNewMark(lpDst, x, y + CELL * (nHighlight + 1));
    }
}

void cRanking::DrawTable(DDSURFACEDATA* lpDst, int x, int y, int nTable, int nHighlight) const
{
    if (nTable < 0 || nTable >= (int)m_vTables.size()) {
        return;
    }
    m_vTables[nTable].Draw(lpDst, x, y, nTable, nHighlight);
}

CLEARRESULTLAYOUT ClearResultsLayout(const CLEARRESULTS& r, int x, int y)
{
    CLEARRESULTLAYOUT layout = {0, 0, {}};
    int nShown = 0, w = 1, c = 1;
    for (int i = 0; i < 5; i++) {
        if (!r.bShown[i]) {
            continue;
        }
        nShown++;
        w = std::max(w, CountChars(r.lpLabel[i] ? r.lpLabel[i] : ""));
        c = std::max(c, i == CLEAR_TIME_TABLE ? CLEAR_TIME_CHARS : CountDigits(r.nValue[i]));
    }
    if (nShown == 0) {
        return layout;
    }
    layout.nWidth = (c + w + 3) * CELL;
    layout.nHeight = CELL * nShown;
    int nLine = 0;
    for (int i = 0; i < 5; i++) {
        if (!r.bShown[i]) {
            continue;
        }
        const int nRowY = y + CELL * nLine++;
        layout.vTexts.push_back({x + CELL, nRowY, r.lpLabel[i] ? r.lpLabel[i] : "", FALSE});
        std::string strValue;
        if (i == CLEAR_TIME_TABLE) {
            FormatClearTime(strValue, r.nValue[i]);
        } else {
            strValue = Number(r.nValue[i]);
        }
        layout.vTexts.push_back({x + (w + 2) * CELL, nRowY, strValue, FALSE});
    }
    return layout;
}

CLEARRESULTS CurrentClearResults()
{
    CLEARRESULTS r = {};
    const cVector<int>& vStage = g_PlayStage.m_vRankingItem;
    const int nMode = g_SceneManager.m_nPlayMode;
    const cModeRanking* lpMode =
        nMode >= 0 && nMode < (int)g_SystemData.m_vModeRankings.size() ? &g_SystemData.m_vModeRankings[nMode] : nullptr;
    for (int i = 0; i < 5; i++) {
        const BOOL bStage = i < (int)vStage.size() && vStage[i] != 0;
        if (g_bSingleStage) {
            r.bShown[i] = bStage;
        } else {
            r.bShown[i] = bStage && lpMode && i < (int)lpMode->m_bbItems.size() && lpMode->m_bbItems[i] != 0;
        }
        r.lpLabel[i] = Term(TERM_FIRST_TABLE + i);
    }
    r.nValue[0] = g_Progress.m_nTotalScore;
    r.nValue[1] = g_Progress.m_nTotalRestTime;
    r.nValue[2] = g_Progress.m_nTotalClearTime;
    r.nValue[3] = g_Progress.m_nTotalRestHp;
    r.nValue[4] = g_Progress.m_nTotalRestSp;
    return r;
}

void DrawClearResults(DDSURFACEDATA* lpDst, int x, int y, const std::vector<int>& vPositions)
{
    const CLEARRESULTS r = CurrentClearResults();
    const CLEARRESULTLAYOUT layout = ClearResultsLayout(r, x, y);
    if (layout.nHeight == 0) {
        return;
    }
    MenuFont().DrawWindow(lpDst, x, y, layout.nWidth, layout.nHeight);
    DrawTexts(lpDst, layout.vTexts);
    // Each new entry is marked on the line of its row.
    int nLine = 0;
    for (int i = 0; i < 5; i++) {
        if (!r.bShown[i]) {
            continue;
        }
        if (i < (int)vPositions.size() && vPositions[i] != -1) {
            DrawNewMark(lpDst, x, y + CELL * nLine);
        }
        nLine++;
    }
}
