#include "framework/Base.h"
#include "game/data/GameWorldMap.h"
#include "editor/data/ProjectPaths.h"

BOOL LoadGameWorldMap()
{
    return g_WorldMap.Load(g_PathTable[PATH_WORLD_MAP]);
}
