// Double-byte characters of code page 932 in byte strings.
#pragma once
#include "framework/Base.h"

// 1 when lpBytes[0] is a lead byte and lpBytes[1] a valid trail byte.
BOOL IsDbcsPair(const char* lpBytes);
// Characters of lpText: a lead/trail pair counts one, a line feed nothing.
int CountChars(const char* lpText);
// The last backslash of lpText that is a separator (not the second byte of a
// double-byte character), or null.
const char* FindLastSeparator(const char* lpText);
