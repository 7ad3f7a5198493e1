// DirectDraw pixel access, colour values and the full-screen message box.
#pragma once
#include "framework/Base.h"
#include "game/media/DDContext.h"

bool DDLock(IDirectDrawSurface7* lpSurface, DDSURFACEDESC2* lpDesc, void** lplpBits, int nBitDepth);
DWORD PalNumToRGB(DWORD dwPalNum);
WORD DDPalToRGB16(const PALETTEENTRY* lpEntry);
void DDReadPixelFormat(DDPIXELFORMAT_INFO* lpFormat);
int DDEnableDialogBoxMode(int bOn);
int DDMesBox(const char* lpText, const char* lpCaption, UINT uType);
