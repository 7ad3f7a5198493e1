// Resource numbers of the progress window, shared by its script and its code.
#pragma once

#define IDD_PROGRESS 132
#define IDC_PROGRESS_TEXT 1100
