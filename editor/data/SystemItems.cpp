#include "framework/Base.h"
#include "editor/data/SystemItems.h"

cCmd::cCmd()
{
    Clear();
    m_bShown = 1;
}

cCmd::cCmd(int bShown, const char* lpLabel) : cCmd()
{
    m_bShown = bShown;
    m_strLabel = lpLabel;
}

void cCmd::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bShown);
    DeclareField(&m_strLabel);
}

cStatusItem::cStatusItem()
{
    Clear();
}

void cStatusItem::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bShown);
    DeclareField(&m_bSymbol);
    DeclareField(&m_nDigits);
    if (nVersion >= 204) {
        DeclareField(&m_bShowValue);
    }
    if (nVersion >= 587) {
        DeclareField(&m_nWarnValue);
        DeclareField(&m_nWarnUnit);
    }
    DeclareField(&m_strLabel);
}

void cStatusItem::Read(FILE* fp)
{
    cRecord::Read(fp);
    // Older releases always showed the numbers of HP and SP.
    if (g_nFileVersion < 204) {
        m_bShowValue = 1;
    }
}

cModeRanking::cModeRanking()
{
    Clear();
    m_bbItems.Reset(ITEM_COUNT);
}

void cModeRanking::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_bOn);
}

void cModeRanking::Read(FILE* fp)
{
    cRecord::Read(fp);
    m_bbItems.Read(fp);
}

void cModeRanking::Write(FILE* fp)
{
    cRecord::Write(fp);
    m_bbItems.Write(fp);
}
