// The field tables of the block, character and item definitions as the file
// forms give them (width, first version, default), hand-built base forms from
// them, and a registered common and stage palette, for the definition tests.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "tests/editor/data/FlowRecordTestIo.h"
#include "tests/support/ByteBuilder.h"

#include <map>

struct cFieldSpec {
    int nWidth;
    int nDefault;
    int nSince; // 0: every version
};

// Field k (1-based, as the tables number them) is element k - 1.
extern const std::vector<cFieldSpec> g_BlockFieldSpec;
extern const std::vector<cFieldSpec> g_CharaFieldSpec;
extern const std::vector<cFieldSpec> g_ItemFieldSpec;

// The members of an inheritance group: field numbers, or these.
const int GROUP_NAME = 0;
const int GROUP_CONDS = -1;
const int GROUP_LIST = -2; // a character's flows, an item's commands
extern const std::vector<std::vector<int>> g_BlockGroupSpec;
extern const std::vector<std::vector<int>> g_CharaGroupSpec;
extern const std::vector<std::vector<int>> g_ItemGroupSpec;

// The base form at a version: the fields that version holds, each with its
// value in values or else its default, and the name.
cByteBuilder BaseForm(const std::vector<cFieldSpec>& fieldTable, int nVersion, const std::map<int, int>& values,
                      const char* lpName = "");
// Byte offset of field k in a current base form (after the field count).
size_t FieldOffset(const std::vector<cFieldSpec>& fieldTable, int k);
// The numeric fields of a current base form, in order.
cByteBuilder DefaultFields(const std::vector<cFieldSpec>& fieldTable);

// The base form alone, as cRecord::Write gives it (no validation).
std::vector<unsigned char> BaseFormBytes(cRecord& rec);

// A common and a stage palette registered for the life of the object, each
// list holding its empty entry 0.
struct cTestPalettes {
    cVector<cEdBlock> vCommonBlocks, vStageBlocks;
    cVector<cEdChara> vCommonCharas, vStageCharas;
    cVector<cEdItem> vCommonItems, vStageItems;

    cTestPalettes();
    ~cTestPalettes();
};
