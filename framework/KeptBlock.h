// One large block of memory kept when it is freed, for the next request of
// about its size: the heap gives large blocks back to the system, and the
// pages of a fresh one cost more than the work done in them. The block kept
// stays held until another takes its place or FreeKeptBlocks.
#pragma once
#include "framework/Base.h"

// From this size up a freed block is kept.
const size_t KEPT_BLOCK_MIN = (size_t)4 << 20;

// At least nBytes (*lpGot: how many), the kept block when it holds nBytes and
// no more than twice that; throws std::bad_alloc as operator new does.
void* AllocKeptBlock(size_t nBytes, size_t* lpGot);
// Frees a block of nBytes from AllocKeptBlock (null is ignored); a large one
// is kept when it is larger than the one kept, which is freed instead.
void FreeKeptBlock(void* lpBlock, size_t nBytes);
void FreeKeptBlocks();
// The size of the block kept now (0 when none is).
size_t GetKeptBlockBytes();
