// The world-map editor's edit state: the layer (map chips or events), the
// chip pen's pattern, the event pen and clipboard, the palette choice, the
// pen state kept per layer, and up to three undo levels of the grid and the
// placed events.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/WorldMap.h"

#include <deque>

const int WORLD_UNDO_LEVELS = 3;

enum eWorldLayer {
    WORLD_LAYER_CHIPS = 0,
    WORLD_LAYER_EVENTS = 1,
};

struct WORLDLAYERPEN {
    int m_nTool;
    int m_bPenFromMap;
    int m_nPaletteSel;
    int m_nTemplateListPos;
    int m_nPenW;
    int m_nPenH;
};

class cWorldMapEditBuffer {
public:
    cWorldMapEditBuffer();

    // The start state for the map (the event pen is template 0 when the
    // map holds placed events); the undo and redo levels are emptied.
    void Reset(const cEdWorldMap& map);
    // Keeps the grid and the placed events as an undo level before an edit
    // (the oldest goes when three are held) and empties the redo levels.
    // When a level would not fit in the available memory, every level goes
    // and none is kept: FALSE (the edit may go on without one).
    BOOL PushUndo(const cEdWorldMap& map);
    BOOL Undo(cEdWorldMap& map);
    BOOL Redo(cEdWorldMap& map);
    int GetUndoCount() const { return (int)m_lUndoChips.size(); }
    int GetRedoCount() const { return (int)m_lRedoChips.size(); }
    // The memory one level of the map takes.
    static size_t LevelSize(const cEdWorldMap& map);

    // Chooses the layer; the pen state of the layer left is kept and that of
    // the layer chosen comes back.
    void SetLayer(int nLayer);
    // The chip pen becomes one palette chip.
    void ChooseChip(int nChip);
    // The event pen becomes a copy of template nIndex.
    BOOL ChooseTemplate(const cEdWorldMap& map, int nIndex);
    // The chip pen becomes the map's area (clipped); FALSE outside the map.
    BOOL PickChips(const cEdWorldMap& map, int x0, int y0, int x1, int y1);
    // The chip pen's pattern with its top left cell at (x, y), clipped to
    // the map; chip numbers outside the chip table are left out. TRUE when a
    // cell changed.
    BOOL PlaceChips(cEdWorldMap& map, int x, int y) const;
    // The event pen placed at (x, y), replacing what stands there; its world
    // pages numbered anew when bNumber. FALSE outside the map.
    BOOL PlaceEvent(cEdWorldMap& map, int x, int y, BOOL bNumber) const;
    // The event PlaceEvent would place at (x, y), the map left as it is (the
    // event standing there gives its numbers up). FALSE outside the map.
    BOOL MakeEventToPlace(cEdWorldMap& map, int x, int y, BOOL bNumber, cEdWorldEvent& event) const;

    int m_nLayer;
    int m_nTool;
    int m_bPenFromMap;
    int m_anPenChips[WORLD_MAX_HEIGHT][WORLD_MAX_WIDTH];
    cEdWorldEvent m_EventPen;
    cEdWorldEvent* m_lpCurEvent;
    int m_bEventClip;
    cEdWorldEvent m_EventClip;
    int m_nPaletteSel;
    int m_nTemplateListPos;
    int m_nDragStartX;
    int m_nDragStartY;
    int m_nPenW;
    int m_nPenH;
    int m_bDragging;
    WORLDLAYERPEN m_aLayerPen[2];
    std::deque<cVector<int>> m_lUndoChips;
    std::deque<cVector<cEdWorldEvent>> m_lUndoEvents;
    std::deque<cVector<int>> m_lRedoChips;
    std::deque<cVector<cEdWorldEvent>> m_lRedoEvents;

private:
    void ClearLevels();
};

extern cWorldMapEditBuffer g_WorldMapEditBuffer;
