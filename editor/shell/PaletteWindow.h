// A palette window: the entries of one palette list (common or stage; blocks,
// characters or items) drawn as a grid of their graphics. A click makes the
// entry the pen; a right click edits it (or opens its menu, as the edit
// buffer's right-click setting says).
#pragma once
#include "framework/Base.h"
#include "framework/Dib.h"
#include "framework/FrameWindow.h"

#include <memory>

class cPropSheet;

const char PALETTE_WINDOW_CLASS[] = "Zantomir_Palette";
const int PALETTE_COLUMNS = 8;

// The six windows: common block, character, item; stage block, character, item.
const int PALETTE_WINDOW_COUNT = 6;
inline int PaletteWindowIndex(int nKind, BOOL bStage) { return (bStage ? 3 : 0) + nKind; }

class cPaletteWindow : public cFrameWindow {
public:
    cPaletteWindow(int nKind, BOOL bStage);
    ~cPaletteWindow() override;

    // Makes the window, hidden, at (x, y); null on failure.
    HWND CreatePalette(HWND hOwner, int x, int y);
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    int GetKind() const { return m_nKind; }
    BOOL IsStage() const { return m_bStage; }
    // "[コモン]ブロックパレット" ...
    const char* GetTitle() const;
    int GetEntryCount() const;
    // The entry under a client point; -1 none.
    int EntryAt(int x, int y) const;
    // The entry's cell in client coordinates (its top left).
    POINT EntryPos(int nEntry) const;
    int GetSelected() const { return m_nSelected; }
    // Makes the entry the pen (the stage editor's layer follows).
    BOOL ChooseEntry(int nEntry);
    // Edits the entry in its data window: refuses -1 or an entry past the
    // list; sets the edit context and copies the entry into the pen.
    BOOL OpenDataWindow(int nEntry);
    // The data window this palette opened (null once it closed).
    cPropSheet*& DataWindowSlot() { return m_lpDataWindow; }
    void Redraw();
    const cDib& GetBackSurface() const { return m_Back; }
    // Copies the entry to the palette clipboard, or pastes the clipboard's
    // entry over it (refused, with a beep, for entry 0 or another kind).
    BOOL ClipEntry(BOOL bPaste, int nEntry);
    // Cuts the entry (not entry 0): the next paste moves it there.
    BOOL CutEntry(int nEntry);
    // The data-move dialog on this palette; TRUE when its OK changed the list.
    BOOL RunDataMove();
    // "データ数の変更": the number of definitions after the empty entry.
    BOOL RunDataCount();

private:
    void Draw();
    void UpdateScrollBar();
    void OnResize();
    void OnScroll(WORD nCode);
    void OnRightClick(int x, int y);
    // The stage editor and the palettes show the new pen or entries.
    void ShowPenChange();

    int m_nKind;
    BOOL m_bStage;
    int m_nSelected;
    int m_nTopRow;
    cDib m_Back;
    cPropSheet* m_lpDataWindow = nullptr;
};

// Opens the data window of the edit buffer's record (its context, index and
// record of the kind: 0 block, 1 character, 2 item), owned by the window,
// held in the slot; the stage editor and the palettes are disabled until it
// closes. FALSE when nothing opened (a kind other than a block, a
// character or an item has no data window).
BOOL CreateDataWindow(cWindow& owner, int nKind, cPropSheet*& lpSlot);
