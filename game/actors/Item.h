// An item object of a running stage: placed, summoned, released from a block
// or a defeated character, or carried by a character; and the table of the
// list commands an item's command list runs.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdItem.h"
#include "game/actors/Obj.h"

class cActor;
struct cDrawSheets;
struct DDSURFACEDATA;

class cItem : public cObj {
public:
    cItem();
    cItem(const cItem& src);
    cItem& operator=(const cItem& src);

    void Init(int nNumber, const cEdItem* lpDef, BOOL bCarried);
    int PlaceAtCell(int nCol, int nRow, BOOL bImage);
    void AdjustForScale(int nNew, int nOld, BOOL bImage) override;
    int Factor() const { return m_Def.m_cGiant >= 1 ? m_Def.m_cGiant : 1; }
    // The item at its drawing rectangle with colour key, then its mark; a
    // transparent item draws nothing. bAdvance steps its animation first.
    void Draw(DDSURFACEDATA* lpTarget, const cDrawSheets& sheets, BOOL bAdvance);

    cEdItem m_Def;
    int m_bCarried = 0;
};

// A list command's body: the player that runs the list and the command;
// non-zero ends the list.
typedef int (*tListCmdBody)(cActor& player, const cEdFlowCmd& cmd);
const int LIST_CMD_KINDS = 25;
// The body that flow kind k + 15 shares with list kind k (kinds 2-23), or
// null while that command is not installed.
BOOL SetListCmdBody(int nListKind, tListCmdBody fn);
// Runs list command kind nKind (0..24) for the player; 0 goes on.
int RunListCommand(cActor& player, const cEdFlowCmd& cmd);
// フローの変更: add, replace or delete flows of the player; while the
// player's own flows run (not deferred) the command waits in the player's
// pending list.
void DoChangeFlow(cActor& player, const cEdFlowCmd& cmd, BOOL bDeferred);
