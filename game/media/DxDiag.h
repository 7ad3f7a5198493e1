// A DxDiag provider opened on its root container for the life of the object,
// with COM initialised around it.
#pragma once
#include "framework/Base.h"
#include "framework/ScopedHandle.h"

#include <objbase.h>
#include <dxdiag.h>

class cDxDiag {
public:
    cDxDiag();
    ~cDxDiag();
    cDxDiag(const cDxDiag&) = delete;
    cDxDiag& operator=(const cDxDiag&) = delete;

    bool IsComReady() const { return m_bCom; }
    // The root container, or null when DxDiag could not be opened.
    IDxDiagContainer* Root() const { return m_lpRoot; }

    // A child container by name, or null.
    static cComPtr<IDxDiagContainer> Child(IDxDiagContainer* lpParent, const WCHAR* lpName);
    // A string property in the ANSI code page, cut to at most nMaxBytes bytes
    // at a character boundary; empty when absent or not a string.
    static std::string Text(IDxDiagContainer* lpContainer, const WCHAR* lpProp, size_t nMaxBytes);

private:
    bool m_bCom = false;
    cComPtr<IDxDiagProvider> m_lpProvider;
    cComPtr<IDxDiagContainer> m_lpRoot;
};
