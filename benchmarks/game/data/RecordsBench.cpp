// Records at scale: the largest stage the file rules allow, a typical stage
// and a large database, loaded and saved by the editor's and the game's
// paths, each figure printed beside its floor (one fread or fwrite of the
// same bytes) as a ratio, with its target.
//   RecordsBench             all figures
//   RecordsBench peak PATH   (child) the peak private memory of one editor load
//   RecordsBench cold PATH   (child) one load of the stage for play in a fresh process
#include "framework/Base.h"
#include "editor/data/Database.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageLoader.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "game/data/GameDatabase.h"
#include "game/data/GameRules.h"
#include "game/data/StageForPlay.h"

#include <psapi.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const BIG_STAGE = "big.stg4_962";
const char* const TYPICAL_STAGE = "typical.stg4_962";
const char* const SAVED_STAGE = "saved.stg4_962";

double NowMs()
{
    static LARGE_INTEGER s_Freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart * 1000.0 / s_Freq.QuadPart;
}

// The fastest of n runs (one run when a run takes over two seconds).
double TimeMs(const std::function<void()>& f, int n = 5)
{
    double dBest = 1e300;
    for (int i = 0; i < n; i++) {
        double t0 = NowMs();
        f();
        double d = NowMs() - t0;
        dBest = std::min(dBest, d);
        if (d > 2000) {
            break;
        }
    }
    return dBest;
}

long FileSize(const char* lpPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExA(lpPath, GetFileExInfoStandard, &data) ? (long)data.nFileSizeLow : 0;
}

// One fread of the whole file.
double ReadFloorMs(const char* lpPath)
{
    std::vector<char> buf(FileSize(lpPath));
    return TimeMs([&] {
        FILE* fp = fopen(lpPath, "rb");
        if (fp) {
            size_t n = fread(buf.data(), 1, buf.size(), fp);
            (void)n;
            fclose(fp);
        }
    });
}

// One fwrite of as many bytes as the file holds.
double WriteFloorMs(const char* lpPath)
{
    std::vector<char> buf(FileSize(lpPath), 'x');
    return TimeMs([&] {
        FILE* fp = fopen("floor.tmp", "wb");
        if (fp) {
            fwrite(buf.data(), 1, buf.size(), fp);
            fclose(fp);
        }
    });
}

void Report(const char* lpWhat, double dMs, double dFloorMs, const char* lpTarget)
{
    if (dFloorMs > 0) {
        printf("%-52s %10.1f ms   floor %7.1f ms   ratio %8.1f   target %s\n", lpWhat, dMs, dFloorMs, dMs / dFloorMs,
               lpTarget);
    } else {
        printf("%-52s %10.1f ms   %43s target %s\n", lpWhat, dMs, "", lpTarget);
    }
    fflush(stdout);
}

cEdFlow Flow(int nSeed)
{
    cEdFlow flow;
    flow.m_nId = (char)(nSeed % 5);
    flow.m_nTrigger = 1;
    cEdFlowCmd cmd;
    cmd.m_nFamily = 0;
    cmd.m_nKind = 1;
    cmd.m_vecParam = { 1, 2, 3 };
    flow.m_vecCmd.push_back(cmd);
    return flow;
}

// A stage of w x h with every nth block cell used, nCharas characters of
// three flows each (the first the player) and nItems items.
void MakeStage(const char* lpPath, int w, int h, int nBlockEvery, int nCharas, int nItems)
{
    cEdStage s;
    s.SetSize(w, h, 0, 0);
    s.m_strName = "bench";
    for (int y = 0, i = 0; y < h; y++) {
        for (int x = 0; x < w; x++, i++) {
            if (i % nBlockEvery == 0) {
                cEdBlock& b = s.m_vBlockCell.At(s.GetCellIndex(x, y));
                b.m_sGraphic = (short)(1 + i % 7);
                b.m_strName = "block";
            }
        }
    }
    for (int i = 0; i < nCharas; i++) {
        cEdChara& c = s.m_vCharaCell.At(s.GetCellIndex(i % w, (i / w) % h));
        c.m_sGraphic = 3;
        c.m_cControl = i == 0 ? CONTROL_PLAYER : CONTROL_COMPUTER;
        c.m_nCarryItem = -1;
        c.m_strName = "chara";
        for (int k = 0; k < 3; k++) {
            c.m_vFlow.push_back(Flow(i + k));
        }
    }
    for (int i = 0; i < nItems; i++) {
        cEdItem& it = s.m_vItemCell.At(s.GetCellIndex((i * 7) % w, (i * 3 + 1) % h));
        it.m_sGraphic = 4;
        it.m_strName = "item";
    }
    if (!s.Save(lpPath)) {
        printf("could not write %s\n", lpPath);
    }
}

