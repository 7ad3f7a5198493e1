// What an author waits on in a full picture list (9,999 shown pictures plus
// the hidden record 0): a keystroke in a bound edit writes the current record
// back (StoreCurrent, alone and in the page's whole command cycle), a click
// on another row, and a command that rebuilds every row.
#include "framework/Base.h"
#include "benchmarks/BenchFlows.h"
#include "editor/controls/CtrlEntry.h"
#include "editor/controls/CtrlList.h"
#include "editor/controls/ListBindings.h"
#include "editor/controls/PageCommand.h"
#include "editor/data/DatabaseRecords.h"
#include "framework/DataFile.h"
#include "framework/Log.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const WORD LIST_ID = 1232;
const int SHOWN = 9999;
// One frame at 60 Hz: a keystroke or a click must cost far less.
const double FRAME_MS = 1000.0 / 60;
// A command that changes the number of rows: an answer within 100 ms.
const double COMMAND_FLOOR_MS = 100.0;
// A refill may cost at most this much more than the list box's own work.
const double REFILL_MAX_RATIO = 1.5;

void PictureRow(cString& strText, int nIndex, cEdPicture* lpRecord)
{
    strText = lpRecord->m_strName;
}

// The picture page's list, in a dialog made from a template in memory.
class cPicturePage : public cDialog {
public:
    cPicturePage() : cDialog(0, nullptr, WINDOW_KIND_DIALOG, nullptr)
    {
        m_vSource.resize(SHOWN + 1);
        for (int i = 0; i <= SHOWN; i++) {
            m_vSource[i].m_strName = "picture " + std::to_string(i);
            m_vSource[i].m_strPath = "bmp\\picture" + std::to_string(i) + ".bmp";
        }
        BindList(m_List.m_Param, g_PictureListSettings, &m_vSource, &m_vWorking, &m_Current, PictureRow);
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        AttachCtrl(m_List);
        List().Select(0, TRUE);
        UpdateControls();
        m_bInitialised = 1;
    }
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        return BaseProc(hWnd, uMsg, wParam, lParam);
    }
    cCtrlList<cEdPicture>& List() { return m_List.m_Ctrl; }

    cVector<cEdPicture> m_vSource;
    cVector<cEdPicture> m_vWorking;
    cEdPicture m_Current;
    cCtrlEntry<cCtrlList<cEdPicture>> m_List;
};

cPicturePage* s_lpPage = nullptr;

INT_PTR CALLBACK BenchDialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return s_lpPage ? s_lpPage->WindowProc(hWnd, uMsg, wParam, lParam) : FALSE;
}

// A dialog of 200 x 300 units with one extended-selection list box.
std::vector<WORD> ListTemplate()
{
    std::vector<WORD> v;
    auto Dword = [&](DWORD n) {
        v.push_back(LOWORD(n));
        v.push_back(HIWORD(n));
    };
    Dword(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT);
    Dword(0);
    v.push_back(1);
    v.insert(v.end(), { 0, 0, 200, 300 });
    v.insert(v.end(), { 0, 0, 0 }); // no menu, default class, no title
    v.push_back(9);
    for (const char* p = "MS Shell Dlg"; ; p++) {
        v.push_back((WORD)*p);
        if (!*p) break;
    }
    if (v.size() % 2) v.push_back(0); // DWORD alignment of the item
    Dword(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT);
    Dword(0);
    v.insert(v.end(), { 4, 4, 190, 290, LIST_ID });
    v.insert(v.end(), { 0xFFFF, 0x0083 }); // the list box class
    v.insert(v.end(), { 0, 0 });           // no text, no creation data
    return v;
}

// The median time of f over nRuns calls, each after an untimed prepare.
double Median(int nRuns, const std::function<void(int)>& prepare, const std::function<void(int)>& f)
{
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    std::vector<double> v;
    for (int i = 0; i < nRuns; i++) {
        prepare(i);
        QueryPerformanceCounter(&t0);
        f(i);
        QueryPerformanceCounter(&t1);
        v.push_back(1000.0 * (double)(t1.QuadPart - t0.QuadPart) / (double)freq.QuadPart);
    }
    double dMedian = 0, dP99 = 0;
    BenchPercentiles(v, &dMedian, &dP99);
    return dMedian;
}

