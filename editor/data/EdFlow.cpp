#include "framework/Base.h"
#include "editor/data/EdFlow.h"
#include "editor/data/ReadRules.h"

namespace {
// Flows nest through their commands; the depth of the flow being read.
thread_local int t_nReadDepth = 0;

struct cReadDepthGuard {
    cReadDepthGuard() { t_nReadDepth++; }
    ~cReadDepthGuard() { t_nReadDepth--; }
};

// A trigger at or above nFrom moves up by nBy.
void Renumber(char& nTrigger, int nFrom, int nBy)
{
    if (nTrigger >= nFrom) {
        nTrigger = (char)(nTrigger + nBy);
    }
}
} // namespace

cEdFlow::cEdFlow()
{
    ApplyDefaults();
}

cEdFlow::cEdFlow(const cEdFlow& src) = default;
cEdFlow& cEdFlow::operator=(const cEdFlow& src) = default;
cEdFlow::~cEdFlow() = default;

void cEdFlow::ApplyDefaults()
{
    Clear();
    m_nKeyEase = 3;
}

void cEdFlow::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nId);
    DeclareField(&m_nGroup);
    DeclareField(&m_bTestPlayOnly);
    DeclareField(&m_nJudge);
    DeclareField(&m_bLatch);
    DeclareField(&m_nTrigger);
    if (nVersion > 761) {
        DeclareField(&m_bTargetFromTrigger);
    }
    if (nVersion > 766) {
        DeclareField(&m_nTargetSlot);
    }
    DeclareField(&m_nKeyEase);
    DeclareField(&m_bRepeatWhileHeld);
    if (nVersion > 675) {
        DeclareField(&m_strMemo);
    }
}

void cEdFlow::Read(FILE* fp)
{
    cReadDepthGuard guard;
    if (t_nReadDepth > MAX_FLOW_DEPTH) {
        DataMarkDamaged(fp, "flows nested too deep");
        return;
    }
    int nFileVersion = DataFileVersion(fp);
    cRecord::Read(fp);
    ReadVector(m_vecCond, fp);
    ReadVector(m_vecKeyCond, fp);
    ReadVector(m_vecCmd, fp);
    if (nFileVersion < DATA_VERSION) {
        ApplyVersionFixes(nFileVersion);
    }
    ApplyReadRulesToFlow(*this, fp);
    Validate();
}

void cEdFlow::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    WriteVector(m_vecCond, fp);
    WriteVector(m_vecKeyCond, fp);
    WriteVector(m_vecCmd, fp);
}

// Triggers were inserted into the table over the versions; each step sees the
// value the one before it left.
void cEdFlow::ApplyVersionFixes(int nFileVersion)
{
    if (nFileVersion <= 131) {
        Renumber(m_nTrigger, 11, 1);
    }
    if (nFileVersion < 163 && m_nTrigger != 0) {
        m_nGroup = 0;
    }
    if (nFileVersion < 164) {
        Renumber(m_nTrigger, 5, 2);
    }
    if (nFileVersion < 762) {
        Renumber(m_nTrigger, 18, 3);
    }
    if (nFileVersion < 900) {
        Renumber(m_nTrigger, 2, 1);
        Renumber(m_nTrigger, 4, 1);
        Renumber(m_nTrigger, 21, 1);
        Renumber(m_nTrigger, 23, 1);
    }
}

int cEdFlow::Validate()
{
    for (auto& cond : m_vecCond) {
        cond.Validate();
    }
    for (auto& keyCond : m_vecKeyCond) {
        keyCond.Validate();
    }
    for (auto& cmd : m_vecCmd) {
        cmd.Validate();
    }
    return (int)m_vecCmd.size();
}

void cEdFlow::CheckPaletteRefs()
{
    for (auto& cmd : m_vecCmd) {
        cmd.CheckPaletteRefs();
    }
}

bool cEdFlow::operator==(const cEdFlow& other) const
{
    return cRecord::IsEqual(*this, other) && m_vecCond == other.m_vecCond
        && m_vecKeyCond == other.m_vecKeyCond && m_vecCmd == other.m_vecCmd;
}

void RemoveTestPlayFlows(cVector<cEdFlow>& vFlows)
{
    vFlows.erase(std::remove_if(vFlows.begin(), vFlows.end(),
                                [](const cEdFlow& f) { return f.m_bTestPlayOnly != 0; }),
                 vFlows.end());
}
