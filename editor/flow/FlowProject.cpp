#include "framework/Base.h"
#include "editor/flow/FlowProject.h"

#include "editor/data/EdStageParts.h"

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
