// Start-up's pictures on the sample project's data: the loading screen shows
// while the built-in surfaces load.
#include "framework/Base.h"
#include "game/shell/GameStartup.h"

#include "game/media/BuiltinSurfaces.h"
#include "game/media/DDBlit.h"
#include "game/media/DDContext.h"
#include "game/media/DDInit.h"
#include "game/media/DDSurface.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// The loading picture is made first, in a record of its own, and shown: when
// the built-in surfaces have loaded, the back buffer holds the picture
// wherever it is not the transparent colour.
TEST(cStartupSurfacesTest, TheLoadingPictureIsShownBeforeTheBuiltInSurfacesLoad)
{
    ResetFrameworkState();
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szOld);
    ASSERT_TRUE(SetCurrentDirectoryA(ZT_PROJECT_DIR));
    {
        cDDTestWindow window(true);
        g_ScreenMode = SCREENMODE{ 0, 1, 32, 0 };
        ASSERT_TRUE(StartWindowed(0, window.Handle(), g_BuiltinSurfaces, g_BuiltinSurfaceTable, BUILTIN_SURFACE_COUNT));
        EXPECT_TRUE(SetUpPalette());
        DDFillRect(&BackBuffer, 0, 0, 640, 480, 16);
        const DWORD dwCleared = ReadPixel(&BackBuffer, 0, 0);
        EXPECT_TRUE(LoadStartupSurfaces());
        ASSERT_NE(&g_LoadingPicture, &g_BuiltinSurfaces[BUILTIN_LOADING]);
        cSurfaceLock picture, back;
        ASSERT_TRUE(picture.Lock(&g_LoadingPicture)) << "no loading picture was made";
        ASSERT_TRUE(back.Lock(&BackBuffer));
        int nShown = 0, nDiffer = 0;
        for (int y = 0; y < 480; y += 8) {
            for (int x = 0; x < 640; x += 8) {
                const DWORD dwPicture = picture.Pixel(x, y);
                if (dwPicture == g_DD.dwTransparent || dwPicture == dwCleared) {
                    continue;
                }
                (back.Pixel(x, y) == dwPicture ? nShown : nDiffer)++;
            }
        }
        EXPECT_GT(nShown, 0);
        EXPECT_EQ(0, nDiffer);
        picture.Unlock();
        back.Unlock();
        ReleaseStartupOnlySurfaces();
        DDReleaseAll();
    }
    SetCurrentDirectoryA(szOld);
}
