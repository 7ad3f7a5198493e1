#include "framework/Base.h"
#include "editor/data/KeyCond.h"

cKeyCond::cKeyCond()
{
    SetDefaults();
    m_vKeyState.resize(KEYCOND_COUNT, 0);
}

void cKeyCond::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_cFrontBack);
    DeclareField(&m_sPressMin);
    DeclareField(&m_sPressMax);
    DeclareField(&m_cPressInfinite);
    DeclareField(&m_cJudge);
}

void cKeyCond::Read(FILE* fp)
{
    cRecord::Read(fp);
    m_vKeyState.Read(fp);
    // Every key is looked up by its index: a shorter stored vector gets "--"
    // for the keys it lacks.
    if (m_vKeyState.size() < (size_t)KEYCOND_COUNT) {
        m_vKeyState.resize(KEYCOND_COUNT, 0);
    }
    Validate();
}

void cKeyCond::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    m_vKeyState.Write(fp);
}
