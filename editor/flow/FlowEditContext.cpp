#include "framework/Base.h"
#include "editor/flow/FlowEditContext.h"

cFlowEditContext& FlowEditContext()
{
    static cFlowEditContext s_Context;
    return s_Context;
}

void ResetFlowEditState()
{
    cFlowEditContext& c = FlowEditContext();
    cFlowEditContext fresh;
    fresh.m_lpfnStopMusic = c.m_lpfnStopMusic;
    fresh.m_lpfnPlayMusic = c.m_lpfnPlayMusic;
    fresh.m_lpfnPickGraphic = c.m_lpfnPickGraphic;
    fresh.m_lpShotPicture = c.m_lpShotPicture;
    fresh.m_lpfnDrawCharaGraphic = c.m_lpfnDrawCharaGraphic;
    c = fresh;
}

BOOL IsDataWindowOpen()
{
    const int n = FlowEditContext().m_nOpenWindow;
    return n == DATA_WINDOW_BLOCK || n == DATA_WINDOW_CHARA || n == DATA_WINDOW_ITEM;
}

cControl* CondOwnerList()
{
    const cFlowEditContext& c = FlowEditContext();
    switch (c.m_nOpenWindow) {
    case DATA_WINDOW_BLOCK:
        return c.m_lpAppearCondList;
    case DATA_WINDOW_CHARA:
    case DATA_WINDOW_ITEM:
        return c.m_nCurrentPage == 0 ? c.m_lpAppearCondList : c.m_lpFlowCondList;
    default:
        return nullptr;
    }
}
