// Dialog templates of the window and dialog tests.
#pragma once

#define IDD_TEST_PLAIN 9001
#define IDD_TEST_SCALE_EX 9002
#define IDD_TEST_SCALE_PLAIN 9003
#define IDD_TEST_PAGE 9004
#define IDD_TEST_SCROLL 9005
#define IDD_TEST_PAGE2 9006

#define IDC_TEST_EDIT 101
#define IDC_TEST_EDIT2 102
#define IDC_TEST_HBAR 1008
#define IDC_TEST_VBAR 1009