void MakeDatabase(int nEntries)
{
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\database", nullptr);
    cEdDatabase db;
    auto fill = [&](auto& v) {
        v.resize(nEntries);
        for (int i = 0; i < nEntries; i++) {
            v[i].m_strName = "entry";
        }
    };
    fill(db.m_vAnimeSets);
    fill(db.m_vAnimes);
    db.m_vBmpCharaExcs.resize(nEntries);
    fill(db.m_vSwordTypes);
    fill(db.m_vEffects);
    fill(db.m_vCharaEffects);
    fill(db.m_vScrEffects);
    fill(db.m_vPictures);
    fill(db.m_vSounds);
    fill(db.m_vBgms);
    db.SaveFiles(0);
}

long DatabaseBytes()
{
    long n = 0;
    for (const char* lpPath : g_DatabaseFileTable) {
        n += FileSize(lpPath);
    }
    return n;
}

double DatabaseReadFloorMs()
{
    double d = 0;
    for (const char* lpPath : g_DatabaseFileTable) {
        d += ReadFloorMs(lpPath);
    }
    return d;
}

// The process's committed private memory now and at its peak.
SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return pmc.PagefileUsage;
}

SIZE_T PeakPrivateBytes()
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return pmc.PeakPagefileUsage;
}

// In a process of its own: what the load needs at its peak against what the
// loaded stage keeps.
// Wine's own peak figure follows the current one, so the peak is also
// sampled every millisecond while the load runs.
std::atomic<bool> s_bSampling(false);
std::atomic<SIZE_T> s_nSampledPeak(0);

DWORD WINAPI SampleProc(void*)
{
    while (s_bSampling) {
        SIZE_T n = PrivateBytes();
        if (n > s_nSampledPeak) {
            s_nSampledPeak = n;
        }
        Sleep(1);
    }
    return 0;
}

int PeakChild(const char* lpPath)
{
    SIZE_T nBefore = PrivateBytes();
    cEdStage s;
    s_bSampling = true;
    HANDLE hSampler = CreateThread(nullptr, 0, SampleProc, nullptr, 0, nullptr);
    BOOL bOk = LoadStage(s, lpPath, FALSE);
    s_bSampling = false;
    WaitForSingleObject(hSampler, INFINITE);
    CloseHandle(hSampler);
    SIZE_T nAfter = PrivateBytes();
    SIZE_T nPeak = std::max(PeakPrivateBytes(), s_nSampledPeak.load());
    printf("%d %lu %lu\n", bOk, (unsigned long)(nAfter - nBefore), (unsigned long)(nPeak - nBefore));
    return bOk ? 0 : 1;
}

// In a fresh process, with the game's rules and database: one load of the
// stage for play, its time printed.
int ColdChild(const char* lpPath)
{
    UseGameDataRules();
    LoadGameDatabase();
    double t0 = NowMs();
    int nOk = LoadStageForPlay(lpPath, FALSE, nullptr, nullptr);
    printf("%d %.3f\n", nOk, NowMs() - t0);
    return nOk ? 0 : 1;
}

