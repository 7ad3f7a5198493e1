#include "framework/Base.h"
#include "FakeStage.h"
#include "game/actors/Conditions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SearchFixture : testing::Test {
    // A character whose drawing rectangle has its centre at (cx, cy).
    cTestActor& Add(int cx, int cy, BOOL bOnScreen = TRUE, BOOL bAppeared = TRUE)
    {
        actors.emplace_back(new cTestActor);
        cTestActor& a = *actors.back();
        a.Place(nullptr, 500, 500);
        a.m_nId = (int)actors.size();
        a.m_Graphic.m_Rect.m_nLeft = cx - 16;
        a.m_Graphic.m_Rect.m_nTop = cy - 16;
        a.m_nOnScreen = bOnScreen;
        a.m_nAppeared = bAppeared;
        list.push_back(&a);
        return a;
    }
    cFakeStage stage;
    std::vector<std::unique_ptr<cTestActor>> actors;
    cVector<cActor*> list;
};

} // namespace

TEST_F(SearchFixture, EqualDistancePicksTheEarlierEntry)
{
    Add(110, 100);
    Add(100, 110);
    Add(90, 100);
    cActorFilter none;
    EXPECT_EQ(list[0], FindNearestActor(100, 100, list, SEARCH_ALL, none));
    Add(100, 101);
    EXPECT_EQ(list[3], FindNearestActor(100, 100, list, SEARCH_ALL, none));
}

TEST_F(SearchFixture, RangeZeroPrefersObjectsOnScreen)
{
    Add(900, 900, TRUE);
    Add(101, 100, FALSE);
    cActorFilter none;
    EXPECT_EQ(list[0], FindNearestActor(100, 100, list, SEARCH_ALL_ON_SCREEN_FIRST, none));
    EXPECT_EQ(list[1], FindNearestActor(100, 100, list, SEARCH_ALL, none));
    EXPECT_EQ(list[0], FindNearestActor(100, 100, list, SEARCH_ON_SCREEN, none));
    list[0]->m_nDead = 1;
    EXPECT_EQ(list[1], FindNearestActor(100, 100, list, SEARCH_ALL_ON_SCREEN_FIRST, none));
    EXPECT_EQ(nullptr, FindNearestActor(100, 100, list, SEARCH_ON_SCREEN, none));
    EXPECT_EQ(nullptr, FindNearestActor(100, 100, list, 3, none));
}

TEST_F(SearchFixture, OnlyTheNearestSearchSkipsObjectsNotAppeared)
{
    Add(100, 100, TRUE, FALSE);
    cActorFilter none;
    EXPECT_EQ(nullptr, FindNearestActor(100, 100, list, SEARCH_ALL, none));
    EXPECT_EQ(list[0], FindFirstActor(list, none));
    cTestActor owner;
    owner.Place(nullptr, 500, 500);
    list[0]->SetTargetSlot(ACTOR_SUMMONER_SLOT, &owner);
    EXPECT_EQ(list[0], FindLastChild(owner.m_BackRefs, ACTOR_SUMMONER_SLOT, 0, TRUE, none));
    EXPECT_EQ(nullptr, FindLastChild(owner.m_BackRefs, ACTOR_SUMMONER_SLOT, 5, FALSE, none));
    list[0]->SetTargetSlot(ACTOR_SUMMONER_SLOT, nullptr);
}

TEST_F(SearchFixture, FiltersInOrder)
{
    cTestActor& a = Add(100, 100);
    cTestActor& b = Add(100, 100);
    a.m_Def.m_cInvincible = 2;
    a.m_CharaVars[3] = 5;
    b.m_CharaVars[3] = 12;
    cActorFilter f;
    f.m_bExcludeInvincible2 = TRUE;
    EXPECT_EQ(&b, FindFirstActor(list, f));
    f = cActorFilter();
    f.m_bByVar = TRUE;
    f.m_nVar = 3;
    f.m_nValue = 4;
    f.m_nOp = 6; // a multiple of 4
    EXPECT_EQ(&b, FindFirstActor(list, f));
    f.m_bExcludeOwn = TRUE;
    f.m_nOwnId = b.m_nId;
    EXPECT_EQ(nullptr, FindFirstActor(list, f));
}

