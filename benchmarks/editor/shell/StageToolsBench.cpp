// The stage editor's edits on the largest stage (512 x 512 cells) as an
// author waits on them: a flood fill of a whole layer and the undo and redo of
// it, rectangles over the whole layer and a smaller one, each against the
// target of 16 ms (under one frame). Median of the runs; each run starts
// from the same stage.
#include "framework/Base.h"
#include "benchmarks/BenchFlows.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/StageTools.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int RUNS = 7;
const double TARGET_MS = 16.0;

// The median time of op, with before and after run outside the timing.
double MedianMs(const std::function<void()>& before, const std::function<void()>& op,
                const std::function<void()>& after)
{
    std::vector<double> v;
    for (int i = 0; i < RUNS; i++) {
        before();
        double t0 = BenchNowMs();
        op();
        v.push_back(BenchNowMs() - t0);
        after();
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(const char* lpName, double dMs, double dFloor)
{
    printf("%-44s %9.2f ms  target %7.2f ms  ratio %.3f\n", lpName, dMs, dFloor, dMs / dFloor);
}

size_t PlentyOfMemory()
{
    return (size_t)1 << 30;
}

void SetPen(short sGraphic)
{
    cEdBlock b;
    b.m_sGraphic = sGraphic;
    g_EditBuffer.m_vPenBlock.assign(1, b);
    g_EditBuffer.m_nPenW = g_EditBuffer.m_nPenH = 1;
    g_EditBuffer.m_nLayer = 0;
}

void Fill(int x, int y)
{
    RunToolEdit(nullptr, [&](cStageEdit& edit) { ToolFill(edit, g_EditBuffer, x, y); });
}

void Rect(int x0, int y0, int x1, int y1)
{
    RunToolEdit(nullptr, [&](cStageEdit& edit) { ToolRect(edit, g_EditBuffer, x0, y0, x1, y1); });
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    SetDataVersion(DATA_VERSION, 0);
    // The undo levels' memory rule would ask about a box here; the figures
    // are of the edits.
    SetAvailableMemorySource(PlentyOfMemory);
    if (!g_EdStage.RebuildLayers(512, 512)) {
        printf("no 512 x 512 stage\n");
        return 1;
    }
    g_EditBuffer.InitUndo(3, 512, 512);
    auto Nothing = [] {};
    auto UndoIt = [] { g_EditBuffer.Undo(g_EdStage); };

    SetPen(1);
    Report("fill a whole empty 512x512 layer", MedianMs(Nothing, [] { Fill(100, 100); }, UndoIt), TARGET_MS);
    Report("undo that fill", MedianMs([] { Fill(100, 100); }, UndoIt, Nothing), TARGET_MS);
    Report("redo that fill", MedianMs([] {
               Fill(100, 100);
               g_EditBuffer.Undo(g_EdStage);
           },
           [] { g_EditBuffer.Redo(g_EdStage); }, UndoIt),
           TARGET_MS);
    // A filled layer filled again with another block: every cell compared
    // against a placed block, not an empty one.
    Fill(0, 0);
    SetPen(2);
    Report("fill a whole filled 512x512 layer", MedianMs(Nothing, [] { Fill(7, 7); }, UndoIt), TARGET_MS);
    Report("rectangle over the whole layer", MedianMs(Nothing, [] { Rect(0, 0, 511, 511); }, UndoIt), TARGET_MS);
    Report("undo that rectangle", MedianMs([] { Rect(0, 0, 511, 511); }, UndoIt, Nothing), TARGET_MS);
    g_EdStage.RebuildLayers(512, 512);
    g_EditBuffer.InitUndo(3, 512, 512);
    Report("rectangle over a whole empty layer", MedianMs(Nothing, [] { Rect(0, 0, 511, 511); }, UndoIt), TARGET_MS);
    Fill(0, 0);
    Report("rectangle of 64x64 cells", MedianMs(Nothing, [] { Rect(200, 200, 263, 263); }, UndoIt), TARGET_MS);
    // A layer of many different cells: each one is kept for the undo.
    for (int y = 0; y < 512; y++) {
        for (int x = 0; x < 512; x++) {
            g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)].m_sGraphic = (short)(1 + (x + 3 * y) % 7);
        }
    }
    Report("rectangle over a whole layer of mixed cells", MedianMs(Nothing, [] { Rect(0, 0, 511, 511); }, UndoIt),
           TARGET_MS);
    Report("undo that rectangle", MedianMs([] { Rect(0, 0, 511, 511); }, UndoIt, Nothing), TARGET_MS);
    return 0;
}
