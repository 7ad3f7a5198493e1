// The character data window "キャラデータ": a modeless property sheet whose
// pages each hold a working copy of the character, kept in step when the
// tabs change, committed to the place the record came from on OK or Apply.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/PropSheet.h"
#include "editor/data/EdChara.h"
#include "editor/database/CharaPage.h"

#include <memory>
#include <vector>

class cCharaPage;
class cWindow;
class cWindowList;

class cCharaDataSheet : public cObjectSheet<CHARAPAGETRAITS> {
public:
    // Registers in the window list with the owner's slot and becomes the
    // open data window of the context.
    cCharaDataSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot);
    ~cCharaDataSheet() override;

    // Makes the pages and the sheet, titles it and shows the page current at
    // the last closing. FALSE when it could not be made (reported).
    BOOL Create();
    // Writes the working copy to the record's place by editor kind.
    void Commit(const cEdChara& work) override;
    cCharaPage* GetCharaPage(int nIndex) const { return static_cast<cCharaPage*>(GetObjectPage(nIndex)); }
    int GetCharaPageCount() const { return GetObjectPageCount(); }
};

// The palette list of an editor kind (1 the stage's, 2 the common one), or
// null.
cVector<cEdChara>* GetCharaPaletteList(int nKind);

// Opens the character window on a record: kind 0 a placed cell, 1 a stage
// palette entry, 2 a common palette entry (nIndex its entry), 3 the project
// default. Sets the context, disables the other windows, deletes the window
// still in the slot, makes the new one there. FALSE, opening nothing, for a
// palette index of -1 or past the list.
BOOL OpenCharaDataWindow(int nKind, cEdChara* lpRecord, int nIndex, cWindow* lpOwner, cPropSheet** lplpSlot,
                         cWindowList* lpWindowList);
