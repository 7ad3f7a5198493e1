// The BMP loader of cDib and the program palette's file reader.
#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "framework/PathUtil.h"
#include "framework/ScopedHandle.h"

#include <climits>

namespace {

const int MAX_BMP_SIDE = 16384;
const char* const MSG_CANNOT_LOAD = "%s が読み込めません！";
const char* const MSG_BAD_COLOURS = "%s の読み込みに失敗しました！\n対応していない色数です。";

DWORD GetU32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((DWORD)p[3] << 24); }
WORD GetU16(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }

// One colour channel of a bit-field pixel: an 8-bit run of the mask.
struct BITFIELD {
    int nShift;
    BOOL Set(DWORD dwMask)
    {
        if (dwMask == 0) return FALSE;
        nShift = 0;
        while (!(dwMask & 1)) { dwMask >>= 1; nShift++; }
        return dwMask == 0xFF;
    }
};

} // namespace

// The headers of a BMP file, checked against the file's real size.
class cBmpReader {
public:
    explicit cBmpReader(FILE* fp) : m_fp(fp) {}
    // 0 = readable, 1 = damaged or unsupported layout, 2 = unsupported bit count.
    int ReadHeaders();
    BOOL ReadRow(int nTopDownRow, std::vector<BYTE>& vRow);
    // Image pixel (x, y) = source row y * factor, column x * factor + factor / 2.
    BOOL ReadPixels(cDib& image, int nFactor);
    // Stores source pixel nColumn of a row read by ReadRow at lpOut.
    void ConvertPixel(const BYTE* lpRow, int nColumn, BYTE* lpOut) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 0;

private:
    BOOL ReadInfoHeader(BYTE* lpHeader, DWORD nInfoSize, DWORD& nCompression);
    BOOL ReadBitFields();

    FILE* m_fp;
    long m_nFileSize = 0;
    DWORD m_nOffBits = 0;
    BOOL m_bTopDown = FALSE;
    BOOL m_bBitFields = FALSE;
    BITFIELD m_Fields[3] = {};
    long m_nFileStride = 0;
};

BOOL cBmpReader::ReadInfoHeader(BYTE* lpHeader, DWORD nInfoSize, DWORD& nCompression)
{
    nCompression = BI_RGB;
    if (nInfoSize == 12) {
        // The old core header: 16-bit sizes.
        if (fread(lpHeader + 18, 1, 8, m_fp) != 8) return FALSE;
        m_nWidth = GetU16(lpHeader + 18);
        m_nHeight = GetU16(lpHeader + 20);
        m_nBitCount = GetU16(lpHeader + 24);
        return TRUE;
    }
    size_t nWant = std::min<DWORD>(nInfoSize, 52) - 4;
    if (nInfoSize < 40 || 14 + (long)nInfoSize > m_nFileSize || fread(lpHeader + 18, 1, nWant, m_fp) != nWant) {
        return FALSE;
    }
    m_nWidth = (int)GetU32(lpHeader + 18);
    m_nHeight = (int)GetU32(lpHeader + 22);
    m_nBitCount = GetU16(lpHeader + 28);
    nCompression = GetU32(lpHeader + 30);
    if (m_nHeight < 0 && m_nHeight != INT_MIN) {
        m_nHeight = -m_nHeight;
        m_bTopDown = TRUE;
    }
    return TRUE;
}

BOOL cBmpReader::ReadBitFields()
{
    // The masks follow the 40-byte header (or sit in its larger forms at the same place).
    BYTE masks[12];
    if (fseek(m_fp, 54, SEEK_SET) != 0 || fread(masks, 1, 12, m_fp) != 12) return FALSE;
    for (int i = 0; i < 3; i++) {
        if (!m_Fields[i].Set(GetU32(masks + 4 * i))) return FALSE;
    }
    m_bBitFields = TRUE;
    return TRUE;
}

int cBmpReader::ReadHeaders()
{
    BYTE header[14 + 40 + 12];
    if (fseek(m_fp, 0, SEEK_END) != 0 || (m_nFileSize = ftell(m_fp)) < 26 || fseek(m_fp, 0, SEEK_SET) != 0
        || fread(header, 1, 18, m_fp) != 18 || header[0] != 'B' || header[1] != 'M') {
        return 1;
    }
    m_nOffBits = GetU32(header + 10);
    DWORD nCompression;
    if (!ReadInfoHeader(header, GetU32(header + 14), nCompression)) {
        return 1;
    }
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_nWidth > MAX_BMP_SIDE || m_nHeight > MAX_BMP_SIDE) {
        return 1;
    }
    if (m_nBitCount != 8 && m_nBitCount != 24 && m_nBitCount != 32) {
        return 2;
    }
    if (nCompression == BI_BITFIELDS && m_nBitCount == 32) {
        if (!ReadBitFields()) return 1;
    } else if (nCompression != BI_RGB) {
        return 1;
    }
    m_nFileStride = ((long)m_nWidth * m_nBitCount + 31) / 32 * 4;
    if ((long)m_nOffBits < 26 || (long)m_nOffBits > m_nFileSize
        || (m_nFileSize - (long)m_nOffBits) / m_nFileStride < m_nHeight) {
        return 1;
    }
    return 0;
}

