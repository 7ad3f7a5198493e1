// What the flow editors read of the open project: the database, the two
// variable-name lists and where the common names are saved. The editor shell
// registers them once the project is loaded (the palettes come through the
// data layer's registration); while nothing is registered, names print empty.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

class cEdDatabase;
class cEdSystem;
class cEdVarName;

struct cFlowProject {
    const cEdDatabase* m_lpDatabase = nullptr;
    cVector<cEdVarName>* m_lpCommonVars = nullptr; // "data\\GValInfo.dat"
    cVector<cEdVarName>* m_lpStageVars = nullptr;  // kept with the stage
    // The project's system settings (the code checker's reduction switch);
    // null: the current reduction.
    const cEdSystem* m_lpSystem = nullptr;
};

// The caller keeps what the pointers name alive while they are registered.
void SetFlowProject(const cFlowProject& project);
const cFlowProject& GetFlowProject();

// The name of entry nIndex of a variable-name list; empty outside the list or
// when no list is registered.
const char* VarNameAt(const cVector<cEdVarName>* lpNames, int nIndex);

// Writes the common names to "data\\GValInfo.dat" at once, through the
// checked temp-and-replace save; a failure is logged and shown and leaves the
// old file. FALSE when no list is registered or the save failed.
BOOL SaveCommonVarNames();
