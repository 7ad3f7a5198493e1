#include "framework/Base.h"
#include "game/data/GameCommonPalette.h"
#include "editor/data/EdPaletteLists.h"

BOOL LoadGameCommonPalette()
{
    // At start-up the play stage holds no stage yet: references of the common
    // palette into a stage palette are not checked against it.
    cEdPaletteLists stage = GetPaletteLists(SRC_STAGE);
    SetStagePaletteLists(cEdPaletteLists());
    BOOL bOk = g_CommonPalette.Load(g_lpCommonPalettePath);
    SetStagePaletteLists(stage);
    return bOk;
}
