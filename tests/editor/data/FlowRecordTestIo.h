// Writes a record to a scratch file and reads one back, for the tests of the
// condition, key-condition, movement and shot records.
#pragma once
#include "framework/Base.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

const char* const FLOW_IO_FILE = "flowrec.dat";

// The bytes that Write gives, without the file's version head.
template <class R>
std::vector<unsigned char> WrittenBytes(R& rec)
{
    FILE* fp = OpenSaveFile(FLOW_IO_FILE);
    EXPECT_TRUE(fp != nullptr);
    if (!fp) {
        return {};
    }
    rec.Write(fp);
    EXPECT_TRUE(CloseDataFile(fp));
    std::vector<unsigned char> v = ReadWholeFile(FLOW_IO_FILE);
    if (v.size() < 4) {
        return {};
    }
    return std::vector<unsigned char>(v.begin() + 4, v.end());
}

// Reads rec from the bytes b (which begin with the file's version); the result
// of closing the file.
template <class R>
BOOL ReadFromBytes(R& rec, const cByteBuilder& b)
{
    EXPECT_TRUE(b.WriteTo(FLOW_IO_FILE));
    FILE* fp = OpenLoadFile(FLOW_IO_FILE);
    EXPECT_TRUE(fp != nullptr);
    if (!fp) {
        return FALSE;
    }
    rec.Read(fp);
    return CloseDataFile(fp);
}

// The version head followed by the bytes body.
inline cByteBuilder WithVersion(int nVersion, const cByteBuilder& body)
{
    cByteBuilder b;
    b.I32(nVersion).Raw(body.Data().data(), body.Size());
    return b;
}
