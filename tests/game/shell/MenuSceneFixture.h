// The real menu scenes run by the scene manager into a DirectDraw back buffer
// at 32 bits, from pictures the test writes, with keys held by a fake input.
#pragma once
#include "framework/Base.h"
#include "game/shell/SceneManager.h"
#include "tests/game/media/DDDrawFixture.h"
#include "tests/game/shell/FakeInput.h"
#include "tests/game/shell/ShellTestSupport.h"

#include <set>
#include <string>
#include <vector>

// Records the game's error boxes in place of showing them (a shown box
// leaves this process without keyboard input under Wine for later tests).
class cErrorBoxRecorder {
public:
    cErrorBoxRecorder();
    ~cErrorBoxRecorder();
    size_t Count() const { return s_vTexts.size(); }
    const std::string& Text(size_t n) const { return s_vTexts[n]; }

private:
    static void Record(const char* lpText);
    static std::vector<std::string> s_vTexts;
};

class cMenuSceneFixture : public cDDDrawFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The graphics layer in a window with the built-in surface table
    // (DirectDraw unless bDirect3D).
    bool StartLayer(int bDirect3D = 0);
    // One frame with these keys held (released again afterwards).
    void Frame(std::set<int> keys = {});
    // A key pressed for one frame and released for one.
    void Press(int nKey);
    // Frames until the current scene's object is in the step (at most 100),
    // then one frame more when bThenOne.
    bool RunUntilStep(int nScene, int nStep, bool bThenOne = true);
    // Frames until the fade out has made another scene current.
    void FadeOut();
    DWORD Pixel(int x, int y) { return Rgb(At(&BackBuffer, x, y)); }
    // The menu font (16 x 16) created for the screens that write texts.
    void CreateMenuFont();

    cDrivenClock m_Clock;
    cFakeInputApi m_Input;
    cRequestWindow m_Requests;
};
