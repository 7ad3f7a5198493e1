#include "framework/Base.h"
#include "tests/support/BoxAnswerer.h"

#include <algorithm>
#include <tlhelp32.h>

// What one answerer was told and what it saw. Shared with its look thread,
// so a look that outlives a failed stop never reads a freed answerer.
struct BOXANSWERSTATE {
    std::atomic<int> nAnswer{ IDOK };
    cHandle hStop;
    std::mutex lock;
    std::vector<std::string> vCaptions;
    std::vector<BOXSEEN> vSeen;
    // The boxes answered and still open, with when they were last answered.
    std::vector<std::pair<HWND, DWORD>> vHandled;
    std::string strFileName;
};

namespace {

typedef std::shared_ptr<BOXANSWERSTATE> tState;

// The answerers alive and the hooks they share: one WH_CBT hook per thread of
// the process, set while at least one answerer lives.
std::recursive_mutex s_HookLock;
std::vector<tState> s_vAnswerers;
std::vector<HHOOK> s_vHooks;
std::vector<DWORD> s_vHookedThreads;

// How often the look over the windows runs, for boxes of threads without a
// hook, and how long an answered box may stay open before it is answered again.
const DWORD LOOK_INTERVAL_MS = 20;
const DWORD ANSWER_AGAIN_MS = 1000;
// The longest a message sent to another thread's window may wait.
const UINT SEND_TIMEOUT_MS = 2000;
// How long the answerer's end waits for its look thread.
const DWORD STOP_TIMEOUT_MS = 20000;

// Text of a window read without sending its thread a message (the text the
// system keeps for it), in the program's code page.
std::string StoredText(HWND hWnd)
{
    WCHAR szWide[1024] = L"";
    int n = InternalGetWindowText(hWnd, szWide, ARRAYSIZE(szWide));
    char szText[2048] = "";
    if (n > 0) {
        WideCharToMultiByte(CP_ACP, 0, szWide, n, szText, sizeof(szText) - 1, nullptr, nullptr);
    }
    return szText;
}

// A top-level dialog of this process.
bool IsOwnDialog(HWND hWnd)
{
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid != GetCurrentProcessId() || (GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD)) {
        return false;
    }
    char szClass[64];
    return GetClassNameA(hWnd, szClass, sizeof(szClass)) && strcmp(szClass, "#32770") == 0;
}

// The module a code address lies in, or null.
HMODULE ModuleOf(LONG_PTR lpCode)
{
    HMODULE hModule = nullptr;
    if (lpCode && !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                                          | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                      (LPCSTR)lpCode, &hModule)) {
        hModule = nullptr;
    }
    return hModule;
}

// A box the system makes for the program: a message box (its dialog
// procedure is user32's), a common file dialog (comdlg32's) or the folder
// choice (shell32's). A property
// sheet's procedure is comctl32's and the program's own dialogs are the
// program's. Reading the procedure sends the window no message.
bool IsSystemBox(HWND hWnd)
{
    const HMODULE SYSTEM_MODULES[] = { GetModuleHandleA("user32.dll"), GetModuleHandleA("comdlg32.dll"),
                                       GetModuleHandleA("shell32.dll") };
    // One of the two reads gives the procedure itself, the other a thunk.
    for (LONG_PTR lpProc : { GetWindowLongPtrW(hWnd, DWLP_DLGPROC), GetWindowLongPtrA(hWnd, DWLP_DLGPROC) }) {
        HMODULE hModule = ModuleOf(lpProc);
        for (HMODULE hSystem : SYSTEM_MODULES) {
            if (hModule && hModule == hSystem) {
                return true;
            }
        }
    }
    return false;
}

bool IsTold(BOXANSWERSTATE& state, HWND hWnd, const std::string& strCaption)
{
    {
        std::lock_guard<std::mutex> lock(state.lock);
        if (std::find(state.vCaptions.begin(), state.vCaptions.end(), strCaption) != state.vCaptions.end()) {
            return true;
        }
    }
    return IsSystemBox(hWnd);
}