// What this program prints when run with the arguments in a process of its
// own; empty when it did not start.
std::string RunChild(const std::string& strArgs)
{
    char szExe[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string strCmd = std::string("\"") + szExe + "\" " + strArgs;
    SECURITY_ATTRIBUTES sa = { sizeof(sa), nullptr, TRUE };
    HANDLE hRead = nullptr, hWrite = nullptr;
    if (!CreatePipe(&hRead, &hWrite, &sa, 0)) {
        return std::string();
    }
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = { sizeof(si) };
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi = {};
    std::vector<char> vCmd(strCmd.begin(), strCmd.end());
    vCmd.push_back(0);
    BOOL bStarted = CreateProcessA(nullptr, vCmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(hWrite);
    std::string strOut;
    if (bStarted) {
        char buf[256];
        DWORD n = 0;
        while (ReadFile(hRead, buf, sizeof(buf), &n, nullptr) && n) {
            strOut.append(buf, n);
        }
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    CloseHandle(hRead);
    return strOut;
}

void PeakReport(const char* lpPath)
{
    std::string strOut = RunChild(std::string("peak ") + lpPath);
    int bOk = 0;
    unsigned long nKept = 0, nPeak = 0;
    if (sscanf(strOut.c_str(), "%d %lu %lu", &bOk, &nKept, &nPeak) != 3 || !bOk || !nKept) {
        printf("peak memory: no figure (%s)\n", strOut.c_str());
        return;
    }
    const double dFileMb = FileSize(lpPath) / 1048576.0;
    printf("%-52s %10.1f MB   file  %7.1f MB   ratio %8.2f   target <= 2 x the file\n",
           "private memory held by the loaded stage (editor)", nKept / 1048576.0, dFileMb,
           nKept / 1048576.0 / dFileMb);
    printf("%-52s %10.1f MB   stage %7.1f MB   ratio %8.2f   target <= 3 x the stage\n",
           "peak private memory during the editor's load", nPeak / 1048576.0, nKept / 1048576.0,
           (double)nPeak / nKept);
}

// The median of five cold loads for play, each in a fresh process.
void ColdReport(const char* lpPath, double dFloorMs)
{
    std::vector<double> v;
    for (int i = 0; i < 5; i++) {
        int nOk = 0;
        double dMs = 0;
        std::string strOut = RunChild(std::string("cold ") + lpPath);
        if (sscanf(strOut.c_str(), "%d %lf", &nOk, &dMs) == 2 && nOk) {
            v.push_back(dMs);
        }
    }
    if (v.empty()) {
        printf("cold load for play: no figure\n");
        return;
    }
    std::sort(v.begin(), v.end());
    Report("game LoadStageForPlay, 512 x 512, cold (median of 5)", v[v.size() / 2], dFloorMs, "<= 50 ms");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "peak") == 0) {
        return PeakChild(argv[2]);
    }
    if (argc == 3 && strcmp(argv[1], "cold") == 0) {
        return ColdChild(argv[2]);
    }
    printf("making the stages and the database...\n");
    fflush(stdout);
    MakeStage(BIG_STAGE, 512, 512, 1, 5000, 2000);
    MakeStage(TYPICAL_STAGE, 200, 30, 2, 200, 100);
    MakeDatabase(10000);
    printf("big stage %.1f MB, typical stage %.1f KB, database %.1f MB\n", FileSize(BIG_STAGE) / 1048576.0,
           FileSize(TYPICAL_STAGE) / 1024.0, DatabaseBytes() / 1048576.0);

    const double dBigRead = ReadFloorMs(BIG_STAGE);
    const double dBigWrite = WriteFloorMs(BIG_STAGE);
    const double dTypicalRead = ReadFloorMs(TYPICAL_STAGE);

    Report("an empty 512 x 512 grid made and freed", TimeMs([] {
               cEdStage s;
               s.SetSize(512, 512, 0, 0);
           }),
           0, "<= 50 ms");

    cEdStage big;
    Report("editor LoadStage, 512 x 512 (loader thread)", TimeMs([&] { LoadStage(big, BIG_STAGE, FALSE); }), dBigRead,
           "<= 50 ms");
    Report("cEdStage::Load on the calling thread, 512 x 512", TimeMs([&] { big.Load(BIG_STAGE); }), dBigRead,
           "<= 50 ms");
    Report("stage save (cRecord::Save), 512 x 512", TimeMs([&] { big.Save(SAVED_STAGE); }), dBigWrite,
           "<= 1.2 x the floor");
    cEdStage typical;
    Report("editor LoadStage, 200 x 30", TimeMs([&] { LoadStage(typical, TYPICAL_STAGE, FALSE); }), dTypicalRead,
           "<= 20 ms");
    PeakReport(BIG_STAGE);

    cEdDatabase db;
    Report("database of 10,000 entries a list: editor LoadFiles", TimeMs([&] { db.LoadFiles(); }),
           DatabaseReadFloorMs(), "<= 100 ms");
    Report("database of 10,000 entries a list: SaveFiles", TimeMs([&] { db.SaveFiles(0); }), 0, "-");

    // The game's rules from here on.
    UseGameDataRules();
    Report("game LoadGameDatabase", TimeMs([&] { LoadGameDatabase(); }), DatabaseReadFloorMs(), "<= 100 ms");
    Report("game LoadStageForPlay, 512 x 512", TimeMs([&] { LoadStageForPlay(BIG_STAGE, FALSE, nullptr, nullptr); }),
           dBigRead, "<= 50 ms");
    ColdReport(BIG_STAGE, dBigRead);
    Report("game LoadStageForPlay, 200 x 30",
           TimeMs([&] { LoadStageForPlay(TYPICAL_STAGE, FALSE, nullptr, nullptr); }), dTypicalRead, "<= 20 ms");
    return 0;
}
