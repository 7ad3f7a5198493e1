#include "framework/Base.h"
#include "editor/shell/StageTools.h"

#include "framework/MessageBox.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/PrjOption.h"
#include "editor/data/StageGrid.h"
#include "editor/shell/EditorData.h"

#include <new>

namespace {

// Calls f with a null pointer of the layer's kind.
template <class F>
void ForLayer(int nLayer, F f)
{
    switch (nLayer) {
    case 0: f((const cEdBlock*)nullptr); break;
    case 1: f((const cEdChara*)nullptr); break;
    case 2: f((const cEdItem*)nullptr); break;
    default: break;
    }
}

const cVector<cEdBlock>& PenOf(const cEditBuffer& buf, const cEdBlock*) { return buf.m_vPenBlock; }
const cVector<cEdChara>& PenOf(const cEditBuffer& buf, const cEdChara*) { return buf.m_vPenChara; }
const cVector<cEdItem>& PenOf(const cEditBuffer& buf, const cEdItem*) { return buf.m_vPenItem; }
cVector<cEdBlock>& PenOf(cEditBuffer& buf, const cEdBlock*) { return buf.m_vPenBlock; }
cVector<cEdChara>& PenOf(cEditBuffer& buf, const cEdChara*) { return buf.m_vPenChara; }
cVector<cEdItem>& PenOf(cEditBuffer& buf, const cEdItem*) { return buf.m_vPenItem; }

const cVector<cEdBlock>& LayerOf(const cEdStage& st, const cEdBlock*) { return st.m_vBlockCell; }
const cVector<cEdChara>& LayerOf(const cEdStage& st, const cEdChara*) { return st.m_vCharaCell; }
const cVector<cEdItem>& LayerOf(const cEdStage& st, const cEdItem*) { return st.m_vItemCell; }

int PositiveMod(int a, int n)
{
    int r = a % n;
    return r < 0 ? r + n : r;
}

// The pen's pattern; a pen list that does not hold width x height cells is
// taken as its first cell alone.
template <class T>
struct cPattern {
    cPattern(const cEditBuffer& buf, const T* lpKind) : m_vCells(PenOf(buf, lpKind)), m_nW(buf.m_nPenW), m_nH(buf.m_nPenH)
    {
        if (m_nW <= 0 || m_nH <= 0 || (size_t)m_nW * (size_t)m_nH != m_vCells.size()) {
            m_nW = m_nH = 1;
        }
    }
    BOOL IsUsable() const { return !m_vCells.empty(); }
    const T& At(int dx, int dy) const { return m_vCells[PositiveMod(dy, m_nH) * m_nW + PositiveMod(dx, m_nW)]; }
    const cVector<T>& m_vCells;
    int m_nW;
    int m_nH;
};

// The cells get the pattern repeated from (ax, ay). With a one-cell pen over
// cells that are all alike (lpSame: what they hold), the step keeps the two
// values instead of a copy a cell.
template <class T>
BOOL PaintCells(cStageEdit& edit, const cEdStage& stage, const cPattern<T>& pen, const std::vector<CELLPOS>& vCells,
                int ax, int ay, const T* lpSame = nullptr)
{
    if (!pen.IsUsable() || vCells.empty()) {
        return FALSE;
    }
    std::vector<int> vIndex(vCells.size());
    for (size_t k = 0; k < vCells.size(); k++) {
        vIndex[k] = stage.GetCellIndex(vCells[k].x, vCells[k].y);
    }
    if (pen.m_nW == 1 && pen.m_nH == 1 && !lpSame) {
        // Empty cells count as alike (they are never saved); one look each.
        const cVector<T>& layer = StageLayer(const_cast<cEdStage&>(stage), (const T*)nullptr);
        BOOL bAllEmpty = TRUE;
        for (size_t k = 0; k < vIndex.size() && bAllEmpty; k++) {
            bAllEmpty = vIndex[k] >= 0 && vIndex[k] < (int)layer.size() && layer[vIndex[k]].IsEmpty();
        }
        lpSame = bAllEmpty ? &layer[vIndex[0]] : nullptr;
        if (bAllEmpty && pen.At(0, 0).IsEmpty()) {
            return FALSE; // nothing over nothing: no change, no undo step
        }
    }
    if (lpSame && pen.m_nW == 1 && pen.m_nH == 1) {
        // A copy: the cell it names is about to change.
        const T before = *lpSame;
        edit.SetSameCells<T>(std::move(vIndex), before, pen.At(0, 0), TRUE);
        return TRUE;
    }
    // The shapes' cells are each there once; a one-cell pen gives each the same.
    if (pen.m_nW == 1 && pen.m_nH == 1) {
        const T& value = pen.At(0, 0);
        edit.SetCells<T>(vIndex, [&](size_t) -> const T& { return value; }, TRUE);
        return TRUE;
    }
    edit.SetCells<T>(vIndex, [&](size_t k) -> const T& { return pen.At(vCells[k].x - ax, vCells[k].y - ay); }, TRUE);
    return TRUE;
}

BOOL IsInside(const cEdStage& stage, int x, int y)
{
    return x >= 0 && y >= 0 && x < stage.m_nWidth && y < stage.m_nHeight;
}

} // namespace

