// Vox.dll: Ogg Vorbis music players for the programs' music manager.
// CreateVox makes a player object whose first member is its table of
// operations; each is called with the object first, in the standard
// calling convention.
#include "framework/Base.h"
#include "programs/vox/VoxStream.h"

#include <new>

namespace {

struct VOXOBJECT {
    void** lpOps;
    cVoxStream stream;
};

BYTE WINAPI OpLoad(VOXOBJECT* p, const char* lpPath) { return p->stream.Load(lpPath) ? 1 : 0; }
void WINAPI OpPlay(VOXOBJECT* p) { p->stream.Play(); }
void WINAPI OpStop(VOXOBJECT* p) { p->stream.Stop(); }
void WINAPI OpReset(VOXOBJECT* p) { p->stream.Reset(); }
void WINAPI OpSetLoopCount(VOXOBJECT* p, int n) { p->stream.SetLoopCount(n); }
void WINAPI OpSetVolume(VOXOBJECT* p, float f) { p->stream.SetVolume(f); }
// The positions the programs never call do nothing.
void WINAPI OpNone(VOXOBJECT*) {}
void WINAPI OpRelease(VOXOBJECT* p) { delete p; }

void* s_Ops[10] = {
    (void*)OpLoad, (void*)OpPlay, (void*)OpStop, (void*)OpReset, (void*)OpSetLoopCount,
    (void*)OpNone, (void*)OpSetVolume, (void*)OpNone, (void*)OpNone, (void*)OpRelease,
};

} // namespace

extern "C" void* WINAPI CreateVox()
{
    VOXOBJECT* p = new (std::nothrow) VOXOBJECT;
    if (p) {
        p->lpOps = s_Ops;
    }
    return p;
}

// Every block written into a player's secondary buffer, as read back from
// it, goes to lpTap (null: to nobody). For checking what reached the device.
extern "C" void WINAPI VoxSetTap(VOXTAPPROC lpTap, void* lpContext)
{
    SetVoxTap(lpTap, lpContext);
}
