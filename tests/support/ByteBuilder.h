// Builds the bytes of a file by hand, little-endian, independently of the code
// under test, so that a fixture shows what the format is.
#pragma once
#include "framework/Base.h"
// FileExists, which the tests use too.
#include "framework/FileUtil.h"

class cByteBuilder {
public:
    cByteBuilder& I8(int v) { m_v.push_back((unsigned char)v); return *this; }
    cByteBuilder& I16(int v) { return Raw(&v, 2); }
    cByteBuilder& I32(int v) { return Raw(&v, 4); }
    cByteBuilder& F64(double v) { return Raw(&v, 8); }
    // A stored text: int32 length + 1, then the text and its NUL unless empty.
    cByteBuilder& Str(const char* s)
    {
        int n = (int)strlen(s);
        I32(n + 1);
        if (n) {
            Raw(s, n + 1);
        }
        return *this;
    }
    cByteBuilder& Raw(const void* p, size_t n)
    {
        const unsigned char* b = (const unsigned char*)p;
        m_v.insert(m_v.end(), b, b + n);
        return *this;
    }
    cByteBuilder& Bytes(std::initializer_list<int> bytes)
    {
        for (int b : bytes) I8(b);
        return *this;
    }
    // The base form's head for a record of n numeric fields.
    cByteBuilder& Fields(int n) { return I32(n); }
    cByteBuilder& Strings(int n) { return I32(n); }

    const std::vector<unsigned char>& Data() const { return m_v; }
    size_t Size() const { return m_v.size(); }
    bool WriteTo(const char* lpPath) const;
    // A copy of the first n bytes.
    std::vector<unsigned char> Head(size_t n) const
    {
        return std::vector<unsigned char>(m_v.begin(), m_v.begin() + std::min(n, m_v.size()));
    }

private:
    std::vector<unsigned char> m_v;
};

std::vector<unsigned char> ReadWholeFile(const char* lpPath);
bool WriteWholeFile(const char* lpPath, const std::vector<unsigned char>& data);