BOOL CALLBACK CollectStatics(HWND hWnd, LPARAM lParam)
{
    std::string* lpText = (std::string*)lParam;
    char szClass[64];
    if (GetClassNameA(hWnd, szClass, sizeof(szClass)) && lstrcmpiA(szClass, "Static") == 0) {
        std::string strText = StoredText(hWnd);
        if (!strText.empty()) {
            if (!lpText->empty()) *lpText += "\n";
            *lpText += strText;
        }
    }
    return TRUE;
}

// Types the file name into a common file dialog's name box (a combo box,
// cmb13, or an edit, edt1), then posts the answer. From another thread the
// text goes with a bounded send.
void PostAnswer(HWND hWnd, int nId, const std::string& strFileName, bool bOwnThread)
{
    const int FILE_NAME_IDS[] = { 0x47C, 0x480 };
    for (int nNameId : FILE_NAME_IDS) {
        HWND hName = GetDlgItem(hWnd, nNameId);
        if (!strFileName.empty() && hName) {
            DWORD_PTR nResult = 0;
            if (bOwnThread) {
                SetWindowTextA(hName, strFileName.c_str());
            } else {
                SendMessageTimeoutA(hName, WM_SETTEXT, 0, (LPARAM)strFileName.c_str(), SMTO_BLOCK | SMTO_ABORTIFHUNG,
                                    SEND_TIMEOUT_MS, &nResult);
            }
            break;
        }
    }
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hWnd, nId));
}

bool IsHandled(BOXANSWERSTATE& state, HWND hWnd)
{
    std::lock_guard<std::mutex> lock(state.lock);
    for (const auto& handled : state.vHandled) {
        if (handled.first == hWnd) {
            return true;
        }
    }
    return false;
}

// Records a new box and answers it for every answerer told of it; the
// innermost answerer's answer is the one posted.
void AnswerNew(HWND hWnd, bool bOwnThread)
{
    std::vector<tState> vStates;
    {
        std::lock_guard<std::recursive_mutex> lock(s_HookLock);
        vStates = s_vAnswerers;
    }
    std::string strCaption = StoredText(hWnd);
    tState lpAnswering;
    BOXSEEN seen;
    bool bRead = false;
    for (const tState& lpState : vStates) {
        if (IsHandled(*lpState, hWnd) || !IsTold(*lpState, hWnd, strCaption)) {
            continue;
        }
        if (!bRead) {
            seen = ReadBoxQuietly(hWnd);
            bRead = true;
        }
        std::lock_guard<std::mutex> lock(lpState->lock);
        lpState->vSeen.push_back(seen);
        lpState->vHandled.emplace_back(hWnd, GetTickCount());
        lpAnswering = lpState;
    }
    if (lpAnswering) {
        std::string strFileName;
        {
            std::lock_guard<std::mutex> lock(lpAnswering->lock);
            strFileName = lpAnswering->strFileName;
        }
        PostAnswer(hWnd, lpAnswering->nAnswer, strFileName, bOwnThread);
    }
}

// A box gone: its handle may come back for a new one.
void ForgetBox(HWND hWnd)
{
    std::lock_guard<std::recursive_mutex> hookLock(s_HookLock);
    for (const tState& lpState : s_vAnswerers) {
        std::lock_guard<std::mutex> lock(lpState->lock);
        auto& v = lpState->vHandled;
        v.erase(std::remove_if(v.begin(), v.end(), [hWnd](const std::pair<HWND, DWORD>& h) { return h.first == hWnd; }),
                v.end());
    }
}

const char* const ORIGINAL_PROC_PROP = "ZtBoxAnswererProc";

// A box answered as its dialog procedure finishes WM_INITDIALOG ends in its
// modal loop before it is ever shown: the display never maps it, so closing
// it costs nothing.
LRESULT CALLBACK AnsweringProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC lpOriginal = (WNDPROC)GetPropA(hWnd, ORIGINAL_PROC_PROP);
    if (uMsg == WM_NCDESTROY) {
        RemovePropA(hWnd, ORIGINAL_PROC_PROP);
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpOriginal);
    }
    LRESULT lResult = CallWindowProcA(lpOriginal, hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_INITDIALOG) {
        AnswerNew(hWnd, true);
    }
    return lResult;
}

