// The option screen (scene 7): the player's options in a list; up and down
// change the chosen value (the colour set and the sound volume at once),
// the music switch is applied and "user_data\\Option.dat" written on leaving.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "game/shell/ListScene.h"

class cOption;

class cOptionScene : public cListScene {
public:
    enum { OPTION_RANKING_NAME = 5, OPTION_BACK = 9, OPTION_COUNT = 10 };

    cOptionScene();
    void Enter() override;
    int FadeOut() override;

    int m_nShownCount;
    int m_nShown[OPTION_COUNT];
    int m_nEdited;
    int m_nOldValue;
    int* m_lpValue;
    int m_nMin;
    int m_nMax;

protected:
    void RenderRows(DDSURFACEDATA* lpList) override;
    int CountEntries() const override;

private:
    static int ListStep(cScene* lpScene);
    void Choose();
    void Edit();
    int m_bMusicOnEnter;
};

// The option's value in the record and its highest value; null for the
// ranking name and "もどる".
int* OptionValue(cOption& option, int nIndex, int* lpMax);
// The value as the list shows it.
cString OptionValueText(const cOption& option, int nIndex);
// The column the value is drawn at: (label length + 6) x 16, never left of 224.
int OptionValueX(const char* lpLabel);
// Applies a value at once: the colour set's palette, the sound volume.
void ApplyOptionValue(int nIndex, int nValue);
// Writes the options to "user_data\\Option.dat"; a failed save is shown
// (through the window thread) and logged. TRUE when written.
BOOL SaveOptionsFile(cOption& option, const char* lpPath);
