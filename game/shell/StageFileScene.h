// The stage-file select of the free play (scene 4): every stage file of the
// stage folder by name, 20 rows at a time; decide plays the chosen file. The
// choice is remembered so that the list reopens on it.
#pragma once
#include "framework/Base.h"
#include "game/data/UserOptions.h"
#include "game/shell/ListScene.h"

#include <string>
#include <vector>

struct cStageFileEntry {
    std::string strPath;  // folder included, as found
    std::string strName;  // without the folder
};

class cStageFileScene : public cListScene {
public:

    cStageFileScene();
    void Enter() override;

protected:
    void RenderRows(DDSURFACEDATA* lpList) override;
    int CountEntries() const override;

private:
    static int ListStep(cScene* lpScene);
};

// The stage folder's files "data\\stg4\\*.stg4*" in the folder's order.
void BuildStageFileList(std::vector<cStageFileEntry>& vEntries);
extern std::vector<cStageFileEntry> g_vStageFiles;
// The remembered choice (index and display name), kept in "user_data\\Free.dat".
extern cFreeListState g_FreeListState;
// The rows of a file list at most.
const int FILE_LIST_ROWS = 20;
