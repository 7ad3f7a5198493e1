#include "framework/Base.h"
#include "game/media/DeviceReport.h"

#include "framework/Log.h"
#include "framework/SystemReport.h"
#include "game/media/DDContext.h"
#include "game/media/DDInit.h"
#include "game/media/DxDiag.h"

#include <climits>

namespace {

const size_t TEXT_MAX_BYTES = 100;
const int UNKNOWN_VERSION = 99999;

struct FORMATCHECK {
    DWORD dwUsage;
    const char* lpSurfaceLabel;
    const char* lpTextureLabel;
};

const FORMATCHECK g_FormatCheckTable[] = {
    { D3DUSAGE_AUTOGENMIPMAP, "AU-SU", "AU-TE" },
    { D3DUSAGE_DEPTHSTENCIL, "DE-SU", "DE-TE" },
    { D3DUSAGE_DMAP, "DM-SU", "DM-TE" },
    { D3DUSAGE_DONOTCLIP, "DO-SU", "DO-TE" },
    { D3DUSAGE_DYNAMIC, "DY-SU", "DY-TE" },
    { D3DUSAGE_NPATCHES, "NP-SU", "NP-TE" },
    { D3DUSAGE_POINTS, "PO-SU", "PO-TE" },
    { D3DUSAGE_RTPATCHES, "RT-SU", "RT-TE" },
    { D3DUSAGE_RENDERTARGET, "RE-SU", "RE-TE" },
    { D3DUSAGE_SOFTWAREPROCESSING, "SO-SU", "SO-TE" },
    { D3DUSAGE_WRITEONLY, "WR-SU", "WR-TE" },
};

struct CAPLINE {
    int nWord;  // 0 Caps3, 1 TextureCaps, 2 Caps2
    DWORD dwBit;
    const char* lpText;
};

const CAPLINE g_CapLineTable[] = {
    { 0, D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD, "D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD\n" },
    { 1, D3DPTEXTURECAPS_POW2, "D3DPTEXTURECAPS_POW2\n" },
    { 1, D3DPTEXTURECAPS_SQUAREONLY, "D3DPTEXTURECAPS_SQUAREONLY\n" },
    { 2, D3DCAPS2_DYNAMICTEXTURES, "D3DCAPS2_DYNAMICTEXTURES\n" },
};

bool QueryVideoMemory(IDirectDraw7* lpDD, DWORD* lpTotal, DWORD* lpFree)
{
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_VIDEOMEMORY;
    *lpTotal = 0;
    *lpFree = 0;
    return lpDD && SUCCEEDED(lpDD->GetAvailableVidMem(&caps, lpTotal, lpFree));
}

const char* FormatResultMark(HRESULT hr)
{
    if (hr == D3D_OK) {
        return "○ ";
    }
    if (hr == D3DERR_NOTAVAILABLE) {
        return "× ";
    }
    if (hr == D3DERR_INVALIDCALL) {
        return "？ ";
    }
    return "－ ";
}

void WriteFormatTable(FILE* fp, const DEVICEREPORTINPUT& in)
{
    const D3DRESOURCETYPE types[2] = { D3DRTYPE_SURFACE, D3DRTYPE_TEXTURE };
    for (const FORMATCHECK& check : g_FormatCheckTable) {
        const char* labels[2] = { check.lpSurfaceLabel, check.lpTextureLabel };
        for (int k = 0; k < 2; k++) {
            HRESULT hr = in.lpD3D->CheckDeviceFormat(in.nAdapter, in.nDeviceType, in.nBackBufferFormat,
                check.dwUsage, types[k], in.nBackBufferFormat);
            fprintf(fp, "%s%s", labels[k], FormatResultMark(hr));
        }
        fprintf(fp, "\n");
    }
}

void WriteAdapter(FILE* fp, const DEVICEREPORTINPUT& in, UINT nAdapter, BOOL bDetails)
{
    fprintf(fp, "---デバイス%d\n", (int)nAdapter);
    D3DADAPTER_IDENTIFIER9 id = {};
    if (SUCCEEDED(in.lpD3D->GetAdapterIdentifier(nAdapter, 0, &id))) {
        fprintf(fp, "Description : %s\n", id.Description);
        fprintf(fp, "Driver : %s %d\n", id.Driver, (int)id.DriverVersion.LowPart);
    }
    D3DCAPS9 caps = {};
    if (SUCCEEDED(in.lpD3D->GetDeviceCaps(nAdapter, in.nDeviceType, &caps))) {
        fprintf(fp, "TextureMaxSize : (%d,%d)\n", (int)caps.MaxTextureWidth, (int)caps.MaxTextureHeight);
        fprintf(fp, "TextureMaxBlend : (%d,%d)\n", (int)caps.MaxTextureBlendStages,
            (int)caps.MaxSimultaneousTextures);
        const DWORD words[3] = { caps.Caps3, caps.TextureCaps, caps.Caps2 };
        for (const CAPLINE& line : g_CapLineTable) {
            if (words[line.nWord] & line.dwBit) {
                fprintf(fp, "%s", line.lpText);
            }
        }
    }
    if (bDetails) {
        WriteFormatTable(fp, in);
    }
}

// The state of the graphics layer that the report describes.
DEVICEREPORTINPUT CurrentDevice()
{
    DEVICEREPORTINPUT in = {};
    in.bWindowed = g_DD.nWindowMode != 0;
    in.nBpp = g_DD.nBpp;
    in.lpDD = g_DD.lpDD;
    if (lpDTCon) {
        in.lpD3D = g_DD.lpD3D;
        in.lpDevice = g_DD.lpDevice;
        in.nAdapter = lpDTCon->adapter;
        in.nDeviceType = lpDTCon->deviceType;
        in.nBackBufferFormat = lpDTCon->backBufferFormat;
    }
    return in;
}

// The Direct3D start-up asks the driver's version through DxDiag whenever the
// report is part of the program.
const bool s_bVersionBound = (SetDDDirectXVersionFunc(DDGetDirectXVersion), true);

} // namespace

