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
            (void**)&m_lpProvider))) {
        m_lpProvider = nullptr;
        return;
    }
    DXDIAG_INIT_PARAMS params = {};
    params.dwSize = sizeof(params);
    params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
    params.bAllowWHQLChecks = FALSE;
    if (FAILED(m_lpProvider->Initialize(&params)) || FAILED(m_lpProvider->GetRootContainer(&m_lpRoot))) {
        m_lpRoot = nullptr;
    }
}

cDxDiag::~cDxDiag()
{
    if (m_lpRoot) {
        m_lpRoot->Release();
    }
    if (m_lpProvider) {
        m_lpProvider->Release();
    }
    if (m_bCom) {
        CoUninitialize();
    }
}

IDxDiagContainer* cDxDiag::Child(IDxDiagContainer* lpParent, const WCHAR* lpName)
{
    IDxDiagContainer* lpChild = nullptr;
    if (!lpParent || FAILED(lpParent->GetChildContainer(lpName, &lpChild))) {
        return nullptr;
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
