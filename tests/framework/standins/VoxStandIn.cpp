// Vox.dll stand-in: CreateVox makes objects whose first member is their table
// of operations; loading succeeds for a file that exists.
#include "StandInLog.h"

namespace {

struct OBJ {
    void** lpOps;
    int nId;
};
int s_nNext = 0;
int s_bNullFactory = 0;

BYTE WINAPI OpLoad(OBJ* p, const char* lpPath)
{
    DWORD a = GetFileAttributesA(lpPath);
    BOOL bOk = a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
    Record("%d load %s %d", p->nId, lpPath, bOk);
    return bOk ? 1 : 0;
}
void WINAPI OpPlay(OBJ* p) { Record("%d play", p->nId); }
void WINAPI OpStop(OBJ* p) { Record("%d stop", p->nId); }
void WINAPI OpReset(OBJ* p) { Record("%d reset", p->nId); }
void WINAPI OpLoop(OBJ* p, int n) { Record("%d loop %d", p->nId, n); }
void WINAPI OpUnused(OBJ* p) { Record("%d unused", p->nId); }
void WINAPI OpVolume(OBJ* p, float f) { Record("%d volume %.2f", p->nId, f); }
void WINAPI OpRelease(OBJ* p)
{
    Record("%d release", p->nId);
    delete p;
}

void* s_Ops[10] = { (void*)OpLoad, (void*)OpPlay, (void*)OpStop, (void*)OpReset, (void*)OpLoop,
                    (void*)OpUnused, (void*)OpVolume, (void*)OpUnused, (void*)OpUnused, (void*)OpRelease };

} // namespace

extern "C" void* WINAPI CreateVox()
{
    if (s_bNullFactory) {
        Record("create null");
        return nullptr;
    }
    OBJ* p = new OBJ{ s_Ops, s_nNext++ };
    Record("create %d", p->nId);
    return p;
}

extern "C" void WINAPI StandInNullFactory(int b) { s_bNullFactory = b; }
