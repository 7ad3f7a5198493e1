// What the pages of the character data window share: the working copy of
// the character, the "継承→" check boxes and the groups they grey, record
// navigation through the palette copy, the tab protocol (sync on leaving,
// refresh on entering, commit on OK or Apply) and the preview pictures.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Dialog.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlSimple.h"
#include "editor/data/EdChara.h"
#include "editor/database/ObjectPage.h"

#include <memory>
#include <vector>

class cCharaDataSheet;
class cCtrlListBase;

// A page's control tables (rebuilt whole on every binding).
typedef cObjectPageTables cCharaPageTables;

class cCharaPage;

// What the character pages and window are over.
struct CHARAPAGETRAITS {
    typedef cEdChara tRecord;
    typedef cCharaDataSheet tSheet;
    static cEdChara*& EditRecord() { return g_lpEditChara; }
    static cObjectSheet<CHARAPAGETRAITS>* Sheet();
    static int& SheetPage() { return g_nCharaSheetPage; }
    static void Prepare(cEdChara& chara);
    static void OnClosed();
    static void Draw(cDib& dest, const cEdChara& chara);
    static cVector<cEdChara>* PaletteList(int nEditKind);
};

class cCharaPage : public cObjectPage<CHARAPAGETRAITS> {
public:
    // nPage: the page's place in the sheet; the working copy starts as the
    // record g_lpEditChara names.
    cCharaPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindowList* lpWindowList)
        : cObjectPage(nResourceId, nPage, vGroups, lpWindowList)
    {
    }
    // The modal role over an owner, outside any sheet: the working copy is a
    // blank character the page fills itself.
    cCharaPage(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
               cWindowList* lpWindowList)
        : cObjectPage(nResourceId, nPage, vGroups, lpOwner, lpWindowList)
    {
    }
};

// A page class with its one live instance, which its static window
// procedure serves.
template <class T>
class cCharaPageOf : public cObjectPageOf<T, cCharaPage> {
public:
    cCharaPageOf(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindowList* lpWindowList)
        : cObjectPageOf<T, cCharaPage>(nResourceId, nPage, vGroups, lpWindowList)
    {
    }
    // The modal role: the framework's dialog procedure binds the window.
    cCharaPageOf(WORD nResourceId, int nPage, const std::vector<INHERITGROUP>& vGroups, cWindow* lpOwner,
                 cWindowList* lpWindowList)
        : cObjectPageOf<T, cCharaPage>(nResourceId, nPage, vGroups, lpOwner, lpWindowList)
    {
    }
};

// The default-flow and flag-count guarantees of a character a window edits:
// at least one flow, every inheritance flag present.
void PrepareCharaRecord(cEdChara& chara);
