// A block definition: an entry of the common or stage block palette, or the
// block placed in one cell of a stage's block layer.
#pragma once
#include "editor/data/EdObjectHead.h"

const int BLOCK_GROUP_COUNT = 11;
const BYTE BLOCK_NO_FORCE = 255; // disabled force "なし"

enum {
    BLOCK_TYPE_NONE = 0,  // "当たらない"
    BLOCK_TYPE_SOLID = 1, // "当たる"
    BLOCK_TYPE_DEADLY = 2,
};

class cEdBlock : public cEdObjectHead {
public:
    short m_sFrame;          // "コマ"
    char m_cFront;           // drawn in front of characters
    char m_cTransparent;
    char m_cMark;            // g_MarkTable
    short m_sMarkNo;
    char m_cBlockType;       // g_BlockTypeTable
    BYTE m_cDisabledForce;   // a force 0..7 or BLOCK_NO_FORCE
    char m_cAction;          // g_BlockActionTable
    int m_nActionValue;
    char m_cItemSrc;         // g_ItemSourceTable
    short m_sItemIndex;
    char m_cSummonLock;      // block summon may not change it

    cEdBlock();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void ApplyInheritance() override;
    void Validate() override;
    void CheckPaletteRefs() override;

    bool operator==(const cEdBlock& other) const;
    bool operator!=(const cEdBlock& other) const { return !(*this == other); }

protected:
    int GetPaletteType() const override { return PALETTE_TYPE_BLOCK; }
    void ApplyVersionFixes(int nFileVersion) override;
};
