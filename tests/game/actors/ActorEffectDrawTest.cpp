// An actor drawn with its running display effect: the effect's value runs
// from its start to its end and the effect then leaves the actor; a giant's
// image is stretched from its unscaled cell; a defeated actor's death
// display. Pixels are read back in both drawing modes.
#include "framework/Base.h"
#include "FakeStage.h"
#include "game/actors/ActorDraw.h"
#include "game/data/GameDatabase.h"
#include "tests/game/media/DDDrawFixture.h"

#include <set>

namespace {

const DWORD RED = 0xFFFF0000;
const DWORD GREEN = 0xFF00FF00;
const DWORD BLUE = 0xFF0000FF;
const DWORD BLACK = 0xFF000000;

// Effect 1 of the database: "拡大" from 32 to 38 over one tenth, so its value
// grows by 1 a frame; effect 2: "点滅"; effect 3: "回転A" from 45 degrees.
class cActorEffectDrawTest : public cDDDrawFixture {
protected:
    void Prepare(bool bDirect3D)
    {
        ASSERT_TRUE(Start(bDirect3D));
        m_lpSheet = NewSurface(64, 64, 1);
        m_lpMirror = NewSurface(64, 64, 1);
        m_lpTarget = NewSurface(640, 480);
        m_Sheets.m_pWork = NewSurface(1024, 1024, 1);
        // Cell (0, 0) red, its neighbours green: a giant drawn from more
        // than its cell shows green.
        Paint(m_lpSheet, [](int x, int y) { return x < 32 && y < 32 ? RED : GREEN; });
        Paint(m_lpMirror, [](int, int) { return BLUE; });
        Clear();
        m_Sheets.m_pChara[0] = m_lpSheet;
        m_Sheets.m_pCharaMirror[0] = m_lpMirror;

        g_Database.m_vCharaEffects.assign(4, cEdCharaEffect());
        cEdCharaEffect& grow = g_Database.m_vCharaEffects[1];
        grow.m_nKind = 11;
        grow.m_anParam[0] = 1;
        grow.m_anParam[1] = 32;
        grow.m_anParam[2] = 38;
        cEdCharaEffect& blink = g_Database.m_vCharaEffects[2];
        blink.m_nKind = 6;
        blink.m_anParam[0] = 1;
        blink.m_anParam[1] = 2;
        cEdCharaEffect& turn = g_Database.m_vCharaEffects[3];
        turn.m_nKind = 7; // "回転A" from 45 degrees
        turn.m_anParam[0] = 10;
        turn.m_anParam[1] = 45;
        turn.m_anParam[2] = 90;
        g_vCharaEffectsWork = g_Database.m_vCharaEffects;
        BuildCharaEffectRunTables(g_vCharaEffectRuns, g_vCharaEffectWorkRuns);
    }
    void TearDown() override
    {
        g_Database.m_vCharaEffects.clear();
        g_vCharaEffectsWork.clear();
        g_vCharaEffectRuns.clear();
        g_vCharaEffectWorkRuns.clear();
        cDDDrawFixture::TearDown();
    }
    // A character of graphic 0 drawn at (300, 200) at enlargement g, facing right.
    void Place(int g, int nControl = CONTROL_COMPUTER)
    {
        m_Def.m_cControl = (char)nControl;
        m_Def.m_cGiant = (char)g;
        m_Actor.Place(&m_Def, 500, 500);
        m_Actor.m_nAppeared = 1;
        m_Actor.m_nDir = 1;
        m_Actor.m_Graphic.m_nKind = GRAPHIC_KIND_CHARA;
        m_Actor.m_Graphic.m_nNumber = 0;
        cDrawRect& r = m_Actor.m_Graphic.m_Rect;
        r.m_nLeft = 300;
        r.m_nTop = 200;
        r.m_nWidth = r.m_nHeight = 32 * g;
        r.m_nBaseWidth = r.m_nBaseHeight = 32;
    }
    const cEdCharaEffect* Entry() const
    {
        const int n = m_Actor.m_CharaEffect.m_nEffect;
        return n > 0 && n < (int)g_vCharaEffectsWork.size() ? &g_vCharaEffectsWork[n] : nullptr;
    }
    int Draw(BOOL bNoStep = FALSE)
    {
        Clear();
        return DrawActor(m_Actor, m_lpTarget, m_Sheets, Entry(), bNoStep);
    }
    void Clear() { Paint(m_lpTarget, [](int, int) { return BLACK; }); }
    DWORD Px(int x, int y) { return Rgb(At(m_lpTarget, x, y)); }
    int Count(DWORD dwColour)
    {
        int n = 0;
        for (DWORD p : ReadAll(m_lpTarget)) {
            n += Rgb(p) == Rgb(dwColour);
        }
        return n;
    }
    void CheckGiants();
    void CheckGrowingGiant();
    void CheckRotatingGiant(bool bDirect3D);

