// Resource numbers of the record lists' keys and popup menus.
#pragma once

#define IDA_LIST_G1_V0 105
#define IDA_LIST_G1_V1 108
#define IDA_LIST_G2_V0 106
#define IDA_LIST_G2_V1 110
#define IDA_LIST_G3_V0 107
#define IDA_LIST_G3_V1 109
#define IDA_LIST_G4_V0 111
#define IDA_LIST_G4_V1 112
#define IDM_LIST_G1_V0 112
#define IDM_LIST_G1_V1 115
#define IDM_LIST_G2_V0 113
#define IDM_LIST_G2_V1 116
#define IDM_LIST_G3_V0 114
#define IDM_LIST_G3_V1 117
#define IDM_LIST_G4_V0 176
#define IDM_LIST_G4_V1 177
