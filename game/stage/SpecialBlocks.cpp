// What blocks with an action or an item do to the player standing on them,
// and the items the player touches.
#include "framework/Base.h"
#include "game/stage/StagePlay.h"
#include "editor/data/EdStage.h"

namespace {

const int TRIGGER_ITEM_TOUCHED = 10;
const int SE_BLOCK_JUMP = 10;

enum {
    BLOCK_ACTION_NONE = 0,
    BLOCK_ACTION_SPRING = 1,
    BLOCK_ACTION_NO_JUMP = 2,
    BLOCK_ACTION_SPEED = 3,
    BLOCK_ACTION_CONVEYOR_LEFT = 4,
    BLOCK_ACTION_CONVEYOR_RIGHT = 5,
};

bool Overlaps(const cRectD& a, const cObj& b)
{
    return a.left <= b.m_dRight && a.right >= b.m_dX && a.top <= b.m_dBottom && a.bottom >= b.m_dY;
}

} // namespace

void cStagePlay::PlaySystemSe(int nSound)
{
    m_SystemSounds.push_back(nSound);
    if (m_pfnPlaySystemSound) {
        m_pfnPlaySystemSound(nSound);
    }
}

cBlockCell* cStagePlay::SolidGroundCell(cPlayer& p)
{
    cBlockCell* lpCell = p.m_pGroundCell;
    return lpCell && GetCollision(*lpCell, p.m_nFaction) != 0 ? lpCell : nullptr;
}

const cEdItem* cStagePlay::BlockItemOf(const cBlockCell& cell)
{
    if (cell.m_cItemSrc != 1 && cell.m_cItemSrc != 2) {
        return nullptr;
    }
    const cEdItem* lpDef = PaletteItem(cell.m_cItemSrc == 1 ? 0 : 1, cell.m_sItemIndex);
    return lpDef && lpDef->m_sGraphic != 0 ? lpDef : nullptr;
}

int cStagePlay::ApplyBlockAction(cPlayer& p)
{
    if (p.m_nFlying) {
        return 0;
    }
    int nResult = 0;
    cBlockCell* lpCell = SolidGroundCell(p);
    if (p.m_nBlockSteps == 0 && lpCell) {
        const double S = m_Constants.m_dSteps;
        const int X = lpCell->m_nActionValue;
        switch (lpCell->m_cAction) {
        case BLOCK_ACTION_SPRING:
            PlaySystemSe(SE_BLOCK_JUMP);
            p.m_dSpeedY = p.JumpSpeedHbl((signed char)X);
            p.m_nJumped = p.m_nJumping = 1;
            p.m_bJumpReady = 0;
            p.JumpTimer() = p.StepsFromSpeed(p.m_dSpeedY);
            if (BlockItemOf(*lpCell)) {
                nResult = PickBlockItem(p);
            }
            break;
        case BLOCK_ACTION_NO_JUMP:
            p.m_bNoJump = 1;
            break;
        case BLOCK_ACTION_SPEED:
            p.m_nBlockEffect = BLOCK_ACTION_SPEED;
            p.m_dBlockFactor = X * 0.01;
            p.m_nBlockSteps = m_Constants.m_nSteps;
            break;
        case BLOCK_ACTION_CONVEYOR_LEFT:
        case BLOCK_ACTION_CONVEYOR_RIGHT:
            p.m_nBlockEffect = lpCell->m_cAction;
            p.m_dBlockFactor = X * 0.1 / S;
            p.m_nBlockSteps = m_Constants.m_nSteps;
            break;
        default:
            break;
        }
        if (lpCell->m_cAction != BLOCK_ACTION_NO_JUMP) {
            p.m_bNoJump = 0;
        }
    }
    if (p.m_nBlockSteps > 0) {
        switch (p.m_nBlockEffect) {
        case BLOCK_ACTION_SPEED:
            p.m_dSpeedX *= p.m_dBlockFactor;
            break;
        case BLOCK_ACTION_CONVEYOR_LEFT:
            p.m_dSpeedX -= p.m_dBlockFactor;
            if (p.m_dMoveX > 0) {
                p.m_dMoveX = 0;
            }
            break;
        case BLOCK_ACTION_CONVEYOR_RIGHT:
            p.m_dSpeedX += p.m_dBlockFactor;
            if (p.m_dMoveX < 0) {
                p.m_dMoveX = 0;
            }
            break;
        default:
            break;
        }
        if (--p.m_nBlockSteps <= 0) {
            p.m_nBlockSteps = 0;
            StickToGroundAfterBlock(p);
        }
    }
    return nResult;
}

