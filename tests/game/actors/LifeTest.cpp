#include "framework/Base.h"
#include "FakeStage.h"
#include "game/actors/Item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct LifeFixture : testing::Test {
    LifeFixture()
    {
        a.Place(nullptr, 500, 500);
        o.Place(nullptr, 540, 500);
        a.m_Def.m_nHp = 100;
        a.m_nHp = 70;
    }
    cFakeStage stage;
    cTestActor a, o;
};


} // namespace

TEST_F(LifeFixture, HealIsLimitedToTheMissingHp)
{
    EXPECT_EQ(0, a.ChangeHp(100, FALSE, TRUE));
    EXPECT_EQ(100, a.m_nHp);
    EXPECT_EQ(120, a.m_HpGauge.m_nTimer);
    EXPECT_DOUBLE_EQ(15.0, a.m_HpGauge.m_dLoss); // +30 x 50 / 100
    EXPECT_EQ(50, a.m_HpGauge.m_nWidth);
    EXPECT_EQ(1, a.ChangeHp(-200, FALSE, TRUE));
    EXPECT_EQ(0, a.m_nHp);
}

TEST_F(LifeFixture, InvincibleDefinitionTakesNoDamageButTheImpact)
{
    a.m_Def.m_cInvincible = 1;
    o.m_Def.m_nBodyHitPower = 50;
    o.m_Def.m_cBodyHitImpact = 5;
    o.m_dSpeedX = 2;
    int nDamage = -1, nImpact = 0;
    EXPECT_EQ(0, a.TakeBodyHit(o, &nDamage, &nImpact));
    EXPECT_EQ(70, a.m_nHp);
    EXPECT_EQ(0, nDamage);
    EXPECT_EQ(5, nImpact);
    EXPECT_GT(a.m_dImpactX, 0);
    // Forced damage reaches an invincible actor.
    a.ChangeHp(-10, TRUE, FALSE);
    EXPECT_EQ(60, a.m_nHp);
}

TEST_F(LifeFixture, PowerAgainstDefenceRaisesItsTriggers)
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
    a.m_Def.m_nDefence = 8;
    o.m_Def.m_nBodyHitPower = 5;
    o.m_Def.m_cBodyHitImpact = -3;
    o.m_dSpeedX = -1;
    int d = -1, i = 0;
    a.TakeBodyHit(o, &d, &i);
    EXPECT_EQ(0, d);
    EXPECT_EQ(-3, i);
    a.RaiseBodyHitEvents(o, d, i);
    EXPECT_EQ((std::vector<int>{ 1, 3, 4 }), seen);
    // A credited summoner hears the hits it gave.
    std::vector<int> given;
    cTestActor boss;
    boss.Place(nullptr, 100, 100);
    cVector<cEdFlow> bossFlows;
    for (int t = 20; t <= 23; t++) {
        bossFlows.push_back(MakeFlow(t, { MakeCmd(1, 0) }));
    }
    boss.SetFlows(bossFlows, FALSE, 0);
    o.InitLinks(&boss);
    o.m_nCreditSummoner = 1;
    seen.clear();
    a.RaiseBodyHitEvents(o, 4, 0);
    EXPECT_EQ((std::vector<int>{ 1, 2, 20, 21, 3, 22 }), seen);
    o.ClearLinks();
}

namespace {

class cCarrier : public cTestActor {
public:
    cCarrier() { m_Item.m_Graphic.m_nNumber = 3; }
    cItem* GetCarriedItem() override { return &m_Item; }
    cItem m_Item;
};

int g_nDeathRuns = 0;
int CountDeath(cActor&, cFlowCmdRun&)
{
    g_nDeathRuns++;
    return 0;
}

} // namespace

TEST_F(LifeFixture, DeathRunsItsFlowsScoresGivesTheItemAndStartsTheEffect)
{
    g_nDeathRuns = 0;
    SetCmdHandler(20, CountDeath);
    cEdChara def;
    def.m_nScore = 300;
    def.m_sDeathEffect = 4;
    def.m_cDeathEffectType = 2;
    def.m_vFlow.push_back(MakeFlow(TRIGGER_DEATH, { MakeCmd(20, 0) }));
    cCarrier c;
    c.Place(&def, 500, 500);
    c.SetTargetSlot(1, &a);
    stage.m_Status.m_nScore = 999900;
    EXPECT_EQ(0, c.Die());
    EXPECT_EQ(1, g_nDeathRuns);
    EXPECT_EQ(999999, stage.m_Status.m_nScore);
    EXPECT_EQ(1, stage.m_nItemsGiven);
    EXPECT_EQ(1, c.m_nDead);
    EXPECT_EQ(4, c.m_CharaEffect.m_nEffect);
    EXPECT_EQ(nullptr, c.GetTargetSlot(1));
    EXPECT_TRUE(a.m_BackRefs.empty());
}