BOOL cBmpReader::ReadRow(int nTopDownRow, std::vector<BYTE>& vRow)
{
    int nFileRow = m_bTopDown ? nTopDownRow : m_nHeight - 1 - nTopDownRow;
    vRow.resize(m_nFileStride);
    return fseek(m_fp, (long)m_nOffBits + nFileRow * m_nFileStride, SEEK_SET) == 0
        && fread(vRow.data(), 1, m_nFileStride, m_fp) == (size_t)m_nFileStride;
}

BOOL cBmpReader::ReadPixels(cDib& image, int nFactor)
{
    std::vector<BYTE> vRow;
    for (int y = 0; y < image.GetHeight(); y++) {
        if (!ReadRow(y * nFactor, vRow)) {
            return FALSE;
        }
        for (int x = 0; x < image.GetWidth(); x++) {
            ConvertPixel(vRow.data(), nFactor == 1 ? x : x * nFactor + nFactor / 2, image.PixelAt(x, y));
        }
    }
    GdiFlush();
    return TRUE;
}

void cBmpReader::ConvertPixel(const BYTE* lpRow, int nColumn, BYTE* lpOut) const
{
    int nBytes = m_nBitCount / 8;
    const BYTE* lpIn = lpRow + nColumn * nBytes;
    if (!m_bBitFields) {
        memcpy(lpOut, lpIn, nBytes);
        return;
    }
    DWORD dwPixel = GetU32(lpIn);
    lpOut[0] = (BYTE)(dwPixel >> m_Fields[2].nShift);
    lpOut[1] = (BYTE)(dwPixel >> m_Fields[1].nShift);
    lpOut[2] = (BYTE)(dwPixel >> m_Fields[0].nShift);
    lpOut[3] = 0;
}

BOOL ReadBmpPalette(RGBQUAD* lpPalette, const char* lpPath)
{
    char szPath[MAX_PATH];
    if (!lpPath || strlen(lpPath) >= sizeof(szPath)) {
        return FALSE;
    }
    strcpy(szPath, lpPath);
    if (!MakeFullPath(szPath)) {
        return FALSE;
    }
    cStdFile file(fopen(szPath, "rb"));
    FILE* fp = file.Get();
    if (!fp) {
        return FALSE;
    }
    BYTE header[54];
    BOOL bOk = fread(header, 1, sizeof(header), fp) == sizeof(header) && header[0] == 'B' && header[1] == 'M';
    DWORD nInfoSize = bOk ? GetU32(header + 14) : 0;
    bOk = bOk && nInfoSize >= 40 && nInfoSize <= 124;
    if (bOk) {
        int nBits = GetU16(header + 28);
        DWORD nUsed = GetU32(header + 46);
        int nCount = nUsed ? (int)std::min<DWORD>(nUsed, 256) : nBits == 1 ? 2 : nBits == 4 ? 16 : nBits == 8 ? 256 : 0;
        // Read whole before copying: a short table leaves the palette as it was.
        RGBQUAD table[256];
        bOk = fseek(fp, 14 + (long)nInfoSize, SEEK_SET) == 0
            && fread(table, sizeof(RGBQUAD), nCount, fp) == (size_t)nCount;
        if (bOk) {
            memcpy(lpPalette, table, nCount * sizeof(RGBQUAD));
        }
    }
    return bOk;
}

BOOL LoadPalette(const char* lpPath)
{
    return ReadBmpPalette(g_DibPalette.rgbEntries, lpPath);
}

BOOL cDib::LoadBmp(const char* lpPath, int nBitCount, BOOL bMask, int nCellWidth, int nCellHeight, int nReduction,
                   int nWidthMultiple, int nHeightMultiple)
{
    cBmpLoadParam param = {};
    if (lpPath && strlen(lpPath) >= sizeof(param.m_szPath)) {
        ErrorBox(MSG_CANNOT_LOAD, lpPath);
        return FALSE;
    }
    strcpy(param.m_szPath, lpPath ? lpPath : "");
    param.m_nBitCount = nBitCount;
    param.m_bMask = bMask;
    param.m_nCellWidth = nCellWidth;
    param.m_nCellHeight = nCellHeight;
    param.m_nReduction = nReduction;
    param.m_nWidthMultiple = nWidthMultiple;
    param.m_nHeightMultiple = nHeightMultiple;
    return LoadBmpEx(&param);
}

