// The item data window "アイテムデータ": a modeless property sheet of two
// pages (tab "1" the basic page, tab "2" the pickup and effect page), each
// with a working copy of the item, kept in step when the tabs change and
// committed by the first page to the place the record came from.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdItem.h"
#include "editor/database/ObjectPage.h"

class cItemDataSheet;

// What the item pages and window are over.
struct ITEMPAGETRAITS {
    typedef cEdItem tRecord;
    typedef cItemDataSheet tSheet;
    static cEdItem*& EditRecord() { return g_lpEditItem; }
    static cObjectSheet<ITEMPAGETRAITS>* Sheet();
    static int& SheetPage() { return g_nItemSheetPage; }
    static void Prepare(cEdItem& item);
    static void OnClosed();
    static void Draw(cDib& dest, const cEdItem& item);
    static cVector<cEdItem>* PaletteList(int nEditKind);
};

typedef cObjectPage<ITEMPAGETRAITS> cItemPage;

class cItemDataSheet : public cObjectSheet<ITEMPAGETRAITS> {
public:
    // Registers in the window list with the owner's slot and becomes the
    // open data window of the context.
    cItemDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot);
    ~cItemDataSheet() override;

    // Makes the two pages and the sheet, titles it and shows the page
    // current at the last closing. FALSE when it could not be made (reported).
    BOOL Create();
    void Commit(const cEdItem& work) override;
    cItemPage* GetItemPage(int nIndex) const { return GetObjectPage(nIndex); }
};

// The item palette of a source kind (SRC_COMMON, SRC_STAGE), or null.
cVector<cEdItem>* GetItemSourceList(int nSrcKind);

// Opens the item window on a record: kind 0 a placed cell, 1 a stage palette
// entry, 2 a common palette entry (nIndex its entry), 3 the project default.
// Sets the context, disables the other windows, deletes the window still in
// the slot, makes the new one there. FALSE, opening nothing, for a palette
// index of -1 or past the list.
BOOL OpenItemDataWindow(int nKind, cEdItem* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                        cWindowList* lpWindowList);
