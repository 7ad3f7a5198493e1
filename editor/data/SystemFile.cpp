#include "framework/Base.h"
#include "editor/data/EdSystem.h"
#include "framework/DataFile.h"

namespace {

// The fewest bytes a stored text takes: its length field.
const size_t STRING_MIN_BYTES = 4;

// A string list: int32 count, then the texts. Reading empties the list first.
void ReadTextList(FILE* fp, cVector<cString>& v)
{
    int n = 0;
    if (!DataReadCount(fp, &n, STRING_MIN_BYTES, FALSE)) {
        return;
    }
    v.clear();
    v.resize(n);
    for (int i = 0; i < n && !DataIsFailed(fp); i++) {
        DataReadString(fp, &v[i]);
    }
}

void WriteTextList(FILE* fp, cVector<cString>& v)
{
    DataWriteInt(fp, (int)v.size());
    for (auto& str : v) {
        DataWriteString(fp, str);
    }
}

} // namespace

void cEdSystem::Read(FILE* fp)
{
    cRecord::Read(fp);
    const int v = g_nFileVersion;
    m_bbStock.Read(fp);
    if (v >= 501) {
        m_bbStockReset.Read(fp);
    }
    ReadVector(m_vStatusItems, fp);
    m_nnLives.Read(fp);
    if (v >= 191) {
        m_nnInfiniteLives.Read(fp);
    }
    if (v >= 186) {
        ReadVector(m_vModeRankings, fp);
    }
    ReadTextList(fp, m_vstrTerms);
    ReadTextList(fp, m_vstrSounds);
    m_nnBgm.Read(fp);
    if (v >= 202) {
        m_bbBgmLoop.Read(fp);
    }
    ReadVector(m_vTitleMenu, fp);
    ReadVector(m_vMapMenu, fp);
    ReadVector(m_vOptionMenu, fp);
    if (v >= 674) {
        ReadTextList(fp, m_vstrRankingModes);
    }
    if (v >= 961) {
        ReadTextList(fp, m_vstrReplaySaveModes);
        ReadTextList(fp, m_vstrReplayOrders);
    }
    ReadVector(m_vIniOptions, fp);
    if (DataIsFailed(fp)) {
        // The load fails and the record is not used: nothing to upgrade.
        return;
    }
    if (v < DATA_VERSION) {
        ApplyUpgradeRules(v);
    }
    Validate();
}

void cEdSystem::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    m_bbStock.Write(fp);
    m_bbStockReset.Write(fp);
    WriteVector(m_vStatusItems, fp);
    m_nnLives.Write(fp);
    m_nnInfiniteLives.Write(fp);
    WriteVector(m_vModeRankings, fp);
    WriteTextList(fp, m_vstrTerms);
    WriteTextList(fp, m_vstrSounds);
    m_nnBgm.Write(fp);
    m_bbBgmLoop.Write(fp);
    WriteVector(m_vTitleMenu, fp);
    WriteVector(m_vMapMenu, fp);
    WriteVector(m_vOptionMenu, fp);
    WriteTextList(fp, m_vstrRankingModes);
    WriteTextList(fp, m_vstrReplaySaveModes);
    WriteTextList(fp, m_vstrReplayOrders);
    WriteVector(m_vIniOptions, fp);
}

BOOL cEdSystem::Save(BOOL bOnlyIfOlder)
{
    Validate();
    if (bOnlyIfOlder && !IsFileOlderThan(g_lpSystemDataPath, DATA_VERSION)) {
        return TRUE;
    }
    return cRecord::Save(g_lpSystemDataPath);
}
