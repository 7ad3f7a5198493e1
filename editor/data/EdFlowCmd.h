// A command: one step of a flow or of an item's effect list. Its kind indexes
// the command-kind table of its family; the table sizes its parameters.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "editor/data/Cond.h"
#include "editor/data/EdFlow.h"
#include "editor/data/EdMove.h"
#include "editor/data/EdRecPtr.h"
#include "editor/data/EdShot.h"
#include "editor/data/FlowCmdKinds.h"

const int MAX_SWORD_TIME = 9999;

class cEdFlowCmd : public cRecord {
public:
    cEdFlowCmd();
    cEdFlowCmd(const cEdFlowCmd& src) = default;
    cEdFlowCmd& operator=(const cEdFlowCmd& src) = default;
    ~cEdFlowCmd() override = default;

    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    void ApplyDefaults();
    // Resets what is out of range and sizes the parameters by the kind table;
    // the number of nested flows.
    int Validate();
    // Resets item, block and character numbers outside their palettes.
    void CheckPaletteRefs();

    // The row of the command's kind, or null when family or kind is outside
    // the tables.
    const cCmdKindInfo* GetKindInfo() const { return GetCmdKindInfo(m_nFamily, m_nKind); }
    // The family-0 kind this command stands for (-1 when none).
    int GetEquivalentKind() const { return GetEquivalentCmdKind(m_nFamily, m_nKind); }

    bool operator==(const cEdFlowCmd& other) const;
    bool operator!=(const cEdFlowCmd& other) const { return !(*this == other); }

    char m_nFamily;
    char m_nKind;
    cVector<int> m_vecParam;
    cString m_strText;
    cEdRecPtr<cEdMove> m_move;
    cEdRecPtr<cEdShot> m_shot;
    short m_nTime;
    short m_nTimePerClone;
    char m_bParallel;
    short m_nSound;
    char m_bMuteOffScreen;
    short m_nAnime;
    cEdRecPtr<cCondList> m_condList;
    cVector<cEdFlow> m_vecFlow;

private:
    void ValidateFamilyAndKind();
    void ValidateReferences();
    void ValidateSword();
};
