// The database window "データベース": a modeless property sheet whose pages
// each edit one list of the project database (or the world map's chips)
// through a working copy; OK and Apply write every page's copy back and save
// the database files and the world map, Cancel drops the copies.
#pragma once
#include "framework/Base.h"
#include "framework/MciSound.h"
#include "framework/PropSheet.h"

#include <memory>

class cBgm;
class cDib;
class cDatabasePage;
class cEdDatabase;
class cEdWorldMap;
class cWindow;
class cWindowList;

// The tabs, in their order.
enum eDatabaseTab {
    DB_TAB_ANIME_SET = 0,
    DB_TAB_ANIME = 1,
    DB_TAB_CHARA_BITMAP = 2,
    DB_TAB_SWORD_TYPE = 3,
    DB_TAB_EFFECT = 4,
    DB_TAB_CHARA_EFFECT = 5,
    DB_TAB_SCREEN_EFFECT = 6,
    DB_TAB_PICTURE = 7,
    DB_TAB_SOUND = 8,
    DB_TAB_BGM = 9,
    DB_TAB_WORLD_CHIP = 10,
    DB_TAB_COUNT = 11,
};

// What the window edits and plays through; set by the shell once the project
// is loaded (the tests set their own). Every entry may be null.
struct DATABASEWINDOWPROJECT {
    cEdDatabase* lpDatabase;
    cEdWorldMap* lpWorldMap;
    const char* lpWorldMapPath;
    cBgm* lpBgm;                // the music page's 再生
    MCISOUNDDATA* lpSound;      // the sound page's 再生 (entry 0)
    void (*lpfnOnClosed)();     // the window went (normalise, show, enable)
    // Rebuilds the editor's special-character images from the database's
    // list; FALSE when a file could not be read (it said which).
    BOOL (*lpfnLoadCharaBitmaps)();
    const cDib* lpWorldChipSheet;  // the world-map chip sheet, 5 cells a row
    // The world map was written as it stands in memory (unsaved edits of the
    // world-map editor with it).
    void (*lpfnWorldMapSaved)();
};
void SetDatabaseWindowProject(const DATABASEWINDOWPROJECT& project);
const DATABASEWINDOWPROJECT& GetDatabaseWindowProject();

class cDatabaseSheet : public cPropSheet {
public:
    // Registers in the window list with the owner's slot.
    cDatabaseSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList, cPropSheet** lplpSlot);
    ~cDatabaseSheet() override;

    // Grows the short lists, makes the pages, the sheet and its title; FALSE
    // when it could not be made (reported).
    BOOL Create();
    // Every page's copy into its list (twice over, as the pages may depend on
    // each other), then the ten database files and the world map saved.
    // FALSE when a save failed (said in a box): the window stays open with
    // what was typed.
    BOOL Apply();
    // One idle step with the tick (1 = 1/60 s): the current page's preview.
    void OnIdle(int nTick);
    // While an animation page is the current one its preview moves without
    // input: the idle steps run every frame.
    BOOL WantsIdle() const;
    // The page on a tab; null for a tab that has no page.
    cDatabasePage* GetDbPage(int nTab) const;
    // The page that answers PSN_APPLY and whose window's end closes the
    // database window: the first present page (it is the one shown first).
    BOOL IsLeadPage(const cDatabasePage* lpPage) const;
    // The lead page's window went: music stopped, the editor told.
    void OnLeadPageDestroyed();

private:
    std::unique_ptr<cDatabasePage> m_lpPages[DB_TAB_COUNT];
};

// The growth the pages make on the project's lists when the window opens:
// the lists with a hidden record 0 to two records, the sword types, basic
// animation sets and world chips to one. Not undone by Cancel.
void GrowDatabaseLists(cEdDatabase& db, cEdWorldMap* lpWorldMap);

// Hides and disables the registered windows, deletes a database window still
// in the slot and opens a new one there. FALSE when it could not be made.
BOOL OpenDatabaseWindow(cWindow* lpOwner, cPropSheet** lplpSlot, cWindowList* lpWindowList);
