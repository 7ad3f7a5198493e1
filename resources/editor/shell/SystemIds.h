// The pages of the system settings window.
#pragma once

#define IDD_SYS_GENERAL 248
#define IDD_SYS_TERMS 251
#define IDD_SYS_INI 272
#define IDD_SYS_COMPAT_278 278
#define IDD_SYS_COMPAT_282 282
#define IDD_SYS_COMPAT_284 284
#define IDD_SYS_COMPAT_286 286
#define IDC_SYS_PICTURE 1075
