// An item definition: an entry of the common or stage item palette, or the
// item placed in one cell of a stage's item layer, with the commands that run
// when it is taken.
#pragma once
#include "editor/data/EdObjectHead.h"
#include "editor/data/EdFlowCmd.h"

const int ITEM_GROUP_COUNT = 13;
// What the item data window accepts.
const int ITEM_EFFECT_MAX = 999;

enum {
    PICKUP_ONCE = 0,   // "1回だけ取れる"
    PICKUP_ALWAYS = 1,
    PICKUP_NEVER = 2,
};

class cEdItem : public cEdObjectHead {
public:
    short m_sStartX;      // start offset, dots
    short m_sStartY;
    short m_sFrame;       // "コマ"
    char m_cZ;
    char m_cTransparent;
    char m_cMark;         // g_MarkTable
    short m_sMarkNo;
    char m_cPickupType;   // PICKUP_...
    char m_cHeadDisplay;  // shown over the taker's head
    char m_cGiant;        // g_GiantTable row + 1
    short m_sSound;       // database Sound list

    cVector<cEdFlowCmd> m_vEffect; // family-1 commands run when taken

    cEdItem();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void ApplyInheritance() override;
    void Validate() override;
    void CheckPaletteRefs() override;

    bool operator==(const cEdItem& other) const;
    bool operator!=(const cEdItem& other) const { return !(*this == other); }

protected:
    int GetPaletteType() const override { return PALETTE_TYPE_ITEM; }
    void ReadKindList(cDataReader& reader) override { ReadVector(m_vEffect, reader); }
    void WriteKindList(FILE* fp) override { WriteVector(m_vEffect, fp); }
    void ApplyVersionFixes(int nFileVersion) override;
};

// The item at nIndex of the common palette (source kind 1) or of the open
// stage's palette (2); null for another kind, an unregistered palette or an
// index past the end.
cEdItem* GetPaletteItem(int nSrcKind, int nIndex);
