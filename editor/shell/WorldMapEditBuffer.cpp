#include "framework/Base.h"
#include "editor/shell/WorldMapEditBuffer.h"

#include "editor/shell/EditBuffer.h"

cWorldMapEditBuffer g_WorldMapEditBuffer;

namespace {

const WORLDLAYERPEN START_PEN = { 0, 0, 0, 0, 1, 1 };

// The sizes one level is reckoned with: a cell, a placed event, a page.
const size_t CELL_BYTES = 4;
const size_t EVENT_BYTES = 76;
const size_t PAGE_BYTES = 16;

} // namespace

cWorldMapEditBuffer::cWorldMapEditBuffer()
    : m_nLayer(0), m_nTool(0), m_bPenFromMap(0), m_anPenChips{}, m_lpCurEvent(nullptr), m_bEventClip(0),
      m_nPaletteSel(0), m_nTemplateListPos(0), m_nDragStartX(-1), m_nDragStartY(-1), m_nPenW(1), m_nPenH(1),
      m_bDragging(0), m_aLayerPen{ START_PEN, START_PEN }
{
}

void cWorldMapEditBuffer::Reset(const cEdWorldMap& map)
{
    m_nLayer = m_nTool = m_bPenFromMap = 0;
    m_lpCurEvent = nullptr;
    m_bEventClip = 0;
    m_nPaletteSel = m_nTemplateListPos = 0;
    m_bDragging = 0;
    m_nDragStartX = m_nDragStartY = -1;
    m_nPenW = m_nPenH = 1;
    WORLDLAYERPEN& events = m_aLayerPen[WORLD_LAYER_EVENTS];
    if (!map.m_vEvent.empty() && !map.m_vTemplate.empty()) {
        events.m_nPaletteSel = events.m_nTemplateListPos = 0;
        events.m_nPenW = events.m_nPenH = 1;
        m_EventPen = map.m_vTemplate[0];
    } else {
        events.m_nPaletteSel = events.m_nTemplateListPos = -1;
        events.m_nPenW = events.m_nPenH = 0;
    }
    ClearLevels();
}

void cWorldMapEditBuffer::ClearLevels()
{
    m_lUndoChips.clear();
    m_lUndoEvents.clear();
    m_lRedoChips.clear();
    m_lRedoEvents.clear();
}

size_t cWorldMapEditBuffer::LevelSize(const cEdWorldMap& map)
{
    size_t n = map.m_vGrid.size() * CELL_BYTES + map.m_vEvent.size() * EVENT_BYTES;
    for (const cEdWorldEvent& e : map.m_vEvent) {
        n += e.m_vPage.size() * PAGE_BYTES;
    }
    return n;
}

BOOL cWorldMapEditBuffer::PushUndo(const cEdWorldMap& map)
{
    if (LevelSize(map) >= GetAvailableMemory()) {
        ClearLevels();
        return FALSE;
    }
    if ((int)m_lUndoChips.size() >= WORLD_UNDO_LEVELS) {
        m_lUndoChips.pop_front();
        m_lUndoEvents.pop_front();
    }
    try {
        m_lUndoChips.push_back(map.m_vGrid);
        try {
            m_lUndoEvents.push_back(map.m_vEvent);
        } catch (...) {
            m_lUndoChips.pop_back();
            throw;
        }
    } catch (const std::bad_alloc&) {
        ClearLevels();
        return FALSE;
    }
    m_lRedoChips.clear();
    m_lRedoEvents.clear();
    return TRUE;
}

namespace {

// The map takes the newest level of one pair of lists, and the other pair
// gets what the map held.
BOOL StepLevels(cEdWorldMap& map, std::deque<cVector<int>>& lFromChips, std::deque<cVector<cEdWorldEvent>>& lFromEvents,
                std::deque<cVector<int>>& lToChips, std::deque<cVector<cEdWorldEvent>>& lToEvents)
{
    if (lFromChips.empty() || lFromEvents.empty()) {
        return FALSE;
    }
    // A level of another size (the map was resized since) is not taken.
    if (lFromChips.back().size() != map.m_vGrid.size()) {
        lFromChips.clear();
        lFromEvents.clear();
        return FALSE;
    }
    lToChips.emplace_back();
    lToEvents.emplace_back();
    lToChips.back().swap(map.m_vGrid);
    lToEvents.back().swap(map.m_vEvent);
    map.m_vGrid.swap(lFromChips.back());
    map.m_vEvent.swap(lFromEvents.back());
    lFromChips.pop_back();
    lFromEvents.pop_back();
    return TRUE;
}

} // namespace

BOOL cWorldMapEditBuffer::Undo(cEdWorldMap& map)
{
    m_lpCurEvent = nullptr;
    return StepLevels(map, m_lUndoChips, m_lUndoEvents, m_lRedoChips, m_lRedoEvents);
}

