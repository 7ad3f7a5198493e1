// What the condition and command dialogs read of the data windows: which one
// is open and on which page, the lists they are placed beside and redraw, and
// the stage editor's current layer. The data windows and the stage editor keep
// it current; the dialogs only read it.
#pragma once
#include "framework/Base.h"

class cControl;
class cDib;
class cWindow;

enum eDataWindow {
    DATA_WINDOW_NONE = 0,
    DATA_WINDOW_BLOCK = 1,
    DATA_WINDOW_CHARA = 2,
    DATA_WINDOW_ITEM = 3,
};

// The stage editor's character layer.
const int STAGE_LAYER_CHARA = 1;

struct cFlowEditContext {
    int m_nOpenWindow = DATA_WINDOW_NONE;
    int m_nCurrentPage = 0;       // of the open data window
    BOOL m_bItemFlowsOpen = FALSE; // the item's flow-change flows are under edit
    int m_nStageLayer = 0;
    // The lists the dialogs are placed beside; null when not open.
    cControl* m_lpAppearCondList = nullptr; // page 0 of the open data window
    cControl* m_lpFlowCondList = nullptr;   // the flow page's (or nested flow page's) basic conditions
    cControl* m_lpCmdList = nullptr;        // the flow page's (or nested flow page's) commands
    // Stops the editor's background music (a parameter dialog closed by its
    // close box); null while the editor has none.
    void (*m_lpfnStopMusic)() = nullptr;
    // Plays a music file at a volume on the editor's music manager, looping;
    // FALSE when it cannot. Null while the editor has none.
    BOOL (*m_lpfnPlayMusic)(const char* lpPath, int nVolume) = nullptr;
    // The data window's edit kind: 2 while an entry of the common palette is
    // edited (a command there cannot name the stage palette).
    int m_nEditKind = 0;
    // The graphic picker on a sheet (3: shots); TRUE with *lpNumber set when
    // a cell was chosen. Null while the data editors have not installed it.
    BOOL (*m_lpfnPickGraphic)(short* lpNumber, int nSheet, cWindow* lpOwner, cControl* lpOwnerCtrl) = nullptr;
    // The shot picture the editor loads with the project; null without one.
    const cDib* m_lpShotPicture = nullptr;
    // Draws a character with graphic kind, number and shift (facing left) at
    // the top left of a surface; null while the editor has no graphics.
    void (*m_lpfnDrawCharaGraphic)(cDib& dest, int nKind, int nNumber, int nShift) = nullptr;
};

cFlowEditContext& FlowEditContext();
// A data window went: what it published (the open window, its page and lists,
// its edit kind) is cleared; the editor's services stay installed.
void ResetFlowEditState();

// The condition list a condition dialog is placed beside; null when no data
// window is open (the dialog does not run then).
cControl* CondOwnerList();
// FALSE when no data window is open.
BOOL IsDataWindowOpen();
