// A flow: one behaviour rule of a character definition or of a command: a
// trigger, basic conditions, key conditions and the commands it runs.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "editor/data/Cond.h"
#include "editor/data/KeyCond.h"

class cEdFlowCmd;

// How deep flows may nest inside commands in a file; a deeper file is damaged.
const int MAX_FLOW_DEPTH = 32;

class cEdFlow : public cRecord {
public:
    cEdFlow();
    cEdFlow(const cEdFlow& src);
    cEdFlow& operator=(const cEdFlow& src);
    ~cEdFlow() override;

    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    void ApplyDefaults();
    // Validates every condition, key condition and command; the command count.
    int Validate();
    void CheckPaletteRefs();

    bool operator==(const cEdFlow& other) const;
    bool operator!=(const cEdFlow& other) const { return !(*this == other); }

    cString m_strMemo;
    char m_nId;
    char m_nGroup;
    char m_bTestPlayOnly;
    cVector<cCond> m_vecCond;
    char m_nJudge;
    char m_bLatch;
    char m_nTrigger;
    char m_bTargetFromTrigger;
    char m_nTargetSlot;
    char m_nKeyEase;
    char m_bRepeatWhileHeld;
    cVector<cKeyCond> m_vecKeyCond;
    cVector<cEdFlowCmd> m_vecCmd;

private:
    void ApplyVersionFixes(int nFileVersion);
};

// Erases every flow meant only for test play, keeping the others in order.
void RemoveTestPlayFlows(cVector<cEdFlow>& vFlows);

#include "editor/data/EdFlowCmd.h"
