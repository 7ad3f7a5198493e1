// The world-map event's dialog: the event's name and its pages, each page's
// type, graphic, world number and name, start stage, what clearing it does,
// its variation and its appearance condition. It edits a copy: OK hands the
// copy back only once every number is inside its range; Cancel drops it.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/String.h"
#include "editor/data/WorldMap.h"
#include "editor/shell/OptionDialog.h"

#include <string>

class cDib;

class cWorldEventDialog : public cOptionDialog {
public:
    // lpSheet: the event graphic sheet (rows of 32 pixels) the graphic
    // number picks from and the preview shows; null when it is missing.
    cWorldEventDialog(cWindow* lpOwner, const cEdWorldEvent& event, const cDib* lpSheet);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    const cEdWorldEvent& GetEvent() const { return m_Event; }
    // The rows of the sheet the graphic may name (at least one).
    int GetGraphicRows() const { return m_nGraphicRows; }

protected:
    void OnOk() override;

private:
    void FillPages();
    void ShowPage();
    // The page's controls into the page; FALSE (said, the control focused)
    // when a number is outside its range.
    BOOL ReadPage();
    void ApplyEnables();
    void ChoosePage(int nPage);
    void AddPage();
    void DeletePage();
    void BrowseStage();
    void DrawPreview(const DRAWITEMSTRUCT& di);

    cEdWorldEvent m_Event;
    int m_nPage;  // -1: the event has no page
    const cDib* m_lpSheet;
    int m_nGraphicRows;
    cVector<cString> m_vVarLines;
};

// Runs the dialog on event; TRUE when the author pressed OK, with event then
// holding the edits.
BOOL EditWorldEvent(cWindow* lpOwner, cEdWorldEvent& event, const cDib* lpSheet);
// Two events alike in every field and page.
BOOL SameWorldEvent(const cEdWorldEvent& a, const cEdWorldEvent& b);
// A chosen file's path made relative to the project folder (".\\..."); FALSE
// when it lies outside the folder (another drive, or above it).
BOOL MakeInsideProjectPath(const char* lpChosen, std::string& strOut);
