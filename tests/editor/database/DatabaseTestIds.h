#pragma once
// The page the editor measures its dialog scale with (262 x 157 units).
#define IDD_TEST_MEASURE 9001
