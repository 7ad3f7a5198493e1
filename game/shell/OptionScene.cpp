#include "framework/Base.h"
#include "game/shell/OptionScene.h"
#include "game/shell/GameSounds.h"

#include "framework/Dbcs.h"
#include "framework/PosStack.h"
#include "game/data/GameErrorBox.h"
#include "game/data/GameFonts.h"
#include "game/data/GameSystem.h"
#include "game/data/ShellState.h"
#include "game/media/DDContext.h"
#include "game/media/DDEffects.h"
#include "game/media/DSound.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameRequests.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/SceneManager.h"

#include <algorithm>

namespace {

const int LIST_X = 48;
const int LIST_Y = 80;

POSENTRY& Cursor()
{
    return *g_PosStack.GetTop();
}

const char* TextOf(const cVector<cString>& v, int n)
{
    return n >= 0 && n < (int)v.size() ? v[n].CStr() : "";
}

const char* OptionLabel(int nIndex)
{
    const cVector<cCmd>& v = g_SystemData.m_vOptionMenu;
    return nIndex >= 0 && nIndex < (int)v.size() ? v[nIndex].m_strLabel.CStr() : "";
}

} // namespace

int* OptionValue(cOption& option, int nIndex, int* lpMax)
{
    struct VALUE {
        int cOption::*lpField;
        int nMax;
    };
    static const VALUE s_Values[cOptionScene::OPTION_COUNT] = {
        { &cOption::m_nColor, OPTION_COLOR_MAX },
        { &cOption::m_nGamepad, OPTION_GAMEPAD_MAX },
        { &cOption::m_nBgm, OPTION_BGM_MAX },
        { &cOption::m_nSeVolume, OPTION_SE_VOLUME_MAX },
        { &cOption::m_nRankingMode, OPTION_RANKING_MODE_MAX },
        { nullptr, 0 },
        { &cOption::m_nReplayAutoSave, OPTION_REPLAY_SAVE_MAX },
        { &cOption::m_nReplayOrder, OPTION_REPLAY_ORDER_MAX },
        { &cOption::m_nReplayMsgSeconds, OPTION_REPLAY_MSG_MAX },
        { nullptr, 0 },
    };
    if (nIndex < 0 || nIndex >= cOptionScene::OPTION_COUNT || !s_Values[nIndex].lpField) {
        return nullptr;
    }
    *lpMax = s_Values[nIndex].nMax;
    return &(option.*s_Values[nIndex].lpField);
}

cString OptionValueText(const cOption& option, int nIndex)
{
    const cEdSystem& sys = g_SystemData;
    char szText[32];
    switch (nIndex) {
    case 0:
        wsprintfA(szText, "%d", option.m_nColor);
        return cString(szText);
    case 1:
        return cString(option.m_nGamepad ? "ON" : "OFF");
    case 2:
        return cString(option.m_nBgm ? "ON" : "OFF");
    case 3:
        wsprintfA(szText, "%d", option.m_nSeVolume);
        return cString(szText);
    case 4:
        return cString(TextOf(sys.m_vstrRankingModes, option.m_nRankingMode));
    case 5:
        return option.m_strRankingName;
    case 6:
        return cString(TextOf(sys.m_vstrReplaySaveModes, option.m_nReplayAutoSave));
    case 7:
        return cString(TextOf(sys.m_vstrReplayOrders, option.m_nReplayOrder));
    case 8:
        return cString(GetReplayMsgText(option.m_nReplayMsgSeconds));
    default:
        return cString();
    }
}

int OptionValueX(const char* lpLabel)
{
    return std::max(224, (CountChars(lpLabel) + 6) * 16);
}

void ApplyOptionValue(int nIndex, int nValue)
{
    if (nIndex == 0) {
        LoadPaletteVariant(nValue);
    } else if (nIndex == 3) {
        for (DSSOUNDDATA& sound : g_vSoundSlots) {
            DSSetVolume(&sound, 0, SoundLevelVolume(nValue), 0);
        }
    }
}

BOOL SaveOptionsFile(cOption& option, const char* lpPath)
{
    if (option.Save(lpPath)) {
        return TRUE;
    }
    // The old file stays; the player is told the options were not kept.
    GameErrorBox("オプションを %s に保存できませんでした。", lpPath);
    return FALSE;
}

cOptionScene::cOptionScene()
    : cListScene(SCENE_OPTION, MENU_BUTTONS_2, 5, 5, OPTION_COUNT, ListStep), m_nShownCount(0), m_nShown(),
      m_nEdited(0), m_nOldValue(0), m_lpValue(nullptr), m_nMin(0), m_nMax(0), m_bMusicOnEnter(0)
{
}

int cOptionScene::CountEntries() const
{
    return m_nShownCount;
}

void cOptionScene::Enter()
{
    if (!EnterList()) {
        return;
    }
    m_bMusicOnEnter = g_Option.m_nBgm;
    g_PosStack.Reset();
    std::vector<int> vShown = CollectShownCommands(g_SystemData.m_vOptionMenu);
    m_nShownCount = std::min((int)vShown.size(), (int)OPTION_COUNT);
    for (int i = 0; i < m_nShownCount; i++) {
        m_nShown[i] = vShown[i];
    }
    CreateListSurface();
    m_nSubStep = 0;
}

