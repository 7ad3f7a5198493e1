// The skeleton shared by every menu screen: player 1's input with menu key
// repeat and one-shot buttons, a fade in, the scene's steps and a fade out
// that hands over to the requested scene; and the menu drawing helpers
// (command windows, text menus, the save-slot list).
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/SystemItems.h"
#include "game/media/DDSurface.h"
#include "game/shell/InputState.h"
#include "game/data/Progress.h"
#include "game/shell/Scene.h"
#include "game/shell/GameSounds.h"

// The one-shot button masks of the menus.
enum {
    MENU_BUTTONS_2 = 3,   // title, system menu, options
    MENU_BUTTONS_4 = 15,  // world map, stage select
    MENU_BUTTONS_5 = 31,  // stage-file select, replay list
    MENU_DECIDE = 1,
    MENU_CANCEL = 2,
    MENU_CLEAR_COLOR = 16,
    MENU_FRAME_COLOR = 240,
};

// The cursor and mark images of "bmp\\Accessory.bmp".
struct MENUIMAGE {
    int x, y, nSize;
};
extern const MENUIMAGE g_LargeCursor;
extern const MENUIMAGE g_SmallCursor;
extern const MENUIMAGE g_MarkedRowCursor;
// Copies an image (with the transparent colour) to the back buffer.
void DrawMenuImage(const MENUIMAGE& image, int x, int y);

class cMenuScene : public cScene {
public:
    cMenuScene(int nSceneId, int nButtonMask) : m_nSubStep(0), m_nSceneId(nSceneId), m_nButtonMask(nButtonMask) {}

    int Update() override;
    int FadeIn() override;
    int FadeOut() override;
    // The step's own stage (0 = it sets itself up on its next call).
    int SubStep() const { return m_nSubStep; }

protected:
    // The scene's screen as its main step draws it, without the cursor.
    virtual void DrawScreen() {}
    // Renders the pre-rendered list surface again (8-bit fades, restores).
    virtual void RenderList() {}
    // The last step's index: the fade out.
    virtual int FadeOutStep() const = 0;
    // Leaves for another scene through the fade out.
    void Leave(int nSceneId);
    // Player 1's input after the menu repeat and the one-shot filter.
    static cInputState& Input();
    // Logs "<lpMenu> on row <n>" when the menu or its cursor row differs from
    // the last logged (the trace a test follows); ForgetLoggedRow makes the
    // next call log again (a menu opened anew).
    void LogCursorRow(const char* lpMenu, int nRow);
    void ForgetLoggedRow() { m_lpLoggedMenu = nullptr; }

    int m_nSubStep;
    int m_nSceneId;
    int m_nButtonMask;

private:
    const char* m_lpLoggedMenu = nullptr;
    int m_nLoggedMenuRow = -1;
};

// Text n of the system text table; empty outside it.
const char* Term(int nIndex);
// The music of a menu screen (0 title ... 5 options) asked for on its slot.
void RequestScreenMusic(int nScreen);

// Releases every picture surface and empties the picture lists.
void ReleasePictureSurfaces();

// Shown entries of a command list.
int GetShownCount(const cVector<cCmd>& vList);
// The list index of the n-th shown entry; 0 (with a debug message) when
// there are not that many.
int GetCmdNum(int n, const cVector<cCmd>& vList);
// The list indices of the shown entries in order; the single index 0 when
// none is shown.
std::vector<int> CollectShownCommands(const cVector<cCmd>& vList);
// The longest shown label in characters.
int LongestShownLabel(const cVector<cCmd>& vList);

void DrawCmdWindow(DDSURFACEDATA* lpDst, int x, int y, const cVector<cCmd>& vList);
int CenterCmdWindow(int x, const cVector<cCmd>& vList);
int GetMenuLeftX(int x, int nFirst, int nCount, int bCursorColumn);
void DrawTextMenu(int x, int y, int nFirst, int nCount, int bCursorColumn);
void DrawSaveSlotList(DDSURFACEDATA* lpDst, int x, int y, const cVector<cSaveSlotInfo>& vSlots, int nFirst, int nRows);
