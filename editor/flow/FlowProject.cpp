#include "framework/Base.h"
#include "editor/flow/FlowProject.h"

#include "editor/data/Database.h"
#include "editor/data/EdStageParts.h"
#include "editor/data/ProjectPaths.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"

namespace {
cFlowProject g_FlowProject;
}

void SetFlowProject(const cFlowProject& project) { g_FlowProject = project; }
const cFlowProject& GetFlowProject() { return g_FlowProject; }

const char* VarNameAt(const cVector<cEdVarName>* lpNames, int nIndex)
{
    if (!lpNames || nIndex < 0 || nIndex >= (int)lpNames->size()) {
        return "";
    }
    return (*lpNames)[nIndex].m_strName.c_str();
}

BOOL SaveCommonVarNames()
{
    cVector<cEdVarName>* lpNames = g_FlowProject.m_lpCommonVars;
    if (!lpNames) {
        return FALSE;
    }
    const char* lpPath = g_PathTable[PATH_GVAL_INFO];
    if (SaveListFile(*lpNames, lpPath)) {
        return TRUE;
    }
    WriteLog("%s の保存に失敗", lpPath);
    ErrorBox("%s の保存に失敗しました！", lpPath);
    return FALSE;
}