void LineCells(int x0, int y0, int x1, int y1, int nWidth, int nHeight, std::vector<CELLPOS>& vOut)
{
    vOut.clear();
    int dx = abs(x1 - x0), dy = -abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int nErr = dx + dy;
    int x = x0, y = y0;
    for (;;) {
        if (x >= 0 && y >= 0 && x < nWidth && y < nHeight) {
            vOut.push_back(CELLPOS{ x, y });
        }
        if (x == x1 && y == y1) {
            break;
        }
        int e2 = 2 * nErr;
        if (e2 >= dy) {
            nErr += dy;
            x += sx;
        }
        if (e2 <= dx) {
            nErr += dx;
            y += sy;
        }
    }
}

void RectCells(int x0, int y0, int x1, int y1, int nWidth, int nHeight, std::vector<CELLPOS>& vOut)
{
    vOut.clear();
    int l = std::max(0, std::min(x0, x1)), r = std::min(nWidth - 1, std::max(x0, x1));
    int t = std::max(0, std::min(y0, y1)), b = std::min(nHeight - 1, std::max(y0, y1));
    if (l > r || t > b) {
        return;
    }
    vOut.reserve((size_t)(r - l + 1) * (size_t)(b - t + 1));
    for (int y = t; y <= b; y++) {
        for (int x = l; x <= r; x++) {
            vOut.push_back(CELLPOS{ x, y });
        }
    }
}

