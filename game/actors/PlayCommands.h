// The commands that act on the running play rather than on a body: the
// flow operation, the stage clear, the game wait, the message, the warp and
// the target setting. Each body is shared by the flow command and the item
// list.
#pragma once
#include "framework/Base.h"

class cActor;
class cEdFlowCmd;
class cFlowCmdRun;

// フローの操作 of the running flow (the stage's current run), of the
// actor's other flows, or of the flows with an ID of the actor or a target.
void DoFlowControl(cActor& actor, const cEdFlowCmd& cmd);
// ステージクリア: records what is played next in the progress; 1.
int DoStageClear(cActor& actor, const cEdFlowCmd& cmd);
// ゲームウエイト: the game frozen for 実行時間 x 6 frames of the nested loop.
void DoGameWait(cActor& actor, const cEdFlowCmd& cmd);
// メッセージ: a window shown (pausing the play, or as a pop-up), replaced or
// erased by its ID. bFollows: it directly follows another waiting message.
void DoMessage(cActor& actor, const cEdFlowCmd& cmd, BOOL bFollows);
// ワープ: a move by direction and distance from the actor or a target, or
// to coordinates; undone when blocked or outside the stage. 1 when the
// actor was pinned to the screen.
int DoWarp(cActor& actor, const cEdFlowCmd& cmd, BOOL bFromStatus);
// ターゲットの設定.
void DoSetTarget(cActor& actor, const cEdFlowCmd& cmd);
// Slot nSlot (0-3) of actor a takes o with its back reference held once; a
// null o clears the slot only when bClearIfNull.
void SetTarget(cActor& a, int nSlot, cActor* o, BOOL bClearIfNull);

// Installs the flow handlers of kinds 16-21 and the item-list bodies of
// list kinds 2-6.
void InstallPlayCommands();
