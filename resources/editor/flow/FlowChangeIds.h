// Resource numbers of the flow-command picker and the flow-change dialog.
#pragma once

#define IDD_FLOW_CMD_KIND 216
#define IDD_CMD_FLOW_CHANGE 217
#define IDC_FC_OPERATION 1178
#define IDC_FC_FLOW_ID 1096
#define IDC_FC_FLOWS 1179
