// The editor program Zantomir.exe.
#include "framework/Base.h"
#include "editor/shell/Editor.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    return RunEditor(hInstance);
}
