#include "framework/Base.h"
#include "game/shell/SceneManager.h"

#include "game/shell/OptionScene.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/StagePlayScene.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/SystemMenuScene.h"
#include "game/shell/TitleScene.h"
#include "game/shell/WorldMapScene.h"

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
        // The manager asks only for the ids of the table.
        return nullptr;
    }
}
