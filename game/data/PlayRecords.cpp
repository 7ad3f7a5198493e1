#include "framework/Base.h"
#include "game/data/PlayRecords.h"

cStageResult::cStageResult()
{
    DeclareFields(DATA_VERSION);
    Clear();
}

void cStageResult::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nCleared);
    DeclareField(&m_nBestScore);
}

cStageRecord::cStageRecord()
{
    DeclareFields(DATA_VERSION);
    Clear();
}

void cStageRecord::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strStagePath);
    if (nVersion >= STAGE_RECORD_NAME_VERSION) {
        DeclareField(&m_strRecordName);
        DeclareField(&m_nCmdValue1);
        DeclareField(&m_nCmdValue2);
        DeclareField(&m_nCmdValue3);
    }
    DeclareField(&m_nBestScore);
}

void cStageRecord::Read(FILE* fp)
{
    int nVersion = g_nFileVersion;
    cRecord::Read(fp);
    if (nVersion < STAGE_RECORD_NAME_VERSION) {
        // Older files kept one result per path.
        m_strRecordName = m_strStagePath;
        m_nCmdValue1 = 0;
    }
}

cPlayerSave::cPlayerSave()
{
    DeclareFields(DATA_VERSION);
    Clear();
}

void cPlayerSave::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nCarry11);
    DeclareField(&m_nCarry12);
    DeclareField(&m_nCarry22);
    DeclareField(&m_nCarry23);
    DeclareField(&m_nCarry24);
}

void cPlayerSave::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (!DataIsFailed(fp)) {
        m_Chara.Read(fp);
    }
}

void cPlayerSave::Write(FILE* fp)
{
    cRecord::Write(fp);
    m_Chara.Write(fp);
}
