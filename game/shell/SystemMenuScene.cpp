#include "framework/Base.h"
#include "game/shell/SystemMenuScene.h"

#include "framework/Dbcs.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/PosStack.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DDShape.h"
#include "game/media/DSound.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveReport.h"
#include "game/shell/SceneManager.h"

#include <algorithm>

namespace {

const int COMMANDS_X = 264;
const int COMMANDS_Y = 192;
const int TOTAL_Y = 260;
const int SLOTS_X = 152;
const int SLOTS_Y = 160;
const int CONFIRM_Y = 400;
const int AUTO_SAVE_Y = 224;
const int NO_SLOT_Y = 232;
const int TO_TITLE_Y = 224;
const int SLOT_ROWS_MAX = 10;

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

} // namespace

cSystemMenuScene::cSystemMenuScene()
    : cMenuScene(SCENE_SYSTEM_MENU, MENU_BUTTONS_2), m_nShownCount(0), m_nShown(), m_nSlotTop(0), m_nSlotRows(0)
{
    static const LPSCENESTEP s_Steps[STEP_COUNT] = {
        cScene::CallFadeIn, CommandStep, SaveStep, AutoSaveStep, ToMapStep, ToTitleStep, cScene::CallFadeOut,
    };
    SetSteps(s_Steps, STEP_COUNT);
}

cSystemMenuScene::~cSystemMenuScene()
{
    // The picture surfaces are the world map's: this menu leaves them.
    for (int i = 0; i < g_SystemMenuSurfaceList.nCount; i++) {
        DDReleaseSurface(&g_BuiltinSurfaces[g_SystemMenuSurfaceList.lpIndices[i]]);
    }
}

void cSystemMenuScene::Enter()
{
    RequestScreenMusic(1);
    if (!DDLoadTableSurfaces(g_BuiltinSurfaces, g_SystemMenuSurfaceList.lpIndices, g_SystemMenuSurfaceList.nCount)) {
        FailAndPostClose();
        return;
    }
    std::vector<int> vShown = CollectShownCommands(g_SystemData.m_vMapMenu);
    m_nShownCount = std::min((int)vShown.size(), 4);
    for (int i = 0; i < m_nShownCount; i++) {
        m_nShown[i] = (unsigned int)vShown[i];
    }
    g_PosStack.Reset();
    Cursor() = POSENTRY{ { 0, 0, COMMANDS_X, COMMANDS_Y } };
    m_nSubStep = 0;
    ForgetLoggedRow();
}

void cSystemMenuScene::DrawScreen()
{
    DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
    const cVector<cCmd>& vMenu = g_SystemData.m_vMapMenu;
    int nWidth = (LongestShownLabel(vMenu) + 1) * 16;
    DDBltFramed(&BackBuffer, COMMANDS_X, COMMANDS_Y, nWidth, m_nShownCount * 16, &g_BuiltinSurfaces[BUILTIN_WINDOW],
                1, MENU_FRAME_COLOR);
    for (int i = 0; i < m_nShownCount; i++) {
        if ((int)m_nShown[i] < (int)vMenu.size()) {
            g_GameFonts[1].DrawText(&BackBuffer, COMMANDS_X + 16, COMMANDS_Y + 16 * i,
                                    vMenu[m_nShown[i]].m_strLabel.CStr(), 0);
        }
    }
    int nTotal = g_Progress.m_nBestTotal;
    if (g_SystemData.m_bStoryTotalScore && nTotal > 0) {
        int w = (CountChars(Term(4)) + CountDigits(nTotal)) * 16;
        g_GameFonts[1].DrawWindow(&BackBuffer, 320 - w / 2, TOTAL_Y, w, 16);
        g_GameFonts[1].DrawTextF(&BackBuffer, 320 - w / 2, TOTAL_Y, "%s%d", Term(4), nTotal);
    }
    UpdateHighlightColors();
}