void Report(const char* lpName, double dMs, double dFloor)
{
    printf("%-52s %9.3f ms  floor %8.3f ms  ratio %.3f\n", lpName, dMs, dFloor, dMs / dFloor);
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace

int main()
{
    SetTraceFile(0, "trace.txt");
    SetLogFile("bench_log.txt");
    SetDataVersion(DATA_VERSION, 0);
    cPicturePage page;
    s_lpPage = &page;
    std::vector<WORD> vTemplate = ListTemplate();
    HWND hDialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), (LPCDLGTEMPLATEA)vTemplate.data(), nullptr,
                                              BenchDialogProc, 0);
    if (!hDialog || !page.List().GetHandle()) {
        printf("the picture list could not be made\n");
        return 1;
    }
    Pump();
    cCtrlList<cEdPicture>& list = page.List();
    HWND hList = list.GetHandle();
    printf("picture list: %d rows\n", (int)SendMessageA(hList, LB_GETCOUNT, 0, 0));
    // The author edits a picture in the middle of the list.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, 5000);
    SendMessageA(hList, LB_SETCARETINDEX, 5000, 0);
    list.OnSelChange();
    const int RUNS = 201;
    // As the dialog routes a command: the list's redrawing off first; the
    // end of the cycle switches it on again.
    auto RedrawOff = [&] { SendMessageA(hList, WM_SETREDRAW, FALSE, 0); };
    double dStore = Median(RUNS, [&](int i) { page.m_Current.m_strName = "renamed " + std::to_string(i); RedrawOff(); },
                           [&](int) { list.StoreCurrent(); });
    Report("StoreCurrent, 9,999 shown pictures (median)", dStore, FRAME_MS);
    double dOwn = Median(RUNS, [&](int i) { page.m_Current.m_strName = "named " + std::to_string(i); },
                         [&](int) { list.StoreCurrent(); });
    Report("  the same with redrawing left on", dOwn, FRAME_MS);
    double dCycle = Median(RUNS, [&](int i) { page.m_Current.m_strName = "typed " + std::to_string(i); RedrawOff(); },
                           [&](int) {
                               list.StoreCurrent();
                               FinishPageCommand(&page, 0, &list);
                           });
    Report("a keystroke's page cycle after the store (median)", dCycle, FRAME_MS);
    double dSelect = Median(RUNS,
                            [&](int i) {
                                int nRow = (i * 37) % SHOWN;
                                SendMessageA(hList, LB_SETSEL, FALSE, -1);
                                SendMessageA(hList, LB_SETSEL, TRUE, nRow);
                                SendMessageA(hList, LB_SETCARETINDEX, nRow, 0);
                                RedrawOff();
                            },
                            [&](int) {
                                list.OnSelChange();
                                FinishPageCommand(&page, 0, &list);
                            });
    Report("a click on another row: OnSelChange and the sync (median)", dSelect, FRAME_MS);
    double dRefill = Median(11, [&](int) { RedrawOff(); },
                            [&](int) {
                                list.Refill();
                                list.SyncCount();
                            });
    Report("every row rebuilt (add, insert, delete, paste) (median)", dRefill, COMMAND_FLOOR_MS);
    // The list box's own floor: the same messages sent straight to its class
    // procedure, the row texts made beforehand.
    const int nRows = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    std::vector<std::string> vRows((size_t)nRows);
    for (int i = 0; i < nRows; i++) {
        char sz[512] = {};
        if (SendMessageA(hList, LB_GETTEXTLEN, i, 0) < (LRESULT)sizeof(sz)) {
            SendMessageA(hList, LB_GETTEXT, i, (LPARAM)sz);
        }
        vRows[(size_t)i] = sz;
    }
    const WNDPROC lpfnBox = (WNDPROC)GetClassLongPtrA(hList, GCLP_WNDPROC);
    double dBoxFloor = Median(11, [&](int) { RedrawOff(); },
                              [&](int) {
                                  CallWindowProcA(lpfnBox, hList, WM_SETREDRAW, FALSE, 0);
                                  CallWindowProcA(lpfnBox, hList, LB_RESETCONTENT, 0, 0);
                                  CallWindowProcA(lpfnBox, hList, LB_INITSTORAGE, nRows, (LPARAM)nRows * 32);
                                  for (const std::string& row : vRows) {
                                      CallWindowProcA(lpfnBox, hList, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)row.c_str());
                                  }
                                  CallWindowProcA(lpfnBox, hList, WM_SETREDRAW, TRUE, 0);
                              });
    list.Refill();
    printf("%d rows; target: the refill within %.1f x the list box's own messages\n", nRows, REFILL_MAX_RATIO);
    Report("every row rebuilt, against the list box's messages alone", dRefill, dBoxFloor);
    DestroyWindow(hDialog);
    s_lpPage = nullptr;
    return 0;
}
