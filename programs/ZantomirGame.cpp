#include "framework/Base.h"
#include "game/shell/GameMain.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return GameMain(hInstance, lpCmdLine, nCmdShow);
}
