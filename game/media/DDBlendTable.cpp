#include "framework/Base.h"
#include "game/media/DDEffects.h"

#include "framework/ScopedHandle.h"

bool DDReadBlendTable(BYTE* lpTable, const char* lpPath)
{
    if (lpDTCon) {
        return true;
    }
    if (!lpTable || !lpPath) {
        return false;
    }
    cStdFile file(fopen(lpPath, "rb"));
    if (!file) {
        return false;
    }
    // Read whole into a copy first: a table of another size is no table of
    // this program, and a short read must not leave half a table behind.
    std::vector<BYTE> vTable(DD_BLEND_TABLE_SIZE + 1);
    size_t nRead = fread(vTable.data(), 1, vTable.size(), file.Get());
    if (nRead != (size_t)DD_BLEND_TABLE_SIZE || ferror(file.Get())) {
        return false;
    }
    memcpy(lpTable, vTable.data(), DD_BLEND_TABLE_SIZE);
    return true;
}
