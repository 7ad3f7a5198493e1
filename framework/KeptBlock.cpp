#include "framework/Base.h"
#include "framework/KeptBlock.h"

#include <mutex>
#include <new>

namespace {

struct cKept {
    std::mutex lock;
    void* lpBlock = nullptr;
    size_t nBytes = 0;
};

// Made once and never destroyed: a block may be freed while the program ends.
cKept& Kept()
{
    static cKept* s_lpKept = new cKept;
    return *s_lpKept;
}

} // namespace

void* AllocKeptBlock(size_t nBytes, size_t* lpGot)
{
    if (nBytes >= KEPT_BLOCK_MIN) {
        cKept& kept = Kept();
        std::lock_guard<std::mutex> guard(kept.lock);
        if (kept.lpBlock && kept.nBytes >= nBytes && kept.nBytes / 2 <= nBytes) {
            void* lpBlock = kept.lpBlock;
            *lpGot = kept.nBytes;
            kept.lpBlock = nullptr;
            kept.nBytes = 0;
            return lpBlock;
        }
    }
    void* lpBlock = ::operator new(nBytes);
    *lpGot = nBytes;
    return lpBlock;
}

void FreeKeptBlock(void* lpBlock, size_t nBytes)
{
    if (!lpBlock) {
        return;
    }
    if (nBytes >= KEPT_BLOCK_MIN) {
        cKept& kept = Kept();
        std::lock_guard<std::mutex> guard(kept.lock);
        if (nBytes > kept.nBytes) {
            std::swap(lpBlock, kept.lpBlock);
            kept.nBytes = nBytes;
        }
    }
    ::operator delete(lpBlock);
}

void FreeKeptBlocks()
{
    cKept& kept = Kept();
    void* lpBlock = nullptr;
    {
        std::lock_guard<std::mutex> guard(kept.lock);
        std::swap(lpBlock, kept.lpBlock);
        kept.nBytes = 0;
    }
    ::operator delete(lpBlock);
}

size_t GetKeptBlockBytes()
{
    cKept& kept = Kept();
    std::lock_guard<std::mutex> guard(kept.lock);
    return kept.lpBlock ? kept.nBytes : 0;
}