BOOL cDib::LoadBmpEx(const cBmpLoadParam* lpParam)
{
    int nFactor = std::max(1, lpParam->m_nReduction);
    const char* lpPath = lpParam->m_szPath;
    if (lpPath[0] == 0) {
        return FALSE;
    }
    if (strcmp(lpPath, "E") == 0) {
        if (!Create(lpParam->m_nWidth, lpParam->m_nHeight, lpParam->m_nBitCount, lpParam->m_bMask)) {
            ErrorBox(MSG_CANNOT_LOAD, lpPath);
            return FALSE;
        }
        return TRUE;
    }
    cStdFile file(fopen(lpPath, "rb"));
    if (!file.IsValid()) {
        ErrorBox(MSG_CANNOT_LOAD, lpPath);
        return FALSE;
    }
    cBmpReader reader(file.Get());
    int nHeaderState = reader.ReadHeaders();
    if (nHeaderState != 0) {
        WriteLog("BMP %s: %s", lpPath, nHeaderState == 2 ? "unsupported bit count" : "damaged or unsupported header");
        ErrorBox(nHeaderState == 2 ? MSG_BAD_COLOURS : MSG_CANNOT_LOAD, lpPath);
        return FALSE;
    }
    int w = reader.m_nWidth;
    int h = reader.m_nHeight;
    if (nFactor > 1) {
        if (lpParam->m_nWidthMultiple > 0) w -= w % lpParam->m_nWidthMultiple;
        if (lpParam->m_nHeightMultiple > 0) h -= h % lpParam->m_nHeightMultiple;
    }
    // Loaded into a surface of its own: a failure leaves this image as it was.
    cDib loaded;
    if (!loaded.Create(w / nFactor, h / nFactor, reader.m_nBitCount, lpParam->m_bMask)) {
        if (nFactor == 1 && reader.m_nBitCount == 8) {
            ErrorBox(MSG_CANNOT_LOAD, lpPath);
        }
        return FALSE;
    }
    BOOL bRead = reader.ReadPixels(loaded, nFactor);
    file.Reset();
    if (!bRead) {
        ErrorBox(MSG_CANNOT_LOAD, lpPath);
        return FALSE;
    }
    loaded.m_nCellWidth = lpParam->m_nCellWidth / nFactor;
    loaded.m_nCellHeight = lpParam->m_nCellHeight / nFactor;
    loaded.MirrorCells();
    loaded.MakeMask();
    TakeImage(loaded);
    return TRUE;
}

void cDib::FlipRect(int x0, int y0, int nWidth, int nHeight, BOOL bHorizontal, BOOL bVertical)
{
    int nBytes = GetBitCount() / 8;
    BYTE tmp[4];
    if (bHorizontal) {
        for (int y = y0; y < y0 + nHeight; y++) {
            for (int i = 0; i < nWidth / 2; i++) {
                BYTE* a = PixelAt(x0 + i, y);
                BYTE* b = PixelAt(x0 + nWidth - 1 - i, y);
                memcpy(tmp, a, nBytes);
                memcpy(a, b, nBytes);
                memcpy(b, tmp, nBytes);
            }
        }
    }
    if (bVertical) {
        std::vector<BYTE> vTmp(nWidth * nBytes);
        for (int j = 0; j < nHeight / 2; j++) {
            BYTE* a = PixelAt(x0, y0 + j);
            BYTE* b = PixelAt(x0, y0 + nHeight - 1 - j);
            memcpy(vTmp.data(), a, vTmp.size());
            memcpy(a, b, vTmp.size());
            memcpy(b, vTmp.data(), vTmp.size());
        }
    }
}

void cDib::MirrorCells()
{
    // Only whole cells are mirrored; a part cell at an edge stays as it is.
    int cw = m_nCellWidth;
    int ch = m_nCellHeight;
    if (cw > 0 && ch > 0) {
        for (int y = 0; y + ch <= m_nHeight; y += ch) {
            for (int x = 0; x + cw <= m_nWidth; x += cw) {
                FlipRect(x, y, cw, ch, TRUE, TRUE);
            }
        }
    } else if (cw > 0) {
        for (int x = 0; x + cw <= m_nWidth; x += cw) {
            FlipRect(x, 0, cw, m_nHeight, TRUE, FALSE);
        }
    } else if (ch > 0) {
        for (int y = 0; y + ch <= m_nHeight; y += ch) {
            FlipRect(0, y, m_nWidth, ch, FALSE, TRUE);
        }
    }
}

void cDib::MakeMask()
{
    int nBytes = GetBitCount() / 8;
    DWORD dwTransparent = g_DibPalette.dwTransparentColor;
    for (int y = 0; y < m_nHeight; y++) {
        for (int x = 0; x < m_nWidth; x++) {
            BYTE* p = PixelAt(x, y);
            if (nBytes == 1) {
                if (m_lpMaskBits) {
                    *MaskPixelAt(x, y) = (*p == g_DibPalette.nTransparentIndex) ? 255 : (BYTE)g_DibPalette.nMaskIndex;
                }
                continue;
            }
            BOOL bTransparent = (DWORD)(p[2] << 16 | p[1] << 8 | p[0]) == dwTransparent;
            if (m_lpMaskBits) {
                BYTE* m = MaskPixelAt(x, y);
                memset(m, 0, nBytes);
                memset(m, bTransparent ? 255 : 0, 3);
            }
            // Black under the mask, so the SRCAND / SRCPAINT pair shows what lies beneath.
            if (bTransparent) {
                memset(p, 0, 3);
            }
        }
    }
}
