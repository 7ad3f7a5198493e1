// The input context of a window, released to the same window when it goes.
#pragma once
#include "framework/Base.h"

#include <imm.h>

class cImeContext {
public:
    explicit cImeContext(HWND hWnd) : m_hWnd(hWnd), m_hImc(ImmGetContext(hWnd)) {}
    ~cImeContext()
    {
        if (m_hImc) {
            ImmReleaseContext(m_hWnd, m_hImc);
        }
    }
    cImeContext(const cImeContext&) = delete;
    cImeContext& operator=(const cImeContext&) = delete;
    HIMC Get() const { return m_hImc; }
    BOOL IsValid() const { return m_hImc != nullptr; }
    // A composition string is open.
    BOOL IsComposing() const { return m_hImc && ImmGetCompositionStringA(m_hImc, GCS_COMPSTR, nullptr, 0) > 0; }

private:
    HWND m_hWnd;
    HIMC m_hImc;
};
