#include "framework/Base.h"
#include "game/stage/PlayScreenDraw.h"
#include "game/stage/StagePlay.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/stage/StageTestSupport.h"

#include <algorithm>

namespace {

const DWORD GREEN = 0xFF00FF00;
const DWORD BLUE = 0xFF0000FF;
const DWORD GREY = 0xFF808080;

// Shots on the play screen, drawn from a shot sheet whose picture 1 has a
// green first frame and a blue second one.
class cAttackDrawTest : public cDDDrawFixture {
protected:
    void Prepare(bool bDirect3D)
    {
        ASSERT_TRUE(Start(bDirect3D));
        st = MakeStage(30, 15, 2, 10, 5, 12);
        m_lpShots = NewSurface(64, 480, 1);
        Paint(m_lpShots, [](int x, int y) { return y >= 16 && y < 32 ? (x < 16 ? GREEN : x < 32 ? BLUE : GREY) : GREY; });
        m_lpTarget = NewSurface(640, 480);
        s.m_Sheets.m_pShot[0] = s.m_Sheets.m_pShot[1] = m_lpShots;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
    }
    cAttack& Fire(int nGiant)
    {
        cEdShot d;
        d.m_nCount = 1;
        d.m_nDirection = 2; // left
        d.m_nGraphic = 1;
        d.m_nGiant = (char)nGiant;
        SpawnShots(play.m_Attacks, play.m_Players.front(), d);
        return play.m_Attacks.m_List.back();
    }
    DWORD Px(int x, int y) { return Rgb(At(m_lpTarget, x, y)); }

    cEdStage st;
    cStagePlay play;
    cPlayScreenSurfaces s;
    DDSURFACEDATA* m_lpShots = nullptr;
    DDSURFACEDATA* m_lpTarget = nullptr;
};


} // namespace

TEST_F(cAttackDrawTest, AShotShowsItsCellAfterTheCharactersAndAGiantOneIsStretched)
{
    Prepare(false);
    cAttack& a = Fire(1);
    play.DrawScreen(m_lpTarget, s, TRUE, FALSE, FALSE);
    const cDrawRect& r = a.m_Graphic.m_Rect;
    EXPECT_EQ(16, r.m_nWidth);
    EXPECT_EQ(Rgb(GREEN), Px(r.m_nLeft, r.m_nTop));
    EXPECT_EQ(Rgb(GREEN), Px(r.m_nLeft + 15, r.m_nTop + 15));
    const std::vector<std::string>& v = play.m_DrawLayers;
    auto at = [&](const char* lpName) { return std::find(v.begin(), v.end(), lpName) - v.begin(); };
    EXPECT_EQ(at("characters") + 1, at("attacks"));

    // Each frame of the shots' pattern lasts 8 ticks: after 8 drawn frames, the second.
    for (int n = 0; n < 8; n++) {
        play.DrawScreen(m_lpTarget, s, FALSE, FALSE, FALSE);
    }
    EXPECT_EQ(Rgb(BLUE), Px(r.m_nLeft + 8, r.m_nTop + 8));

    play.m_Attacks.Clear();
    cAttack& g = Fire(2);
    play.DrawScreen(m_lpTarget, s, TRUE, FALSE, FALSE);
    const cDrawRect& q = g.m_Graphic.m_Rect;
    EXPECT_EQ(32, q.m_nWidth);
    EXPECT_EQ(Rgb(GREEN), Px(q.m_nLeft + 1, q.m_nTop + 1));
    EXPECT_EQ(Rgb(GREEN), Px(q.m_nLeft + 30, q.m_nTop + 30));
}
