// What the actors' tests share: the in-memory stage, an actor with the map
// clamps of the derived classes, and builders for flows and commands.
#pragma once
#include "game/actors/Actor.h"
#include "game/actors/Player.h"
#include "tests/game/actors/SimpleStage.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <vector>

typedef cSimpleStage cFakeStage;

// An actor whose clamps use the map edges, as the derived classes' do, and
// whose flow update is the shared one.
class cTestActor : public cActor {
public:
    int ClampX() override { return cObj::ClampX(CLAMP_MODE_MAP); }
    int ClampY() override { return cObj::ClampY(CLAMP_MODE_MAP); }
    int UpdateFlows(int nDeath) override { return StepFlowRuns(nDeath); }

    // Placed at map pixel (x, y) with a w x h box; the flows of lpDef.
    void Place(const cEdChara* lpDef, double x, double y, int w = 32, int h = 32);
};

// Builders for flows and commands.
cEdFlowCmd MakeCmd(int nKind, int nTime, BOOL bParallel = FALSE);
cEdFlowCmd MakeLoop(int nTimes, int nFollowing);
cEdFlow MakeFlow(int nTrigger, const std::vector<cEdFlowCmd>& cmds, int nGroup = 0, int nId = 0);

// A player character (object id 1) at map pixel (x, y), the stage's first
// player until the caller clears it.
void PlaceHero(cSimpleStage& stage, cPlayer& p, double x, double y);

// Whether a bad index took the shared failure path since the last call: the
// log's last line is lpLine, the error flag is set and the close request
// reached the scratch main window. The flag and the count are cleared again.
class cFailureWatch {
public:
    cFailureWatch();
    ~cFailureWatch();
    ::testing::AssertionResult Took(const char* lpLine);
    ::testing::AssertionResult Clean();

private:
    cTestMainWindow m_Window;
    int m_nCloses = 0;
};