TEST_F(LifeFixture, DyingWhileTheStageEndsLeavesTheActor)
{
    cEdChara def;
    def.m_sDeathEffect = 4;
    cCarrier c;
    c.Place(&def, 500, 500);
    stage.m_nItemResult = 1;
    EXPECT_EQ(1, c.Die());
    EXPECT_EQ(0, c.m_nDead);
    EXPECT_EQ(0, c.m_CharaEffect.m_nEffect);
    stage.m_nItemResult = 0;
    stage.m_nEndCode = 1;
    c.m_Item.m_Graphic.m_nNumber = 0; // no item
    EXPECT_EQ(1, c.Die());
    EXPECT_EQ(0, c.m_nDead);
    EXPECT_EQ(1, stage.m_nItemsGiven); // graphic 0: nothing given
}

TEST_F(LifeFixture, InvincibilityCountsDown)
{
    stage.m_Constants.m_nSteps = 2;
    stage.m_Constants.m_nnInvincible[2] = 3;
    stage.m_Constants.m_nnInvincible[3] = 5;
    a.StartInvincibleFrom(77);
    EXPECT_EQ(6, a.m_nInvincible);
    for (int i = 0; i < 6; i++) {
        a.TickInvincible();
    }
    EXPECT_FALSE(a.IsInvincible());
    EXPECT_TRUE(a.IsInvincibleFrom(77));
    EXPECT_FALSE(a.IsInvincibleFrom(78));
    for (int i = 0; i < 4; i++) {
        a.TickInvincible();
    }
    EXPECT_FALSE(a.IsInvincibleFrom(77));
}

namespace {

// Every link has its one matching back reference and names a living actor.
::testing::AssertionResult LinksHold(const std::vector<std::unique_ptr<cTestActor>>& actors)
{
    auto alive = [&](const cActor* p) {
        return std::any_of(actors.begin(), actors.end(), [p](const std::unique_ptr<cTestActor>& a) { return a.get() == p; });
    };
    for (const auto& up : actors) {
        const cActor* a = up.get();
        for (int s = 0; s <= ACTOR_SUMMONER_SLOT; s++) {
            const cActor* b = a->GetTargetSlot(s);
            if (!b) {
                continue;
            }
            if (!alive(b)) {
                return ::testing::AssertionFailure() << "slot " << s << " names a destroyed actor";
            }
            int n = 0;
            for (const cActorRef& r : b->m_BackRefs) {
                n += r.m_pActor == a && r.m_nSlot == s;
            }
            if (n != 1) {
                return ::testing::AssertionFailure() << "slot " << s << " has " << n << " back references";
            }
        }
        for (const cActorRef& r : a->m_BackRefs) {
            if (!alive(r.m_pActor) || r.m_pActor->GetTargetSlot(r.m_nSlot) != a) {
                return ::testing::AssertionFailure() << "a back reference without its link";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Links, InvariantHoldsThroughRandomOperations)
{
    cFakeStage stage;
    cLogicRandom r(2024);
    std::vector<std::unique_ptr<cTestActor>> actors;
    auto add = [&](cActor* lpSummoner) {
        actors.emplace_back(new cTestActor);
        actors.back()->Place(nullptr, 500, 500);
        actors.back()->InitLinks(lpSummoner);
    };
    auto pick = [&]() -> cTestActor* { return actors.empty() ? nullptr : actors[r.Next() % actors.size()].get(); };
    for (int op = 0; op < 10000; op++) {
        stage.m_pPlayer = actors.empty() ? nullptr : actors[0].get();
        switch (r.Next() % 7) {
        case 0:
        case 1:
            if (cTestActor* a = pick()) {
                a->SetTargetSlot(r.Next() % 4, r.Next() % 5 ? pick() : nullptr);
            }
            break;
        case 2:
            add(pick());
            break;
        case 3:
            if (cTestActor* a = pick()) {
                a->Die();
            }
            break;
        case 4:
            if (!actors.empty()) {
                actors.erase(actors.begin() + r.Next() % actors.size());
            }
            break;
        case 5:
            if (cTestActor* a = pick()) {
                actors.emplace_back(new cTestActor);
                actors.back()->Assign(*a);
            }
            break;
        case 6:
            if (r.Next() % 50 == 0) {
                actors.clear();
            } else {
                add(nullptr);
            }
            break;
        }
        ASSERT_TRUE(LinksHold(actors)) << "after operation " << op;
    }
}
