#include "framework/Base.h"
#include "game/actors/StageServices.h"
#include "game/media/DDContext.h"
#include "game/stage/ScreenEffects.h"

#include <gtest/gtest.h>

namespace {

// A run of entry (kind, params) as the start-up sets it up.
struct cRunFixture {
    cEdScrEffect m_Entry;
    cScreenEffectRun m_Run;
    cRunFixture(int nKind, std::initializer_list<int> params)
    {
        m_Entry.m_nKind = nKind;
        for (int i = 0; i < 5; i++) {
            m_Entry.m_anParam[i] = 0;
        }
        int i = 0;
        for (int p : params) {
            m_Entry.m_anParam[i++] = p;
        }
        m_Run.m_lpEffect = &m_Entry;
        m_Run.m_sEffect = 1;
        m_Run.SetUpValues();
    }
    // Steps until the end; the traces of every step drawn; the step count of
    // the end (0: none in nMax).
    int Run(int nMax, std::vector<cTransitionDraw>* lpDraws = nullptr, int cx = 320, int cy = 240)
    {
        for (int i = 1; i <= nMax; i++) {
            cTransitionDraw d;
            cTransitionContext c;
            c.m_nCentreX = cx;
            c.m_nCentreY = cy;
            c.m_pTrace = &d;
            const int nEnd = StepScreenTransition(m_Run, FALSE, c);
            if (lpDraws) {
                lpDraws->push_back(d);
            }
            if (nEnd) {
                return i;
            }
        }
        return 0;
    }
};

// The value kinds with exact speeds (0 to 120 over 10 tenths: 2 a frame)
// pass their end at the 61st step; falling ones too.
TEST(ScreenTransitions, ValueKindsEndAtTheirFrame)
{
    struct {
        int nKind;
        std::vector<int> params;
        int nEnd;
    } const cases[] = {
        { 4, { 10, 0, 120, 15 }, 61 },
        { 5, { 10, 0, 120, 15 }, 61 },
        { 6, { 10, 0, 120, 4, 8 }, 61 },
        { 7, { 10, 0, 120, 4, 10 }, 61 },
        { 9, { 10, 0, 120 }, 61 },
        { 10, { 10, 120, 0, 8 }, 61 },
        { 11, { 10, 640, 1240 }, 61 },
        { 12, { 10, 120, 0, 0, 0 }, 61 },
        { 13, { 10, 1, 61 }, 61 },
    };
    for (const auto& c : cases) {
        cRunFixture f(c.nKind, {});
        for (size_t i = 0; i < c.params.size(); i++) {
            f.m_Entry.m_anParam[i] = c.params[i];
        }
        f.m_Run.SetUpValues();
        EXPECT_EQ(c.nEnd, f.Run(200)) << c.nKind;
    }
}

// The time kinds count t by 1/6 a frame and end once its whole part passes
// the duration: 10 tenths end about the 66th step (1/6 does not add up
// exactly). Kind 0 never ends; a kind past 13 ends at once.
TEST(ScreenTransitions, TimeKindsAndTheOthers)
{
    for (int nKind : { 1, 2, 3, 8 }) {
        cRunFixture f(nKind, { 10, 4, 4, 640, 0 });
        const int n = f.Run(200);
        EXPECT_GE(n, 65) << nKind;
        EXPECT_LE(n, 67) << nKind;
    }
    cRunFixture none(0, { 10 });
    EXPECT_EQ(0, none.Run(1000));
    cRunFixture other(14, { 10 });
    EXPECT_EQ(1, other.Run(10));
    // Start equal to end: a fixed angle for the duration (about 30 steps).
    cRunFixture still(9, { 5, 90, 90 });
    std::vector<cTransitionDraw> draws;
    const int n = still.Run(100, &draws);
    EXPECT_GE(n, 30);
    EXPECT_LE(n, 31);
    for (const cTransitionDraw& d : draws) {
        EXPECT_EQ(90, d.m_nValue);
    }
}

// The move draws at its start, then at trunc((P4 - P2) / D x t + P2) for the
// t before each advance: 640 over 10 tenths is 64 t.
TEST(ScreenTransitions, TheMoveDrawsItsPositions)
{
    cRunFixture f(1, { 10, 0, 8, 640, 8 });
    std::vector<cTransitionDraw> draws;
    f.Run(4, &draws);
    const int xs[] = { 0, 0, 10, 21 };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(xs[i], draws[i].m_nX) << i;
        EXPECT_EQ(8, draws[i].m_nY) << i;
    }
}

