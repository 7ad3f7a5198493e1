// Progress files built by hand from the record's field list, for any version.
#pragma once
#include "framework/Base.h"
#include "tests/support/ByteBuilder.h"

#include <map>
#include <string>

struct cProgressFile {
    int nVersion = 962;
    std::map<std::string, int> values;  // by the names of PROGRESS_FIELDS
    std::map<std::string, std::string> strings;
    std::vector<int> vCarry = std::vector<int>(25, 0);
    std::vector<std::vector<unsigned char>> vPlayers;  // each a whole stored form
    std::vector<std::vector<unsigned char>> vStageRecords;
    std::vector<std::pair<int, int>> vStageResults;
    std::vector<int> vMapFlags;
    std::vector<int> vCommonVars;
    std::vector<int> vCommonVarsStart;
    unsigned short wTime[8] = {};

    cByteBuilder Build() const;
};

// The numeric fields of the record in file order, with the first version
// that stores each one and the first version that no longer does.
struct PROGRESSFIELD {
    const char* lpName;
    int nSince;
    int nUntil;
};
extern const std::vector<PROGRESSFIELD> g_ProgressFields;
// A new progress (count of numbered-stage results given) as the 962 file has it.
cProgressFile FreshProgressFile(int nStageResults, const std::vector<unsigned char>& player);
// A stored cStageRecord at a version.
std::vector<unsigned char> StageRecordBytes(int nVersion, const char* lpPath, const char* lpName, int n1, int n2,
                                            int n3, int nBest);
