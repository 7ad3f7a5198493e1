// The window base class of both programs: virtual handlers for the messages,
// the layout metrics, placement, the mouse state, accelerators, toolbar
// buttons and the message log.
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"

#include <commctrl.h>

class cControl;
class cWindowList;

// The mouse over one window: position in client coordinates less the client
// origin, button levels and press and release edges. The edges are shared by
// all windows of the program, so a press is reported to one update only.
struct cMouseState {
    cMouseState();
    // Bit 1 levels, bit 2 press edges, bit 4 release edges; returns 1.
    BOOL Update(int nFlags);

    int m_nX;
    int m_nY;
    int m_nReserved;
    int m_bLeft;
    int m_bRight;
    int m_bLeftPressed;
    int m_bRightPressed;
    int m_bLeftReleased;
    int m_bRightReleased;
};

// Clears the edge state shared by all windows (tests start from it).
void ResetMouseEdges();

enum eWindowKind {
    WINDOW_KIND_FRAME = 0,
    WINDOW_KIND_DIALOG = 1,
    WINDOW_KIND_PAGE = 2,
};

// Bits of the own scroll bars of a dialog.
enum eOwnScrollBars {
    OWN_HSCROLL = 1,
    OWN_VSCROLL = 2,
};

// Placement coordinate meaning "no placement".
const int PLACE_NONE = -1000;

struct WINDOWMETRICS {
    int nFrameWidth;     // left + right
    int nFrameHeight;    // top + bottom
    int nLeft;           // left frame
    int nRight;          // right frame and the built-in vertical scroll bar
    int nTop;            // caption, frame and menu
    int nBottom;         // frame and the built-in horizontal scroll bar
    int nInnerWidth;     // own vertical bar
    int nInnerHeight;    // toolbar, status bar and own horizontal bar
    int nReserved;
    int nOwnVBar;        // own vertical bar width
    int nToolbar;        // toolbar height
    int nOwnHBar;        // own horizontal bar height plus the status bar
};

// One toolbar button: the button and its tooltip text.
struct TOOLBUTTON {
    TBBUTTON button;
    const char* lpTooltip;
};

// Name of a window message for the log, or its number as text (in a buffer the
// next call overwrites).
const char* GetMessageName(UINT uMsg);

class cWindow {
public:
    cWindow();
    // Placed on (centred on) the owner object's window.
    cWindow(cWindow* lpOwner, BOOL bCentre);
    // Placed beside (centred on) the owner control.
    cWindow(cControl* lpOwnerCtrl, BOOL bCentre);
    virtual ~cWindow();
    cWindow(const cWindow&) = delete;
    cWindow& operator=(const cWindow&) = delete;

