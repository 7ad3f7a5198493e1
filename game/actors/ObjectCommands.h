// The object and media commands: removing characters and shots, giving an
// item, changing how a character looks, effects, pictures, the screen
// colour, backgrounds, sounds and music, and the code and arrange commands'
// bodies. Each body is shared by the flow command and the item list; what
// the play screen shows goes through the stage's services.
#pragma once
#include "framework/Base.h"

class cActor;
class cEdFlowCmd;
class cFlowCmdRun;

void DoVanish(cActor& actor, const cEdFlowCmd& cmd);
// Removes, depth first, every character that c summoned and that has
// appeared (with bShots, their shots too); the chain is cut 1000 deep.
void RemoveDescendants(cActor& actor, cActor& c, int nDepth, BOOL bShots);
// Removes every attack that c owns.
void RemoveChildShots(cActor& c);
void DoGetItem(cActor& actor, const cEdFlowCmd& cmd);
void DoChangeGraphic(cActor& actor, const cEdFlowCmd& cmd);
void DoChangeAnimeSet(cActor& actor, const cEdFlowCmd& cmd);
void DoPlayAnime(cActor& actor, const cEdFlowCmd& cmd);
void DoPlayEffect(cActor& actor, const cEdFlowCmd& cmd);
// The top-left corner, in map pixels, of a w x h effect placed as the
// effect and picture commands place it (表示位置 0-6, unit 0 blocks or 1
// dots, the coordinates and the offsets).
void EffectPosition(int* lpX, int* lpY, int w, int h, cActor& actor, int nPlace, int nUnit, int x, int y, int dx,
                    int dy);
void DoPlayCharaEffect(cActor& actor, const cEdFlowCmd& cmd);
void DoPlayScreenEffect(cActor& actor, const cEdFlowCmd& cmd);
void DoShowPicture(cActor& actor, const cEdFlowCmd& cmd);
void DoChangeScreenColor(cActor& actor, const cEdFlowCmd& cmd);
void DoChangeBackground(cActor& actor, const cEdFlowCmd& cmd);
void DoPlaySound(cActor& actor, const cEdFlowCmd& cmd);
void DoPlayBgm(cActor& actor, const cEdFlowCmd& cmd);
void DoRunCode(cActor& actor, const cEdFlowCmd& cmd);

// Installs the handlers of kinds 24-36 and the item-list bodies of kinds
// 9-23 (with those of the code and arrange commands).
void InstallObjectCommands();
