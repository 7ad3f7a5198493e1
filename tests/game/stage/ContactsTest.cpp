#include "framework/Base.h"
#include "StageTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The cases' coordinates are taken from here, well inside the stage.
const double O = 400;

// Puts an object's 32 x 32 box at (O + x, O + y) and takes that as its start box.
void PlaceAt(cActor& a, double x, double y)
{
    a.m_dX = O + x;
    a.m_dY = O + y;
    a.m_dRight = a.m_dX + a.m_nWidth - 1;
    a.m_dBottom = a.m_dY + a.m_nHeight - 1;
    a.SaveBox();
}

struct ContactFixture : testing::Test {
    ContactFixture() { st = MakeStage(40, 20, 1, 3, 3, 19); }
    // nSolids characters that act as blocks, then one walker that does not.
    void Start(int nSolids)
    {
        for (int i = 0; i < nSolids; i++) {
            cEdChara c = MakeChara(10 + 2 * i, 3, CONTROL_COMPUTER);
            c.m_cBlockChara = 1;
            st.m_vCharaCell.push_back(c);
        }
        st.m_vCharaCell.push_back(MakeChara(30, 3, CONTROL_COMPUTER));
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        for (cChara& c : play.m_Charas) {
            charas.push_back(&c);
            c.m_nWidth = c.m_nHeight = 32;
            c.m_nAppeared = 1;
            c.m_dSpeedX = c.m_dSpeedY = 0;
        }
    }
    cChara& Walker() { return *charas.back(); }
    cEdStage st;
    cStagePlay play;
    std::vector<cChara*> charas;
};

} // namespace

// A walking hero falling onto a character that acts as a block stands on it
// with its bottom one pixel above the character's top, rides it, and moves
// with it by the character's displacement.
TEST(Riding, TheHeroLandsOnASolidCharacterAndMovesWithIt)
{
    cEdStage st = MakeStage(30, 15, 1, 5, 4, 12);
    cEdChara lift = MakeChara(5, 11, CONTROL_COMPUTER);
    lift.m_cBlockChara = 1;
    lift.m_cFlight = 2; // it hovers where it stands, stopped by blocks
    st.m_vCharaCell.push_back(lift);
    st.m_nShowStage = st.m_nShowReady = 0;
    cStagePlay play;
    play.m_nLives = 3;
    ASSERT_TRUE(play.SetupStage(st, nullptr));
    play.m_nState = STAGE_STATE_PLAY;
    cPlayer& hero = play.m_Players.front();
    cChara& solid = play.m_Charas.front();
    for (int i = 0; i < 120; i++) {
        play.Update(0, 0);
    }
    ASSERT_EQ(0, hero.m_nDead);
    const double top = solid.m_dY;
    EXPECT_DOUBLE_EQ((11 + 10) * 32.0, top);
    EXPECT_EQ(1, hero.m_nRiding);
    EXPECT_EQ(solid.m_nId, hero.m_nRideTarget);
    for (int i = 0; i < 20; i++) {
        play.Update(0, 0);
        // Between two landings gravity takes it down by less than a pixel.
        EXPECT_GE(hero.m_dBottom, top - 1);
        EXPECT_LT(hero.m_dBottom, top);
        EXPECT_EQ(1, hero.m_nRiding);
    }
    // The character moves 3 pixels right, then 2 left: the rider follows.
    const double x0 = hero.m_dX;
    solid.m_dX += 3;
    solid.m_dRight += 3;
    play.Update(0, 0);
    EXPECT_DOUBLE_EQ(x0 + 3, hero.m_dX);
    solid.m_dX -= 2;
    solid.m_dRight -= 2;
    play.Update(0, 0);
    EXPECT_DOUBLE_EQ(x0 + 1, hero.m_dX);
}

// The carry before a rider's move: the horizontal displacement always, the
// vertical one unless the old rule for walking characters on a ledge is on
// and the ridden character is not yet airborne.
TEST_F(ContactFixture, ARiderFollowsItsCharacterDownUnlessTheOldLedgeRuleHoldsIt)
{
    Start(1);
    cChara& solid = *charas[0];
    cChara& rider = Walker();
    struct {
        BOOL bOldRule;
        int nAirborne;
        double dSpeedY;
    } cases[] = {
        { FALSE, 0, 2.0 },
        { TRUE, 0, 0.25 },  // kept: it separates from the character
        { TRUE, 1, 2.0 },
    };
    for (const auto& c : cases) {
        play.m_Compat[COMPAT_RIDE_FALL_844] = c.bOldRule;
        PlaceAt(solid, 100, 200);
        PlaceAt(rider, 100, 168);
        rider.m_nRiding = 1;
        rider.m_nRideTarget = solid.m_nId;
        rider.m_rcRideBox = { solid.m_dX, solid.m_dY, solid.m_dRight, solid.m_dBottom };
        solid.m_nAirborne = c.nAirborne;
        rider.m_dSpeedX = 0.5;
        rider.m_dSpeedY = 0.25;
        PlaceAt(solid, 103, 202); // it walked 3 right and 2 down
        play.CarryRider(rider);
        EXPECT_DOUBLE_EQ(3.5, rider.m_dSpeedX) << c.bOldRule << c.nAirborne;
        EXPECT_DOUBLE_EQ(c.dSpeedY, rider.m_dSpeedY) << c.bOldRule << c.nAirborne;
    }
}

