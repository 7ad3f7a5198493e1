#include "framework/Base.h"
#include "game/shell/SceneManager.h"

#include "framework/Log.h"
#include "game/shell/OptionScene.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/SystemMenuScene.h"
#include "game/shell/TitleScene.h"
#include "game/shell/WorldMapScene.h"

namespace {

// A scene whose screen is not built yet: the request is logged and the game
// goes back to the title, so it stays usable.
class cPendingScene : public cScene {
public:
    explicit cPendingScene(int nId) : m_nId(nId) {}
    int Update() override
    {
        WriteLog("Scene %d is not built yet: back to the title", m_nId);
        g_SceneManager.m_nPrevious = m_nId;
        g_SceneManager.m_nRequested = SCENE_TITLE;
        g_SceneManager.m_nCurrent = SCENE_TITLE;
        return 0;
    }

private:
    int m_nId;
};

} // namespace

cScene* CreateGameScene(int nId)
{
    switch (nId) {
    case SCENE_TITLE:
        return new cTitleScene();
    case SCENE_WORLD_MAP:
        return new cWorldMapScene();
    case SCENE_SYSTEM_MENU:
        return new cSystemMenuScene();
    case SCENE_STAGE_SELECT:
        return new cStageSelectScene();
    case SCENE_STAGE_FILE:
        return new cStageFileScene();
    case SCENE_REPLAY_LIST:
        return new cReplayListScene();
    case SCENE_STAGE_PLAY:
        return new cStagePlayScene();
    case SCENE_OPTION:
        return new cOptionScene();
    default:
        return new cPendingScene(nId);
    }
}