namespace {

struct DistanceFixture : testing::Test {
    DistanceFixture()
    {
        self.Place(nullptr, 500, 500);
        target.Place(nullptr, 500, 500);
        self.SetTargetSlot(0, &target);
    }
    cCond Distance(int nShape, int nHbl, int nCompare = 0)
    {
        cCond c;
        c.m_cKind = COND_DISTANCE;
        c.m_cLeftSubject = 1;
        c.m_cDirection = (char)nShape;
        c.m_nValue = nHbl;
        c.m_cCompare = (char)nCompare;
        return c;
    }
    cFakeStage stage;
    cTestActor self, target;
};

} // namespace

TEST_F(DistanceFixture, ForwardYLooksDownForARightFacingActor)
{
    self.m_nDir = 1;
    target.m_dY = 540; // below
    EXPECT_TRUE(CheckCond(Distance(4, 2), &self));
    EXPECT_FALSE(CheckCond(Distance(5, 2), &self));
    EXPECT_TRUE(CheckCond(Distance(4, 2, 1) , &self) == FALSE);
    target.m_dY = 460; // above
    EXPECT_FALSE(CheckCond(Distance(4, 2), &self));
    EXPECT_TRUE(CheckCond(Distance(5, 2), &self));
    self.m_nDir = 0;
    EXPECT_TRUE(CheckCond(Distance(4, 2), &self));
    target.m_dY = 540;
    EXPECT_FALSE(CheckCond(Distance(4, 2), &self));
}

TEST_F(DistanceFixture, HorizontalAndCircle)
{
    target.m_dX = 560; // 60 to the right
    EXPECT_FALSE(CheckCond(Distance(0, 1), &self));
    EXPECT_TRUE(CheckCond(Distance(0, 2), &self));
    EXPECT_TRUE(CheckCond(Distance(6, 4), &self));   // 60 <= 64
    EXPECT_FALSE(CheckCond(Distance(6, 3), &self));  // 60 > 48
    self.SetTargetSlot(0, nullptr);
    EXPECT_FALSE(CheckCond(Distance(0, 40, 1), &self)); // an empty slot: false either way
}

TEST_F(DistanceFixture, OutsideMargin)
{
    cEdStageMargin m;
    m.Set(0, 0, 0, 0, 0, 0, 0, 0);
    self.m_dX = 0;
    self.ClampX();
    self.m_nOnScreen = 0;
    EXPECT_TRUE(self.IsOutsideMargin(m));
    self.m_nOnScreen = 1;
    EXPECT_FALSE(self.IsOutsideMargin(m));
    self.m_nOnScreen = 0;
    self.m_dX = 500;
    self.ClampX();
    EXPECT_FALSE(self.IsOutsideMargin(m));
}

// ステータス条件3 of a target slot: 存在している of an empty slot is false
// and with でない true; 左向き … 画面内にいる of an empty slot are false even
// with でない; an item beyond those has the state 0, which でない inverts,
// whatever the slot holds.
TEST_F(SearchFixture, SituationOfAnEmptyTargetSlot)
{
    cTestActor& a = Add(100, 100);
    a.m_Targets.assign(ACTOR_TARGET_SLOTS, nullptr);
    struct {
        int nSubject, nItem, nCompare;
        BOOL bResult;
    } cases[] = {
        { 1, 4, 0, FALSE }, { 1, 4, 1, TRUE },  { 0, 4, 0, TRUE },  { 0, 4, 1, FALSE },
        { 1, 0, 0, FALSE }, { 1, 0, 1, FALSE }, { 2, 3, 1, FALSE }, { 4, 2, 1, FALSE },
        { 1, 7, 0, FALSE }, { 1, 7, 1, TRUE },  { 0, 7, 1, TRUE },  { 0, 7, 0, FALSE },
    };
    for (const auto& k : cases) {
        cCond c;
        c.m_cKind = COND_SITUATION;
        c.m_cLeftSubject = (char)k.nSubject;
        c.m_cLeftStatus = (char)k.nItem;
        c.m_cCompare = (char)k.nCompare;
        EXPECT_EQ(k.bResult, a.CheckStatusCond3(c)) << k.nSubject << " " << k.nItem << " " << k.nCompare;
    }
}
