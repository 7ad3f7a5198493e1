// Page "2" of the item data window: size, pickup type, head display, sound
// and the effect commands (family 1) that run when the item is taken.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlList.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/database/ItemDataSheet.h"
#include "editor/flow/SoundPreview.h"

class cItemGetPage : public cObjectPageOf<cItemGetPage, cItemPage> {
public:
    cItemGetPage(int nPage, cWindowList* lpWindowList);
    ~cItemGetPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The effect-command list, or null before the page is bound.
    cCtrlList<cEdFlowCmd>* GetEffectList() const;

protected:
    std::unique_ptr<cObjectPageTables> MakeTables() override;
    void OnPageCommand(WORD nId, WORD nCode) override;
    void OnEntryShown() override;

private:
    class cTables;
    cTables& Tables() const;
    // The effect list is the one the command dialogs read.
    void PublishList();

    cSoundPreview m_Sound;
};
