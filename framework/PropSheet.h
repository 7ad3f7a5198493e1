// A modeless property sheet made of dialog pages, and the scaling of the page
// templates by the editor's dialog-scale settings.
#pragma once
#include "framework/Base.h"

#include <prsht.h>

class cDialog;
class cWindow;
class cWindowList;

class cPropSheet {
public:
    cPropSheet(int nMode, cWindow* lpOwner, cWindowList* lpWindowList);
    // Frees the pages' handles and templates and removes the sheet's entry
    // from the window list; the sheet window is destroyed by the list's filter.
    virtual ~cPropSheet();
    cPropSheet(const cPropSheet&) = delete;
    cPropSheet& operator=(const cPropSheet&) = delete;

    // FALSE when the sheet could not be made (reported, error flag set,
    // WM_CLOSE posted to the owner window).
    BOOL Create();
    void Destroy();
    void SetPage(int nIndex);
    int GetPage() const;
    void RedrawPage();
    void AddStyle(DWORD nBits);
    void RemoveStyle(DWORD nBits);

    HWND GetSheetWindow() const { return m_hSheet; }
    // Null once the user closed the sheet with OK or Cancel.
    HWND GetCurrentPageWindow() const;
    void SetRegistration(const void* lpReg) { m_lpRegistration = lpReg; }
    const void* GetRegistration() const { return m_lpRegistration; }
    void AddPage(cDialog* lpPage) { m_vPages.push_back(lpPage); }
    const std::vector<cDialog*>& GetPages() const { return m_vPages; }

protected:
    int m_nMode;
    HWND m_hOwner;
    cWindow* m_lpOwner;
    const void* m_lpRegistration;
    cWindowList* m_lpWindowList;
    std::vector<cDialog*> m_vPages;
    std::vector<HPROPSHEETPAGE> m_vPageHandles;
    std::vector<void*> m_vTemplates;
    HWND m_hSheet;

private:
    BOOL CreatePages(HINSTANCE hInstance);
    void FreeTemplates();
};

// The program-wide scale factors of page templates (1.0 unless the editor's
// dialog-scale settings say otherwise).
void SetDialogScale(double dWidth, double dHeight);
double GetDialogScaleWidth();
double GetDialogScaleHeight();
// Scales the width and height of a copied dialog template (plain or extended)
// by the factors; the items keep their positions.
void ScaleDialogTemplate(HINSTANCE hInstance, WORD nResourceId, void* lpTemplate);
int CALLBACK PropSheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam);
