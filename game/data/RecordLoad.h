// Whole-record loading of the player's own files.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

// Loads the file into a copy of the record and takes the copy only when the
// whole file was read: a missing, too-new or damaged file leaves the record as
// it was (fields a file's version lacks keep the values they had).
template <class T>
BOOL LoadRecordWhole(T& record, const char* lpPath)
{
    T copy(record);
    if (!copy.Load(lpPath)) {
        return FALSE;
    }
    record = copy;
    return TRUE;
}
