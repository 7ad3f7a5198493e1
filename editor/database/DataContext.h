// The data-editor context: where the definition a data window edits lives,
// which data window is open (at most one), and the editor's services the
// windows call back into (undo, closing, drawing), which the shell installs.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/Cond.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"

class cDib;
class cPropSheet;
class cCharaDataSheet;
class cItemDataSheet;
class cEdDatabase;
class cEdStage;

enum eEditKind {
    EDIT_KIND_CELL = 0,    // a cell placed on the stage map
    EDIT_KIND_STAGE = 1,   // an entry of the stage palette
    EDIT_KIND_COMMON = 2,  // an entry of the common palette
    EDIT_KIND_DEFAULT = 3, // the project's default record
};

extern int g_nEditKind;
extern cPropSheet* g_lpBlockSheet;
extern cCharaDataSheet* g_lpCharaSheet;
extern cItemDataSheet* g_lpItemSheet;
extern cEdBlock* g_lpEditBlock;
extern cEdChara* g_lpEditChara;
extern cEdItem* g_lpEditItem;
// The edited entry's index in its palette (kinds 1 and 2).
extern int g_nEditIndex;
// The character window's page current at the last OK, Apply or Cancel.
extern int g_nCharaSheetPage;
// The block window's, likewise.
extern int g_nBlockSheetPage;
// The item window's, likewise.
extern int g_nItemSheetPage;
// Appearance conditions cut or copied in any data window.
extern cVector<cCond> g_vAppearCondClip;
// What the flow pages' four lists cut or copied: flows, basic conditions,
// key conditions, commands.
extern cVector<cEdFlow> g_vFlowClip;
extern cVector<cCond> g_vFlowCondClip;
extern cVector<cKeyCond> g_vKeyCondClip;
extern cVector<cEdFlowCmd> g_vCmdClip;
// What the item window's effect list cut or copied.
extern cVector<cEdFlowCmd> g_vItemCmdClip;
// Set by a commit: the stage (kinds 0 and 1) or the common data (kind 2)
// have changes the stage editor has to save.
extern BOOL g_bStageModified;
extern BOOL g_bCommonModified;

// What the data windows need of the editor around them. Every entry may be
// null (nothing is done, nothing is drawn).
struct DATAEDITORHOOKS {
    // An undo snapshot of stage layers (1 blocks, 2 characters, 4 items).
    void (*lpfnPushUndo)(int nLayers);
    // The character window's first page went (re-enable, redraw, pen).
    void (*lpfnOnCharaDataClosed)();
    // Draws a whole graphic sheet (0..4) at (0, 0) of a 256 x 480 surface.
    void (*lpfnDrawSheet)(cDib& dest, int nSheet);
    // Draws a character's graphic at (x, y).
    void (*lpfnDrawChara)(cDib& dest, int x, int y, const cEdChara& chara);
    // The block window's page went.
    void (*lpfnOnBlockDataClosed)();
    // Draws a block's graphic at (x, y).
    void (*lpfnDrawBlock)(cDib& dest, int x, int y, const cEdBlock& block);
    // The item window's first page went.
    void (*lpfnOnItemDataClosed)();
    // Draws an item's graphic at (x, y).
    void (*lpfnDrawItem)(cDib& dest, int x, int y, const cEdItem& item);
};
void SetDataEditorHooks(const DATAEDITORHOOKS& hooks);
const DATAEDITORHOOKS& GetDataEditorHooks();

// The project data the windows read and commit into; set by the shell once
// the project is loaded (the tests set their own).
struct DATAEDITORPROJECT {
    cEdDatabase* lpDatabase;
    cEdStage* lpStage;                    // the open stage (its palette and cells)
    cVector<cEdChara>* lpCommonCharas;    // the common palette's characters
};
void SetDataEditorProject(const DATAEDITORPROJECT& project);
const DATAEDITORPROJECT& GetDataEditorProject();
