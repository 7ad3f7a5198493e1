// The one-line summaries of commands that fill the rows of command lists: how
// long the command runs, whether in parallel, its kind's name and the settings
// that matter. One function per kind, in a table per command family.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "editor/data/FlowCmdKinds.h"

class cEdFlowCmd;

// Appends the summary of the command to the row text.
typedef void (*tCmdSummary)(cString& strRow, const cEdFlowCmd& cmd);

// Family 0 (character flows): entry k summarises kind k; entry 0 is null.
extern const tCmdSummary g_CmdSummaryTable[CMD_KIND_COUNT];
// Family 1 (item effect lists): entry 1 is the flow change; entry k from 2 on
// is the family-0 summary of kind k + 15; entry 0 is null.
extern const tCmdSummary g_FlowCmdSummaryTable[FLOW_CMD_KIND_COUNT];

// The row text of a command through its family's table: empty for kind 0 or a
// kind outside the table.
cString FormatCmdSummary(const cEdFlowCmd& cmd);