int cStagePlay::PickBlockItem(cPlayer& p)
{
    if (p.m_nFlying) {
        return 0;
    }
    bool bGiven = false;
    cBlockCell* lpCell = SolidGroundCell(p);
    if (p.m_nBlockItemPause == 0 && lpCell) {
        if (const cEdItem* lpDef = BlockItemOf(*lpCell)) {
            cItem item;
            item.Init(0, lpDef, FALSE);
            item.m_nAppeared = 1;
            const int r = ApplyItemToPlayer(item);
            if (r != 0) {
                return r;
            }
            p.m_nBlockItemPause = m_Constants.m_nSteps * 60;
            bGiven = true;
        }
    }
    if (p.m_nBlockItemPause > 0) {
        if (p.m_nAirborne) {
            p.m_nBlockItemPause = 0;
            return 0;
        }
        if (--p.m_nBlockItemPause < 0) {
            p.m_nBlockItemPause = 0;
        }
        // Another cell under the feet ends the pause at once.
        if (p.m_pGroundCell && p.m_pLastGroundCell != p.m_pPrevGroundCell && !bGiven) {
            p.m_nBlockItemPause = 0;
            StickToGroundAfterBlock(p);
        }
    }
    return 0;
}

void cStagePlay::StickToGroundAfterBlock(cPlayer& p)
{
    if (Compat(COMPAT_FALL_GRAVITY_792)) {
        if (p.m_dSpeedY >= 0) {
            p.m_dSpeedY += 1.0;
        }
        return;
    }
    const double S = m_Constants.m_dSteps;
    if (p.m_dSpeedY > 0 && p.m_dSpeedY <= 1.0 / S && !p.m_nRiding && !p.m_nAirborne) {
        const int y = (int)p.m_dBottom + 4;
        const int nCell =
            FindEdgeBlockCell(p, (int)(p.m_dX + p.m_dSpeedX), y, (int)(p.m_dRight + p.m_dSpeedX), y);
        if (m_Map.CollisionAt(nCell, p.m_nFaction) != 0) {
            p.m_dSpeedY = 7.0 / S;
        }
    }
}

int cStagePlay::TouchItems(cPlayer& p)
{
    const cRectD& box = p.m_ItemBox.m_Edges;
    for (auto it = m_Items.begin(); it != m_Items.end();) {
        const int nType = it->m_Def.m_cPickupType;
        if (!it->m_nAppeared || it->m_bCarried || nType == PICKUP_NEVER) {
            ++it;
            continue;
        }
        if (!Overlaps(box, *it)) {
            if (nType == PICKUP_ALWAYS) {
                p.EndTouch(it->m_nId);
            }
            ++it;
            continue;
        }
        p.RaiseEvent(TRIGGER_ITEM_TOUCHED);
        if (nType == PICKUP_ALWAYS && !p.IsNotTouching(it->m_nId)) {
            ++it;
            continue;
        }
        if (nType == PICKUP_ALWAYS) {
            p.m_TouchedItems.push_back(it->m_nId);
        }
        cItem taken(*it);
        if (nType == PICKUP_ONCE) {
            it = m_Items.erase(it);
        } else {
            ++it;
        }
        const int r = ApplyItemToPlayer(taken);
        if (r != 0) {
            return r;
        }
    }
    return 0;
}
