#include "framework/Base.h"
#include "editor/data/EdStageParts.h"

cEdStageMargin::cEdStageMargin()
{
    Clear();
}

void cEdStageMargin::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nLeftOn);
    if (nVersion >= 125) {
        DeclareField(&m_nRightOn);
        DeclareField(&m_nTopOn);
        DeclareField(&m_nBottomOn);
    }
    DeclareField(&m_nLeft);
    DeclareField(&m_nRight);
    DeclareField(&m_nTop);
    DeclareField(&m_nBottom);
}

void cEdStageMargin::Set(int nLeftOn, int nRightOn, int nTopOn, int nBottomOn, int nLeft, int nRight, int nTop,
                         int nBottom)
{
    m_nLeftOn = nLeftOn;
    m_nRightOn = nRightOn;
    m_nTopOn = nTopOn;
    m_nBottomOn = nBottomOn;
    m_nLeft = nLeft;
    m_nRight = nRight;
    m_nTop = nTop;
    m_nBottom = nBottom;
}

cEdBackground::cEdBackground()
{
    Clear();
    m_nShowFromStart = 1;
    m_nColorNo = 16;
    m_dScrollRateX = 0.1;
    m_dScrollRateY = 0.1;
}

void cEdBackground::DeclareFields(int nVersion)
{
    ClearFieldTables();
    if (nVersion >= 62) {
        DeclareField(&m_nShowFromStart);
    }
    DeclareField(&m_nByColor);
    DeclareField(&m_nColorNo);
    DeclareField(&m_nFront);
    if (nVersion >= 61) {
        DeclareField(&m_dScrollRateX);
        DeclareField(&m_dScrollRateY);
        DeclareField(&m_nAutoScrollX);
        DeclareField(&m_nAutoScrollY);
    } else {
        DeclareField(&m_nScratch);
        DeclareField(&m_nScratch);
    }
    if (nVersion >= 876) {
        DeclareField(&m_dAutoSpeedX);
        DeclareField(&m_dAutoSpeedY);
    }
    DeclareField(&m_strPicture);
    if (nVersion >= 62) {
        DeclareField(&m_dExtra[0]);
        DeclareField(&m_dExtra[1]);
    } else if (nVersion == 61) {
        DeclareField(&m_nScratch);
        DeclareField(&m_nScratch);
    }
}

cEdVarName::cEdVarName()
{
    Clear();
}

void cEdVarName::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strName);
}
