// Writes the sample project into the folder named on the command line.
#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "framework/DataFile.h"
#include "framework/Log.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: zt_make_sample FOLDER\n");
        return 2;
    }
    SetDataVersion(DATA_VERSION, 0);
    SetTraceFile(0, "");
    SetLogFile("zt_make_sample.log");
    if (!WriteSampleProject(argv[1])) {
        fprintf(stderr, "zt_make_sample: the sample project could not be written (see the log)\n");
        return 1;
    }
    return 0;
}
