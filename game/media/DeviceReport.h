// The description of the display and the graphics device in the log, the
// driver's DirectX version (through DxDiag) and the DirectDraw video memory.
#pragma once
#include "framework/Base.h"

#include <ddraw.h>
#include <d3d9.h>

// What the report describes; the layer's own state fills it in.
struct DEVICEREPORTINPUT {
    BOOL bWindowed;
    int nBpp;
    IDirectDraw7* lpDD;
    IDirect3D9* lpD3D;           // null outside Direct3D mode
    IDirect3DDevice9* lpDevice;
    UINT nAdapter;
    D3DDEVTYPE nDeviceType;
    D3DFORMAT nBackBufferFormat;
};

// Appends the report to the log file: 1 when written, 0 when the log cannot be opened.
int WriteDisplayReport(BOOL bDetails);
int WriteDirect3DReport(FILE* fp, BOOL bDetails);
// The same for a given device, into an open text file.
void WriteDisplayReportTo(FILE* fp, const DEVICEREPORTINPUT& in, BOOL bDetails);
int WriteDirect3DReportTo(FILE* fp, const DEVICEREPORTINPUT& in, BOOL bDetails);

// The major DirectX version of the display driver: 9 on Windows 6.0 and later,
// 99999 when it cannot be read, 0 when COM cannot be initialised.
int DDGetDirectXVersion();
// The version as DxDiag reports it, whatever the Windows version.
int DDReadDxDiagVersion();
// The run of digits at the start of a version text; none, or 0, give 99999.
int ParseDirectXVersion(const char* lpText);

// DirectDraw video memory in whole megabytes; both 0 without a DirectDraw object.
void DDGetVideoMemory(int* lpFreeMB, int* lpTotalMB);
