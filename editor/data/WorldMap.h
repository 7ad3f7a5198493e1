// The project's overworld: a grid of map chips over a background colour or
// picture, with placed events whose world pages lead into stages, and the
// event templates of the event palette.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "editor/data/GridIndex.h"
#include "framework/String.h"
#include "editor/data/OptionTable.h"

// What the world-map settings let an author choose; a file outside them is damaged.
const int WORLD_MAX_WIDTH = 200;
const int WORLD_MAX_HEIGHT = 150;
const int WORLD_DEFAULT_WIDTH = 20;
const int WORLD_DEFAULT_HEIGHT = 15;
const int WORLD_NUMBER_MAX = 999;

// Event types of a page (g_WorldEventTypeTable).
enum {
    WORLD_EVENT_WORLD = 0,
    WORLD_EVENT_ROAD,
    WORLD_EVENT_WALL,
};

extern const cTextTable g_WorldEventTypeTable;
extern const cTextTable g_WorldGameClearTable;

class cEdWorldChip : public cRecord {
public:
    int m_nID;
    int m_nImpassable; // the player cannot walk onto it
    int m_nGraphic;    // cell of the chip sheet, five chips a row
    cString m_strName;
    cString m_strText2; // not edited

    cEdWorldChip();
    void DeclareFields(int nVersion) override;
};

// One page of an event.
class cEdWorldEventCmd : public cRecord {
public:
    int m_nType;          // WORLD_EVENT_...
    int m_nGraphic;       // a row of the event graphic sheet
    int m_nWorldNo;       // 1..999; 0 none (cleared from the start)
    int m_nPassable;      // passable before it is cleared
    int m_nReplayable;    // playable again after it is cleared
    int m_nGameClear;     // g_WorldGameClearTable
    int m_nRequiredWorld; // shown once this world is cleared; 0 always
    int m_nCondVar;       // 0 none, otherwise a common variable
    int m_nCondValue;
    int m_nCondCompare;   // comparison row of the conditions
    int m_nTotalScore;    // shown only from this total score on
    int m_nVariationOn;   // sets a common variable before the world starts
    int m_nVariationVar;
    int m_nVariationValue;
    cString m_strWorldName;
    cString m_strStartStage;

    cEdWorldEventCmd();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};

class cEdWorldEvent : public cRecord {
public:
    int m_nX;
    int m_nY;
    cString m_strName;
    cVector<cEdWorldEventCmd> m_vPage;

    // One default page.
    cEdWorldEvent();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};

class cEdWorldMap : public cRecord {
public:
    RECORD_LOAD_COPY(cEdWorldMap)
    int m_nWidth;
    int m_nHeight;
    int m_nPitch;
    int m_nPitchShift;
    cVector<cEdWorldChip> m_vChip;
    // Chip number of each cell: m_nPitch x m_nHeight, cell (x, y) at x + (y << m_nPitchShift).
    cVector<int> m_vGrid;
    cVector<cEdWorldEvent> m_vEvent;
    cVector<cEdWorldEvent> m_vTemplate;
    int m_nStartX;
    int m_nStartY;
    int m_nBackColor;  // palette index 16..207
    int m_nUseBackImage;
    cString m_strLabel;
    cString m_strBackImage;

    cEdWorldMap();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    void Reset();
    void Validate();
    // Keeps the cells of the region both sizes share; 0 and nothing changed
    // for a size of 0 or one larger than a world map file may hold.
    BOOL SetSize(int nWidth, int nHeight);
    void ClearGrid();
    // -1 for a place outside the map's rows of m_nPitch cells.
    int GetCellIndex(int nX, int nY) const { return GridCellIndex(nX, nY, m_nHeight, m_nPitchShift); }

    BOOL HasEventAt(int nX, int nY) const;
    cEdWorldEvent* FindEvent(int nX, int nY);
    // The cursor's x is the column, its y the row.
    cEdWorldEvent* FindEventAtCursor(POINT pos) { return FindEvent(pos.x, pos.y); }
    // Replaces whatever stands at (x, y) with a copy of the event.
    void PlaceEvent(const cEdWorldEvent& event, int nX, int nY);
    BOOL RemoveEventsAt(int nX, int nY);
    BOOL RemoveEvent(const cEdWorldEvent* lpEvent);
    // The smallest world number no other placed event's world page uses; 0
    // when all are taken.
    int NextWorldNumber(const cEdWorldEvent* lpExcept) const;
    void NumberWorlds(cEdWorldEvent& event, const cEdWorldEvent* lpExcept);
    // Whether a world page starts with the stage the text names (the game's
    // test of the first stage of a world).
    BOOL IsWorldStage(const char* lpText, BOOL bByVariation, int nVariable, int nValue) const;

private:
    void ReadGrid(FILE* fp);
    void UpgradeChips();
};

// The stem a world page's start stage is matched by: the path without its
// extension, cut before a final "-1", ending in a full stop.
cString MakeWorldStageKey(const cString& strStartStage);
