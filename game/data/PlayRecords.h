// The game-only records kept inside the progress record: the result of one
// numbered stage, the best result of one stage started from the world map and
// the state of one player carried from stage to stage.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "editor/data/EdChara.h"

class cStageResult : public cRecord {
public:
    int m_nCleared;
    int m_nBestScore;

    cStageResult();
    void DeclareFields(int nVersion) override;
};

class cStageRecord : public cRecord {
public:
    cString m_strStagePath;
    cString m_strRecordName;  // the key of the list
    int m_nCmdValue1;         // not 0: the record name carries the variation
    int m_nCmdValue2;
    int m_nCmdValue3;
    int m_nBestScore;

    cStageRecord();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};

// Files before this version hold only the stage path and the best score.
const int STAGE_RECORD_NAME_VERSION = 759;

class cPlayerSave : public cRecord {
public:
    // Its own record with its own field tables, stored after the five numbers.
    cEdChara m_Chara;
    int m_nCarry11;  // HP
    int m_nCarry12;  // SP
    int m_nCarry22;  // time left
    int m_nCarry23;  // lives
    int m_nCarry24;  // music playing

    cPlayerSave();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};
