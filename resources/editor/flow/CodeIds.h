// Resource numbers of the code-execution, arrange and loop command dialogs.
#pragma once
#define IDD_CMD_CODE 252
#define IDD_CMD_ARRANGE 279
#define IDD_CMD_LOOP 280

#define IDC_CD_TEXT 1377
#define IDC_CD_COMMON_VAR 1045
#define IDC_CD_COMMON_RENAME 1378
#define IDC_CD_STAGE_VAR 1049
#define IDC_CD_STAGE_RENAME 1051

#define IDC_AR_KIND 1473
#define IDC_AR_PARAM 1470
#define IDC_AR_OPERATOR 1174
#define IDC_AR_SCOPE 1471
#define IDC_AR_VAR 1472
#define IDC_AR_RENAME 1050

#define IDC_LP_COUNT 1183
#define IDC_LP_COUNT_UD 1184
#define IDC_LP_TIMES 1261
#define IDC_LP_TIMES_UD 1262
