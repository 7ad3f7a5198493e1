#include "framework/Base.h"
#include "tests/editor/data/EdObjectTestKit.h"

const std::vector<cFieldSpec> g_BlockFieldSpec = {
    { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 },
    { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 1, 0 }, { 1, 255, 0 }, { 1, 0, 0 }, { 4, 0, 0 }, { 1, 0, 0 },
    { 2, 0, 0 }, { 1, 0, 0 },
};

const std::vector<cFieldSpec> g_CharaFieldSpec = {
    { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 }, { 1, 0, 0 },                             // 1-4 head
    { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 2, 0, 0 }, { 2, 0, 0 }, { 2, 0, 0 },    // 5-10
    { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 1, 0 }, { 2, 0, 0 }, { 2, 0, 0 },    // 11-16
    { 1, 3, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 196 }, { 1, 1, 0 }, { 2, 0, 0 },  // 17-22
    { 1, 0, 196 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 1, 0 }, { 1, 0, 0 }, { 1, 1, 0 },  // 23-28
    { 1, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 1, 0, 0 }, { 1, 0, 285 }, { 1, 0, 0 },  // 29-34
    { 1, 1, 0 }, { 1, 0, 210 }, { 1, 0, 0 }, { 1, 0, 0 }, { 4, 10, 0 }, { 4, 0, 0 }, // 35-40
    { 2, 10, 0 }, { 1, 0, 201 }, { 4, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 4, 0, 168 }, // 41-46
    { 1, 0, 0 }, { 4, 0, 0 }, { 1, 1, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 },    // 47-52
    { 1, 0, 0 },                                                                     // 53
};

const std::vector<cFieldSpec> g_ItemFieldSpec = {
    { 1, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 2, 0, 0 }, { 2, 0, 0 }, { 1, 2, 0 },
    { 2, 0, 0 }, { 1, 6, 0 }, { 1, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 }, { 1, 1, 0 }, { 1, 0, 0 }, { 1, 1, 0 },
    { 2, 0, 0 },
};

const std::vector<std::vector<int>> g_BlockGroupSpec = {
    { GROUP_NAME }, { GROUP_CONDS, 3, 4 }, { 6, 5, 7 }, { 8 }, { 9 }, { 10, 11 },
    { 12 }, { 13 }, { 14, 15 }, { 16, 17 }, { 18 },
};

const std::vector<std::vector<int>> g_CharaGroupSpec = {
    { GROUP_NAME }, { 26, 27 }, { 28 }, { 29 }, { GROUP_CONDS, 3, 4 }, { 5 }, { 6 }, { 7, 8, 11 }, { 9, 10, 12 },
    { 14, 13, 15 }, { 16 }, { 17 }, { 18 }, { 19, 20, 21 }, { 22, 23 }, { 24, 25 }, { 31 }, { 30 }, { 32, 33 },
    { 34 }, { 35 }, { 36 }, { 37, 38 }, { 39 }, { 40 }, { 42 }, { 43 }, { 44 }, { 45 }, { 46 }, { 47 }, { 41 },
    { 52, 53 }, { 51, 50 }, { 48 }, { 49 }, { GROUP_LIST },
};

const std::vector<std::vector<int>> g_ItemGroupSpec = {
    { GROUP_NAME }, { GROUP_CONDS, 3, 4 }, { 5 }, { 6 }, { 8, 7, 9 }, { 10 }, { 11 }, { 12, 13 },
    { 16 }, { 15 }, { 14 }, { 17 }, { GROUP_LIST },
};

cByteBuilder BaseForm(const std::vector<cFieldSpec>& fieldTable, int nVersion, const std::map<int, int>& values,
                      const char* lpName)
{
    cByteBuilder fields;
    int nCount = 0;
    for (size_t i = 0; i < fieldTable.size(); i++) {
        if (nVersion < fieldTable[i].nSince) {
            continue;
        }
        auto it = values.find((int)i + 1);
        int v = it == values.end() ? fieldTable[i].nDefault : it->second;
        fields.Raw(&v, fieldTable[i].nWidth);
        nCount++;
    }
    cByteBuilder b;
    b.Fields(nCount).Raw(fields.Data().data(), fields.Size()).Strings(1).Str(lpName);
    return b;
}

size_t FieldOffset(const std::vector<cFieldSpec>& fieldTable, int k)
{
    size_t n = 4;
    for (int i = 0; i < k - 1; i++) {
        n += fieldTable[i].nWidth;
    }
    return n;
}

cByteBuilder DefaultFields(const std::vector<cFieldSpec>& fieldTable)
{
    cByteBuilder b;
    for (const auto& f : fieldTable) {
        b.Raw(&f.nDefault, f.nWidth);
    }
    return b;
}

namespace {
struct cBaseOnly {
    cRecord& rec;
    void Write(FILE* fp) { rec.cRecord::Write(fp); }
};
} // namespace

std::vector<unsigned char> BaseFormBytes(cRecord& rec)
{
    cBaseOnly base{ rec };
    return WrittenBytes(base);
}

cTestPalettes::cTestPalettes()
    : vCommonBlocks(1), vStageBlocks(1), vCommonCharas(1), vStageCharas(1), vCommonItems(1), vStageItems(1)
{
    SetCommonPaletteLists({ &vCommonBlocks, &vCommonCharas, &vCommonItems });
    SetStagePaletteLists({ &vStageBlocks, &vStageCharas, &vStageItems });
}

cTestPalettes::~cTestPalettes()
{
    SetCommonPaletteLists({});
    SetStagePaletteLists({});
}
