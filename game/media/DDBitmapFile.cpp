#include "framework/Base.h"
#include "game/media/DDBitmapFile.h"

#include "framework/Log.h"
#include "game/media/DDBitmapDecode.h"

const char* const g_lpBitmapMismatchText = "画像 %s の読み込み結果がファイルの内容と違います。";

BOOL cBitmapFile::Load(const char* lpPath, BOOL bSizeOnly)
{
    Free();
    if (!lpPath || !*lpPath) {
        return FALSE;
    }
    m_hBmp.Reset((HBITMAP)LoadImageA(nullptr, lpPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!m_hBmp) {
        return FALSE;
    }
    if (GetObjectA(m_hBmp.Get(), sizeof(m_ds), &m_ds) != sizeof(m_ds) || !m_ds.dsBm.bmBits) {
        Free();
        return FALSE;
    }
    if (!bSizeOnly && !MatchesFile(lpPath)) {
        WriteLogAndTrace(g_lpBitmapMismatchText, lpPath);
        Free();
        return FALSE;
    }
    return TRUE;
}

BOOL cBitmapFile::MatchesFile(const char* lpPath) const
{
    BMPPIXELS file;
    if (!DecodeBmpFile(lpPath, &file)) {
        // A kind of file the program does not read itself: nothing to hold
        // the platform's picture against.
        return TRUE;
    }
    if (file.nWidth != Width() || file.nHeight != Height()) {
        return FALSE;
    }
    RGBQUAD table[256] = {};
    if (BitCount() <= 8) {
        ColorTable(table, 256);
    }
    for (int y = 0; y < file.nHeight; y++) {
        for (int x = 0; x < file.nWidth; x++) {
            if (!ColoursMatch(DibSectionPixel(m_ds, table, x, y), file.At(x, y), file.nBits)) {
                return FALSE;
            }
        }
    }
    return TRUE;
}

void cBitmapFile::Free()
{
    m_hBmp.Reset();
    m_ds = DIBSECTION{};
}

const BYTE* cBitmapFile::Row(int y) const
{
    bool bBottomUp = m_ds.dsBmih.biHeight > 0;
    int nRow = bBottomUp ? Height() - 1 - y : y;
    return (const BYTE*)m_ds.dsBm.bmBits + (size_t)nRow * m_ds.dsBm.bmWidthBytes;
}

int cBitmapFile::ColorTable(RGBQUAD* lpTable, int nMax) const
{
    if (!m_hBmp) {
        return 0;
    }
    cMemoryDC hDC(CreateCompatibleDC(nullptr));
    cSelectObject select(hDC.Get(), m_hBmp.Get());
    return (int)GetDIBColorTable(hDC.Get(), 0, nMax, lpTable);
}
