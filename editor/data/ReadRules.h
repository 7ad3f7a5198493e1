// The shared record classes serve both programs. They read by the editor's
// rules until the game switches, once at start-up and before anything is read,
// to its own: flows meant for test play only are dropped unless kept, every
// flow's memo is emptied, a character's clean-up of empty flows ignores memos,
// a list file that cannot be read is reported without the editor's hint, a
// short palette is padded with default entries (no project options), and a
// stage keeps its layers as lists of the placed records instead of grids.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"

class cEdFlow;

enum eReadRules {
    READ_RULES_EDITOR = 0,
    READ_RULES_GAME = 1,
};

// The rules are the program's, set once; each file takes them as it is opened
// and its readers ask the file (the forms with a file).
void SetReadRules(int nRules);
BOOL IsGameReadRules();
BOOL IsGameReadRules(FILE* fp);

// Under the game's rules, whether flows meant for test play only are kept
// (a test play, or the project allows them always). The editor keeps them.
void SetTestPlayFlowsKept(BOOL bKept);
BOOL DropsTestPlayFlows();
BOOL DropsTestPlayFlows(FILE* fp);

// The game's steps on a flow list just read (a character's or a command's):
// flows meant for test play only are dropped unless kept.
void ApplyReadRulesToFlows(cVector<cEdFlow>& vFlows, FILE* fp);
// The game's step on a flow just read: its memo is emptied.
void ApplyReadRulesToFlow(cEdFlow& flow, FILE* fp);
