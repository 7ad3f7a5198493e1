// Recovery of lost video memory in either drawing mode.
#pragma once
#include "framework/Base.h"

#include <d3d9.h>

struct DDSURFACEDATA;

// Direct3D: 1 when the device works (nothing to do) or was reset and every
// surface of the restore list re-created; 0 when the device is still lost or
// the reset failed (the caller asks again later). DirectDraw: 1, nothing done.
// Runs on the window thread while nothing draws.
int DDRestoreSurface();
// DirectDraw: restores the lost primary, back buffer and built-in surfaces,
// reloads their bitmaps, the palette and the fonts. Always true.
bool DDRestore();
// DirectDraw: one surface of a screen's own after a lost primary. A lost
// surface is restored; one made from a bitmap file gets its picture again at
// the current depth, one made empty is flagged for its owner to redraw.
// False when the surface cannot be restored or its bitmap not reloaded; true
// when it was not lost (or has no DirectDraw surface).
bool DDRestoreLostSurface(DDSURFACEDATA* lpSD);

// While set, the restore's question to the device is answered with hr instead
// (D3DERR_DEVICENOTRESET forces a reset of a working device), so the restore
// can be exercised without losing a real device.
void DDForceDeviceState(BOOL bForce, HRESULT hr);
