#include "framework/Base.h"
#include "tests/support/BoxAnswerer.h"
#include "framework/ScopedHandle.h"

#include <tlhelp32.h>

namespace {

// The answerers alive and the hooks they share: one WH_CBT hook per thread of
// the process, set while at least one answerer lives.
std::recursive_mutex s_HookLock;
std::vector<cBoxAnswerer*> s_vAnswerers;
std::vector<HHOOK> s_vHooks;

// How often the look over the windows runs, for boxes of threads without a
// hook, and how long an answered box may stay before it is answered again.
const DWORD LOOK_INTERVAL_MS = 50;
const DWORD ANSWER_AGAIN_MS = 1000;
// How long a destroyed box's handle stays marked gone, for threads whose
// creations the hook does not see.
const DWORD GONE_FOR_MS = 2000;

// A dialog of this process. Tests run side by side under one wineserver,
// whose hooks can report another process's boxes: those are not ours.
bool IsDialog(HWND hWnd)
{
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid != GetCurrentProcessId()) {
        return false;
    }
    char szClass[64];
    return GetClassNameA(hWnd, szClass, sizeof(szClass)) && strcmp(szClass, "#32770") == 0;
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
        std::lock_guard<std::recursive_mutex> lock(s_HookLock);
        for (cBoxAnswerer* lpAnswerer : s_vAnswerers) {
            lpAnswerer->Answer(hWnd);
        }
    }
    return lResult;
}