    cFakeStage m_Stage;
    cEdChara m_Def;
    cTestActor m_Actor;
    cDrawSheets m_Sheets;
    DDSURFACEDATA* m_lpSheet = nullptr;
    DDSURFACEDATA* m_lpMirror = nullptr;
    DDSURFACEDATA* m_lpTarget = nullptr;
};

} // namespace

// A giant of 2 drawn plainly, and through the work surface under an effect at
// its normal size, shows its one cell stretched over 64 x 64 and nothing of
// the neighbouring cells.
void cActorEffectDrawTest::CheckGiants()
{
    Place(2);
    Draw();
    EXPECT_EQ(64 * 64, Count(RED));
    EXPECT_EQ(0, Count(GREEN));
    EXPECT_EQ(Rgb(RED), Px(363, 263));
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    Draw();
    EXPECT_EQ(64 * 64, Count(RED));
    EXPECT_EQ(0, Count(GREEN));
    EXPECT_EQ(Rgb(BLACK), Px(299, 230));
    EXPECT_EQ(Rgb(BLACK), Px(364, 230));
}

TEST_F(cActorEffectDrawTest, AGiantShowsItsOwnCellStretched)
{
    Prepare(false);
    CheckGiants();
}

TEST_F(cActorEffectDrawTest, AGiantShowsItsOwnCellStretchedUnderDirect3D)
{
    Prepare(true);
    CheckGiants();
}

// "回転A" turns a giant of 2 at 45 degrees into a red diamond as large as the
// giant, centred on it, nothing of the neighbouring cells, the rest left as
// it was. Under DirectDraw its 32 x 32 cell is turned into a square of side
// trunc(32 x sqrt 2) = 45, which is stretched to side trunc(sqrt 2 x 64) = 90
// at (287, 187): the diamond is drawn in pixel pairs. Under Direct3D it turns
// as "回転B" does, at full size.
void cActorEffectDrawTest::CheckRotatingGiant(bool bDirect3D)
{
    Place(2);
    m_Actor.m_CharaEffect.Start(3, 0, 0);
    Paint(m_lpTarget, [](int, int) { return BLUE; });
    DrawActor(m_Actor, m_lpTarget, m_Sheets, Entry(), TRUE);
    EXPECT_EQ(0, Count(GREEN)) << "only its own cell";
    const struct {
        int x, y;
        DWORD dwColour;
    } points[] = {
        // The centre and inside the diamond's four tips, and the square's
        // corners outside it.
        { 332, 232, RED }, { 332, 195, RED }, { 332, 268, RED }, { 295, 232, RED }, { 368, 232, RED },
        { 288, 188, BLUE }, { 375, 188, BLUE }, { 288, 275, BLUE }, { 375, 275, BLUE },
    };
    for (const auto& p : points) {
        EXPECT_EQ(Rgb(p.dwColour), Px(p.x, p.y)) << p.x << " " << p.y;
    }
    const std::vector<DWORD> v = ReadAll(m_lpTarget);
    ASSERT_EQ(640u * 480u, v.size());
    auto P = [&](int x, int y) { return Rgb(v[y * 640 + x]); };
    // All red lies in the square, the diamond's 64 x 64 within a few percent.
    int nInside = 0;
    for (int y = 187; y < 187 + 90; y++) {
        for (int x = 287; x < 287 + 90; x++) {
            nInside += P(x, y) == Rgb(RED);
        }
    }
    EXPECT_EQ(nInside, Count(RED));
    EXPECT_NEAR(64 * 64, nInside, 64 * 64 / 20);
    if (bDirect3D) {
        return;
    }
    // Turned small and then doubled: rows and columns change only between
    // pixel pairs, all on one parity (a picture turned at full size has
    // steps of one pixel).
    std::set<int> rowParities, columnParities;
    for (int y = 187; y < 187 + 90; y++) {
        for (int x = 287; x < 287 + 90; x++) {
            if (y + 1 < 187 + 90 && P(x, y) != P(x, y + 1)) {
                rowParities.insert(y & 1);
            }
            if (x + 1 < 287 + 90 && P(x, y) != P(x + 1, y)) {
                columnParities.insert(x & 1);
            }
        }
    }
    EXPECT_EQ(1u, rowParities.size());
    EXPECT_EQ(1u, columnParities.size());
}

