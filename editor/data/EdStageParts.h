// The sub-records of a stage: an automatic-disappearance rule, a background
// layer and a variable name.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"

// Objects disappear when they are farther off screen than the margins.
class cEdStageMargin : public cRecord {
public:
    int m_nLeftOn;
    int m_nRightOn;
    int m_nTopOn;
    int m_nBottomOn;
    int m_nLeft;    // blocks, 0..99
    int m_nRight;
    int m_nTop;
    int m_nBottom;

    cEdStageMargin();
    void DeclareFields(int nVersion) override;
    void Set(int nLeftOn, int nRightOn, int nTopOn, int nBottomOn, int nLeft, int nRight, int nTop, int nBottom);
};

class cEdBackground : public cRecord {
public:
    int m_nShowFromStart;
    int m_nByColor;       // a palette colour instead of a picture
    int m_nColorNo;       // 16..207
    int m_nFront;         // in front of the characters
    double m_dScrollRateX; // 1.00 moves with the player character
    double m_dScrollRateY;
    int m_nAutoScrollX;
    int m_nAutoScrollY;
    double m_dAutoSpeedX;
    double m_dAutoSpeedY;
    cString m_strPicture; // relative to the project folder
    double m_dExtra[2];   // kept with the layer, not edited

    cEdBackground();
    void DeclareFields(int nVersion) override;

private:
    // What files before 62 hold where later ones hold doubles.
    int m_nScratch = 0;
};

class cEdVarName : public cRecord {
public:
    cString m_strName;

    cEdVarName();
    void DeclareFields(int nVersion) override;
};
