#include "framework/Base.h"
#include "game/media/DDQuadStream.h"

#include "framework/Log.h"
#include "game/media/DDBatchDraw.h"
#include "game/media/DDContext.h"

namespace {

// Quads the stream holds before it is discarded and written from the start.
const UINT STREAM_QUADS = 1024;

struct QUADSTREAM {
    cComPtr<IDirect3DVertexBuffer9> lpBuffer;
    UINT nNextQuad = 0;
};
QUADSTREAM s_Stream;

bool MakeStream()
{
    HRESULT hr = g_DD.lpDevice->CreateVertexBuffer(STREAM_QUADS * DD_QUAD_BYTES, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY,
                                                   DD_QUAD_FVF, D3DPOOL_DEFAULT, s_Stream.lpBuffer.Receive(), nullptr);
    if (FAILED(hr)) {
        s_Stream.lpBuffer.Reset();
        WriteTraceF("Quad stream CreateVertexBuffer Err %lx", (unsigned long)hr);
        return false;
    }
    s_Stream.nNextQuad = 0;
    return true;
}

} // namespace

bool DDStreamQuad(const DDQUADVERTEX* lpQuad)
{
    if (!g_DD.lpDevice || (!s_Stream.lpBuffer && !MakeStream())) {
        return false;
    }
    // Quads already written may still be drawing: new ones go behind them,
    // and a full stream is handed back whole for a fresh one.
    DWORD dwFlags = D3DLOCK_NOOVERWRITE;
    if (s_Stream.nNextQuad >= STREAM_QUADS) {
        s_Stream.nNextQuad = 0;
        dwFlags = D3DLOCK_DISCARD;
    }
    const UINT nOffset = s_Stream.nNextQuad * DD_QUAD_BYTES;
    void* lpData = nullptr;
    if (FAILED(s_Stream.lpBuffer->Lock(nOffset, DD_QUAD_BYTES, &lpData, dwFlags)) || !lpData) {
        return false;
    }
    memcpy(lpData, lpQuad, DD_QUAD_BYTES);
    s_Stream.lpBuffer->Unlock();
    IDirect3DDevice9* lpDevice = g_DD.lpDevice;
    lpDevice->SetStreamSource(0, s_Stream.lpBuffer, 0, sizeof(DDQUADVERTEX));
    lpDevice->SetFVF(DD_QUAD_FVF);
    lpDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, s_Stream.nNextQuad * 4, 2);
    DDCountCopyDraw();
    s_Stream.nNextQuad++;
    return true;
}

void DDReleaseQuadStream()
{
    if (g_DD.lpDevice && s_Stream.lpBuffer) {
        g_DD.lpDevice->SetStreamSource(0, nullptr, 0, 0);
    }
    s_Stream.lpBuffer.Reset();
    s_Stream.nNextQuad = 0;
}
