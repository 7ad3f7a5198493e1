// The choice tables of flows, conditions and commands. A stored choice is a
// row number of its table, so the row order is part of the file formats.
#pragma once
#include "editor/data/OptionTable.h"

// A status that conditions compare and "ステータスの操作" changes.
struct cStatusInfo {
    cString m_strName;
    int m_nValueMin;   // bounds of the status itself
    int m_nValueMax;
    int m_nOperandMin; // bounds of the operand of a change
    int m_nOperandMax;
    int m_nReserved;   // 0 in every row
    int m_nSwitch1;    // read by the dialogs, which enable some choices by them
    int m_nSwitch2;
};

// A state that "ステータスの操作2" sets and the attribute conditions test.
struct cStateInfo {
    cString m_strName;
    int m_nMin;
    int m_nMax;
    cVector<cString> m_vLabels; // the names of the values m_nMin..m_nMax
    int m_nDefault;
};

// The label and range of one parameter of a choice; an empty label means the
// choice does not use that parameter.
struct cParamLabel {
    cString m_strLabel;
    short m_sMin;
    short m_sMax;
    short m_sDefault;
};

// Three parameter labels per choice of an owner list: row 3c + p labels
// parameter p of choice c.
class cParamLabelTable : public cOptionTable<cParamLabel> {
public:
    using cOptionTable<cParamLabel>::cOptionTable;
    static const int PARAMS_PER_CHOICE = 3;
    int GetChoiceCount() const { return GetCount() / PARAMS_PER_CHOICE; }
    // Outside the table: the empty label (parameter unused).
    const cParamLabel& GetParam(int nChoice, int nParam) const
    {
        if (nChoice < 0 || nParam < 0 || nParam >= PARAMS_PER_CHOICE) {
            return Get(-1);
        }
        return Get(nChoice * PARAMS_PER_CHOICE + nParam);
    }
};

// Flow and command tables.
extern const cTextTable g_FlowSubjectTable; // flow subject
extern const cTextTable g_FlowOperationTable; // flow operation
extern const cTextTable g_FlowSelectionTable; // flow selection
extern const cTextTable g_StatusSubjectTable; // status subject
extern const cTextTable g_StatusSubjectSysTable; // status subject with system
extern const cTextTable g_HeroSubjectTable; // hero-based subject
extern const cTextTable g_HeroSubjectSysTable; // hero-based subject with system
extern const cTextTable g_OperandShortTable; // operand source (short)
extern const cTextTable g_OperandTable; // operand source
extern const cTextTable g_VarScope2Table; // variable scope (two)
extern const cTextTable g_VarScopeTable; // variable scope
extern const cTextTable g_CalcTable; // calculation
extern const cTextTable g_CoordKindTable; // coordinate kind
extern const cTextTable g_OnTable; // on
extern const cTextTable g_CharaSituationTable; // character situation
extern const cTextTable g_KeyJudgeTable; // key judgement
extern const cTextTable g_KeyStateTable; // key state
extern const cTextTable g_ClearDestTable; // stage-clear destination
extern const cTextTable g_ClearFacingTable; // stage-clear facing
extern const cTextTable g_MesPosTable; // message position
extern const cTextTable g_MesDurationTable; // message duration
extern const cTextTable g_TargetChoiceTable; // target choice
extern const cTextTable g_TargetRangeTable; // target range
extern const cTextTable g_TargetFallbackTable; // target fallback
extern const cTextTable g_VanishSubjectTable; // vanish subject
extern const cTextTable g_VanishRangeTable; // vanish range
extern const cTextTable g_ItemPaletteTable; // item palette
extern const cTextTable g_ItemPaletteCommonTable; // item palette, common only
extern const cTextTable g_DisplayPosTable; // display position
extern const cTextTable g_PictureDurationTable; // picture duration
extern const cTextTable g_PlaybackTable; // playback
extern const cTextTable g_ShowHideTable; // show or hide

// Movement tables.
extern const cTextTable g_MoveDesignationTable; // designation
extern const cTextTable g_WarpDesignationTable; // warp designation
extern const cTextTable g_DirectionTable; // direction
extern const cTextTable g_TargetCoordTable; // target coordinates
extern const cTextTable g_UnitTable; // unit
extern const cTextTable g_WarpCoordTable; // warp coordinates
extern const cTextTable g_RefPointTable; // reference point
extern const cTextTable g_TargetSlotTable; // target slot
extern const cTextTable g_RotationTable; // rotation
extern const cTextTable g_AnimeKindTable; // animation
extern const cTextTable g_FacingTable; // facing
extern const cTextTable g_TimeModeTable; // time mode
extern const cTextTable g_CircleTimeModeTable; // circle time mode
extern const cTextTable g_JumpHeightTable; // jump height
extern const cTextTable g_DistanceUnitTable; // distance unit

// Shot, sword and summon tables.
extern const cTextTable g_FormationTable; // formation
extern const cTextTable g_DirRefTable; // direction reference
extern const cTextTable g_AimTable; // movement type
extern const cTextTable g_BlockSummonTable; // block summon type
extern const cTextTable g_SummonPaletteTable; // summon palette
extern const cTextTable g_SummonPaletteCommonTable; // summon palette, common only
extern const cTextTable g_ForceModeTable; // summoned force

// Status tables: a character subject and the system subject.
extern const cOptionTable<cStatusInfo> g_CharaStatusTable;
extern const cOptionTable<cStatusInfo> g_SystemStatusTable;
// State tables. The value labels of the character states other than "消滅"
// are the character definition's option lists, which their owner puts in at
// start-up (Edit).
extern cOptionTable<cStateInfo> g_CharaStateTable;
extern cOptionTable<cStateInfo> g_SystemStateTable;

// Parameter labels of the shot formations and movement types.
extern const cParamLabelTable g_FormationParamTable;
extern const cParamLabelTable g_AimParamTable;
