// What an actor does when an attack hits it, and the links between attacks
// and the actors that made them or that they aim at.
#include "framework/Base.h"
#include "FakeStage.h"
#include "game/actors/Attack.h"

#include <gtest/gtest.h>

namespace {

struct AttackHitFixture : testing::Test {
    AttackHitFixture()
    {
        a.Place(nullptr, 500, 500);
        owner.Place(nullptr, 400, 500);
        a.m_Def.m_nHp = 100;
        a.m_nHp = 70;
    }
    cFakeStage stage;
    cTestActor a, owner;
};

} // namespace

TEST_F(AttackHitFixture, PowerAgainstDefenceRaisesTheTriggersOfBothSides)
{
    std::vector<int> seen;
    stage.m_fnConditions = [&](cActor&, cFlowRun& r) {
        seen.push_back(r.Trigger());
        return FALSE;
    };
    cVector<cEdFlow> flows;
    for (int t = 1; t <= 5; t++) {
        flows.push_back(MakeFlow(t, { MakeCmd(1, 0) }));
    }
    a.SetFlows(flows, FALSE, 0);
    cVector<cEdFlow> ownerFlows;
    for (int t = 20; t <= 23; t++) {
        ownerFlows.push_back(MakeFlow(t, { MakeCmd(1, 0) }));
    }
    owner.SetFlows(ownerFlows, FALSE, 0);
    a.m_Def.m_nDefence = 8;
    cEdShot d;
    d.m_nPower = 5;
    d.m_nImpact = -3;
    d.m_bAttack = 1; // the owner hears its hits
    cAttack shot;
    shot.Init(1, &owner, CMD_KIND_SHOT, d, cSpawnRec());
    shot.m_dSpeedX = -1; // flying left
    int nDamage = -1, nImpact = 0;
    EXPECT_EQ(0, a.TakeAttackHit(shot, &nDamage, &nImpact));
    EXPECT_EQ(0, nDamage);
    EXPECT_EQ(70, a.m_nHp);
    EXPECT_EQ(-3, nImpact);
    EXPECT_GT(a.m_dImpactX, 0); // -3 along a leftward flight
    a.RaiseAttackHitEvents(shot, nDamage, nImpact);
    EXPECT_EQ((std::vector<int>{ 1, 20, 3, 4, 22, 23 }), seen);

    // 10 against defence 8 takes 2; an attack standing still pushes by its facing.
    d.m_nPower = 10;
    d.m_nImpact = 4;
    d.m_bAttack = 0;
    cAttack still;
    still.Init(2, &owner, CMD_KIND_SHOT, d, cSpawnRec());
    still.m_nDir = 1;
    seen.clear();
    EXPECT_EQ(0, a.TakeAttackHit(still, &nDamage, &nImpact));
    EXPECT_EQ(2, nDamage);
    EXPECT_EQ(68, a.m_nHp);
    EXPECT_GT(a.m_dImpactX, 0);
    EXPECT_EQ(0, a.m_dImpactY);
    a.RaiseAttackHitEvents(still, nDamage, nImpact);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), seen);
}

TEST_F(AttackHitFixture, AttacksForgetActorsThatGoAndActorsForgetAttacksThatEnd)
{
    cAttackList list;
    cEdShot d;
    d.m_nAim = SHOT_MOVE_HOME_TARGET;
    cAttack* lpShot = list.Create();
    lpShot->Init(list.m_nCounter++, &owner, CMD_KIND_SHOT, d, cSpawnRec());
    ASSERT_TRUE(list.Register(*lpShot));
    lpShot->SetTarget(&a);
    ASSERT_EQ(1u, owner.m_AttackRefs.size());
    EXPECT_EQ(ATTACK_REF_OWNED, owner.m_AttackRefs[0].m_nKind);
    ASSERT_EQ(1u, a.m_AttackRefs.size());
    EXPECT_EQ(ATTACK_REF_TARGET, a.m_AttackRefs[0].m_nKind);
    // The target goes: the shot no longer aims at it.
    a.ClearLinks();
    EXPECT_EQ(nullptr, lpShot->m_pTarget);
    EXPECT_EQ(&owner, lpShot->m_pOwner);
    // The shot ends: its owner holds nothing of it.
    list.Erase(*lpShot);
    EXPECT_TRUE(owner.m_AttackRefs.empty());
    EXPECT_EQ(0u, list.Size());
    EXPECT_TRUE(list.m_Factions[0].empty());
}