TEST_F(cActorEffectDrawTest, ARotatingGiantTurnsItsSmallPictureThenStretchesItUnderDirectDraw)
{
    Prepare(false);
    CheckRotatingGiant(false);
}

TEST_F(cActorEffectDrawTest, ARotatingGiantTurnsAtFullSizeUnderDirect3D)
{
    Prepare(true);
    CheckRotatingGiant(true);
}

// "拡大" runs 32, 33, ... 38: at value 36 a giant of 2 grows by
// trunc(4 x 2) / 2 = 4, 2 pixels each side; after its seventh draw the value
// has passed its end and the actor has no effect left.
void cActorEffectDrawTest::CheckGrowingGiant()
{
    Place(2);
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    for (int n = 1; n <= 4; n++) {
        EXPECT_EQ(0, Draw()) << n;
    }
    EXPECT_EQ(0, Draw());
    EXPECT_EQ(68 * 68, Count(RED));
    EXPECT_EQ(Rgb(RED), Px(298, 198));
    EXPECT_EQ(Rgb(BLACK), Px(297, 198));
    EXPECT_EQ(0, Draw());
    EXPECT_EQ(1, m_Actor.m_CharaEffect.m_nEffect);
    EXPECT_EQ(1, Draw());
    EXPECT_EQ(0, m_Actor.m_CharaEffect.m_nEffect);
    // Frozen draws neither advance an effect nor end it.
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    for (int n = 0; n < 20; n++) {
        EXPECT_EQ(0, Draw(TRUE));
    }
    EXPECT_EQ(64 * 64, Count(RED));
    EXPECT_EQ(1, m_Actor.m_CharaEffect.m_nEffect);
}

TEST_F(cActorEffectDrawTest, AnEffectRunsFromItsStartToItsEndAndThenLeavesTheActor)
{
    Prepare(false);
    CheckGrowingGiant();
}

TEST_F(cActorEffectDrawTest, AnEffectRunsFromItsStartToItsEndUnderDirect3D)
{
    Prepare(true);
    CheckGrowingGiant();
}

// A hidden actor draws nothing, but its effect still runs out; so does that
// of an actor off the screen.
TEST_F(cActorEffectDrawTest, AHiddenActorsEffectStillRunsOut)
{
    Prepare(false);
    Place(1);
    m_Actor.m_nHidden = 1;
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    int nEnded = 0, n = 0;
    while (!nEnded && n < 20) {
        nEnded = Draw();
        n++;
    }
    EXPECT_EQ(7, n);
    EXPECT_EQ(0, Count(RED));
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    for (n = 1; n < 7; n++) {
        EXPECT_EQ(0, StepActorEffect(m_Actor, Entry(), FALSE));
    }
    EXPECT_EQ(1, StepActorEffect(m_Actor, Entry(), FALSE));
}

// A computer character's death display ends with its death effect (at once
// without one); a player's goes on for a second of unfrozen frames after it.
TEST_F(cActorEffectDrawTest, DeathDisplaysEndWithTheEffectOrASecondLaterForThePlayer)
{
    Prepare(false);
    Place(1);
    m_Actor.m_nDead = 1;
    EXPECT_EQ(1, DrawActorDeath(m_Actor, m_lpTarget, m_Sheets, Entry(), FALSE, 3));
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    std::string s;
    for (int n = 0; n < 8; n++) {
        Clear();
        s += DrawActorDeath(m_Actor, m_lpTarget, m_Sheets, Entry(), FALSE, 3) ? '1' : '0';
    }
    EXPECT_EQ("00000011", s);
    EXPECT_EQ(0, m_Actor.m_CharaEffect.m_nEffect);
    // The first frame was drawn under the effect.
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    Clear();
    DrawActorDeath(m_Actor, m_lpTarget, m_Sheets, Entry(), FALSE, 3);
    EXPECT_EQ(32 * 32, Count(RED));

    Place(1, CONTROL_PLAYER);
    m_Actor.m_nDead = 1;
    m_Actor.m_CharaEffect.Start(1, 0, 0);
    s.clear();
    for (int n = 0; n < 14; n++) {
        // Two frozen draws in the middle count for nothing.
        const BOOL bFrozen = n == 9 || n == 10;
        s += DrawActorDeath(m_Actor, m_lpTarget, m_Sheets, Entry(), bFrozen, 3) ? '1' : '0';
    }
    // Seven draws of the effect, then three counted frames, then done.
    EXPECT_EQ("00000000000011", s);
}

