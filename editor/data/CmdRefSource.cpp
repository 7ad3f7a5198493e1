#include "framework/Base.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/EdShot.h"

namespace {
const cCmdRefSource* s_lpSource = nullptr;

int EffectCountOfSource()
{
    const cCmdRefSource* lpSource = s_lpSource;
    return lpSource ? lpSource->GetListLength(DBLIST_EFFECT) : -1;
}
} // namespace

void SetCmdRefSource(const cCmdRefSource* lpSource)
{
    s_lpSource = lpSource;
    // Shot records check their effect against the same database.
    cEdShot::SetEffectCountFunc(lpSource ? &EffectCountOfSource : nullptr);
}

const cCmdRefSource* GetCmdRefSource()
{
    return s_lpSource;
}

BOOL IsInList(const cCmdRefSource& src, int nList, int nIndex)
{
    return nIndex >= 0 && nIndex < src.GetListLength(nList);
}

BOOL IsInPalette(const cCmdRefSource& src, int nPalette, int nList, int nIndex)
{
    return nIndex >= 0 && nIndex < src.GetPaletteLength(nPalette, nList);
}
