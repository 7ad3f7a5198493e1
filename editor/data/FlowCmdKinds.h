// The two command-kind tables (character flows and item effect lists), the
// mapping between their kind numbers, and the operator wording of expressions.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

// One row of a command-kind table: the kind's name and how many integer
// parameters a command of that kind keeps.
struct cCmdKindInfo {
    cString m_strName;
    int m_nParamCount;
};

const int CMD_KIND_COUNT = 40;
const int FLOW_CMD_KIND_COUNT = 25;
// Family-1 kind k (from 2 on) is family-0 kind k + this offset.
const int FLOW_CMD_KIND_OFFSET = 15;

// Command families: which table a command's kind indexes.
enum eCmdFamily {
    CMD_FAMILY_FLOW = 0,  // g_CmdKindTable: character flows and nested flows
    CMD_FAMILY_ITEM = 1,  // g_FlowCmdKindTable: item effect lists
};

// Family-0 kinds named by the rules of the data layer.
enum eCmdKind {
    CMD_NONE = 0,
    CMD_WAIT = 1,
    CMD_MOVE_LINE = 2,
    CMD_MOVE_GROUND = 3,
    CMD_MOVE_CIRCLE = 4,
    CMD_MOVE_CHARGE = 5,
    CMD_MOVE_HOMING = 6,
    CMD_MOVE_DODGE = 7,
    CMD_MOVE_CANCEL = 8,
    CMD_FACING = 9,
    CMD_JUMP = 10,
    CMD_SHOT = 11,
    CMD_SWORD = 12,
    CMD_SUMMON_BLOCK = 13,
    CMD_SUMMON_CHARA = 14,
    CMD_SUMMON_ITEM = 15,
    CMD_FLOW_OP = 16,
    CMD_STAGE_CLEAR = 17,
    CMD_GAME_WAIT = 18,
    CMD_MESSAGE = 19,
    CMD_WARP = 20,
    CMD_TARGET = 21,
    CMD_STATUS = 22,
    CMD_STATUS2 = 23,
    CMD_VANISH = 24,
    CMD_GET_ITEM = 25,
    CMD_GRAPHIC = 26,
    CMD_ANIME_SET = 27,
    CMD_ANIME = 28,
    CMD_EFFECT = 29,
    CMD_CHARA_EFFECT = 30,
    CMD_SCR_EFFECT = 31,
    CMD_PICTURE = 32,
    CMD_SCREEN_COLOR = 33,
    CMD_BACKGROUND = 34,
    CMD_SOUND = 35,
    CMD_BGM = 36,
    CMD_CODE = 37,
    CMD_ARRANGE = 38,
    CMD_LOOP = 39,
};

// Family-1 kinds of their own (the others are family-0 kinds 15 lower).
const int FLOW_CMD_CHANGE_FLOW = 1;

extern cCmdKindInfo g_CmdKindTable[CMD_KIND_COUNT];
extern cCmdKindInfo g_FlowCmdKindTable[FLOW_CMD_KIND_COUNT];
// The seven operators of the expression wording, ended by an empty string.
extern cString g_CalcOpTable[8];

// The row of a family's table, or null when the family or the kind is not one
// of the tables.
const cCmdKindInfo* GetCmdKindInfo(int nFamily, int nKind);
// The family-0 kind that a command of the given family and kind stands for:
// the kind itself in family 0, kind + 15 for family-1 kinds 2-24, and -1 when
// there is none (family-1 kinds 0 and 1, or a family or kind outside the tables).
int GetEquivalentCmdKind(int nFamily, int nKind);
// The family-1 kind of a family-0 kind from 17 on, or -1.
int GetFlowCmdKindOf(int nCmdKind);
