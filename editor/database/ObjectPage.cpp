#include "framework/Base.h"
#include "editor/database/ObjectPage.h"
#include "editor/data/EdObjectTables.h"

const cString* InheritSourceRows(int nEditKind)
{
    switch (nEditKind) {
    case EDIT_KIND_CELL: return g_InheritSourceTable.GetRows();
    case EDIT_KIND_STAGE: return g_InheritSourceCommonTable.GetRows();
    default: return g_InheritSourceNoneTable.GetRows();
    }
}
