// Scoped owners of system handles and COM pointers: each wraps a handle on the
// line that obtains it and gives it back when it goes out of scope. Move-only
// (a COM pointer copies with AddRef).
#pragma once
#include "framework/Base.h"
#include <utility>

// An owned handle with a closing policy: P::Empty() is the value that owns
// nothing and P::Close(h) gives back a value that is not empty.
template <class P>
class cScoped {
public:
    typedef typename P::Type Type;
    cScoped() : m_h(P::Empty()) {}
    explicit cScoped(Type h) : m_h(h) {}
    ~cScoped() { Reset(); }
    cScoped(const cScoped&) = delete;
    cScoped& operator=(const cScoped&) = delete;
    cScoped(cScoped&& o) noexcept : m_h(o.Detach()) {}
    cScoped& operator=(cScoped&& o) noexcept {
        if (this != &o) { Reset(o.Detach()); }
        return *this;
    }

    Type Get() const { return m_h; }
    bool IsValid() const { return P::IsValid(m_h); }
    explicit operator bool() const { return IsValid(); }
    // Gives up ownership without closing.
    Type Detach() { Type h = m_h; m_h = P::Empty(); return h; }
    // Closes what is held and takes h.
    void Reset(Type h = P::Empty()) {
        if (h == m_h) { return; }
        if (P::IsValid(m_h)) { P::Close(m_h); }
        m_h = h;
    }
    // For calls that return a handle through a pointer: closes what is held first.
    Type* Receive() { Reset(); return &m_h; }

private:
    Type m_h;
};

struct cKernelHandlePolicy {
    typedef HANDLE Type;
    // Kernel calls fail with either NULL or INVALID_HANDLE_VALUE, depending on the call.
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Type h) { ::CloseHandle(h); }
};
struct cFindHandlePolicy {
    typedef HANDLE Type;
    static Type Empty() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Type h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Type h) { ::FindClose(h); }
};
template <class T>
struct cGdiObjPolicy {
    typedef T Type;
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DeleteObject(h); }
};
struct cMemoryDCPolicy {
    typedef HDC Type;
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DeleteDC(h); }
};
struct cModulePolicy {
    typedef HMODULE Type;
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::FreeLibrary(h); }
};

struct cStdFilePolicy {
    typedef FILE* Type;
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::fclose(h); }
};

struct cMenuPolicy {
    typedef HMENU Type;
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DestroyMenu(h); }
};

struct cHookPolicy {
    typedef HHOOK Type;
    static Type Empty() { return nullptr; }
    static bool IsValid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::UnhookWindowsHookEx(h); }
};

typedef cScoped<cKernelHandlePolicy> cHandle;        // CreateFile, CreateEvent, threads, mutexes
typedef cScoped<cFindHandlePolicy> cFindHandle;      // FindFirstFile
typedef cScoped<cMemoryDCPolicy> cMemoryDC;          // CreateCompatibleDC
typedef cScoped<cModulePolicy> cModule;              // LoadLibrary
typedef cScoped<cStdFilePolicy> cStdFile;            // fopen
typedef cScoped<cMenuPolicy> cMenu;                  // LoadMenu, CreateMenu (not one owned by a window)
typedef cScoped<cHookPolicy> cHookHandle;            // SetWindowsHookEx
template <class T = HGDIOBJ>
using cGdiObj = cScoped<cGdiObjPolicy<T>>;           // CreateFont, CreatePen, CreateDIBSection

// A window's device context from GetDC, released to the same window.
class cWindowDC {
public:
    explicit cWindowDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(::GetDC(hWnd)) {}
    ~cWindowDC() { if (m_hDC) { ::ReleaseDC(m_hWnd, m_hDC); } }
    cWindowDC(const cWindowDC&) = delete;
    cWindowDC& operator=(const cWindowDC&) = delete;
    HDC Get() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

// An object selected into a DC for a scope; the previous one comes back at the end.
class cSelectObject {
public:
    cSelectObject(HDC hDC, HGDIOBJ hObj) : m_hDC(hDC), m_hOld(hObj ? ::SelectObject(hDC, hObj) : nullptr) {}
    ~cSelectObject() { if (m_hOld) { ::SelectObject(m_hDC, m_hOld); } }
    cSelectObject(const cSelectObject&) = delete;
    cSelectObject& operator=(const cSelectObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// An owned COM interface pointer: Release when reset or destroyed, AddRef on copy.
template <class T>
class cComPtr {
public:
    cComPtr() : m_p(nullptr) {}
    // Takes over a reference the caller already holds.
    explicit cComPtr(T* p) : m_p(p) {}
    ~cComPtr() { Reset(); }
    cComPtr(const cComPtr& o) : m_p(o.m_p) { if (m_p) { m_p->AddRef(); } }
    cComPtr& operator=(const cComPtr& o) {
        if (o.m_p) { o.m_p->AddRef(); }
        Reset(o.m_p);
        return *this;
    }
    cComPtr(cComPtr&& o) noexcept : m_p(o.Detach()) {}
    cComPtr& operator=(cComPtr&& o) noexcept {
        if (this != &o) { Reset(o.Detach()); }
        return *this;
    }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For calls that take the interface: the pointer stays owned here.
    operator T*() const { return m_p; }
    T* Detach() { T* p = m_p; m_p = nullptr; return p; }
    // Releases what is held and takes over p's reference.
    void Reset(T* p = nullptr) {
        T* old = m_p;
        m_p = p;
        if (old) { old->Release(); }
    }
    // For creation calls that return an interface through a pointer.
    T** Receive() { Reset(); return &m_p; }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

private:
    T* m_p;
};
