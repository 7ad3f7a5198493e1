// A character of a running stage other than the player: placed, summoned or
// acting as a block; it carries an item and acts once it is activated.
#pragma once
#include "game/actors/Actor.h"
#include "game/actors/Item.h"
#include "game/actors/StageServices.h"

class cChara : public cActor {
public:
    cChara() {}
    cChara(const cChara& src) : cActor() { Assign(src); }
    cChara& operator=(const cChara& src)
    {
        Assign(src);
        return *this;
    }

    void Init(int nNumber, const cEdChara* lpDef, const cItem* lpItem, double x, double y, short sClone,
              cActor* lpSummoner);
    void PlaceAtCell(int nCol, int nRow);
    BOOL UpdateInView(cVector<char>& switches);
    BOOL CheckActivation(cVector<char>& switches);

    void Assign(const cActor& src) override;
    void OnScale(int nFactor) override;
    void UpdateBoxesX() override;
    void UpdateBoxesY() override;
    cItem* GetCarriedItem() override { return &m_CarriedItem; }
    int ClampX() override { return cObj::ClampX(CLAMP_MODE_MAP); }
    int ClampY() override { return cObj::ClampY(CLAMP_MODE_MAP); }
    int MoveX() override;
    int MoveY() override;
    int UpdateFlows(int bDeathPass) override;
    void Jump(cFlowCmdRun* lpCmd) override;

    // The carried item's picture as an icon above the character, 32 of
    // every 96 calls, while the character is on screen.
    void DrawCarriedItemMark(DDSURFACEDATA* lpTarget, const cDrawSheets& sheets);

    int& InView() { return m_nDerived1; }
    int& ActsNow() { return m_nDerived2; }

    cItem m_CarriedItem;
    int m_nItemMarkCount = 0;
    int m_bViewFreeX = 0;
    int m_bViewFreeY = 0;
    int m_bActive = 0;
};

// The draw offsets of a w x h box in the 32 x 32 image: centred, or on the
// image's bottom.
void BoxOffsets(const cHitRange& r, int* lpOffX, int* lpOffY);