LRESULT CALLBACK BoxHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = (HWND)wParam;
    if (nCode == HCBT_CREATEWND) {
        const CREATESTRUCTA* lpcs = ((CBT_CREATEWNDA*)lParam)->lpcs;
        char szClass[64];
        if (!(lpcs->style & WS_CHILD) && GetClassNameA(hWnd, szClass, sizeof(szClass))
            && strcmp(szClass, "#32770") == 0) {
            ForgetBox(hWnd);
            LONG_PTR lpOriginal = GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
            if (SetPropA(hWnd, ORIGINAL_PROC_PROP, (HANDLE)lpOriginal)) {
                SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AnsweringProc);
            }
        }
    } else if (nCode == HCBT_ACTIVATE && IsOwnDialog(hWnd)) {
        // A box made before the hook was set is answered when it comes up.
        AnswerNew(hWnd, true);
    } else if (nCode == HCBT_DESTROYWND) {
        ForgetBox(hWnd);
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// Every thread of this process.
std::vector<DWORD> ProcessThreads()
{
    std::vector<DWORD> v;
    cHandle hSnap(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!hSnap) {
        return v;
    }
    THREADENTRY32 te = {};
    te.dwSize = sizeof(te);
    for (BOOL b = Thread32First(hSnap.Get(), &te); b; b = Thread32Next(hSnap.Get(), &te)) {
        if (te.th32OwnerProcessID == GetCurrentProcessId()) {
            v.push_back(te.th32ThreadID);
        }
    }
    return v;
}

void Register(const tState& lpState)
{
    std::lock_guard<std::recursive_mutex> lock(s_HookLock);
    if (s_vAnswerers.empty()) {
        for (DWORD nThread : ProcessThreads()) {
            // A thread without a message queue takes no hook; it shows no box either.
            if (HHOOK hHook = SetWindowsHookExA(WH_CBT, BoxHookProc, nullptr, nThread)) {
                s_vHooks.push_back(hHook);
                s_vHookedThreads.push_back(nThread);
            }
        }
    }
    s_vAnswerers.push_back(lpState);
}

void Unregister(const tState& lpState)
{
    std::lock_guard<std::recursive_mutex> lock(s_HookLock);
    s_vAnswerers.erase(std::remove(s_vAnswerers.begin(), s_vAnswerers.end(), lpState), s_vAnswerers.end());
    if (s_vAnswerers.empty()) {
        for (HHOOK hHook : s_vHooks) {
            UnhookWindowsHookEx(hHook);
        }
        s_vHooks.clear();
        s_vHookedThreads.clear();
    }
}

struct FINDCTX {
    std::vector<DWORD> vHookedThreads;
    std::vector<HWND> vFound;
};

// The shown dialogs of this process's threads that have no hook.
BOOL CALLBACK FindUnhookedBoxes(HWND hWnd, LPARAM lParam)
{
    FINDCTX* lpCtx = (FINDCTX*)lParam;
    DWORD nThread = GetWindowThreadProcessId(hWnd, nullptr);
    if (IsWindowVisible(hWnd) && IsOwnDialog(hWnd)
        && std::find(lpCtx->vHookedThreads.begin(), lpCtx->vHookedThreads.end(), nThread)
               == lpCtx->vHookedThreads.end()) {
        lpCtx->vFound.push_back(hWnd);
    }
    return TRUE;
}

// Answers again the boxes this answerer answered that are still open a while
// later (an answer can be lost when the box's loop was not yet running), and
// drops those that are gone.
void AnswerAgain(BOXANSWERSTATE& state)
{
    std::vector<HWND> vDue;
    {
        std::lock_guard<std::mutex> lock(state.lock);
        auto& v = state.vHandled;
        v.erase(std::remove_if(v.begin(), v.end(), [](const std::pair<HWND, DWORD>& h) { return !IsWindow(h.first); }),
                v.end());
        for (auto& handled : v) {
            if (GetTickCount() - handled.second >= ANSWER_AGAIN_MS && IsWindowVisible(handled.first)) {
                handled.second = GetTickCount();
                vDue.push_back(handled.first);
            }
        }
    }
    for (HWND hWnd : vDue) {
        PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(state.nAnswer, BN_CLICKED),
                     (LPARAM)GetDlgItem(hWnd, state.nAnswer));
    }
}

