#include "framework/Base.h"
#include "framework/ScopedHandle.h"

#include <unknwn.h>

#include <gtest/gtest.h>

namespace {

// Counts references like a COM object, so a test sees every AddRef and Release.
struct cCountedUnknown : IUnknown {
    LONG m_nRefs = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override { *ppv = nullptr; return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_nRefs; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_nRefs; }
};

bool IsOpenHandle(HANDLE h)
{
    DWORD flags = 0;
    return GetHandleInformation(h, &flags) != 0;
}

TEST(ScopedHandle, KernelHandleClosesAtScopeEndAndNotAfterDetach)
{
    HANDLE raw = nullptr;
    {
        cHandle h(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        ASSERT_TRUE(h.IsValid());
        raw = h.Get();
        EXPECT_TRUE(IsOpenHandle(raw));
    }
    EXPECT_FALSE(IsOpenHandle(raw));

    cHandle kept(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    HANDLE detached = kept.Detach();
    EXPECT_FALSE(kept.IsValid());
    EXPECT_TRUE(IsOpenHandle(detached));
    CloseHandle(detached);
}

TEST(ScopedHandle, InvalidHandleValueCountsAsEmpty)
{
    cHandle h(CreateFileA("Z:\\no\\such\\folder\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(h.IsValid());
    cFindHandle f;
    EXPECT_FALSE(f.IsValid());
}

TEST(ScopedHandle, MovedHandleIsClosedOnce)
{
    cHandle a(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    HANDLE raw = a.Get();
    cHandle b(std::move(a));
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(raw, b.Get());
    b.Reset();
    EXPECT_FALSE(IsOpenHandle(raw));
}

TEST(ScopedHandle, ComPointerReleasesOnceAndAddRefsOnCopy)
{
    cCountedUnknown obj;
    {
        cComPtr<IUnknown> p(&obj);
        EXPECT_EQ(1, obj.m_nRefs);
        {
            cComPtr<IUnknown> copy(p);
            EXPECT_EQ(2, obj.m_nRefs);
        }
        EXPECT_EQ(1, obj.m_nRefs);
        cComPtr<IUnknown> moved(std::move(p));
        EXPECT_EQ(1, obj.m_nRefs);
        EXPECT_FALSE(p);
    }
    EXPECT_EQ(0, obj.m_nRefs);
}

TEST(ScopedHandle, StdFileIsClosedAndFlushedAtScopeEnd)
{
    {
        cStdFile f(fopen("scoped.txt", "wb"));
        ASSERT_TRUE(f.IsValid());
        fputs("abc", f.Get());
    }
    char szText[8] = "";
    cStdFile f(fopen("scoped.txt", "rb"));
    ASSERT_TRUE(f.IsValid());
    EXPECT_EQ(3u, fread(szText, 1, sizeof(szText) - 1, f.Get()));
    EXPECT_STREQ("abc", szText);
}

}  // namespace