BOOL cWorldMapEditBuffer::Redo(cEdWorldMap& map)
{
    m_lpCurEvent = nullptr;
    return StepLevels(map, m_lRedoChips, m_lRedoEvents, m_lUndoChips, m_lUndoEvents);
}

void cWorldMapEditBuffer::SetLayer(int nLayer)
{
    if (nLayer != WORLD_LAYER_CHIPS && nLayer != WORLD_LAYER_EVENTS) {
        return;
    }
    WORLDLAYERPEN& left = m_aLayerPen[m_nLayer];
    left = WORLDLAYERPEN{ m_nTool, m_bPenFromMap, m_nPaletteSel, m_nTemplateListPos, m_nPenW, m_nPenH };
    m_nLayer = nLayer;
    const WORLDLAYERPEN& chosen = m_aLayerPen[nLayer];
    m_nTool = chosen.m_nTool;
    m_bPenFromMap = chosen.m_bPenFromMap;
    m_nPaletteSel = chosen.m_nPaletteSel;
    m_nTemplateListPos = chosen.m_nTemplateListPos;
    m_nPenW = chosen.m_nPenW;
    m_nPenH = chosen.m_nPenH;
}

void cWorldMapEditBuffer::ChooseChip(int nChip)
{
    m_anPenChips[0][0] = nChip;
    m_nPenW = m_nPenH = 1;
    m_bPenFromMap = 0;
    m_nPaletteSel = nChip;
}

BOOL cWorldMapEditBuffer::ChooseTemplate(const cEdWorldMap& map, int nIndex)
{
    if (nIndex < 0 || nIndex >= (int)map.m_vTemplate.size()) {
        return FALSE;
    }
    m_EventPen = map.m_vTemplate[nIndex];
    m_nPaletteSel = nIndex;
    m_nTemplateListPos = nIndex;
    m_nPenW = m_nPenH = 1;
    return TRUE;
}

BOOL cWorldMapEditBuffer::PickChips(const cEdWorldMap& map, int x0, int y0, int x1, int y1)
{
    int l = std::max(0, std::min(x0, x1)), r = std::min(map.m_nWidth - 1, std::max(x0, x1));
    int t = std::max(0, std::min(y0, y1)), b = std::min(map.m_nHeight - 1, std::max(y0, y1));
    if (l > r || t > b) {
        return FALSE;
    }
    for (int y = t; y <= b; y++) {
        for (int x = l; x <= r; x++) {
            int i = map.GetCellIndex(x, y);
            m_anPenChips[y - t][x - l] = i >= 0 && i < (int)map.m_vGrid.size() ? map.m_vGrid[i] : 0;
        }
    }
    m_nPenW = r - l + 1;
    m_nPenH = b - t + 1;
    m_bPenFromMap = 1;
    return TRUE;
}

BOOL cWorldMapEditBuffer::PlaceChips(cEdWorldMap& map, int x, int y) const
{
    BOOL bChanged = FALSE;
    int nW = std::max(1, std::min(m_nPenW, WORLD_MAX_WIDTH)), nH = std::max(1, std::min(m_nPenH, WORLD_MAX_HEIGHT));
    for (int dy = 0; dy < nH; dy++) {
        for (int dx = 0; dx < nW; dx++) {
            int cx = x + dx, cy = y + dy;
            if (cx < 0 || cy < 0 || cx >= map.m_nWidth || cy >= map.m_nHeight) {
                continue;
            }
            int nChip = m_anPenChips[dy][dx];
            int i = map.GetCellIndex(cx, cy);
            if (nChip < 0 || nChip >= (int)map.m_vChip.size() || i < 0 || i >= (int)map.m_vGrid.size()) {
                continue;
            }
            bChanged = bChanged || map.m_vGrid[i] != nChip;
            map.m_vGrid[i] = nChip;
        }
    }
    return bChanged;
}

BOOL cWorldMapEditBuffer::MakeEventToPlace(cEdWorldMap& map, int x, int y, BOOL bNumber, cEdWorldEvent& event) const
{
    if (x < 0 || y < 0 || x >= map.m_nWidth || y >= map.m_nHeight) {
        return FALSE;
    }
    event = m_EventPen;
    if (bNumber) {
        // The event it replaces gives its numbers up.
        map.NumberWorlds(event, map.FindEvent(x, y));
    }
    return TRUE;
}

BOOL cWorldMapEditBuffer::PlaceEvent(cEdWorldMap& map, int x, int y, BOOL bNumber) const
{
    cEdWorldEvent event;
    if (!MakeEventToPlace(map, x, y, bNumber, event)) {
        return FALSE;
    }
    map.PlaceEvent(event, x, y);
    return TRUE;
}
