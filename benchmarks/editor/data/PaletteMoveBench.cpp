// A move of common-palette entries on the largest stages: the open stage's
// references renumbered in memory (against one frame, 16.7 ms), and three
// stage files of 512 x 512 cells, every block placed and inheriting from the
// common palette, renumbered and rewritten with the common palette (against
// reading and writing those same files once, the least a rewrite costs).
// Median of the runs. Runs in a folder of its own under the current one.
#include "framework/Base.h"
#include "benchmarks/BenchFlows.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/PaletteMove.h"
#include "editor/data/PaletteMoveFiles.h"
#include "editor/data/StageGrid.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const int RUNS = 5;
const int STAGES = 3;
const double FRAME_MS = 1000.0 / 60;

double MedianMs(const std::function<void()>& op)
{
    std::vector<double> v;
    for (int i = 0; i < RUNS; i++) {
        double t0 = BenchNowMs();
        op();
        v.push_back(BenchNowMs() - t0);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(const char* lpName, double dMs, double dFloor)
{
    printf("%-52s %9.2f ms  floor %8.2f ms  ratio %.3f\n", lpName, dMs, dFloor, dMs / dFloor);
}

// Every block cell placed, inheriting its graphic from common block 1..9.
void FillStage(cEdStage& stage)
{
    stage.RebuildLayers(512, 512);
    for (int y = 0; y < 512; y++) {
        for (int x = 0; x < 512; x++) {
            cEdBlock& cell = stage.m_vBlockCell.At(stage.GetCellIndex(x, y));
            cell.m_sGraphic = 1;
            cell.m_cSrcKind = SRC_COMMON;
            cell.m_sSrcIndex = (short)(1 + (x + y) % 9);
            cell.m_bbInherit.At(2) = 1;
        }
    }
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    SetDataVersion(DATA_VERSION, 0);
    CreateDirectoryA("palette_move_bench", nullptr);
    SetCurrentDirectoryA("palette_move_bench");

    cEdCommonPalette common;
    common.m_vBlock.resize(10);
    for (int i = 1; i < 10; i++) {
        common.m_vBlock[i].m_sGraphic = (short)(100 + i);
    }
    cPaletteScope scope(SRC_COMMON, common.GetPaletteLists());

    // In memory: moving blocks 1..3 to the end and back, on a full stage.
    cEdStage open;
    FillStage(open);
    cPaletteScope own(open);
    bool bForth = true;
    Report("common move, open 512x512 stage renumbered", MedianMs([&] {
               MovePaletteEntries(open, common, 0, FALSE, PALETTE_OP_MOVE, bForth ? 1 : 7, bForth ? 3 : 9,
                                  bForth ? 10 : 1);
               bForth = !bForth;
           }),
           FRAME_MS);

    std::vector<std::string> vStages;
    for (int i = 0; i < STAGES; i++) {
        cEdStage stage;
        FillStage(stage);
        vStages.push_back("S" + std::to_string(i) + ".stg4_962");
        if (!stage.Save(vStages.back().c_str())) {
            printf("cannot write %s\n", vStages.back().c_str());
            return 1;
        }
    }
    if (!common.Save("Common.cplt4")) {
        printf("cannot write the common palette\n");
        return 1;
    }
    double dFloor = MedianMs([&] {
        for (const std::string& str : vStages) {
            cEdStage stage;
            stage.Load(str.c_str());
            stage.Save((str + ".copy").c_str());
        }
    });
    std::vector<PALETTEPLACE> vPlan;
    PlanPaletteMove(10, PALETTE_OP_MOVE, 1, 3, 10, vPlan);
    std::string strError;
    double dMs = MedianMs([&] {
        if (RewriteFilesForCommonMove(vStages, {}, common, "Common.cplt4", 0, vPlan, strError) != PALETTE_FILES_DONE) {
            printf("%s\n", strError.c_str());
        }
    });
    Report("common move, three 512x512 stage files rewritten", dMs, dFloor);
    for (const std::string& str : vStages) {
        DeleteFileA(str.c_str());
        DeleteFileA((str + ".copy").c_str());
    }
    DeleteFileA("Common.cplt4");
    return 0;
}
