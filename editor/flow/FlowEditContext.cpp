#include "framework/Base.h"
#include "editor/flow/FlowEditContext.h"

cFlowEditContext& FlowEditContext()
{
    static cFlowEditContext s_Context;
    return s_Context;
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