int cSystemMenuScene::FadeIn()
{
    DrawScreen();
    DrawMenuImage(g_SmallCursor, COMMANDS_X, COMMANDS_Y);
    if (DDFadeIn(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        m_nState = STEP_COMMANDS;
    }
    return 0;
}

int cSystemMenuScene::FadeOut()
{
    if (!DDFadeOut(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        return 0;
    }
    DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
    g_SceneManager.LeaveScene(SCENE_SYSTEM_MENU);
    // Entered again should the manager keep this object and show it again.
    m_nState = -1;
    return 0;
}

void cSystemMenuScene::BackToCommands()
{
    g_PosStack.Pop(1);
    m_nSubStep = 0;
    m_nState = STEP_COMMANDS;
}

void cSystemMenuScene::CancelOrDrawChoice(int nButtons, int x, int y, int nFirst)
{
    if (nButtons & MENU_CANCEL) {
        PlaySystemSe(2);
        BackToCommands();
        return;
    }
    DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
    DrawTextMenu(x, y, nFirst, 2, 1);
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
}

int cSystemMenuScene::CommandStep(cScene* lpScene)
{
    cSystemMenuScene* p = static_cast<cSystemMenuScene*>(lpScene);
    cInputState& input = Input();
    g_PosStack.MoveGrid(input.m_wDirection, COMMANDS_X, COMMANDS_Y, 0, 16, 1, p->m_nShownCount);
    PlayCursorSound(&input, 2, 0);
    p->LogCursorRow("system menu: commands", Cursor().n[CURSOR_ROW]);
    if (input.m_wButtons & MENU_DECIDE) {
        PlaySystemSe(1);
        int nRow = std::max(0, std::min(Cursor().n[CURSOR_ROW], p->m_nShownCount - 1));
        int nCommand = std::min((int)p->m_nShown[nRow], 3);
        g_PosStack.Push(0);
        p->m_nSubStep = 0;
        p->m_nState = nCommand + STEP_SAVE;
        return 0;
    }
    if (input.m_wButtons & MENU_CANCEL) {
        PlaySystemSe(2);
        p->m_nState = STEP_TO_MAP;
        return 0;
    }
    p->DrawScreen();
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
    return 0;
}

void cSystemMenuScene::DrawSlots()
{
    DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
    UpdateHighlightColors();
    DrawSaveSlotList(&BackBuffer, SLOTS_X, SLOTS_Y, g_vSaveSlots, m_nSlotTop, m_nSlotRows);
}

// A save the player asked for: one that fails is told (the slot's old file
// stays), unless the game is already closing on an error.
static BOOL SaveChosenSlot(int nSlot)
{
    BOOL bSaved = g_Progress.SaveToSlot(nSlot);
    WriteLog("system menu: %s slot %d", bSaved ? "saved to" : "saving failed for", nSlot + 1);
    char szPath[MAX_PATH];
    if (!bSaved && GetSlotFileName(szPath, nSlot)) {
        ReportFailedSave(szPath);
    }
    return bSaved;
}

int cSystemMenuScene::SaveStep(cScene* lpScene)
{
    cSystemMenuScene* p = static_cast<cSystemMenuScene*>(lpScene);
    cInputState& input = Input();
    if (p->m_nSubStep == 0) {
        Cursor() = POSENTRY();
        ReadSaveSlotInfos(g_vSaveSlots);
        int nCount = (int)g_vSaveSlots.size();
        // No slot chosen yet (-1): the list opens on the first slot.
        int nRow = std::max(0, std::min(g_Progress.m_nSlot, nCount - 1));
        Cursor().n[CURSOR_ROW] = nRow;
        p->m_nSlotRows = std::min(nCount, SLOT_ROWS_MAX);
        p->m_nSlotTop = nRow;
        p->m_nSubStep = 1;
    }
    int nCount = (int)g_vSaveSlots.size();
    if (p->m_nSubStep == 1) {
        g_PosStack.MoveList(input.m_wDirection, TRUE, p->m_nSlotTop, SLOTS_Y, 16, SLOTS_X, p->m_nSlotRows, nCount,
                            TRUE, FALSE);
        PlayCursorSound(&input, 3, 0);
        p->LogCursorRow("system menu: slots", Cursor().n[CURSOR_ROW]);
        if (input.m_wButtons & MENU_DECIDE) {
            PlaySystemSe(1);
            g_PosStack.Push(0);
            // The confirmation starts on "やっぱりやめる".
            Cursor().n[CURSOR_ROW] = 1;
            p->m_nSubStep = 2;
            return 0;
        }
        if (input.m_wButtons & MENU_CANCEL) {
            PlaySystemSe(2);
            p->BackToCommands();
            return 0;
        }
        p->DrawSlots();
        DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
        return 0;
    }
    int x = GetMenuLeftX(320, 12, 2, 1);
    g_PosStack.MoveGrid(input.m_wDirection, x, CONFIRM_Y, 0, 16, 1, 2);
    PlayCursorSound(&input, 2, 0);
    p->LogCursorRow("system menu: save confirmation", Cursor().n[CURSOR_ROW]);
    if (input.m_wButtons & (MENU_DECIDE | MENU_CANCEL)) {
        if (!(input.m_wButtons & MENU_DECIDE)) {
            PlaySystemSe(2);
        } else if (Cursor().n[CURSOR_ROW] == 0) {
            int nSlot = g_PosStack.GetPrevious()->n[CURSOR_ROW];
            g_Progress.m_nSlot = nSlot;
            // The save sound only for a save that was made.
            PlaySystemSe(SaveChosenSlot(nSlot) ? 5 : 3);
            ReadSaveSlotInfos(g_vSaveSlots);
        } else {
            PlaySystemSe(1);
        }
        g_PosStack.Pop(1);
        p->m_nSubStep = 1;
        return 0;
    }
    p->DrawSlots();
    DrawTextMenu(x, CONFIRM_Y, 12, 2, 1);
    const POSENTRY* lpChosen = g_PosStack.GetPrevious();
    DrawMenuImage(g_MarkedRowCursor, lpChosen->n[CURSOR_X], lpChosen->n[CURSOR_Y]);
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
    return 0;
}

int cSystemMenuScene::AutoSaveStep(cScene* lpScene)
{
    cSystemMenuScene* p = static_cast<cSystemMenuScene*>(lpScene);
    cInputState& input = Input();
    if (p->m_nSubStep == 0) {
        Cursor() = POSENTRY();
        Cursor().n[CURSOR_ROW] = g_Progress.m_bAutoSave ? 0 : 1;
        p->m_nSubStep = g_Progress.m_nSlot == -1 ? 2 : 1;
    }
    if (p->m_nSubStep == 2) {
        // No slot yet: only the message, nothing changes.
        int x = GetMenuLeftX(320, 16, 1, 0);
        if (input.m_wButtons & (MENU_DECIDE | MENU_CANCEL)) {
            PlaySystemSe(input.m_wButtons & MENU_DECIDE ? 1 : 2);
            p->BackToCommands();
            return 0;
        }
        DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
        DrawTextMenu(x, NO_SLOT_Y, 16, 1, 0);
        return 0;
    }
    int x = GetMenuLeftX(320, 14, 2, 1);
    g_PosStack.MoveGrid(input.m_wDirection, x, AUTO_SAVE_Y, 0, 16, 1, 2);
    PlayCursorSound(&input, 2, 0);
    p->LogCursorRow("system menu: automatic save", Cursor().n[CURSOR_ROW]);
    if (input.m_wButtons & MENU_DECIDE) {
        PlaySystemSe(1);
        if (Cursor().n[CURSOR_ROW] == 0) {
            SaveChosenSlot(g_Progress.m_nSlot);
            g_Progress.m_bAutoSave = 1;
        } else {
            g_Progress.m_bAutoSave = 0;
        }
        p->BackToCommands();
        return 0;
    }
    p->CancelOrDrawChoice(input.m_wButtons, x, AUTO_SAVE_Y, 14);
    return 0;
}

int cSystemMenuScene::ToMapStep(cScene* lpScene)
{
    cSystemMenuScene* p = static_cast<cSystemMenuScene*>(lpScene);
    p->m_nSubStep = 0;
    p->Leave(SCENE_WORLD_MAP);
    return 0;
}

int cSystemMenuScene::ToTitleStep(cScene* lpScene)
{
    cSystemMenuScene* p = static_cast<cSystemMenuScene*>(lpScene);
    cInputState& input = Input();
    if (p->m_nSubStep == 0) {
        Cursor() = POSENTRY();
        Cursor().n[CURSOR_ROW] = 1;
        p->m_nSubStep = 1;
    }
    int x = GetMenuLeftX(320, 17, 2, 1);
    g_PosStack.MoveGrid(input.m_wDirection, x, TO_TITLE_Y, 0, 16, 1, 2);
    PlayCursorSound(&input, 2, 0);
    p->LogCursorRow("system menu: back to the title", Cursor().n[CURSOR_ROW]);
    if (input.m_wButtons & MENU_DECIDE) {
        PlaySystemSe(1);
        if (Cursor().n[CURSOR_ROW] == 0) {
            p->Leave(SCENE_TITLE);
        } else {
            p->BackToCommands();
        }
        return 0;
    }
    p->CancelOrDrawChoice(input.m_wButtons, x, TO_TITLE_Y, 17);
    return 0;
}