namespace {

// Whether a cell holds what the seed holds, the cheap differences first
// (the graphic is among the compared fields; empty cells are all alike).
template <class T>
bool IsLikeSeed(const T& cell, const T& seed)
{
    if (seed.IsEmpty() || cell.IsEmpty()) {
        return seed.IsEmpty() == cell.IsEmpty();
    }
    return cell.m_sGraphic == seed.m_sGraphic && cell.m_cSheet == seed.m_cSheet && cell == seed;
}

// The region's cell indices, each once, in the order found.
template <class T>
void FillRegionOf(const cEdStage& stage, const cVector<T>& layer, int x, int y, std::vector<int>& vOut)
{
    int w = stage.m_nWidth, h = stage.m_nHeight;
    int nSeed = stage.GetCellIndex(x, y);
    if (!IsInside(stage, x, y) || nSeed < 0 || nSeed >= (int)layer.size()) {
        return;
    }
    const T seed = layer[nSeed];
    // One byte a cell: not looked at yet, like the seed, unlike it, taken.
    // Each cell is compared once (a compare of two placed objects is dear).
    enum { UNKNOWN = 0, LIKE, UNLIKE, TAKEN };
    // Kept between fills (the window thread's): fresh memory costs more than
    // the fill's own work on a large map.
    static std::vector<BYTE> s_vState;
    std::vector<BYTE>& vState = s_vState;
    vState.assign((size_t)w * (size_t)h, UNKNOWN);
    BYTE* lpState = vState.data();
    auto Look = [&](const T& like, int cx, int cy) -> BYTE {
        int i = stage.GetCellIndex(cx, cy);
        return i >= 0 && i < (int)layer.size() && IsLikeSeed(layer[i], like) ? LIKE : UNLIKE;
    };
    auto Open = [&](int cx, int cy) {
        BYTE& n = lpState[(size_t)cy * w + cx];
        if (n == UNKNOWN) {
            n = Look(seed, cx, cy);
        }
        return n == LIKE;
    };
    // Once the region is large, the cells not looked at yet are looked at
    // by a few threads at once, row-major (the compares are most of a large
    // fill's time). Nothing is written to the layer meanwhile; each part
    // compares against its own copy of the seed, as a compare may note a
    // record's layout in it.
    size_t nTaken = 0;
    BOOL bAllLooked = FALSE;
    // The cells found like the seed bound the rest of the region: the list
    // gets room for them at once.
    auto LookAtTheRest = [&] {
        size_t anLike[4] = { 0, 0, 0, 0 };
        SplitCellWork(vState.size(), [&](size_t nFrom, size_t nTo, size_t nPart) {
            const T like = seed;
            int cx = (int)(nFrom % w), cy = (int)(nFrom / w);
            size_t nLike = 0;
            for (size_t c = nFrom; c < nTo; c++) {
                if (vState[c] == UNKNOWN) {
                    vState[c] = Look(like, cx, cy);
                }
                nLike += vState[c] == LIKE;
                if (++cx == w) {
                    cx = 0;
                    cy++;
                }
            }
            anLike[nPart] = nLike;
        });
        bAllLooked = TRUE;
        vOut.reserve(vOut.size() + anLike[0] + anLike[1] + anLike[2] + anLike[3]);
    };
    // Spans: each popped cell is widened to its whole run in the row, and the
    // rows above and below are scanned for runs to visit.
    std::vector<CELLPOS> vStack;
    vStack.push_back(CELLPOS{ x, y });
    while (!vStack.empty()) {
        CELLPOS c = vStack.back();
        vStack.pop_back();
        if (!Open(c.x, c.y)) {
            continue;
        }
        int l = c.x, r = c.x;
        while (l > 0 && Open(l - 1, c.y)) {
            l--;
        }
        while (r < w - 1 && Open(r + 1, c.y)) {
            r++;
        }
        // Cells taken are like the seed, so inside the layer: their indices
        // run on from the row's first.
        BYTE* lpRow = lpState + (size_t)c.y * w;
        int nRow = stage.GetCellIndex(0, c.y);
        size_t nAt = vOut.size();
        vOut.resize(nAt + (size_t)(r - l + 1));
        int* lpOut = vOut.data() + nAt;
        for (int i = l; i <= r; i++) {
            lpRow[i] = TAKEN;
            *lpOut++ = nRow + i;
        }
        nTaken += (size_t)(r - l + 1);
        if (!bAllLooked && nTaken >= CELL_WORK_SPLIT) {
            LookAtTheRest();
        }
        for (int ny = c.y - 1; ny <= c.y + 1; ny += 2) {
            if (ny < 0 || ny >= h) {
                continue;
            }
            BOOL bInRun = FALSE;
            for (int i = l; i <= r; i++) {
                BOOL bLike = Open(i, ny);
                if (bLike && !bInRun) {
                    vStack.push_back(CELLPOS{ i, ny });
                }
                bInRun = bLike;
            }
        }
    }
}

} // namespace

void FillRegion(const cEdStage& stage, int nLayer, int x, int y, std::vector<int>& vOut)
{
    vOut.clear();
    ForLayer(nLayer, [&](auto lpKind) { FillRegionOf(stage, LayerOf(stage, lpKind), x, y, vOut); });
}

BOOL ToolPen(cStageEdit& edit, const cEditBuffer& buf, int x, int y)
{
    const cEdStage& stage = edit.GetStage();
    BOOL bDone = FALSE;
    ForLayer(buf.m_nLayer, [&](auto lpKind) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(lpKind)>>;
        cPattern<T> pen(buf, lpKind);
        std::vector<CELLPOS> vCells;
        RectCells(x, y, x + pen.m_nW - 1, y + pen.m_nH - 1, stage.m_nWidth, stage.m_nHeight, vCells);
        bDone = PaintCells<T>(edit, stage, pen, vCells, x, y);
    });
    return bDone;
}

namespace {

// The cells of a shape painted with the pen repeated from (ax, ay).
template <class G>
BOOL PaintShape(cStageEdit& edit, const cEditBuffer& buf, int ax, int ay, G shape)
{
    const cEdStage& stage = edit.GetStage();
    std::vector<CELLPOS> vCells;
    shape(stage, vCells);
    BOOL bDone = FALSE;
    ForLayer(buf.m_nLayer, [&](auto lpKind) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(lpKind)>>;
        cPattern<T> pen(buf, lpKind);
        bDone = PaintCells<T>(edit, stage, pen, vCells, ax, ay);
    });
    return bDone;
}

} // namespace

