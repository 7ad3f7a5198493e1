// The test support's own dialog templates.
#pragma once
#define IDD_SETTINGS 101
#define IDD_PAGE 102
#define IDD_OVERWRITE 103
#define IDD_SHEET_PAGE 104