int WriteDirect3DReportTo(FILE* fp, const DEVICEREPORTINPUT& in, BOOL bDetails)
{
    if (!in.lpD3D) {
        return 0;
    }
    cDxDiag diag;
    if (!diag.IsComReady()) {
        return 0;
    }
    if (!diag.Root()) {
        return 1;
    }
    cComPtr<IDxDiagContainer> lpSystem = cDxDiag::Child(diag.Root(), L"DxDiag_SystemInfo");
    std::string strVersion = cDxDiag::Text(lpSystem, L"szDirectXVersionLongEnglish", TEXT_MAX_BYTES);
    if (!strVersion.empty()) {
        fprintf(fp, "%s\n", strVersion.c_str());
    }
    if (in.lpDevice) {
        fprintf(fp, "TextureMem : %dMB\n", (int)(in.lpDevice->GetAvailableTextureMem() >> 20));
    }
    UINT nAdapters = in.lpD3D->GetAdapterCount();
    for (UINT i = 0; i < nAdapters; i++) {
        WriteAdapter(fp, in, i, bDetails);
    }
    return 1;
}

void WriteDisplayReportTo(FILE* fp, const DEVICEREPORTINPUT& in, BOOL bDetails)
{
    fprintf(fp, in.bWindowed ? "Mode : Window\n" : "Mode : Fullscreen\n");
    fprintf(fp, "Bpp : %d\n", in.nBpp);
    if (in.lpDD) {
        DWORD dwTotal = 0, dwFree = 0;
        if (QueryVideoMemory(in.lpDD, &dwTotal, &dwFree)) {
            fprintf(fp, "VRAM Total : %.3fMB\n", dwTotal / 1048576.0);
            fprintf(fp, "VRAM Free : %.3fMB\n", dwFree / 1048576.0);
        }
        DWORD dwRate = 0;
        if (SUCCEEDED(in.lpDD->GetMonitorFrequency(&dwRate))) {
            fprintf(fp, "RR : %u\n", (unsigned)dwRate);
        }
    }
    if (in.lpD3D) {
        WriteDirect3DReportTo(fp, in, bDetails);
    }
}

int WriteDisplayReport(BOOL bDetails)
{
    cStdFile fp(fopen(GetLogFile(), "rt+"));
    if (!fp) {
        return 0;
    }
    fseek(fp.Get(), 0, SEEK_END);
    WriteDisplayReportTo(fp.Get(), CurrentDevice(), bDetails);
    return 1;
}

int WriteDirect3DReport(FILE* fp, BOOL bDetails)
{
    return WriteDirect3DReportTo(fp, CurrentDevice(), bDetails);
}

int ParseDirectXVersion(const char* lpText)
{
    long long nValue = 0;
    const char* p = lpText;
    for (; *p >= '0' && *p <= '9'; p++) {
        nValue = std::min(nValue * 10 + (*p - '0'), (long long)INT_MAX);
    }
    return nValue == 0 ? UNKNOWN_VERSION : (int)nValue;
}

int DDReadDxDiagVersion()
{
    cDxDiag diag;
    if (!diag.IsComReady()) {
        return 0;
    }
    cComPtr<IDxDiagContainer> lpDevices = cDxDiag::Child(diag.Root(), L"DxDiag_DisplayDevices");
    if (!lpDevices) {
        return UNKNOWN_VERSION;
    }
    int nVersion = UNKNOWN_VERSION;
    DWORD nChildren = 0;
    WCHAR szName[100] = {};
    if (SUCCEEDED(lpDevices->GetNumberOfChildContainers(&nChildren)) && nChildren > 0
        && SUCCEEDED(lpDevices->EnumChildContainerNames(0, szName, 100))) {
        cComPtr<IDxDiagContainer> lpDevice = cDxDiag::Child(lpDevices, szName);
        std::string strVersion = cDxDiag::Text(lpDevice, L"szDDIVersionEnglish", TEXT_MAX_BYTES);
        nVersion = ParseDirectXVersion(strVersion.c_str());
    }
    return nVersion;
}

int DDGetDirectXVersion()
{
    if (IsWindowsVersionOrLater(6, 0)) {
        return 9;
    }
    return DDReadDxDiagVersion();
}

void DDGetVideoMemory(int* lpFreeMB, int* lpTotalMB)
{
    DWORD dwTotal = 0, dwFree = 0;
    QueryVideoMemory(g_DD.lpDD, &dwTotal, &dwFree);
    *lpFreeMB = (int)(dwFree / 1048576);
    *lpTotalMB = (int)(dwTotal / 1048576);
}