// Walkers between solid characters (32 x 32 boxes): the walker's box is
// 100..131 x 100..131; each case places the others and gives the result,
// the walker's place and which contacts stay set.
TEST_F(ContactFixture, WalkersPressedBetweenSolidCharacters)
{
    Start(3);
    struct {
        const char* lpName;
        int nSolids;
        double sx[3], sy[3];
        int nResult;
        double x, y;
        int nLeft, nRight;
    } cases[] = {
        // Standing on one (sunk a pixel) and pressed from both sides by two
        // that overlap its upper half: squeezed, both side contacts stay.
        { "on one, pressed from both sides", 3, { 70, 130, 100 }, { 100, 100, 131 }, PLAY_MISS, 97.5, 100, 1, 1 },
        // Pressed from both sides on its lower half with nothing above or
        // below: the side contacts are dropped and x stays.
        { "pressed low from both sides", 2, { 70, 130 }, { 120, 120 }, 0, 100, 100, 0, 0 },
        // The pressing ones overlap its upper half: it is put under the
        // first, at its bottom + 1; its corners lay inside them before, so
        // it is squeezed all the same.
        { "pressed high from both sides", 2, { 70, 130 }, { 100, 100 }, PLAY_MISS, 100, 132, 0, 0 },
        // One on its left only: pushed out to its right edge + 1.5.
        { "touched on the left", 1, { 70 }, { 100 }, 0, 102.5, 100, 1, 0 },
    };
    cChara& w = Walker();
    for (const auto& c : cases) {
        for (int i = 0; i < 3; i++) {
            charas[(size_t)i]->m_nAppeared = i < c.nSolids ? 1 : 0;
            PlaceAt(*charas[(size_t)i], i < c.nSolids ? c.sx[i] : 600, i < c.nSolids ? c.sy[i] : 100);
        }
        PlaceAt(w, 100, 100);
        w.ClearContacts();
        w.m_nRiding = 0;
        w.m_dSpeedX = w.m_dSpeedY = 0;
        EXPECT_EQ(c.nResult, play.ResolveContacts(w)) << c.lpName;
        EXPECT_DOUBLE_EQ(c.x, w.m_dX - O) << c.lpName;
        EXPECT_DOUBLE_EQ(c.y, w.m_dY - O) << c.lpName;
        EXPECT_EQ(c.nLeft, w.m_nTouchLeft) << c.lpName;
        EXPECT_EQ(c.nRight, w.m_nTouchRight) << c.lpName;
    }
}

// Fliers (the flier's box 100..131, the character's 69..100): one that dies
// on blocks dies on a standing solid character; one that stops is not pushed by a character on its left that moves further
// left while it does not move left, and settles vertically instead.
TEST_F(ContactFixture, FliersAgainstSolidCharacters)
{
    Start(1);
    cChara& s = *charas[0];
    cChara& f = Walker();
    f.m_nFlying = 1;

    f.m_cBlockMode = 2;
    PlaceAt(s, 69, 100);
    PlaceAt(f, 100, 100);
    EXPECT_EQ(PLAY_MISS, play.ResolveContacts(f));

    f.m_cBlockMode = 0; // passes through: nothing at all
    f.ClearContacts();
    EXPECT_EQ(0, play.ResolveContacts(f));
    EXPECT_EQ(0, f.m_nTouchLeft);

    f.m_cBlockMode = 1;
    f.ClearContacts();
    PlaceAt(f, 100, 100);
    s.m_dSpeedX = -1.0;
    f.m_dSpeedX = 0;
    EXPECT_EQ(0, play.ResolveContacts(f));
    EXPECT_EQ(0, f.m_nTouchLeft);
    EXPECT_DOUBLE_EQ(100, f.m_dX - O);
    // The same character standing still pushes it out to its right edge + 1.
    f.ClearContacts();
    s.m_dSpeedX = 0;
    EXPECT_EQ(0, play.ResolveContacts(f));
    EXPECT_EQ(1, f.m_nTouchLeft);
    EXPECT_DOUBLE_EQ(101, f.m_dX - O);
}

// A walker falling 4 pixels into a solid character lands on it (bottom one
// pixel above its top) and rides; the strip under its feet keeps the ride
// while the character is at most 5 pixels below.
TEST_F(ContactFixture, LandingStartsARideAndTheStripBelowKeepsIt)
{
    Start(1);
    cChara& s = *charas[0];
    cChara& w = Walker();
    PlaceAt(s, 100, 200);
    PlaceAt(w, 100, 172); // 4 pixels into the character
    w.m_dSpeedY = 1.5;
    EXPECT_EQ(0, play.ResolveContacts(w));
    EXPECT_DOUBLE_EQ(168, w.m_dY - O);
    EXPECT_DOUBLE_EQ(199, w.m_dBottom - O);
    EXPECT_EQ(1, w.m_nRiding);
    EXPECT_EQ(s.m_nId, w.m_nRideTarget);
    EXPECT_DOUBLE_EQ(0, w.m_dSpeedY);
    EXPECT_EQ(0, w.m_nAirborne);
    // Standing a pixel above it: the strip under its bottom still finds it.
    w.ClearContacts();
    PlaceAt(s, 101, 200);
    EXPECT_EQ(0, play.ResolveContacts(w));
    EXPECT_EQ(1, w.m_nRiding);
    EXPECT_DOUBLE_EQ(101, w.m_rcRideBox.left - O);
    // Ten pixels above it: the ride ends.
    PlaceAt(w, 100, 158);
    EXPECT_EQ(0, play.ResolveContacts(w));
    EXPECT_EQ(0, w.m_nRiding);
    EXPECT_EQ(1, w.m_nRideEnded);
}