namespace {

// A character sheet of sixteen cells in a row, each of its own colour, and
// set 0 of the database shifting the frame by 2 for flying, 4 for a solid
// and 8 for an invincible definition; the definition's base frame is 1.
DWORD CellColour(int x, int) { return 0xFF000000u | (DWORD)((x / 32) * 16) << 8; }

void PrepareShiftedFrames(cDrawSheets& sheets, cEdChara& def, DDSURFACEDATA* lpSheet)
{
    sheets.m_pChara[0] = lpSheet;
    g_Database.m_vAnimeSets.assign(1, cEdAnimeSet());
    cEdAnimeSet& set = g_Database.m_vAnimeSets[0];
    set.m_nFlightShift = 2;
    set.m_nBlockShift = 4;
    set.m_nInvincibleShift = 8;
    cEdAnimeFrame frame;
    frame.m_nFrame = 0;
    frame.m_nTime = 1;
    set.m_vAnimes.assign(4, cEdAnime());
    for (cEdAnime& a : set.m_vAnimes) {
        a.m_vFrames = { frame };
    }
    def.m_sGraphicOffset = 1;
}

} // namespace

TEST_F(cActorEffectDrawTest, TheFrameDrawnShiftsForAFlyingASolidAndAnInvincibleDefinition)
{
    Prepare(false);
    DDSURFACEDATA* lpSheet = NewSurface(512, 32, 1);
    Paint(lpSheet, CellColour);
    PrepareShiftedFrames(m_Sheets, m_Def, lpSheet);
    const struct {
        int nFlight, nBlock, nInvincible, nCell;
    } cases[] = {
        { 0, 0, 0, 1 }, { 2, 0, 0, 3 }, { 0, 1, 0, 5 }, { 0, 0, 1, 9 }, { 0, 0, 2, 9 }, { 1, 1, 1, 15 },
    };
    for (const auto& c : cases) {
        m_Def.m_cFlight = (char)c.nFlight;
        m_Def.m_cBlockChara = (char)c.nBlock;
        m_Def.m_cInvincible = (char)c.nInvincible;
        Place(1);
        Draw();
        EXPECT_EQ((DWORD)(c.nCell * 16) << 8, Px(316, 216)) << c.nFlight << c.nBlock << c.nInvincible;
    }
    g_Database.m_vAnimeSets.clear();
}

// Under Direct3D an invincible definition is coloured from the pulsing table
// entry its colour names, when the system asks for the invincible effect;
// DirectDraw and a colour of 0 draw it plainly.
TEST_F(cActorEffectDrawTest, AnInvincibleDefinitionTakesItsPulsingColourUnderDirect3D)
{
    Prepare(true);
    DDSURFACEDATA* lpSheet = NewSurface(512, 32, 1);
    Paint(lpSheet, CellColour);
    PrepareShiftedFrames(m_Sheets, m_Def, lpSheet);
    m_Sheets.m_anPulseColours[3][0] = (int)0xFFC00000;
    m_Sheets.m_anPulseColours[3][1] = 7;
    m_Def.m_cInvincible = 1;
    const struct {
        int bSetting, nColour, bState;
    } cases[] = { { 1, 3, 1 }, { 0, 3, 0 }, { 1, 0, 0 }, { 1, 10, 0 } };
    for (const auto& c : cases) {
        m_Sheets.m_bInvincibleEffect = c.bSetting;
        m_Def.m_cInvincibleEffect = (char)c.nColour;
        Place(1);
        cImageSource src;
        EXPECT_EQ(9, ActorBaseFrame(m_Actor, m_Sheets, src)) << c.bSetting << "," << c.nColour;
        EXPECT_EQ(c.bState, src.m_bDrawState) << c.bSetting << "," << c.nColour;
        if (c.bState) {
            EXPECT_EQ((int)0xFFC00000, src.m_ColorPair[0]);
            EXPECT_EQ(7, src.m_ColorPair[1]);
        }
    }
    g_Database.m_vAnimeSets.clear();
}