// Amplitude 4, 4 times over 10 tenths: 4 x 4 x 4 / 60 a frame, positive
// first, turning at 4; amplitude 0 stands still.
TEST(ScreenTransitions, TheShakeTurnsAtItsAmplitude)
{
    cRunFixture f(2, { 10, 4, 4 });
    std::vector<cTransitionDraw> draws;
    f.Run(7, &draws);
    const int xs[] = { 0, 1, 2, 3, 4, 2, 1 };
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(xs[i], draws[i].m_nX) << i;
        EXPECT_EQ(0, draws[i].m_nY);
    }
    cRunFixture v(3, { 10, 4, 4 });
    draws.clear();
    v.Run(3, &draws);
    EXPECT_EQ(1, draws[1].m_nY);
    EXPECT_EQ(0, draws[1].m_nX);
    cRunFixture still(2, { 10, 0, 4 });
    draws.clear();
    still.Run(100, &draws);
    for (const cTransitionDraw& d : draws) {
        EXPECT_EQ(0, d.m_nX);
    }
}

TEST(ScreenTransitions, SplitStripsWavePhaseAndBlink)
{
    cRunFixture h(4, { 10, 0, 120, 15 }), w(5, { 10, 0, 120, 15 });
    std::vector<cTransitionDraw> draws;
    h.Run(2, &draws);
    EXPECT_EQ(32, draws[0].m_nStrip); // ceil(480 / 15)
    EXPECT_EQ(0, draws[0].m_nValue);
    EXPECT_EQ(2, draws[1].m_nValue);
    draws.clear();
    w.Run(1, &draws);
    EXPECT_EQ(43, draws[0].m_nStrip); // ceil(640 / 15)
    cRunFixture z(4, { 10, 0, 120, 0 }); // no divisions: one strip, never a division by zero
    draws.clear();
    z.Run(1, &draws);
    EXPECT_EQ(480, draws[0].m_nStrip);

    cRunFixture wave(6, { 10, 0, 120, 4, 8 });
    wave.m_Run.m_nWork[0] = 358;
    draws.clear();
    wave.Run(3, &draws);
    EXPECT_EQ(358, draws[0].m_nX);
    EXPECT_EQ(359, draws[1].m_nX);
    EXPECT_EQ(0, draws[2].m_nX);

    // Every 3 frames the toggle flips: 3 hidden, 3 shown, 3 hidden.
    cRunFixture blink(8, { 10, 3 });
    draws.clear();
    blink.Run(9, &draws);
    const int hidden[] = { 1, 1, 1, 0, 0, 0, 1, 1, 1 };
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(hidden[i], draws[i].m_bHidden) << i;
    }
}

// The circle clips to the far side of the player's centre; the zoom takes a
// source rectangle centred on it, kept inside the screen, or shrinks the
// whole frame to a centred rectangle; the lens's radius reaches the far
// corner.
TEST(ScreenTransitions, CentredKindsFollowThePlayer)
{
    cRunFixture circle(10, { 10, 120, 0, 8 });
    std::vector<cTransitionDraw> draws;
    circle.Run(1, &draws, 100, 400);
    EXPECT_EQ(100, draws[0].m_nX);
    EXPECT_EQ(540, draws[0].m_nSrcW);
    EXPECT_EQ(400, draws[0].m_nSrcH);
    EXPECT_EQ(120, draws[0].m_nValue);

    cRunFixture zoom(11, { 10, 960, 960 });
    draws.clear();
    zoom.Run(1, &draws);
    EXPECT_EQ(426, draws[0].m_nSrcW); // 640 / 1.5
    EXPECT_EQ(320, draws[0].m_nSrcH);
    EXPECT_EQ(320 - 213, draws[0].m_nSrcX);
    EXPECT_EQ(240 - 160, draws[0].m_nSrcY);
    draws.clear();
    cRunFixture edge(11, { 10, 960, 960 });
    edge.Run(1, &draws, 20, 470);
    EXPECT_EQ(0, draws[0].m_nSrcX);
    EXPECT_EQ(480 - 320, draws[0].m_nSrcY);
    cRunFixture small(11, { 10, 320, 320 });
    draws.clear();
    small.Run(1, &draws);
    EXPECT_EQ(160, draws[0].m_nX);
    EXPECT_EQ(120, draws[0].m_nY);
    EXPECT_EQ(320, draws[0].m_nSrcW);
    EXPECT_EQ(240, draws[0].m_nSrcH);

    cRunFixture lens(12, { 10, 100, 5, 20, -40 });
    draws.clear();
    lens.Run(1, &draws);
    EXPECT_EQ(340, draws[0].m_nX);
    EXPECT_EQ(200, draws[0].m_nY);
    EXPECT_EQ(480, draws[0].m_nSrcW); // sqrt 2 x 340 = 480.8
}

// Frozen steps draw without advancing.
TEST(ScreenTransitions, AFrozenStepDrawsOnly)
{
    cRunFixture f(4, { 10, 0, 120, 15 });
    cTransitionContext c;
    for (int i = 0; i < 100; i++) {
        ASSERT_EQ(0, StepScreenTransition(f.m_Run, TRUE, c));
    }
    EXPECT_EQ(0.0, f.m_Run.m_dValue);
}

cScreenColorChange Colour(int nPercent, int nTenths, int bFlash = 0, int nFlashes = 0, int bRestore = 0)
{
    cScreenColorChange c;
    c.m_nRed = 255;
    c.m_nPercent = nPercent;
    c.m_nTenths = nTenths;
    c.m_bFlash = bFlash;
    c.m_nFlashes = nFlashes;
    c.m_bRestore = bRestore;
    return c;
}

