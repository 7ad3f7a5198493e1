#include "framework/Base.h"
#include "tests/support/BoxAnswerer.h"

namespace {

struct FINDCTX {
    DWORD nPid;
    std::vector<HWND> vFound;
};

BOOL CALLBACK FindDialogs(HWND hWnd, LPARAM lParam)
{
    FINDCTX* lpCtx = (FINDCTX*)lParam;
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    char szClass[64];
    if (nPid == lpCtx->nPid && IsWindowVisible(hWnd) && GetClassNameA(hWnd, szClass, sizeof(szClass))
        && strcmp(szClass, "#32770") == 0) {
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
    m_Thread = std::thread([this] { Run(); });
}

cBoxAnswerer::~cBoxAnswerer()
{
    m_bStop = true;
    m_Thread.join();
}

void cBoxAnswerer::Run()
{
    while (!m_bStop) {
        FINDCTX ctx = { GetCurrentProcessId(), {} };
        EnumWindows(FindDialogs, (LPARAM)&ctx);
        for (HWND hWnd : ctx.vFound) {
            Answer(hWnd);
        }
        Sleep(10);
    }
}

void cBoxAnswerer::Answer(HWND hWnd)
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (std::find(m_vHandled.begin(), m_vHandled.end(), hWnd) != m_vHandled.end() && IsWindow(hWnd)) {
            // Answered already and still closing: answer again, once more.
        } else {
            BOXSEEN seen;
            char szCaption[1024] = "";
            GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
            seen.strCaption = szCaption;
            EnumChildWindows(hWnd, CollectStatics, (LPARAM)&seen.strText);
            m_vSeen.push_back(seen);
            m_vHandled.push_back(hWnd);
        }
    }
    std::string strFileName;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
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
