#include "framework/Base.h"
#include "game/data/PlayStage.h"

cPlayStage::cPlayStage()
{
    Reset();
}

void cPlayStage::Reset()
{
    cVector<cEdVarName> vVarName;
    vVarName.swap(m_vVarName);
    cEdStage::Reset();
    m_vBlockCell.Free();
    m_vCharaCell.Free();
    m_vItemCell.Free();
    m_vVarName.swap(vVarName);
}

int cPlayStage::FindPlayer() const
{
    for (size_t i = 0; i < m_vCharaCell.size(); i++) {
        const cEdChara& chara = m_vCharaCell[i];
        if (chara.m_sGraphic != 0 && chara.m_cControl == CONTROL_PLAYER) {
            return (int)i;
        }
    }
    return -1;
}

void cPlayStage::AssignHeader(const cPlayStage& src)
{
    Assign(src);
    // The derived value that is not a saved field.
    m_nHitSteps6 = src.m_nHitSteps6;
    m_vBackground = src.m_vBackground;
    m_vVarName = src.m_vVarName;
    m_vRankingItem = src.m_vRankingItem;
    for (int i = 0; i < MARGIN_COUNT; i++) {
        m_Margin[i] = src.m_Margin[i];
    }
    m_vBlockPalette.Free();
    m_vCharaPalette.Free();
    m_vItemPalette.Free();
    m_vBlockCell.Free();
    m_vCharaCell.Free();
    m_vItemCell.Free();
}