BOOL ToolLine(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1)
{
    return PaintShape(edit, buf, x0, y0, [&](const cEdStage& st, std::vector<CELLPOS>& v) {
        LineCells(x0, y0, x1, y1, st.m_nWidth, st.m_nHeight, v);
    });
}

BOOL ToolRect(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1)
{
    return PaintShape(edit, buf, std::min(x0, x1), std::min(y0, y1), [&](const cEdStage& st, std::vector<CELLPOS>& v) {
        RectCells(x0, y0, x1, y1, st.m_nWidth, st.m_nHeight, v);
    });
}

BOOL FillAreaWithPen(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1)
{
    return ToolRect(edit, buf, x0, y0, x1, y1);
}

BOOL ToolFill(cStageEdit& edit, const cEditBuffer& buf, int x, int y)
{
    const cEdStage& stage = edit.GetStage();
    BOOL bDone = FALSE;
    ForLayer(buf.m_nLayer, [&](auto lpKind) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(lpKind)>>;
        cPattern<T> pen(buf, lpKind);
        int nSeed = stage.GetCellIndex(x, y);
        const cVector<T>& layer = LayerOf(stage, lpKind);
        if (!pen.IsUsable() || !IsInside(stage, x, y) || nSeed < 0 || nSeed >= (int)layer.size()) {
            return;
        }
        // A one-cell pen like the region would change nothing.
        if (pen.m_nW == 1 && pen.m_nH == 1 && pen.At(0, 0) == layer[nSeed]) {
            return;
        }
        std::vector<int> vIndex;
        FillRegionOf(stage, layer, x, y, vIndex);
        if (vIndex.empty()) {
            return;
        }
        if (pen.m_nW == 1 && pen.m_nH == 1) {
            // Every cell of the region is like the start cell: the step keeps
            // the two values. The cells are written once the region is known,
            // by a few threads for a large one.
            const T before = layer[nSeed];
            edit.SetSameCells<T>(std::move(vIndex), before, pen.At(0, 0), TRUE);
        } else {
            int nMask = (1 << stage.m_nPitchShift) - 1;
            edit.SetCells<T>(vIndex, [&](size_t k) -> const T& {
                int i = vIndex[k];
                return pen.At((i & nMask) - x, (i >> stage.m_nPitchShift) - y);
            }, TRUE);
        }
        bDone = TRUE;
    });
    return bDone;
}

BOOL EraseArea(cStageEdit& edit, const cEditBuffer& buf, int x0, int y0, int x1, int y1)
{
    const cEdStage& stage = edit.GetStage();
    BOOL bDone = FALSE;
    ForLayer(buf.m_nLayer, [&](auto lpKind) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(lpKind)>>;
        std::vector<CELLPOS> vCells;
        RectCells(x0, y0, x1, y1, stage.m_nWidth, stage.m_nHeight, vCells);
        const cVector<T>& layer = LayerOf(stage, lpKind);
        const T empty = T();
        edit.Reserve<T>(vCells.size());
        for (const CELLPOS& c : vCells) {
            int i = stage.GetCellIndex(c.x, c.y);
            if (i >= 0 && i < (int)layer.size() && !layer[i].IsEmpty()) {
                bDone = edit.Set<T>(i, empty) || bDone;
            }
        }
    });
    return bDone;
}

