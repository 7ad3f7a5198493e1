// What an author waits on in the editor: opening the project, opening and
// saving a large stage, and drawing the stage editor's window, each against
// its floor. Runs in a copy of the sample project (build/project).
#include "framework/Base.h"
#include "benchmarks/BenchFlows.h"
#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "editor/shell/EditBuffer.h"
#include "editor/shell/EditorData.h"
#include "editor/shell/HostWindow.h"
#include "editor/shell/ProjectLoad.h"
#include "editor/shell/StageEditorWindow.h"
#include "editor/shell/StageFileCommands.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int RUNS = 5;
const char BIG_STAGE[] = "data\\stg4\\Big.stg4_962";

double MedianMs(const std::function<void()>& f)
{
    std::vector<double> v;
    for (int i = 0; i < RUNS; i++) {
        double t0 = BenchNowMs();
        f();
        v.push_back(BenchNowMs() - t0);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(const char* lpName, double dMs, double dFloor)
{
    printf("%-36s %9.2f ms  floor %8.2f ms  ratio %.3f\n", lpName, dMs, dFloor, dMs / dFloor);
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    SetDataVersion(DATA_VERSION, 0);
    char szHere[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szHere);
    std::string strCopy = std::string(szHere) + "\\project\\";
    if (!CopyTree(nullptr, strCopy.c_str(), "..\\..\\project\\") || !SetCurrentDirectoryA(strCopy.c_str())) {
        printf("no sample project beside the benchmark (build it first)\n");
        return 1;
    }
    double dLoad = MedianMs([] { LoadProject(); });
    Report("open the project", dLoad, 1000.0);

    // A large stage: 400 x 100 cells, every block cell filled.
    LoadLastStage("data\\stg4\\Sample.stg4_962");
    g_EdStage.SetSize(400, 100, 0, 0);
    for (int y = 0; y < g_EdStage.m_nHeight; y++) {
        for (int x = 0; x < g_EdStage.m_nWidth; x++) {
            cEdBlock& b = g_EdStage.m_vBlockCell[g_EdStage.GetCellIndex(x, y)];
            b.m_sGraphic = (short)(1 + (x + y) % 100);
        }
    }
    g_EditBuffer.m_strStagePath = BIG_STAGE;
    g_EditBuffer.m_bStageOpen = 1;
    double dSave = MedianMs([] {
        g_EditBuffer.m_bStageChanged = 1;
        WriteStageOver(nullptr, BIG_STAGE);
    });
    Report("save a 400x100 stage", dSave, 1000.0);
    double dOpen = MedianMs([] { OpenStageFile(nullptr, BIG_STAGE); });
    Report("open a 400x100 stage", dOpen, 1000.0);
    // The record layer's own share of the two.
    Report("  of which the stage record's write", MedianMs([] { g_EdStage.Save("data\\stg4\\Plain.stg4_962"); }),
           1000.0);
    Report("  of which the stage record's read", MedianMs([] {
               cEdStage st;
               st.Load(BIG_STAGE);
           }),
           1000.0);

    g_HostWindow.CreateHost();
    cStageEditorWindow* lpEditor = new cStageEditorWindow;
    g_HostWindow.SetMainWindow(lpEditor);
    lpEditor->CreateEditor(g_HostWindow.GetHandle());
    double dDraw = MedianMs([&] { lpEditor->DrawStage(); });
    Report("draw the stage editor window", dDraw, 1000.0 / 60);
    g_HostWindow.SetMainWindow(nullptr);
    return 0;
}
