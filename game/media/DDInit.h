// Start-up and release of the DD graphics layer in either drawing mode.
#pragma once
#include "framework/Base.h"
#include "game/media/DDContext.h"

// Start-up codes of the DirectDraw start-ups (0 = success).
enum eDDInitCode {
    DDINIT_OK = 0,
    DDINIT_CREATEEX_ERR = 1,
    DDINIT_SETCOOPLEVEL_ERR = 2,
    DDINIT_SETDISPLAYMODE_ERR = 3,
    DDINIT_CREATESURFACE_ERR = 4,
    DDINIT_GETATTACHEDSURFACE_ERR = 5,
    DDINIT_CREATEPALETTE_ERR = 6,
    DDINIT_SETPALETTE_ERR = 7,
    DDINIT_CLIPPER_ERR = 10,
    DDINIT_SETHWND_ERR = 11,
    DDINIT_SETCLIPPER_ERR = 12,
};

bool DDInit(int bDirect3D, HWND hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int nWindowMode,
            int nBackBufferMode, int nRefreshRate, int bUseRefreshRate, DDSURFACEDATA* lpTableSD,
            const DDSURFACEINFO* lpTableInfo, int nTableCount);
int DDInitDirect3D(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode);
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBufferMode);
int DDInitWindow(HWND hWnd);
bool DDReportInitError(int nCode);
void DDReleaseAll();
void DDEnd();
void DDSetDeviceStates();
// The hooks the layer registers around a system dialog over full screen: the
// 8-bit display gets a black palette entry 0 for the dialog, and the entry the
// layer started with back after it.
void DDBeforeBox();
void DDAfterBox();

// The DirectX version of the display driver, asked by the Direct3D start-up
// (the device report binds it; unbound means 9).
typedef int (*LPDDDXVERSIONFUNC)();
void SetDDDirectXVersionFunc(LPDDDXVERSIONFUNC lpFunc);
int DDDirectXVersion();

// While set, the Direct3D device cannot be created (both tries fail), so
// the fallback after a late Direct3D failure can be exercised.
void DDForceDeviceFailure(BOOL bFail);
