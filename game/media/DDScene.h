// The device operations every Direct3D draw goes through.
#pragma once
#include "framework/Base.h"
#include "game/media/DDSurface.h"

int DDBeginScene();
void DDEndScene();
int DDSetRenderTarget(DDSURFACEDATA* lpSD);
