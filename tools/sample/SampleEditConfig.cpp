#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "editor/data/EditConfig.h"
#include "editor/data/ProjectPaths.h"
#include "framework/Log.h"

BOOL WriteSampleEditConfig()
{
    // The editor opens the playable sample stage on its first start.
    cEditConfig config;
    config.SetDefaults();
    config.m_strLastStage = SAMPLE_STAGE_FILE;
    if (!config.Save(g_PathTable[PATH_EDIT_CONFIG])) {
        WriteLog("%s が書けません！", g_PathTable[PATH_EDIT_CONFIG]);
        return FALSE;
    }
    return TRUE;
}
