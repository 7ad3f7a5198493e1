// Hand-built file forms of flows and commands at a given file version, and a
// reference source with lists of chosen lengths, for the flow and command tests.
#pragma once
#include "framework/Base.h"
#include "editor/data/CmdRefSource.h"
#include "tests/support/ByteBuilder.h"

#include <map>

// One command as an older or current file holds it, with no sub-records and
// no nested flows.
struct cCmdBytes {
    int nFamily = 0, nKind = 0, nTime = 0, nTimePerClone = 0, nParallel = 0;
    int nSound = 0, nMute = 1, nAnime = 0;
    const char* lpText = "";
    std::vector<int> vParam;

    void AppendTo(cByteBuilder& bb, int nVersion) const
    {
        bb.Fields(8).I8(nFamily).I8(nKind).I16(nTime).I16(nTimePerClone).I8(nParallel);
        bb.I16(nSound).I8(nMute).I16(nAnime).Strings(1).Str(lpText);
        bb.I32(0).I32(0); // no movement, no shot
        if (nVersion > 763) {
            bb.I32(0); // no condition set
        }
        bb.I32(0); // no nested flows
        bb.I32((int)vParam.size());
        for (int v : vParam) {
            bb.I32(v);
        }
    }
};

// One flow's base form; the gated fields are written only where the version has them.
struct cFlowBytes {
    int nId = 0, nGroup = 0, nTestPlay = 0, nJudge = 0, nLatch = 0, nTrigger = 0;
    int nTargetFromTrigger = 0, nTargetSlot = 0, nKeyEase = 3, nRepeat = 0;
    const char* lpMemo = "";
    std::vector<cCmdBytes> vCmd;

    void AppendTo(cByteBuilder& bb, int nVersion) const
    {
        int nFields = 8 + (nVersion > 761) + (nVersion > 766);
        bb.Fields(nFields).I8(nId).I8(nGroup).I8(nTestPlay).I8(nJudge).I8(nLatch).I8(nTrigger);
        if (nVersion > 761) {
            bb.I8(nTargetFromTrigger);
        }
        if (nVersion > 766) {
            bb.I8(nTargetSlot);
        }
        bb.I8(nKeyEase).I8(nRepeat);
        if (nVersion > 675) {
            bb.Strings(1).Str(lpMemo);
        } else {
            bb.Strings(0);
        }
        bb.I32(0).I32(0); // no conditions, no key conditions
        bb.I32((int)vCmd.size());
        for (const auto& cmd : vCmd) {
            cmd.AppendTo(bb, nVersion);
        }
    }
};

const int FIXTURE_SENTINEL = 0x5A5A1234;

// A database and palettes of chosen list lengths.
class cFakeRefSource : public cCmdRefSource {
public:
    cFakeRefSource()
    {
        for (int i = 0; i < DBLIST_COUNT; i++) {
            m_anList[i] = 10;
        }
        for (int p = 0; p < 2; p++) {
            for (int l = 0; l < 3; l++) {
                m_anPalette[p][l] = 10;
            }
        }
        SetCmdRefSource(this);
    }
    ~cFakeRefSource() override { SetCmdRefSource(nullptr); }
    int GetListLength(int nList) const override { return m_anList[nList]; }
    long long GetSwordTypeTime(int nSwordType) const override
    {
        auto it = m_SwordTime.find(nSwordType);
        return it == m_SwordTime.end() ? 1 : it->second;
    }
    int GetPaletteLength(int nPalette, int nList) const override { return m_anPalette[nPalette][nList]; }

    int m_anList[DBLIST_COUNT];
    int m_anPalette[2][3];
    std::map<int, long long> m_SwordTime;
};
