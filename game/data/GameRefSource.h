// What the game's commands check their references against: the game's
// database and the registered common and stage palettes.
#pragma once
#include "framework/Base.h"
#include "editor/data/CmdRefSource.h"

class cGameRefSource : public cCmdRefSource {
public:
    int GetListLength(int nList) const override;
    long long GetSwordTypeTime(int nSwordType) const override;
    int GetPaletteLength(int nPalette, int nList) const override;
};
