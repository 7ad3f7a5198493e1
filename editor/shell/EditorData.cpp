#include "framework/Base.h"
#include "editor/shell/EditorData.h"

#include "editor/data/DatabaseRefSource.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/flow/FlowProject.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"

cEdDatabase g_EdDatabase;
cEdSystem g_EdSystem;
cEdCommonPalette g_EdCommonPalette;
cEdWorldMap g_EdWorldMap;
cEdStage g_EdStage;
cVector<cEdVarName> g_vGValNames;

namespace {

const cDatabaseRefSource g_RefSource(g_EdDatabase);

int GetBgmCount()
{
    return (int)g_EdDatabase.m_vBgms.size();
}

} // namespace

void RegisterStagePalette()
{
    SetStagePaletteLists(g_EdStage.GetPaletteLists());
}

void RegisterProjectSources()
{
    SetCommonPaletteLists(g_EdCommonPalette.GetPaletteLists());
    RegisterStagePalette();
    cEdSystem::SetBgmCountSource(GetBgmCount);
    SetCmdRefSource(&g_RefSource);
    cFlowProject flow;
    flow.m_lpDatabase = &g_EdDatabase;
    flow.m_lpCommonVars = &g_vGValNames;
    flow.m_lpStageVars = &g_EdStage.m_vVarName;
    flow.m_lpSystem = &g_EdSystem;
    SetFlowProject(flow);
}

BOOL SaveRecordOrSay(cRecord& rec, const char* lpPath)
{
    if (rec.Save(lpPath)) {
        return TRUE;
    }
    WriteLog("%s の保存に失敗", lpPath);
    ErrorBox("%s の保存に失敗しました！", lpPath);
    return FALSE;
}
