#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/Log.h"

#include <gtest/gtest.h>

// Every test program starts like the programs do: data version 962, tracing
// off, and a log in its scratch folder.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SetDataVersion(DATA_VERSION, 0);
    SetTraceFile(0, "trace.txt");
    char szLog[MAX_PATH];
    GetFullPathNameA("TestLog.txt", MAX_PATH, szLog, nullptr);
    SetLogFile(szLog);
    return RUN_ALL_TESTS();
}
