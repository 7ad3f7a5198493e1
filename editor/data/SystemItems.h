// The element records of the system data's lists: a menu command, an item of
// the status window and the ranking setting of one play mode.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"

// One command of a menu: whether it is listed, and its label.
class cCmd : public cRecord {
public:
    int m_bShown;
    cString m_strLabel;

    cCmd();
    cCmd(int bShown, const char* lpLabel);
    ~cCmd() override {}
    void DeclareFields(int nVersion) override;
};

// One item of the status window of the play screen.
class cStatusItem : public cRecord {
public:
    int m_bShown;
    int m_bSymbol;
    int m_nDigits;
    int m_bShowValue;
    int m_nWarnValue;
    int m_nWarnUnit;
    cString m_strLabel;

    cStatusItem();
    ~cStatusItem() override {}
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};

// The ranking setting of one play mode: on or off, and one flag per table.
class cModeRanking : public cRecord {
public:
    enum { ITEM_COUNT = 5 };

    int m_bOn;
    cVector<BYTE> m_bbItems;

    cModeRanking();
    ~cModeRanking() override {}
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};