LRESULT CALLBACK BoxHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = (HWND)wParam;
    if (nCode == HCBT_CREATEWND && IsDialog(hWnd)
        && !(((CBT_CREATEWNDA*)lParam)->lpcs->style & WS_CHILD)) {
        {
            std::lock_guard<std::recursive_mutex> lock(s_HookLock);
            for (cBoxAnswerer* lpAnswerer : s_vAnswerers) {
                lpAnswerer->Created(hWnd);
            }
        }
        LONG_PTR lpOriginal = GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
        if (SetPropA(hWnd, ORIGINAL_PROC_PROP, (HANDLE)lpOriginal)) {
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AnsweringProc);
        }
    } else if ((nCode == HCBT_ACTIVATE || nCode == HCBT_DESTROYWND) && IsDialog(hWnd)) {
        std::lock_guard<std::recursive_mutex> lock(s_HookLock);
        for (cBoxAnswerer* lpAnswerer : s_vAnswerers) {
            if (nCode == HCBT_ACTIVATE) {
                lpAnswerer->Answer(hWnd);
            } else {
                lpAnswerer->Forget(hWnd);
            }
        }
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

void Register(cBoxAnswerer* lpAnswerer)
{
    std::lock_guard<std::recursive_mutex> lock(s_HookLock);
    if (s_vAnswerers.empty()) {
        for (DWORD nThread : ProcessThreads()) {
            // A thread without a message queue takes no hook; it shows no box either.
            if (HHOOK hHook = SetWindowsHookExA(WH_CBT, BoxHookProc, nullptr, nThread)) {
                s_vHooks.push_back(hHook);
            }
        }
    }
    s_vAnswerers.push_back(lpAnswerer);
}

void Unregister(cBoxAnswerer* lpAnswerer)
{
    std::lock_guard<std::recursive_mutex> lock(s_HookLock);
    s_vAnswerers.erase(std::remove(s_vAnswerers.begin(), s_vAnswerers.end(), lpAnswerer), s_vAnswerers.end());
    if (s_vAnswerers.empty()) {
        for (HHOOK hHook : s_vHooks) {
            UnhookWindowsHookEx(hHook);
        }
        s_vHooks.clear();
    }
}

struct FINDCTX {
    DWORD nPid;
    std::vector<HWND> vFound;
};

BOOL CALLBACK FindDialogs(HWND hWnd, LPARAM lParam)
{
    FINDCTX* lpCtx = (FINDCTX*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    if (nPid == lpCtx->nPid && IsWindowVisible(hWnd) && IsDialog(hWnd)) {
        lpCtx->vFound.push_back(hWnd);
    }
    return TRUE;
}

BOOL CALLBACK CollectStatics(HWND hWnd, LPARAM lParam)
{
    std::string* lpText = (std::string*)lParam;
    char szClass[64];
    if (GetClassNameA(hWnd, szClass, sizeof(szClass)) && lstrcmpiA(szClass, "Static") == 0) {
        char szText[4096];
        if (GetWindowTextA(hWnd, szText, sizeof(szText)) > 0) {
            if (!lpText->empty()) *lpText += "\n";
            *lpText += szText;
        }
    }
    return TRUE;
}

} // namespace

cBoxAnswerer::cBoxAnswerer(int nAnswer) : m_nAnswer(nAnswer), m_bStop(false)
{
    Register(this);
    m_Thread = std::thread([this] { Look(); });
}

cBoxAnswerer::~cBoxAnswerer()
{
    m_bStop = true;
    m_Thread.join();
    Unregister(this);
}

void cBoxAnswerer::Look()
{
    while (!m_bStop) {
        Sleep(LOOK_INTERVAL_MS);
        FINDCTX ctx = { GetCurrentProcessId(), {} };
        EnumWindows(FindDialogs, (LPARAM)&ctx);
        for (HWND hWnd : ctx.vFound) {
            bool bDue;
            {
                std::lock_guard<std::mutex> lock(m_Lock);
                HANDLED* lpHandled = FindHandled(hWnd);
                // A box answered a while ago and still open lost its answer.
                bDue = !lpHandled
                    || (!lpHandled->bGone && GetTickCount() - lpHandled->nAnsweredAt >= ANSWER_AGAIN_MS);
            }
            if (bDue) {
                Answer(hWnd);
            }
        }
    }
}

cBoxAnswerer::HANDLED* cBoxAnswerer::FindHandled(HWND hWnd)
{
    for (HANDLED& h : m_vHandled) {
        if (h.hWnd == hWnd) {
            if (h.bGone) {
                return GetTickCount() - h.nAnsweredAt < GONE_FOR_MS ? &h : nullptr;
            }
            // A handle seen before belongs to a new box once the old one is gone.
            return IsWindow(hWnd) ? &h : nullptr;
        }
    }
    return nullptr;
}

void cBoxAnswerer::Forget(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    for (HANDLED& h : m_vHandled) {
        if (h.hWnd == hWnd) {
            h.bGone = true;
            h.nAnsweredAt = GetTickCount();
        }
    }
}

void cBoxAnswerer::Created(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    // Only a box that is gone leaves its handle to the new one: the look
    // thread may already have found and counted this very box while it was
    // being created, and forgetting that would count it again.
    m_vHandled.erase(std::remove_if(m_vHandled.begin(), m_vHandled.end(),
                                    [hWnd](const HANDLED& h) { return h.hWnd == hWnd && h.bGone; }),
                     m_vHandled.end());
}

void cBoxAnswerer::Answer(HWND hWnd)
{
    // A handle found a moment ago may name another program's dialog by now.
    if (!IsDialog(hWnd)) {
        return;
    }
    // Read before the lock is taken: reading sends messages to the box's
    // thread, whose hooks may be waiting for the lock (Created, Forget).
    BOXSEEN seen;
    char szCaption[1024] = "";
    GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
    seen.strCaption = szCaption;
    EnumChildWindows(hWnd, CollectStatics, (LPARAM)&seen.strText);
    std::string strFileName;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (HANDLED* lpHandled = FindHandled(hWnd)) {
            if (lpHandled->bGone) {
                return;
            }
            lpHandled->nAnsweredAt = GetTickCount();
        } else {
            // A handle left from a box that is gone.
            m_vHandled.erase(std::remove_if(m_vHandled.begin(), m_vHandled.end(),
                                            [hWnd](const HANDLED& h) { return h.hWnd == hWnd; }),
                             m_vHandled.end());
            m_vSeen.push_back(seen);
            m_vHandled.push_back(HANDLED{ hWnd, GetTickCount(), false });
        }
        strFileName = m_strFileName;
    }
    // The file-name box of the common file dialogs: a combo box (cmb13) or an edit (edt1).
    const int FILE_NAME_IDS[] = { 0x47C, 0x480 };
    for (int nNameId : FILE_NAME_IDS) {
        if (!strFileName.empty() && GetDlgItem(hWnd, nNameId)) {
            SetDlgItemTextA(hWnd, nNameId, strFileName.c_str());
            break;
        }
    }
    int nId = m_nAnswer;
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hWnd, nId));
}

void cBoxAnswerer::SetFileName(const std::string& strName)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_strFileName = strName;
}

std::vector<BOXSEEN> cBoxAnswerer::Seen()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_vSeen;
}

size_t cBoxAnswerer::Count()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_vSeen.size();
}

void cBoxAnswerer::Clear()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_vSeen.clear();
}

bool cBoxAnswerer::WaitFor(size_t nCount, DWORD nMs)
{
    DWORD nStart = GetTickCount();
    while (Count() < nCount) {
        if (GetTickCount() - nStart > nMs) {
            return false;
        }
        Sleep(5);
    }
    return true;
}
