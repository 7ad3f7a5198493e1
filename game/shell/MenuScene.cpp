#include "framework/Base.h"
#include "game/shell/MenuScene.h"

#include "framework/Dbcs.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PosStack.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/data/GameFonts.h"
#include "game/shell/SceneManager.h"

#include <algorithm>
#include <string>

const MENUIMAGE g_LargeCursor = { 0, 0, 32 };
const MENUIMAGE g_SmallCursor = { 64, 0, 16 };
const MENUIMAGE g_MarkedRowCursor = { 80, 0, 16 };

namespace {


Font& MenuFont()
{
    return g_GameFonts[1];
}

int LongestTerm(int nFirst, int nCount)
{
    int nLongest = 0;
    for (int i = nFirst; i < nFirst + nCount; i++) {
        nLongest = std::max(nLongest, CountChars(Term(i)));
    }
    return nLongest;
}

} // namespace

const char* Term(int nIndex)
{
    const cVector<cString>& v = g_SystemData.m_vstrTerms;
    return nIndex >= 0 && nIndex < (int)v.size() ? v[nIndex].CStr() : "";
}

void RequestScreenMusic(int nScreen)
{
    const cEdSystem& sys = g_SystemData;
    int bLoop = nScreen >= 0 && nScreen < (int)sys.m_bbBgmLoop.size() ? sys.m_bbBgmLoop[nScreen] : 0;
    int nMusic = nScreen >= 0 && nScreen < (int)sys.m_nnBgm.size() ? sys.m_nnBgm[nScreen] : 0;
    g_SceneManager.RequestMusic(nMusic, bLoop, nScreen);
}

void DrawMenuImage(const MENUIMAGE& image, int x, int y)
{
    DDBltFast(&BackBuffer, x, y, image.nSize, image.nSize, &g_BuiltinSurfaces[BUILTIN_ACCESSORY], image.x, image.y,
              1);
}

cInputState& cMenuScene::Input()
{
    return g_vInputStates.At(0);
}

void cMenuScene::LogCursorRow(const char* lpMenu, int nRow)
{
    if (lpMenu != m_lpLoggedMenu || nRow != m_nLoggedMenuRow) {
        m_lpLoggedMenu = lpMenu;
        m_nLoggedMenuRow = nRow;
        WriteLog("%s on row %d", lpMenu, nRow);
    }
}

int cMenuScene::Update()
{
    if (g_bFatalError) {
        return g_bFatalError;
    }
    cInputState& input = Input();
    input.ApplyRepeat();
    input.FilterButtons(m_nButtonMask);
    return RunSteps();
}

int cMenuScene::FadeIn()
{
    if (!lpDTCon && g_DD.nBpp == 8) {
        RenderList();
    }
    DrawScreen();
    if (DDFadeIn(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        m_nState = 1;
    }
    return 0;
}

int cMenuScene::FadeOut()
{
    if (!DDFadeOut(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        return 0;
    }
    DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
    g_PosStack.Reset();
    g_SceneManager.LeaveScene(m_nSceneId);
    return 0;
}

void cMenuScene::Leave(int nSceneId)
{
    g_SceneManager.m_nRequested = nSceneId;
    m_nState = FadeOutStep();
}

void ReleasePictureSurfaces()
{
    DDReleaseSurfaces(g_vPictureSurfaces);
    g_vPictureSurfaces.clear();
    g_vPictureInfos.clear();
}

int GetShownCount(const cVector<cCmd>& vList)
{
    int n = 0;
    for (const cCmd& c : vList) {
        n += c.m_bShown ? 1 : 0;
    }
    return n;
}

int GetCmdNum(int n, const cVector<cCmd>& vList)
{
    int nShown = 0;
    for (int i = 0; i < (int)vList.size(); i++) {
        if (vList[i].m_bShown && nShown++ == n) {
            return i;
        }
    }
    DebugErrorBox("cCmd::GetCmdNum 番号が不正です！");
    return 0;
}

std::vector<int> CollectShownCommands(const cVector<cCmd>& vList)
{
    std::vector<int> v;
    for (int i = 0; i < (int)vList.size(); i++) {
        if (vList[i].m_bShown) {
            v.push_back(i);
        }
    }
    if (v.empty()) {
        v.push_back(0);
    }
    return v;
}

int LongestShownLabel(const cVector<cCmd>& vList)
{
    int nLongest = 0;
    for (const cCmd& c : vList) {
        if (c.m_bShown) {
            nLongest = std::max(nLongest, CountChars(c.m_strLabel.CStr()));
        }
    }
    return nLongest;
}

void DrawCmdWindow(DDSURFACEDATA* lpDst, int x, int y, const cVector<cCmd>& vList)
{
    int nLength = LongestShownLabel(vList);
    if (nLength == 0) {
        return;
    }
    int nShown = GetShownCount(vList);
    MenuFont().DrawWindow(lpDst, x, y, (nLength + 1) * 16, nShown * 16);
    for (int j = 0; j < nShown; j++) {
        const cCmd& c = vList.At(GetCmdNum(j, vList));
        MenuFont().DrawText(lpDst, x + 16, y + 16 * j, c.m_strLabel.CStr(), 0);
    }
}

int CenterCmdWindow(int x, const cVector<cCmd>& vList)
{
    int nLength = LongestShownLabel(vList);
    return nLength == 0 ? x : x - ((nLength + 1) * 16) / 2;
}

int GetMenuLeftX(int x, int nFirst, int nCount, int bCursorColumn)
{
    return x - (LongestTerm(nFirst, nCount) + (bCursorColumn ? 1 : 0)) * 16 / 2;
}

void DrawTextMenu(int x, int y, int nFirst, int nCount, int bCursorColumn)
{
    if (nCount <= 0) {
        return;
    }
    std::string strText;
    for (int i = nFirst; i < nFirst + nCount; i++) {
        strText += bCursorColumn ? " " : "";
        strText += Term(i);
        strText += "\n";
    }
    int nWidth = (LongestTerm(nFirst, nCount) + (bCursorColumn ? 1 : 0)) * 16;
    MenuFont().DrawTextBoxF(&BackBuffer, x, y, nWidth, nCount * 16, "%s", strText.c_str());
}

void DrawSaveSlotList(DDSURFACEDATA* lpDst, int x, int y, const cVector<cSaveSlotInfo>& vSlots, int nFirst, int nRows)
{
    MenuFont().DrawWindow(lpDst, x, y, 320, nRows * 16);
    for (int i = 0; i < nRows; i++) {
        int nTop = y + 16 * i;
        if (i < nRows - 1) {
            DDFillRect(lpDst, x, nTop + 15, 320, 1, MENU_FRAME_COLOR);
        }
        int nSlot = nFirst + i;
        if (nSlot < 0 || nSlot >= (int)vSlots.size()) {
            break;
        }
        MenuFont().DrawTextF(lpDst, x + 16, nTop, "%d", nSlot + 1);
        const cSaveSlotInfo& s = vSlots[nSlot];
        if (s.m_bUsed) {
            s.DrawTime(lpDst, x + 64, nTop, MenuFont());
        }
    }
}
