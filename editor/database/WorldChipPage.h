// The world-chip page of the database window: the chips of the world map,
// each a name, a cell of the world-map chip sheet and whether it blocks the
// way. Apply numbers the chips by their place in the list.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/WorldMap.h"
#include "editor/database/DatabasePage.h"

class cWorldChipPage : public cRecordPage<cEdWorldChip> {
public:
    cWorldChipPage(cVector<cEdWorldChip>* lpSource, cWindowList* lpWindowList);

    // Every chip of the working copy takes its list index as its ID, then
    // the list goes into the world map (when the page window exists).
    void Commit() override;
    void OnPaint() override { DrawChip(); }
    // The chip sheet's cell of the graphic shown, into the picture.
    void DrawChip();
    // The picture's image (tests read it); null before the window exists.
    cDib* GetChipImage();

protected:
    void AttachPageTables() override;
    void OnListSelChange() override;
    void UpdatePageState() override;

private:
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlCheck<int>>> m_vFlag;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;
};
