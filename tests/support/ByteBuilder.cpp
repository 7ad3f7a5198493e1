#include "framework/Base.h"
#include "tests/support/ByteBuilder.h"

bool cByteBuilder::WriteTo(const char* lpPath) const
{
    return WriteWholeFile(lpPath, m_v);
}

std::vector<unsigned char> ReadWholeFile(const char* lpPath)
{
    std::vector<unsigned char> v;
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        return v;
    }
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) {
        v.insert(v.end(), buf, buf + n);
    }
    fclose(fp);
    return v;
}

bool WriteWholeFile(const char* lpPath, const std::vector<unsigned char>& data)
{
    FILE* fp = fopen(lpPath, "wb");
    if (!fp) {
        return false;
    }
    bool bOk = data.empty() || fwrite(data.data(), 1, data.size(), fp) == data.size();
    return fclose(fp) == 0 && bOk;
}