DWORD WINAPI LookThread(LPVOID lpParam)
{
    tState lpState = *(tState*)lpParam;
    delete (tState*)lpParam;
    while (WaitForSingleObject(lpState->hStop.Get(), LOOK_INTERVAL_MS) == WAIT_TIMEOUT) {
        FINDCTX ctx;
        {
            std::lock_guard<std::recursive_mutex> lock(s_HookLock);
            ctx.vHookedThreads = s_vHookedThreads;
        }
        EnumWindows(FindUnhookedBoxes, (LPARAM)&ctx);
        for (HWND hWnd : ctx.vFound) {
            AnswerNew(hWnd, false);
        }
        AnswerAgain(*lpState);
    }
    return 0;
}

} // namespace

BOXSEEN ReadBoxQuietly(HWND hWnd)
{
    BOXSEEN seen;
    seen.strCaption = StoredText(hWnd);
    EnumChildWindows(hWnd, CollectStatics, (LPARAM)&seen.strText);
    return seen;
}

bool WaitHandlingSent(HANDLE hWait, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    for (;;) {
        DWORD nSpent = GetTickCount() - nStart;
        DWORD nLeft = nSpent < nMs ? nMs - nSpent : 0;
        DWORD nWait = MsgWaitForMultipleObjects(hWait ? 1 : 0, &hWait, FALSE, nLeft, QS_SENDMESSAGE);
        if (hWait && nWait == WAIT_OBJECT_0) {
            return true;
        }
        if (nWait == WAIT_TIMEOUT || nWait == WAIT_FAILED || nLeft == 0) {
            return false;
        }
        // Handles what other threads sent; posted messages stay for the test.
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

cBoxAnswerer::cBoxAnswerer(int nAnswer) : cBoxAnswerer(nAnswer, {}) {}

cBoxAnswerer::cBoxAnswerer(int nAnswer, std::vector<std::string> vCaptions)
    : m_lpState(std::make_shared<BOXANSWERSTATE>())
{
    m_lpState->nAnswer = nAnswer;
    m_lpState->vCaptions = std::move(vCaptions);
    m_lpState->hStop.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    Register(m_lpState);
    m_hLook.Reset(CreateThread(nullptr, 0, LookThread, new tState(m_lpState), 0, nullptr));
}

cBoxAnswerer::~cBoxAnswerer()
{
    Unregister(m_lpState);
    SetEvent(m_lpState->hStop.Get());
    if (m_hLook && !WaitHandlingSent(m_hLook.Get(), STOP_TIMEOUT_MS)) {
        // The look keeps its own share of the state: leaving it is safe.
        ADD_FAILURE() << "the box answerer's look thread did not stop within " << STOP_TIMEOUT_MS << " ms";
    }
}

void cBoxAnswerer::SetAnswer(int nAnswer) { m_lpState->nAnswer = nAnswer; }

void cBoxAnswerer::SetFileName(const std::string& strName)
{
    std::lock_guard<std::mutex> lock(m_lpState->lock);
    m_lpState->strFileName = strName;
}

std::vector<BOXSEEN> cBoxAnswerer::Seen()
{
    std::lock_guard<std::mutex> lock(m_lpState->lock);
    return m_lpState->vSeen;
}

size_t cBoxAnswerer::Count()
{
    std::lock_guard<std::mutex> lock(m_lpState->lock);
    return m_lpState->vSeen.size();
}

void cBoxAnswerer::Clear()
{
    std::lock_guard<std::mutex> lock(m_lpState->lock);
    m_lpState->vSeen.clear();
}

::testing::AssertionResult cBoxAnswerer::WaitFor(size_t nCount, DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    while (Count() < nCount) {
        if (GetTickCount() - nStart > nMs) {
            return ::testing::AssertionFailure() << "waited " << nMs << " ms for " << nCount << " box(es) to be answered; "
                                                 << Count() << " seen";
        }
        WaitHandlingSent(nullptr, 10);
    }
    return ::testing::AssertionSuccess();
}
