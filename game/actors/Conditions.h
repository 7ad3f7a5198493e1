// Condition evaluation: lists and their latches, the variable, status and
// system operands, the percent option and the eight comparison operators.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "editor/data/Cond.h"

class cActor;
class cBlockCell;
class cFlowRun;
class cItem;

// a OP b by operators 0-7 (である, でない, 以上, 以下, より上, より下, の倍数である,
// の倍数でない), each width compared in its own width; another operator is false.
BOOL CompareByOperator(int a, int b, int nOp);
BOOL CompareByOperator16(short a, short b, int nOp);
BOOL CompareByOperator8(signed char a, signed char b, int nOp);

// round(base x percent x 0.01), halves away from zero.
int PercentOf(int nBase, int nPercent);

// Element n of a variable vector; outside it: element 0 (or 0 for an empty
// vector), logged once, never the fatal path.
int ReadVar(const cVector<int>& vars, int n);

// Mode 0: every condition holds (empty: true); mode 1: one holds (empty:
// false); another mode: false.
BOOL CheckCondList(const cVector<cCond>& list, int nMode, cActor* lpObj);
BOOL CheckCond(const cCond& c, cActor* lpObj);
BOOL CheckStatusCond(const cCond& c, cActor* lpActor);
// A status as a right operand, for the actor: a system item (5) or item
// nItem of the actor (0) or a target (1-4). FALSE when there is none: an
// empty target slot, the sight range of the player character, or a
// coordinate that cannot be computed. An unknown item reads 0.
BOOL ReadStatusOperand(cActor* lpActor, int nSubject, int nItem, int nVar, int nCoord, int nGiantPos, int* lpOut);
// A list with its once option and latch: an empty list holds; a latched list
// with the option on holds without being evaluated; a list that holds sets
// the latch.
BOOL CheckLatchedList(const cVector<cCond>& list, int nMode, BOOL bOnce, BYTE& latch, cActor* lpObj);
// Start conditions of a flow, for the object; the run keeps the latch.
BOOL CheckFlowConditions(cFlowRun& run, cActor& obj);
// Appearance conditions of a block cell, for the first player.
BOOL IsBlockCellEnabled(cBlockCell& cell);
// Appearance conditions of a placed character, for itself.
BOOL CheckActorAppearance(cActor& actor);
// The item's appearance conditions, evaluated for the first player.
BOOL CheckItemAppearance(cItem& item);

// Screen coordinates of an object for the status operands; FALSE when the
// relative form has no evaluating actor.
BOOL GetStatusX(cActor& obj, int nCoord, cActor* lpEval, int* lpOut);
BOOL GetStatusY(cActor& obj, int nCoord, int nGiantPos, cActor* lpEval, int* lpOut);
// Whether the enlarged character's bottom centre is meant instead of its centre.
BOOL IsBottomAnchored(int nGiantPos, int nFlying);