// Duration 0 applies the full strength at once: 255 - 100 x 2.55 = 0, or
// 255 - 127.5 for 50 %; over 1 tenth (6 frames) the alpha falls by 255/6.
TEST(ScreenColour, TheTintAndItsTime)
{
    cScreenColor s;
    s.Set(Colour(100, 0));
    EXPECT_EQ(0, s.Step(FALSE));
    s.Set(Colour(50, 0));
    EXPECT_EQ(127, s.Step(FALSE));
    s.Set(Colour(100, 1));
    const int alphas[] = { 255, 212, 170, 127, 85, 42, 0, 0 };
    for (int a : alphas) {
        EXPECT_EQ(a, s.Step(FALSE));
    }
    EXPECT_EQ(1, s.m_bActive); // a plain tint stays
    // Frozen: the counter stands.
    s.Set(Colour(100, 1));
    s.Step(TRUE);
    EXPECT_EQ(255, s.Step(TRUE));
}

// A restore while no tint shows changes nothing; one after a tint fades
// from it back to none and ends.
TEST(ScreenColour, RestoreFadesBackFromTheShownTint)
{
    cScreenColor s;
    s.Set(Colour(0, 1, 0, 0, 1));
    EXPECT_EQ(0, s.m_bActive);
    s.Set(Colour(100, 0));
    EXPECT_EQ(0, s.Step(FALSE));
    s.Set(Colour(0, 1, 0, 0, 1));
    EXPECT_EQ(1, s.m_bActive);
    EXPECT_EQ(0, s.Step(FALSE));
    int nFrames = 1;
    while (s.m_bActive && nFrames < 100) {
        s.Step(FALSE);
        nFrames++;
    }
    EXPECT_EQ(7, nFrames); // counter 0..6
    EXPECT_EQ(255, s.m_nAlpha);
}

// Each flash runs its counter 0..duration, drawn untinted where it reaches
// it; n flashes end the colour.
TEST(ScreenColour, FlashesEndAfterTheirCount)
{
    cScreenColor s;
    s.Set(Colour(100, 1, 1, 2));
    std::vector<int> alphas;
    while (s.m_bActive && alphas.size() < 100) {
        alphas.push_back(s.Step(FALSE));
    }
    const std::vector<int> expected = { 255, 212, 170, 127, 85, 42, 255, 255, 212, 170, 127, 85, 42, 255 };
    EXPECT_EQ(expected, alphas);
}

} // namespace

namespace {

// 256-colour DirectDraw: the tint blends the palette as loaded toward the
// colour (a full tint is the colour itself, half way halves the distance);
// the restore's end and a new stage give the loaded palette back exactly.
TEST(ScreenColour, In256ColoursThePaletteCarriesTheTint)
{
    const int bDirect3D = g_DD.bDirect3D, nBpp = g_DD.nBpp;
    g_DD.bDirect3D = 0;
    g_DD.nBpp = 8;
    for (int i = 0; i < 256; i++) {
        g_DD.Palette[i] = PALETTEENTRY{ (BYTE)i, 100, 0, 0 };
    }
    cScreenColor s;
    s.Set(Colour(100, 0));
    s.Draw(nullptr, FALSE);
    EXPECT_EQ(1, s.m_bActive);
    for (int i : { 0, 7, 255 }) {
        EXPECT_EQ(255, g_DD.WorkPalette[i].peRed);
        EXPECT_EQ(0, g_DD.WorkPalette[i].peGreen);
    }
    s.Set(Colour(50, 0));
    s.Draw(nullptr, FALSE); // alpha 127: (255 x 129 + 127 x i) / 256
    EXPECT_EQ((255 * 129) >> 8, g_DD.WorkPalette[0].peRed);
    EXPECT_EQ((255 * 129 + 127 * 200) >> 8, g_DD.WorkPalette[200].peRed);
    EXPECT_EQ((127 * 100) >> 8, g_DD.WorkPalette[200].peGreen);
    s.Set(Colour(0, 0, 0, 0, 1));
    s.Draw(nullptr, FALSE);
    EXPECT_EQ(0, s.m_bActive);
    for (int i : { 0, 7, 255 }) {
        EXPECT_EQ(i, g_DD.WorkPalette[i].peRed);
        EXPECT_EQ(100, g_DD.WorkPalette[i].peGreen);
    }
    s.Set(Colour(100, 0));
    s.Draw(nullptr, FALSE);
    ResetScreenPalette();
    EXPECT_EQ(7, g_DD.WorkPalette[7].peRed);
    // Other DirectDraw depths cannot show it: the colour goes off.
    g_DD.nBpp = 32;
    s.Set(Colour(100, 0));
    s.Draw(nullptr, FALSE);
    EXPECT_EQ(0, s.m_bActive);
    g_DD.bDirect3D = bDirect3D;
    g_DD.nBpp = nBpp;
}

} // namespace
