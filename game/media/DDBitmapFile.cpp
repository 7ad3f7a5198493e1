#include "framework/Base.h"
#include "game/media/DDBitmapFile.h"

BOOL cBitmapFile::Load(const char* lpPath)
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
