#include "framework/Base.h"
#include "tools/sample/SampleCanvas.h"
#include "framework/Log.h"
#include "framework/ScopedHandle.h"

#include <cstring>

namespace {

struct NAMEDCOLOR {
    unsigned char cIndex;
    BYTE r, g, b;
};

const NAMEDCOLOR NAMED_COLORS[] = {
    { C_KEY, 255, 0, 255 },   { C_BLACK, 0, 0, 0 },       { C_DGREY, 64, 64, 64 },
    { C_GREY, 128, 128, 128 }, { C_LGREY, 192, 192, 192 }, { C_WHITE, 255, 255, 255 },
    { C_DBROWN, 96, 56, 24 },  { C_BROWN, 152, 96, 48 },   { C_TAN, 216, 168, 112 },
    { C_DGREEN, 0, 96, 24 },   { C_GREEN, 40, 168, 56 },   { C_LGREEN, 136, 224, 96 },
    { C_DRED, 128, 16, 16 },   { C_RED, 224, 40, 32 },     { C_ORANGE, 248, 144, 32 },
    { C_YELLOW, 248, 224, 56 }, { C_DBLUE, 16, 32, 128 },  { C_BLUE, 40, 88, 216 },
    { C_LBLUE, 120, 168, 248 }, { C_SKY, 168, 208, 248 },  { C_SKIN, 248, 192, 144 },
    { C_PURPLE, 128, 48, 168 }, { C_PINK, 240, 128, 192 }, { C_CYAN, 64, 216, 224 },
    { C_NAVY, 8, 16, 64 },     { C_GOLD, 200, 152, 24 },   { C_FRAME, 224, 224, 224 },
    { C_TEXT, 255, 255, 255 },
};

// The 5 x 7 letters: seven rows of five bits, the high bit on the left.
struct GLYPH {
    char c;
    unsigned char rows[7];
};

const GLYPH GLYPHS[] = {
    { 'A', { 0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11 } }, { 'B', { 0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E } },
    { 'C', { 0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E } }, { 'D', { 0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E } },
    { 'E', { 0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F } }, { 'F', { 0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10 } },
    { 'G', { 0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F } }, { 'H', { 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11 } },
    { 'I', { 0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E } }, { 'J', { 0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C } },
    { 'K', { 0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11 } }, { 'L', { 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F } },
    { 'M', { 0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11 } }, { 'N', { 0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11 } },
    { 'O', { 0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E } }, { 'P', { 0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10 } },
    { 'Q', { 0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D } }, { 'R', { 0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11 } },
    { 'S', { 0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E } }, { 'T', { 0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04 } },
    { 'U', { 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E } }, { 'V', { 0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04 } },
    { 'W', { 0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A } }, { 'X', { 0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11 } },
    { 'Y', { 0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04 } }, { 'Z', { 0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F } },
    { '0', { 0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E } }, { '1', { 0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E } },
    { '2', { 0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F } }, { '3', { 0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E } },
    { '4', { 0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02 } }, { '5', { 0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E } },
    { '6', { 0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E } }, { '7', { 0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08 } },
    { '8', { 0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E } }, { '9', { 0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C } },
    { '!', { 0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04 } }, { '-', { 0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00 } },
    { '.', { 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C } }, { ':', { 0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00 } },
    { '?', { 0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04 } }, { '+', { 0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00 } },
};

const GLYPH* FindGlyph(char c)
{
    for (const GLYPH& g : GLYPHS) {
        if (g.c == c) {
            return &g;
        }
    }
    return nullptr;
}

void PutLE(std::vector<unsigned char>& v, size_t nAt, DWORD dwValue, int nBytes)
{
    for (int i = 0; i < nBytes; i++) {
        v[nAt + i] = (unsigned char)(dwValue >> (8 * i));
    }
}

} // namespace

unsigned char CubeColor(int r, int g, int b)
{
    return (unsigned char)(C_CUBE_FIRST + (r * 8 + g) * 4 + b);
}

void GetSamplePalette(RGBQUAD (&aColors)[256])
{
    memset(aColors, 0, sizeof(aColors));
    for (int r = 0; r < 6; r++) {
        for (int g = 0; g < 8; g++) {
            for (int b = 0; b < 4; b++) {
                RGBQUAD& q = aColors[CubeColor(r, g, b)];
                q.rgbRed = (BYTE)(r * 51);
                q.rgbGreen = (BYTE)(g * 255 / 7);
                q.rgbBlue = (BYTE)(b * 85);
            }
        }
    }
    for (int i = 0; i < 16; i++) {
        BYTE v = (BYTE)(i * 17);
        aColors[C_GREY_RAMP + i] = RGBQUAD{ v, v, v, 0 };
    }
    for (int i = C_TEXT + 1; i < 256; i++) {
        BYTE v = (BYTE)((i - C_TEXT) * 18);
        aColors[i] = RGBQUAD{ v, v, v, 0 };
    }
    for (const NAMEDCOLOR& n : NAMED_COLORS) {
        aColors[n.cIndex] = RGBQUAD{ n.b, n.g, n.r, 0 };
    }
}

cCanvas::cCanvas(int nWidth, int nHeight, unsigned char cFill)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_Pixels((size_t)nWidth * nHeight, cFill)
{
}

