#include "framework/Base.h"
#include "editor/database/DataContext.h"

int g_nEditKind = EDIT_KIND_CELL;
cPropSheet* g_lpBlockSheet = nullptr;
cCharaDataSheet* g_lpCharaSheet = nullptr;
cItemDataSheet* g_lpItemSheet = nullptr;
cEdBlock* g_lpEditBlock = nullptr;
cEdChara* g_lpEditChara = nullptr;
cEdItem* g_lpEditItem = nullptr;
int g_nEditIndex = 0;
int g_nCharaSheetPage = 0;
int g_nBlockSheetPage = 0;
int g_nItemSheetPage = 0;
cVector<cCond> g_vAppearCondClip;
cVector<cEdFlow> g_vFlowClip;
cVector<cCond> g_vFlowCondClip;
cVector<cKeyCond> g_vKeyCondClip;
cVector<cEdFlowCmd> g_vCmdClip;
cVector<cEdFlowCmd> g_vItemCmdClip;
BOOL g_bStageModified = FALSE;
BOOL g_bCommonModified = FALSE;

namespace {
DATAEDITORHOOKS s_Hooks = {};
DATAEDITORPROJECT s_Project = {};
} // namespace

void SetDataEditorHooks(const DATAEDITORHOOKS& hooks)
{
    s_Hooks = hooks;
}

const DATAEDITORHOOKS& GetDataEditorHooks()
{
    return s_Hooks;
}

void SetDataEditorProject(const DATAEDITORPROJECT& project)
{
    s_Project = project;
}

const DATAEDITORPROJECT& GetDataEditorProject()
{
    return s_Project;
}
