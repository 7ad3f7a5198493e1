// The numeric fields of the system data in file order, with the file versions
// that hold each and its default.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdSystem.h"

struct cSystemField {
    int cEdSystem::*m_pnField;   // an int32 field, or null for a byte field
    BYTE cEdSystem::*m_pbyField;
    int m_nFrom;                 // first file version that holds it
    int m_nTo;                   // last file version that holds it
    int m_nDefault;
};

extern const cSystemField g_SystemFieldTable[];
extern const int g_nSystemFieldCount;
