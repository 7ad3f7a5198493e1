// A stand-in for the game in test plays: writes "standin.txt" (its command
// line and show command), sends the editor's host window the notice that the
// play started, and the ended notice when its window is destroyed.
#include <windows.h>

#include <cstdio>

namespace {

void Notify(HWND hWnd, ULONG_PTR nCode, int nValue)
{
    HWND hHost = FindWindowA("Zantomir_Editor", "Zantomir");
    if (!hHost) {
        return;
    }
    COPYDATASTRUCT cds = { nCode, sizeof(int), &nValue };
    SendMessageA(hHost, WM_COPYDATA, (WPARAM)hWnd, (LPARAM)&cds);
}

LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_DESTROY) {
        Notify(hWnd, 0, 1);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nShow)
{
    FILE* fp = fopen("standin.txt", "w");
    if (fp) {
        fprintf(fp, "%s\n%d\n", lpCmdLine, nShow);
        fclose(fp);
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = hInstance;
    wc.lpszClassName = "ZtStandinGame";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA("ZtStandinGame", "standin game", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                              hInstance, nullptr);
    ShowWindow(hWnd, nShow);
    Notify(hWnd, 1, 1);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
