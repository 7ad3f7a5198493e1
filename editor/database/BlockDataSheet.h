// The block data window "ブロックデータ": a modeless property sheet of one
// page that edits a block definition and commits it to where it came from.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdBlock.h"
#include "editor/database/ObjectPage.h"

class cBlockDataSheet;
class cBlockPage;
class cWindow;
class cWindowList;

// What the block page and window are over.
struct BLOCKPAGETRAITS {
    typedef cEdBlock tRecord;
    typedef cBlockDataSheet tSheet;
    static cEdBlock*& EditRecord() { return g_lpEditBlock; }
    static cObjectSheet<BLOCKPAGETRAITS>* Sheet();
    static int& SheetPage() { return g_nBlockSheetPage; }
    static void Prepare(cEdBlock& block);
    static void OnClosed();
    static void Draw(cDib& dest, const cEdBlock& block);
    static cVector<cEdBlock>* PaletteList(int nEditKind);
};

class cBlockDataSheet : public cObjectSheet<BLOCKPAGETRAITS> {
public:
    // Registers in the window list with the opener's slot and becomes the
    // open data window of the context.
    cBlockDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot);
    ~cBlockDataSheet() override;

    // Makes the page and the sheet, titles it and shows the page current at
    // the last closing. FALSE when it could not be made (reported).
    BOOL Create();
    void Commit(const cEdBlock& work) override;
    cBlockPage* GetBlockPage() const;
};

// Opens the block window on a record: kind 0 a placed cell, 1 a stage palette
// entry, 2 a common palette entry (nIndex its entry), 3 the project default.
// Sets the context, disables the other windows, deletes the window still in
// the slot, makes the new one there. FALSE, opening nothing, for a palette
// index of -1 or past the list.
BOOL OpenBlockDataWindow(int nKind, cEdBlock* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                         cWindowList* lpWindowList);