void cOptionScene::RenderRows(DDSURFACEDATA* lpList)
{
    Font& font = g_GameFonts[1];
    for (int i = 0; i < m_nShownCount; i++) {
        int y = LIST_Y + 16 * i;
        const char* lpLabel = OptionLabel(m_nShown[i]);
        font.DrawText(lpList, 64, y, lpLabel, 0);
        cString strValue = OptionValueText(g_Option, m_nShown[i]);
        // A ranking name is drawn as typed, never with symbol letters.
        font.DrawText(lpList, OptionValueX(lpLabel), y, strValue.GetStr(), m_nShown[i] == OPTION_RANKING_NAME);
    }
    const cEdSystem& sys = g_SystemData;
    if (sys.m_bShowNote && !sys.m_strNote.empty()) {
        SIZE size = font.GetTextSize(sys.m_strNote.GetStr());
        font.DrawText(lpList, 320 - size.cx / 2, 264, sys.m_strNote.GetStr(), 0);
    }
}

void cOptionScene::Choose()
{
    cInputState& input = Input();
    g_PosStack.MoveGrid(input.m_wDirection, LIST_X, LIST_Y, 0, 16, 1, m_nShownCount);
    PlayCursorSound(&input, 2, 0);
    if (input.m_wButtons & MENU_DECIDE) {
        PlaySystemSe(1);
        int nRow = std::max(0, std::min(Cursor().n[CURSOR_ROW], m_nShownCount - 1));
        int k = m_nShown[nRow];
        m_nEdited = k;
        if (k == OPTION_RANKING_NAME) {
            AskRankingName();
            RenderList();
            DrawScreen();
            DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
            return;
        }
        int nMax = 0;
        m_lpValue = OptionValue(g_Option, k, &nMax);
        if (!m_lpValue) {
            Leave(SCENE_TITLE);
            m_nSubStep = 0;
            return;
        }
        m_nMin = 0;
        m_nMax = nMax;
        m_nOldValue = *m_lpValue;
        g_PosStack.Push(0);
        m_nSubStep = 2;
        return;
    }
    if (input.m_wButtons & MENU_CANCEL) {
        PlaySystemSe(2);
        m_nSubStep = 0;
        Leave(SCENE_TITLE);
        return;
    }
    DrawScreen();
    DrawMenuImage(g_SmallCursor, Cursor().n[CURSOR_X], Cursor().n[CURSOR_Y]);
}

void cOptionScene::Edit()
{
    cInputState& input = Input();
    int nStep = (input.m_wDirection & INPUT_UP) ? 1 : (input.m_wDirection & INPUT_DOWN) ? -1 : 0;
    if (nStep != 0) {
        *m_lpValue = StepOptionValue(*m_lpValue, nStep, m_nMax);
        ApplyOptionValue(m_nEdited, *m_lpValue);
        RenderList();
    }
    PlayCursorSound(&input, 2, 0);
    if (input.m_wButtons & MENU_DECIDE) {
        PlaySystemSe(1);
        g_PosStack.Pop(1);
        m_nSubStep = 1;
        return;
    }
    if (input.m_wButtons & MENU_CANCEL) {
        PlaySystemSe(2);
        *m_lpValue = m_nOldValue;
        ApplyOptionValue(m_nEdited, m_nOldValue);
        g_PosStack.Pop(1);
        m_nSubStep = 1;
        RenderList();
        return;
    }
    DrawScreen();
    const POSENTRY* lpRow = g_PosStack.GetPrevious();
    DrawMenuImage(g_MarkedRowCursor, lpRow->n[CURSOR_X], lpRow->n[CURSOR_Y]);
    DrawMenuImage(g_SmallCursor, OptionValueX(OptionLabel(m_nEdited)) - 16, lpRow->n[CURSOR_Y]);
}

int cOptionScene::ListStep(cScene* lpScene)
{
    cOptionScene* p = static_cast<cOptionScene*>(lpScene);
    if (p->m_nSubStep == 0) {
        Cursor() = POSENTRY();
        p->m_nSubStep = 1;
    }
    if (p->m_nSubStep == 1) {
        p->Choose();
    } else {
        p->Edit();
    }
    return 0;
}

int cOptionScene::FadeOut()
{
    if (!DDFadeOut(g_DD.WorkPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeStep, g_DD.Palette, 0)) {
        return 0;
    }
    DDFillSurface(&BackBuffer, MENU_CLEAR_COLOR);
    if (g_Option.m_nBgm != m_bMusicOnEnter) {
        if (g_hMainWnd.load()) {
            SendToWindowThread(WM_GAME_MUSIC_SWITCH, (WPARAM)g_Option.m_nBgm, 0);
        }
        // The next scene's music request plays.
        g_SceneManager.m_nLastMusic = 0;
    }
    SaveOptionsFile(g_Option, g_lpOptionPath);
    g_PosStack.Reset();
    g_SceneManager.LeaveScene(SCENE_OPTION);
    return 0;
}
