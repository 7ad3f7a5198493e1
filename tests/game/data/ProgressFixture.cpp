#include "framework/Base.h"
#include "tests/game/data/ProgressFixture.h"

const std::vector<PROGRESSFIELD> g_ProgressFields = {
    { "PlayerSaved", 0, 0 }, { "MapX", 0, 0 }, { "MapY", 0, 0 }, { "Legacy", 0, 916 }, { "AfterClear", 916, 0 },
    { "MapRound", 0, 0 }, { "InStage", 915, 0 }, { "Cmd1", 758, 0 }, { "Cmd2", 758, 0 }, { "Cmd3", 758, 0 },
    { "StageNo", 0, 0 }, { "SubStage", 0, 0 }, { "LivesOnContinue", 0, 0 }, { "Lives", 0, 0 },
    { "Score", 0, 0 }, { "TotalScore", 0, 0 }, { "BestTotal", 0, 0 }, { "RestTime", 0, 0 },
    { "ClearTime", 0, 0 }, { "RestHp", 182, 0 }, { "RestSp", 182, 0 }, { "Numbered", 0, 0 },
    { "NextSub", 915, 0 }, { "Bgm", 0, 0 }, { "BgmOption", 166, 0 }, { "MapDir", 194, 0 },
    { "StepBack", 190, 0 }, { "PrevX", 191, 0 }, { "PrevY", 191, 0 }, { "OpenStages", 0, 0 },
    { "LivesStart", 915, 0 }, { "TotalScoreStart", 915, 0 }, { "Slot", 0, 0 }, { "AutoSave", 169, 0 },
    { "RankShown", 0, 0 }, { "RankTable", 0, 0 }, { "StartPos", 678, 0 }, { "StartX", 678, 0 },
    { "StartY", 678, 0 }, { "StartDir", 679, 0 }, { "ClearFlag", 944, 0 },
};

namespace {
bool Holds(int nVersion, int nSince, int nUntil)
{
    return nVersion >= nSince && (nUntil == 0 || nVersion < nUntil);
}
} // namespace

cByteBuilder cProgressFile::Build() const
{
    cByteBuilder b;
    b.I32(nVersion);
    int nCount = 0;
    for (const PROGRESSFIELD& f : g_ProgressFields) {
        nCount += Holds(nVersion, f.nSince, f.nUntil);
    }
    b.I32(nCount);
    for (const PROGRESSFIELD& f : g_ProgressFields) {
        if (Holds(nVersion, f.nSince, f.nUntil)) {
            auto it = values.find(f.lpName);
            b.I32(it == values.end() ? 0 : it->second);
        }
    }
    struct STR {
        const char* lpName;
        int nSince;
    };
    const STR strs[] = { { "StagePath", 0 }, { "RecordName", 724 }, { "NextStage", 915 }, { "RankingName", 0 } };
    int nStrings = 0;
    for (const STR& s : strs) nStrings += nVersion >= s.nSince;
    b.I32(nStrings);
    for (const STR& s : strs) {
        if (nVersion >= s.nSince) {
            auto it = strings.find(s.lpName);
            b.Str(it == strings.end() ? "" : it->second.c_str());
        }
    }
    b.Raw(wTime, 16);
    auto ints = [&b](const std::vector<int>& v) {
        b.I32((int)v.size());
        for (int n : v) b.I32(n);
    };
    if (nVersion >= 501) ints(vCarry);
    b.I32((int)vPlayers.size());
    for (const auto& p : vPlayers) b.Raw(p.data(), p.size());
    b.I32((int)vStageRecords.size());
    for (const auto& r : vStageRecords) b.Raw(r.data(), r.size());
    b.I32((int)vStageResults.size());
    for (const auto& r : vStageResults) b.I32(2).I32(r.first).I32(r.second).I32(0);
    ints(vMapFlags);
    ints(vCommonVars);
    if (nVersion >= 915) ints(vCommonVarsStart);
    return b;
}

cProgressFile FreshProgressFile(int nStageResults, const std::vector<unsigned char>& player)
{
    cProgressFile f;
    f.values["OpenStages"] = 1;
    f.values["Slot"] = -1;
    f.strings["RankingName"] = "aaa";
    f.vPlayers.push_back(player);
    f.vStageResults.assign(nStageResults, { 0, 0 });
    f.vMapFlags.assign(1000, 0);
    f.vMapFlags[0] = 1;
    f.vCommonVars.assign(1001, 0);
    f.vCommonVarsStart.assign(1001, 0);
    return f;
}

std::vector<unsigned char> StageRecordBytes(int nVersion, const char* lpPath, const char* lpName, int n1, int n2,
                                            int n3, int nBest)
{
    cByteBuilder b;
    if (nVersion >= 759) {
        b.I32(4).I32(n1).I32(n2).I32(n3).I32(nBest).I32(2).Str(lpPath).Str(lpName);
    } else {
        b.I32(1).I32(nBest).I32(1).Str(lpPath);
    }
    return b.Data();
}
