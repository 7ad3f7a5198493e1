#include "framework/Base.h"
#include "game/shell/SceneManager.h"

#include "framework/Log.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/TitleScene.h"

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
    case SCENE_STAGE_PLAY:
        return new cStagePlayScene();
    default:
        return new cPendingScene(nId);
    }
}