    virtual void OnFrame() {}
    virtual void OnCommand(WPARAM wParam, LPARAM lParam) {}
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam) {}
    // Overrides call BaseProc first; base: 0.
    virtual LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) { return 0; }
    // The framework's handling; 1 for the messages it handles.
    virtual LRESULT BaseProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    // Called between BeginPaint and EndPaint.
    virtual void OnPaint() {}

    void Init(WORD nResourceId, HWND hOwner, cWindowList* lpWindowList);
    void SetLayout(int nWidth, int nHeight, int nMinWidth, int nMinHeight, int nMaxWidth, int nMaxHeight,
                   DWORD nStyle, BOOL bMenu, BOOL bToolbar, BOOL bStatusBar, int nExtra, int nOwnBars);
    void CalcMetrics();
    void UpdateMetrics();
    RECT* GetClientRect(RECT* lpRect) const;
    void SetClientSize(int nWidth, int nHeight);
    void SetClientRect(int x, int y, int nWidth, int nHeight);
    void GetPos(POINT* lpPos) const;
    void MoveTo(int x, int y);
    void PlaceWindow();
    void AddStyle(DWORD nBits);
    void RemoveStyle(DWORD nBits);
    void Show(BOOL bShow);
    void Enable(BOOL bEnable);
    int GetToolbarHeight() const;
    int GetStatusBarHeight() const;
    int GetMaxWidth() const;
    int GetMaxHeight() const;
    void OnGetMinMaxInfo(MINMAXINFO* lpInfo);
    void AddToolbarButtons(TOOLBUTTON* lpButtons, int nCount);
    void AddToolbarButtonsFromFile(TOOLBUTTON* lpButtons, int nCount, const char* lpBmpPath);
    void AddToolbarTooltip(const TOOLBUTTON* lpButton, int nIndex);
    int AddAccelerator(HWND hTarget, WORD nTableId);
    BOOL UpdateMouse(BOOL bForce, int nFlags);
    BOOL IsRightClicked();
    void PopupMenu(HMENU hMenu);
    void ClearCommandGuard() { m_bInCommand = 0; }

    // The window exists (a handle the system still knows).
    BOOL HasWindow() const { return m_hWnd && IsWindow(m_hWnd); }
    HWND GetHandle() const { return m_hWnd; }
    int GetKind() const { return m_nKind; }
    WORD GetResourceId() const { return m_nResourceId; }
    HWND GetSheetWindow() const { return m_hSheetWnd; }
    void SetSheetWindow(HWND hSheet) { m_hSheetWnd = hSheet; }
    cWindowList* GetWindowList() const { return m_lpWindowList; }
    const WINDOWMETRICS& GetMetrics() const { return m_Metrics; }
    const cMouseState& GetMouse() const { return m_Mouse; }
    POINT GetClientOrigin() const { return m_ptClientOrigin; }
    int GetUsableWidth() const { return m_nUsableWidth; }
    int GetUsableHeight() const { return m_nUsableHeight; }
    POINT GetPlacement() const { return m_ptPlacement; }
    void SetPlacement(int x, int y) { m_ptPlacement.x = x; m_ptPlacement.y = y; }
    void SetName(const char* lpName) { m_strName = lpName; }
    void SetLogMessages(BOOL bLog) { m_bLogMessages = bLog; }
    void SetToolbar(HWND hToolbar) { m_hToolbar = hToolbar; }
    void SetStatusBar(HWND hStatus) { m_hStatusBar = hStatus; }
    void SetMenu(HMENU hMenu) { m_hMenu = hMenu; }
    BOOL IsInitialised() const { return m_bInitialised; }
    void SetInitialised(BOOL bInit) { m_bInitialised = bInit; }
    // The procedure the window is created with (the class's static procedure).
    WNDPROC GetProcedure() const { return m_lpfnProc; }
    void SetProcedure(WNDPROC lpfnProc) { m_lpfnProc = lpfnProc; }
    // Registration in the window list (the object itself while registered).
    cWindow* GetRegistration() const { return m_lpRegistration; }
    void SetRegistration(cWindow* lpReg) { m_lpRegistration = lpReg; }
    // Accelerator tables with their targets.
    struct ACCELENTRY {
        HACCEL hTable;
        HWND hTarget;
    };
    const std::vector<ACCELENTRY>& GetAccelerators() const { return m_vAccel; }

protected:
    // The object whose window is being created on this thread: the framework's
    // static procedures bind the first message of a new window to it.
    static void SetCreating(cWindow* lpWindow);
    // Takes the object when it is a frame window (bFrame) or a dialog (!bFrame).
    static cWindow* TakeCreating(BOOL bFrame);

    int m_nKind;
    HWND m_hWnd;
    HINSTANCE m_hInstance;
    WORD m_nResourceId;
    HWND m_hOwner;
    HWND m_hSheetWnd;
    WNDPROC m_lpfnProc;
    cWindow* m_lpRegistration;
    cWindowList* m_lpWindowList;
    cDib m_Image[2];
    POINT m_ptPosition;
    POINT m_ptClientOrigin;
    int m_nUsableWidth;
    int m_nUsableHeight;
    cMouseState m_Mouse;
    POINT m_ptPopup;
    cMouseState m_PrevMouse;
    int m_bRightArmed;
    RECT m_rcInitialClient;
    RECT m_rcClient;
    RECT m_rcMinClient;
    RECT m_rcMaxClient;
    RECT m_rcOuter;
    DWORD m_nStyle;
    int m_bHasMenu;
    int m_bHasToolbar;
    int m_bHasStatusBar;
    int m_nLayoutExtra;
    int m_nOwnBars;
    HWND m_hToolbar;
    HWND m_hStatusBar;
    WINDOWMETRICS m_Metrics;
    HMENU m_hMenu;
    std::vector<ACCELENTRY> m_vAccel;
    int m_bInitialised;
    int m_bFirstLayoutDone;
    int m_bInCommand;
    std::string m_strName;
    int m_bLogMessages;
    POINT m_ptPlacement;
    cControl* m_lpOwnerCtrl;
    cWindow* m_lpOwnerObj;
    int m_bCentre;

private:
    void Clear();
    void AddButtonsAt(TOOLBUTTON* lpButtons, int nCount, int nBase, BOOL bSkipSeparators);
};
