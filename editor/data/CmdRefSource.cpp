#include "framework/Base.h"
#include "editor/data/CmdRefSource.h"

namespace {
const cCmdRefSource* s_lpSource = nullptr;
}

void SetCmdRefSource(const cCmdRefSource* lpSource)
{
    s_lpSource = lpSource;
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