unsigned char cCanvas::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        return C_KEY;
    }
    return m_Pixels[(size_t)y * m_nWidth + x];
}

void cCanvas::Set(int x, int y, unsigned char c)
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        return;
    }
    m_Pixels[(size_t)y * m_nWidth + x] = c;
}

void cCanvas::Fill(int x, int y, int w, int h, unsigned char c)
{
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            Set(x + i, y + j, c);
        }
    }
}

void cCanvas::Frame(int x, int y, int w, int h, unsigned char c)
{
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
}

void cCanvas::Ellipse(int x, int y, int w, int h, unsigned char c)
{
    // Integer test of (2i + 1 - w)^2 / w^2 + (2j + 1 - h)^2 / h^2 <= 1.
    long long w2 = (long long)w * w, h2 = (long long)h * h;
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            long long dx = 2 * i + 1 - w, dy = 2 * j + 1 - h;
            if (dx * dx * h2 + dy * dy * w2 <= w2 * h2) {
                Set(x + i, y + j, c);
            }
        }
    }
}

void cCanvas::Art(int x, int y, const char* const* lpRows, int nRows, const char* lpLegend, int nScale)
{
    for (int j = 0; j < nRows; j++) {
        for (int i = 0; lpRows[j][i]; i++) {
            const char* p = strchr(lpLegend, lpRows[j][i]);
            if (lpRows[j][i] == '.' || !p) {
                continue;
            }
            Fill(x + i * nScale, y + j * nScale, nScale, nScale, (unsigned char)p[1]);
        }
    }
}

void cCanvas::Text(int x, int y, const char* lpText, unsigned char c, int nScale)
{
    for (int n = 0; lpText[n]; n++) {
        const GLYPH* g = FindGlyph(lpText[n]);
        for (int j = 0; g && j < 7; j++) {
            for (int i = 0; i < 5; i++) {
                if (g->rows[j] & (0x10 >> i)) {
                    Fill(x + (n * 6 + i) * nScale, y + j * nScale, nScale, nScale, c);
                }
            }
        }
    }
}

void cCanvas::Outline(int x, int y, int w, int h, unsigned char c)
{
    std::vector<unsigned char> mark((size_t)w * h, 0);
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            if (Get(x + i, y + j) != C_KEY) {
                continue;
            }
            static const int D[4][2] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } };
            for (const auto& d : D) {
                int ni = i + d[0], nj = j + d[1];
                if (ni >= 0 && nj >= 0 && ni < w && nj < h && Get(x + ni, y + nj) != C_KEY &&
                    Get(x + ni, y + nj) != c) {
                    mark[(size_t)j * w + i] = 1;
                }
            }
        }
    }
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            if (mark[(size_t)j * w + i]) {
                Set(x + i, y + j, c);
            }
        }
    }
}

void cCanvas::Copy(int x, int y, const cCanvas& src, int sx, int sy, int w, int h, BOOL bHalf)
{
    int nStep = bHalf ? 2 : 1;
    for (int j = 0; j < h / nStep; j++) {
        for (int i = 0; i < w / nStep; i++) {
            Set(x + i, y + j, src.Get(sx + i * nStep, sy + j * nStep));
        }
    }
}

std::vector<unsigned char> cCanvas::ToBmp() const
{
    const size_t nStride = ((size_t)m_nWidth + 3) & ~(size_t)3;
    const size_t nHeader = 14 + 40 + 256 * 4;
    std::vector<unsigned char> v(nHeader + nStride * m_nHeight, 0);
    v[0] = 'B';
    v[1] = 'M';
    PutLE(v, 2, (DWORD)v.size(), 4);
    PutLE(v, 10, (DWORD)nHeader, 4);
    PutLE(v, 14, 40, 4);
    PutLE(v, 18, (DWORD)m_nWidth, 4);
    PutLE(v, 22, (DWORD)m_nHeight, 4);
    PutLE(v, 26, 1, 2);
    PutLE(v, 28, 8, 2);
    PutLE(v, 34, (DWORD)(nStride * m_nHeight), 4);
    PutLE(v, 38, 2835, 4);
    PutLE(v, 42, 2835, 4);
    PutLE(v, 46, 256, 4);
    RGBQUAD aColors[256];
    GetSamplePalette(aColors);
    memcpy(&v[54], aColors, sizeof(aColors));
    for (int y = 0; y < m_nHeight; y++) {
        memcpy(&v[nHeader + nStride * (m_nHeight - 1 - y)], &m_Pixels[(size_t)y * m_nWidth], m_nWidth);
    }
    return v;
}

BOOL WriteWholeFile(const std::string& strPath, const std::vector<unsigned char>& data)
{
    std::string strTemp = strPath + ".temp";
    BOOL bOk = FALSE;
    {
        cHandle hFile(CreateFileA(strTemp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
        if (hFile) {
            DWORD dwWritten = 0;
            bOk = (data.empty() || WriteFile(hFile.Get(), data.data(), (DWORD)data.size(), &dwWritten, nullptr)) &&
                  dwWritten == data.size() && FlushFileBuffers(hFile.Get());
        }
    }
    if (bOk) {
        bOk = MoveFileExA(strTemp.c_str(), strPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    if (!bOk) {
        DeleteFileA(strTemp.c_str());
        WriteLog("%s の保存に失敗しました！", strPath.c_str());
    }
    return bOk;
}
