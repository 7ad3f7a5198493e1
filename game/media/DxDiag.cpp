#include "framework/Base.h"
// The provider's GUIDs are defined here: the import libraries hold none.
#include <initguid.h>
#include "game/media/DxDiag.h"

namespace {

// The ANSI form of a wide text, cut to at most nMaxBytes bytes without
// splitting a double-byte character.
std::string ToAnsi(const WCHAR* lpText, size_t nMaxBytes)
{
    int n = WideCharToMultiByte(CP_ACP, 0, lpText, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) {
        return std::string();
    }
    std::string str(n, '\0');
    WideCharToMultiByte(CP_ACP, 0, lpText, -1, &str[0], n, nullptr, nullptr);
    str.resize(strlen(str.c_str()));
    size_t nCut = 0;
    while (nCut < str.size()) {
        size_t nChar = IsDBCSLeadByte((BYTE)str[nCut]) && nCut + 1 < str.size() ? 2 : 1;
        if (nCut + nChar > nMaxBytes) {
            break;
        }
        nCut += nChar;
    }
    str.resize(nCut);
    return str;
}

} // namespace

cDxDiag::cDxDiag()
{
    m_bCom = SUCCEEDED(CoInitialize(nullptr));
    if (!m_bCom) {
        return;
    }
    if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
            m_lpProvider.ReceiveVoid()))) {
        m_lpProvider.Reset();
        return;
    }
    DXDIAG_INIT_PARAMS params = {};
    params.dwSize = sizeof(params);
    params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
    params.bAllowWHQLChecks = FALSE;
    if (FAILED(m_lpProvider->Initialize(&params)) || FAILED(m_lpProvider->GetRootContainer(m_lpRoot.Receive()))) {
        m_lpRoot.Reset();
    }
}

cDxDiag::~cDxDiag()
{
    // Every interface goes before COM does.
    m_lpRoot.Reset();
    m_lpProvider.Reset();
    if (m_bCom) {
        CoUninitialize();
    }
}

cComPtr<IDxDiagContainer> cDxDiag::Child(IDxDiagContainer* lpParent, const WCHAR* lpName)
{
    cComPtr<IDxDiagContainer> lpChild;
    if (!lpParent || FAILED(lpParent->GetChildContainer(lpName, lpChild.Receive()))) {
        return cComPtr<IDxDiagContainer>();
    }
    return lpChild;
}

std::string cDxDiag::Text(IDxDiagContainer* lpContainer, const WCHAR* lpProp, size_t nMaxBytes)
{
    std::string str;
    VARIANT var;
    VariantInit(&var);
    if (lpContainer && SUCCEEDED(lpContainer->GetProp(lpProp, &var)) && var.vt == VT_BSTR && var.bstrVal) {
        str = ToAnsi(var.bstrVal, nMaxBytes);
    }
    VariantClear(&var);
    return str;
}