BOOL TakeAreaAsPen(cEditBuffer& buf, const cEdStage& stage, int x0, int y0, int x1, int y1)
{
    int l = std::max(0, std::min(x0, x1)), r = std::min(stage.m_nWidth - 1, std::max(x0, x1));
    int t = std::max(0, std::min(y0, y1)), b = std::min(stage.m_nHeight - 1, std::max(y0, y1));
    if (l > r || t > b) {
        return FALSE;
    }
    BOOL bDone = FALSE;
    ForLayer(buf.m_nLayer, [&](auto lpKind) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(lpKind)>>;
        const cVector<T>& layer = LayerOf(stage, lpKind);
        cVector<T> vPen;
        vPen.reserve((size_t)(r - l + 1) * (size_t)(b - t + 1));
        for (int y = t; y <= b; y++) {
            for (int x = l; x <= r; x++) {
                int i = stage.GetCellIndex(x, y);
                vPen.push_back(i >= 0 && i < (int)layer.size() ? layer[i] : T());
            }
        }
        PenOf(buf, lpKind).swap(vPen);
        bDone = TRUE;
    });
    if (bDone) {
        buf.m_nPenW = r - l + 1;
        buf.m_nPenH = b - t + 1;
        buf.m_nSelW = buf.m_nPenW;
        buf.m_nSelH = buf.m_nPenH;
        buf.m_nPenEntry = -1;
    }
    return bDone;
}

namespace {

template <class T>
void SetInheritOf(T& def, int nKind, int nSrc, short sIndex, const cVector<BYTE>& flags);
template <>
void SetInheritOf(cEdBlock& def, int, int nSrc, short sIndex, const cVector<BYTE>& flags)
{
    SetInheritBlock(def, PALETTE_TYPE_BLOCK, nSrc, sIndex, flags);
}
template <>
void SetInheritOf(cEdChara& def, int, int nSrc, short sIndex, const cVector<BYTE>& flags)
{
    SetInheritChara(def, PALETTE_TYPE_CHARA, nSrc, sIndex, flags);
}
template <>
void SetInheritOf(cEdItem& def, int, int nSrc, short sIndex, const cVector<BYTE>& flags)
{
    SetInheritItem(def, PALETTE_TYPE_ITEM, nSrc, sIndex, flags);
}

const cVector<cEdBlock>& PaletteOf(const cEdStage& st, BOOL bStage, const cEdBlock*)
{
    return bStage ? st.m_vBlockPalette : g_EdCommonPalette.m_vBlock;
}
const cVector<cEdChara>& PaletteOf(const cEdStage& st, BOOL bStage, const cEdChara*)
{
    return bStage ? st.m_vCharaPalette : g_EdCommonPalette.m_vChara;
}
const cVector<cEdItem>& PaletteOf(const cEdStage& st, BOOL bStage, const cEdItem*)
{
    return bStage ? st.m_vItemPalette : g_EdCommonPalette.m_vItem;
}

} // namespace

BOOL ChoosePaletteEntry(cEditBuffer& buf, const cEdStage& stage, int nKind, BOOL bStage, int nEntry)
{
    BOOL bDone = FALSE;
    ForLayer(nKind, [&](auto lpKind) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(lpKind)>>;
        const cVector<T>& list = PaletteOf(stage, bStage, lpKind);
        if (nEntry < 0 || nEntry >= (int)list.size()) {
            return;
        }
        cVector<T> vPen;
        vPen.push_back(list[nEntry]);
        // Entry 0 is the empty definition: the pen then erases.
        if (nEntry > 0) {
            int nContext = bStage ? PLACE_FROM_STAGE : PLACE_FROM_COMMON;
            int nSrc = g_EdPrjOption.DefaultSource(nContext, nKind);
            if (nSrc == SRC_COMMON || nSrc == SRC_STAGE) {
                SetInheritOf(vPen[0], nKind, nSrc, (short)nEntry, g_EdPrjOption.DefaultFlags(nContext, nKind));
            }
        }
        PenOf(buf, lpKind).swap(vPen);
        bDone = TRUE;
    });
    if (!bDone) {
        return FALSE;
    }
    buf.m_nPenW = buf.m_nPenH = 1;
    buf.m_nPenEntry = nEntry;
    buf.m_bPenFromStagePalette = bStage ? 1 : 0;
    buf.m_nLayer = nKind;
    buf.m_nReturnLayer = nKind;
    return TRUE;
}

void SayEditFailed(HWND hOwner)
{
    MesBox(hOwner, "メモリが足りないため、この編集はできませんでした。\nステージは編集の前のままです。", "エラー",
           MB_OK | MB_ICONERROR);
}

BOOL CommitEdit(cStageEdit& edit, cEditBuffer& buf)
{
    cUndoStep step = edit.TakeStep();
    if (step.IsEmpty()) {
        return FALSE;
    }
    buf.PushStep(std::move(step));
    buf.m_bStageChanged = 1;
    return TRUE;
}
