#include "framework/Base.h"
#include "tests/support/TestBitmaps.h"
#include "tests/support/ByteBuilder.h"

bool WriteBmp24(const char* lpPath, int nWidth, int nHeight, const std::function<DWORD(int, int)>& pixel)
{
    int nStride = (nWidth * 3 + 3) & ~3;
    int nImage = nStride * nHeight;
    cByteBuilder b;
    b.Bytes({'B', 'M'}).I32(54 + nImage).I32(0).I32(54);
    b.I32(40).I32(nWidth).I32(nHeight).I16(1).I16(24).I32(0).I32(nImage).I32(2835).I32(2835).I32(0).I32(0);
    for (int row = nHeight - 1; row >= 0; row--) {
        for (int x = 0; x < nWidth; x++) {
            DWORD c = pixel(x, row);
            b.I8(c & 0xFF).I8((c >> 8) & 0xFF).I8((c >> 16) & 0xFF);
        }
        for (int pad = nWidth * 3; pad < nStride; pad++) {
            b.I8(0);
        }
    }
    return b.WriteTo(lpPath);
}
