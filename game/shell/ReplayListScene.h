// The replay list (scene 5): the replay files of "user_data\\rpl4\\" in one of
// four sort orders; decide plays the chosen one, button 3 changes the order,
// button 4 shows the file in Explorer (windowed only), button 5 refreshes.
#pragma once
#include "framework/Base.h"
#include "game/shell/ListScene.h"

#include <string>
#include <vector>

class cReplay;

struct cReplayEntry {
    std::string strPath;  // folder included
    std::string strName;  // without the folder
    int nDate;            // year x 10000 + month x 100 + day, local time
    int nTime;            // hour x 10000 + minute x 100 + second
};

class cReplayListScene : public cListScene {
public:

    cReplayListScene();
    void Enter() override;

protected:
    void RenderRows(DDSURFACEDATA* lpList) override;
    int CountEntries() const override;

private:
    static int ListStep(cScene* lpScene);
    void Refresh();
};

// The remembered choice for the run of the program.
struct REPLAYLISTCHOICE {
    int nIndex;
    std::string strName;
    int nSort;  // 0 newest last ... 3 names descending
};
extern REPLAYLISTCHOICE g_ReplayChoice;
extern std::vector<cReplayEntry> g_vReplays;

// Sorts by order 0 date and time ascending, 1 descending, 2 names ascending,
// 3 descending (lstrcmpA).
void SortReplayEntries(std::vector<cReplayEntry>& vEntries, int nSort);
// Whether a listed path is kept: with bClearedOnly only names that end with
// "_CLEAR_" before their extension.
bool KeepReplayPath(const std::string& strPath, bool bClearedOnly);
// The replay files of "user_data\\rpl4\\" ("*.rpl4*"), filtered by the
// playback order option (1 = cleared only) and sorted.
void BuildReplayList(std::vector<cReplayEntry>& vEntries, int nPlaybackOrder, int nSort);
// Loads the chosen replay file with its stage and progress for playback; the
// replay kept for the stage play. FALSE when it cannot be read.
BOOL LoadListedReplay(const char* lpPath);
extern cReplay g_ListedReplay;
