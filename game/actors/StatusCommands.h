// The status operation commands: one number of a character, of the system
// or a variable changed by an operator, and the state switches of a
// character or of the automatic scrolling; and the placing of a character
// by coordinates that they and the code command share.
#pragma once
#include "framework/Base.h"

class cActor;
class cEdFlowCmd;
class cEdMove;
struct RECTI;
class cFlowCmdRun;

// ステータスの操作 and ステータスの操作2: the bodies that the flow commands
// and the item lists share. Bad parameters change nothing.
void DoChangeStatus(cActor& actor, const cEdFlowCmd& cmd);
void DoChangeStatus2(cActor& actor, const cEdFlowCmd& cmd);
int CmdChangeStatus(cActor& actor, cFlowCmdRun& run);
int CmdChangeStatus2(cActor& actor, cFlowCmdRun& run);

// Moves a character to an X (or Y) screen-centre value in a coordinate type
// (0 relative, 1 absolute, 2 screen); a blocked place or one outside the
// stage leaves it where it was. FALSE then.
BOOL SetStatusX(int nValue, cActor& chara, int nCoord);
BOOL SetStatusY(int nValue, cActor& chara, int nCoord, int nGiantPos);

// The warp to target coordinates of a movement record (its X and Y
// switches, unit, coordinate type, mirroring and giant position); bFromStatus
// when a status operation or the code command asks. 1 when it pinned the
// character to the screen, 0 otherwise.
int WarpToCoordinates(cActor& actor, const cEdMove& m, BOOL bFromStatus);
// The end of every warp: the drawing rectangle again, and the move undone
// (position and cells as they were) when the box is outside the stage or
// blocked; FALSE then. A walking character kept there stops falling.
BOOL KeepWarpOrUndo(cActor& actor, double x0, double y0, const RECTI& cells0);

// Installs both commands and their item-list bodies.
void InstallStatusCommands();
