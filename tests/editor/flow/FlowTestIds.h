// Resource numbers of the flow editors' test pages.
#pragma once

#define IDD_FLOW_TEST_PAGE 3900
#define IDC_FT_CMDS 3901
#define IDC_FT_CONDS 3902
#define IDC_FT_KEYS 3903
