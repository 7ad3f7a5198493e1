// A character definition: an entry of the common or stage character palette,
// or the character placed in one cell of a stage's character layer, with the
// flows that the game runs for it.
#pragma once
#include "editor/data/EdObjectHead.h"
#include "editor/data/EdFlow.h"
#include "editor/data/CloneOffset.h"
#include "editor/data/ReadRules.h"

const int CHARA_GROUP_COUNT = 37;
// The group of the flows, the last one.
const int CHARA_GROUP_FLOWS = 36;

enum {
    CONTROL_PLAYER = 0,   // the hero
    CONTROL_COMPUTER = 1,
};

class cEdChara : public cEdObjectHead {
public:
    // The carried item's position among the saved item cells, or -1; set by
    // the stage writer and written after the cell position.
    int m_nCarryItem = 0;

    char m_cFaceRight;
    char m_cClones;           // 0..32
    short m_sStartX;          // start offset, dots
    short m_sCloneX;          // added per clone
    short m_sStartY;
    short m_sCloneY;
    char m_cInvertX;          // invert the X row when placed facing right
    char m_cInvertY;
    short m_sGraphicOffset;   // "ズレ"
    short m_sAnimeSet;        // database AnimeSet list
    char m_cZ;
    char m_cTransparent;
    short m_sInitEffect;      // database CharaEffect list
    char m_cInitEffectType;   // g_EffectRunTypeTable
    char m_cInitEffectLoop;
    short m_sDeathEffect;     // database CharaEffect list
    char m_cDeathEffectType;
    char m_cMark;
    short m_sMarkNo;
    char m_cControl;          // CONTROL_...
    char m_cPlayerNo;
    char m_cForce;
    char m_cCharaId;
    char m_cFlight;           // g_FlightTable
    char m_cFixedDir;
    char m_cInvincible;       // g_InvincibleTable
    char m_cInvincibleEffect; // colour-name table
    char m_cBlockChara;
    char m_cGiant;            // g_GiantTable row + 1
    char m_cAutoScrollSync;
    char m_cSight;            // g_SightTable
    char m_cSightRange;
    int m_nHp;
    int m_nSp;
    short m_sStopEase;
    char m_cBodyHitRange;     // g_BodyHitRangeTable
    int m_nBodyHitPower;
    char m_cBodyHitImpact;
    short m_sBodyHitEffect;   // database Effect list
    int m_nDefence;
    char m_cImpactResist;
    int m_nScore;
    char m_cCarrySameCell;    // carries the item in the same cell
    char m_cHasGroup;
    short m_sGroupNo;
    char m_cActionRange;      // g_ActionRangeTable
    char m_cActionJudge;      // g_ActionJudgeTable

    cVector<cEdFlow> m_vFlow;

    cEdChara();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void ApplyInheritance() override;
    void Validate() override;
    void CheckPaletteRefs() override;

    // Where clone nClone is placed relative to the character's cell.
    double GetOffsetX(int nClone, int nFacing) const
    {
        return GetCloneOffset(m_sStartX, m_sCloneX, m_cInvertX, nClone, nFacing);
    }
    double GetOffsetY(int nClone, int nFacing) const
    {
        return GetCloneOffset(m_sStartY, m_sCloneY, m_cInvertY, nClone, nFacing);
    }

    bool operator==(const cEdChara& other) const;
    bool operator!=(const cEdChara& other) const { return !(*this == other); }

protected:
    int GetPaletteType() const override { return PALETTE_TYPE_CHARA; }
    void ReadCellPos(cDataReader& reader) override;
    void WriteCellPos(FILE* fp) override;
    void ReadKindList(cDataReader& reader) override
    {
        ReadVector(m_vFlow, reader);
        ApplyReadRulesToFlows(m_vFlow, reader.File());
    }
    void WriteKindList(FILE* fp) override { WriteVector(m_vFlow, fp); }
    void ApplyVersionFixes(int nFileVersion) override;

private:
    // A group that a newer version added, taken from the source.
    void InsertInheritFlag(int nFlag);
    // The fields from the control on.
    void DeclareStateFields(int nVersion);
    void ValidateDatabaseRefs();
};

// Whether a flow holds nothing at all; under the game's rules its memo does
// not count.
BOOL IsBlankFlow(const cEdFlow& flow);
