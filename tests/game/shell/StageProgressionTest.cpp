#include "framework/Base.h"
#include "game/shell/StagePlayScene.h"

#include "framework/Failure.h"
#include "framework/FileUtil.h"
#include "game/data/GameRules.h"
#include "game/data/GameSystem.h"
#include "game/data/Progress.h"
#include "game/data/ShellState.h"
#include "game/data/StageForPlay.h"
#include "game/shell/GameMusic.h"
#include "game/shell/ReplayListScene.h"
#include "game/shell/ReplayPlay.h"
#include "game/shell/SceneManager.h"
#include "game/shell/TitleScene.h"
#include "tests/game/shell/MenuSceneFixture.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"
#include "game/stage/StagePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

// What follows a clear: the next file of a numbered series ("<name>-<n>"
// with its newest "_NNN" version, or the file the clear named) and the scene
// each play type goes on to.
namespace {

class cStageProgressionTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        ResetShellState();
        UseGameDataRules();
        g_hMainWnd = m_Window.Handle();
        g_SystemData = cEdSystem();
        // The folders the game makes at start-up: a challenge clear saves there.
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\challenge", nullptr);
        CreateDirectoryA("prog", nullptr);
        ASSERT_TRUE(WriteHeroStage("prog\\w-1.stg4_962"));
        ASSERT_TRUE(WriteHeroStage("prog\\w-2.stg4_100"));
        ASSERT_TRUE(WriteHeroStage("prog\\w-2.stg4_962"));
        ASSERT_TRUE(WriteHeroStage("prog\\bonus.stg4_500"));
        ASSERT_TRUE(WriteHeroStage("prog\\single.stg4_962"));
    }
    void TearDown() override
    {
        g_PlayStage = cPlayStage();
        g_StageHeader = cPlayStage();
        g_SystemData = cEdSystem();
        g_SceneManager.m_nPlayType = 0;
        ResetShellState();
        ResetFrameworkState();
    }
    // The first stage of the series started, and a clear that asks for
    // stage nNext (0: none) or for the named file.
    void StartSeries(int nPlayType, int nNext, const char* lpNamed = "")
    {
        g_SceneManager.m_nPlayType = nPlayType;
        ASSERT_EQ(1, StartStageFile("prog\\w-1.stg4_962", 0));
        ASSERT_EQ(1, g_Progress.m_bNumbered);
        g_Progress.m_nNextSubStage = nNext;
        g_Progress.m_strNextStage = lpNamed;
    }
    cTestMainWindow m_Window;
};

TEST_F(cStageProgressionTest, TheNextFileOfASeriesIsItsNewestVersion)
{
    StartSeries(PLAYTYPE_FREE, 2);
    struct {
        int bNumbered, nNext;
        const char* lpNamed;
        int nNumber, bKeep;
        BOOL bFound;
        const char* lpOut;
    } cases[] = {
        { 1, 2, "", 2, 0, TRUE, "prog\\w-2.stg4_962" },
        { 1, 2, "", 3, 1, FALSE, "prog\\w-3.stg4" },
        { 1, 2, "", 3, 0, FALSE, "" },
        { 1, 2, "prog\\bonus.", 7, 0, TRUE, "prog\\bonus.stg4_500" },
        { 1, 2, "prog\\none.", 7, 1, FALSE, "prog\\none.stg4" },
        { 1, 0, "", 2, 1, FALSE, "" }, // no next stage asked for
        { 0, 2, "", 2, 1, FALSE, "" }, // no series
    };
    for (const auto& c : cases) {
        g_Progress.m_bNumbered = c.bNumbered;
        g_Progress.m_nNextSubStage = c.nNext;
        g_Progress.m_strNextStage = c.lpNamed;
        cString strOut("x");
        EXPECT_EQ(c.bFound, cStagePlayScene::BuildStageFileName(strOut, c.nNumber, c.bKeep))
            << c.nNumber << " " << c.lpNamed;
        EXPECT_EQ(std::string(c.lpOut), strOut.c_str()) << c.nNumber << " " << c.lpNamed;
        EXPECT_EQ(!c.bFound, cStagePlayScene::IsLastStage(c.nNumber));
    }
}

// Each play type after a clear: the next file of the series when it was
// asked for and is there (then the play stage, stage number 2), else the
// play type's own way on with the stage number as it was.
TEST_F(cStageProgressionTest, EachPlayTypeGoesOnAfterAClear)
{
    struct {
        const char* lpName;
        int nPlayType, nNext;
        int nScene, nSubStage;
    } cases[] = {
        { "free, next there", PLAYTYPE_FREE, 2, SCENE_STAGE_PLAY, 2 },
        { "free, next missing", PLAYTYPE_FREE, 3, SCENE_TITLE, 1 },
        { "free, no next", PLAYTYPE_FREE, 0, SCENE_TITLE, 1 },
        { "challenge, next there", PLAYTYPE_CHALLENGE, 2, SCENE_STAGE_PLAY, 2 },
        { "challenge, next missing", PLAYTYPE_CHALLENGE, 3, SCENE_STAGE_SELECT, 1 },
        { "story, next there", PLAYTYPE_NEW_STORY, 2, SCENE_STAGE_PLAY, 2 },
        { "story, next missing", PLAYTYPE_CONTINUE, 3, SCENE_WORLD_MAP, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpName);
        StartSeries(c.nPlayType, c.nNext);
        cStagePlayScene scene;
        EXPECT_EQ(c.nScene, scene.AfterClear());
        EXPECT_EQ(c.nSubStage, g_Progress.m_nSubStage);
        const std::string strPath = g_strStagePath.c_str();
        const std::string strWant = c.nSubStage == 2 ? "prog\\w-2.stg4_962" : "prog\\w-1.stg4_962";
        EXPECT_EQ(strWant, strPath.substr(strPath.size() - std::min(strPath.size(), strWant.size())));
    }
    EXPECT_FALSE(g_bFatalError);
}

// A clear that leaves the stage records its results as the clear screen is
// left, before the fade-out: the challenge's cleared result, best score and
// file, the story's cleared flag; a game closed during the fade keeps them.
TEST_F(cStageProgressionTest, AClearsResultsAreRecordedAsTheClearScreenIsLeft)
{
    g_SystemData.m_nChallengeWorlds = 5;
    StartSeries(PLAYTYPE_CHALLENGE, 3);
    g_Progress.m_nStageNo = 2;
    g_Progress.m_vStageResult.assign(5, cStageResult());
    g_Progress.m_nTotalScore = 300; // the world score
    g_Progress.m_nOpenStages = 2;
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\challenge", nullptr);
    DeleteFileA(g_lpChallengeDataPath);
    {
        cStagePlayScene scene;
        EXPECT_EQ(SCENE_STAGE_SELECT, scene.AfterClear());
    }
    EXPECT_EQ(1, g_Progress.m_vStageResult[1].m_nCleared);
    EXPECT_EQ(300, g_Progress.m_vStageResult[1].m_nBestScore);
    EXPECT_EQ(3, g_Progress.m_nOpenStages);
    EXPECT_TRUE(FileExists(g_lpChallengeDataPath)) << "the challenge file is saved";

    StartSeries(PLAYTYPE_NEW_STORY, 3);
    g_Progress.m_nStageNo = 4;
    g_Progress.m_vnMapCleared.assign(8, 0);
    {
        cStagePlayScene scene;
        EXPECT_EQ(SCENE_WORLD_MAP, scene.AfterClear());
    }
    EXPECT_EQ(1, g_Progress.m_vnMapCleared[4]);
}

// A challenge clear whose file cannot be written is told, naming the file,
// and what stood in its place stays as it was.
TEST_F(cStageProgressionTest, AFailedChallengeSaveAtAClearIsToldAndLeavesWhatStoodThere)
{
    g_SystemData.m_nChallengeWorlds = 5;
    StartSeries(PLAYTYPE_CHALLENGE, 3);
    g_Progress.m_nStageNo = 2;
    g_Progress.m_vStageResult.assign(5, cStageResult());
    DeleteFileA(g_lpChallengeDataPath);
    ASSERT_TRUE(CreateDirectoryA(g_lpChallengeDataPath, nullptr));
    cErrorBoxRecorder boxes;
    {
        cStagePlayScene scene;
        EXPECT_EQ(SCENE_STAGE_SELECT, scene.AfterClear());
    }
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("セーブデータを user_data\\challenge\\Challenge.dat に保存できませんでした。", boxes.Text(0));
    EXPECT_EQ((DWORD)FILE_ATTRIBUTE_DIRECTORY, GetFileAttributesA(g_lpChallengeDataPath) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(RemoveDirectoryA(g_lpChallengeDataPath));
}

// A free-play stage outside a series, and any single stage, is played again;
// the start position a clear asked for is dropped.
TEST_F(cStageProgressionTest, AStageOutsideASeriesIsPlayedAgain)
{
    for (int bSingle : { 0, 1 }) {
        g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
        g_bSingleStage = bSingle;
        ASSERT_EQ(1, StartStageFile(bSingle ? "prog\\w-1.stg4_962" : "prog\\single.stg4_962", 0));
        g_Progress.m_nNextSubStage = 2;
        g_Progress.m_bStartPos = 1;
        cStagePlayScene scene;
        EXPECT_EQ(SCENE_STAGE_PLAY, scene.AfterClear()) << bSingle;
        EXPECT_EQ(0, g_Progress.m_bStartPos);
        EXPECT_EQ(1, g_Progress.m_nSubStage);
    }
    g_bSingleStage = 0;
}

// Leaving a free-play stage outside a series (or a single stage) starts its
// file again: the stage as found on disk, a fresh progress with the mode's
// lives, so a stage played again after a clear neither keeps the lives the
// last play lost nor adds to its world score.
TEST_F(cStageProgressionTest, AFreePlayStageLeftStartsFromItsFileAgain)
{
    g_SystemData.m_nnLives[2] = 4;
    g_SystemData.m_nnInfiniteLives[2] = 0;
    for (int bSingle : { 0, 1 }) {
        g_SceneManager.m_nPlayType = PLAYTYPE_FREE;
        g_bSingleStage = bSingle;
        ASSERT_EQ(1, StartStageFile("prog\\single.stg4_962", 0));
        g_Progress.m_nLives = 0;
        g_Progress.m_nTotalScore = 300;
        g_Progress.m_vnCommonVar.At(5) = 9;
        g_PlayStage = cPlayStage();
        ASSERT_TRUE(cStagePlayScene::RestartStageFile()) << bSingle;
        EXPECT_EQ(bSingle ? 999999 : 3, g_Progress.m_nLives) << bSingle;
        EXPECT_EQ(0, g_Progress.m_nTotalScore) << bSingle;
        EXPECT_EQ(0, g_Progress.m_vnCommonVar.At(5)) << bSingle;
        EXPECT_STREQ("prog\\single.stg4_962", g_strStagePath.c_str()) << bSingle;
        EXPECT_GE(g_PlayStage.FindPlayer(), 0) << "the stage is loaded again";
    }
    g_bSingleStage = 0;
}

// The story's next stage of a series saves the story's slot first when the
// game saves after every stage; without the save flag nothing is written.
TEST_F(cStageProgressionTest, TheStorysNextStageSavesTheSlotWhenAsked)
{
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);
    DeleteFileA("user_data\\story\\Story03.dat");
    // The clear's request (the stage-clear command's) and the game's own
    // saving must both be on.
    for (int bAutoSave : { 0, 1 }) {
        for (int bRequested : { 0, 1 }) {
            DeleteFileA("user_data\\story\\Story03.dat");
            StartSeries(PLAYTYPE_NEW_STORY, 2);
            g_Progress.m_nSlot = 2;
            g_Progress.m_bAutoSave = bAutoSave;
            cStagePlayScene scene;
            std::unique_ptr<cStagePlay> lpPlay(new cStagePlay());
            lpPlay->m_bAutoSaveRequest = bRequested;
            scene.TakePlay(std::move(lpPlay));
            EXPECT_EQ(SCENE_STAGE_PLAY, scene.AfterClear());
            EXPECT_EQ(bAutoSave && bRequested, FileExists("user_data\\story\\Story03.dat") != FALSE)
                << bAutoSave << " " << bRequested;
        }
    }
}

// A story set up in a series' stage is in progress: the clear that leads to
// the next stage saves the slot with that mark, and the save, loaded again,
// resumes in that stage's file (the newest version). The scene's leaving
// ends the mark; a save whose stage file is gone is said with the name as
// built and the game closes.
TEST_F(cStageProgressionTest, AStorySavedOnTheWayIntoTheNextStageResumesInIt)
{
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);
    StartSeries(PLAYTYPE_NEW_STORY, 2);
    g_Progress.m_bInStage = 0;
    cStagePlay play;
    play.m_bStoryPlay = 1;
    ASSERT_TRUE(play.SetupStage(g_PlayStage, nullptr));
    EXPECT_EQ(1, g_Progress.m_bInStage);
    EXPECT_EQ(0, g_Progress.m_nNextSubStage) << "the set-up forgets the next stage asked for";
    g_Progress.m_nNextSubStage = 2; // the stage-clear command
    g_Progress.m_nSlot = 1;
    g_Progress.m_bAutoSave = 1;
    cStagePlayScene scene;
    std::unique_ptr<cStagePlay> lpPlay(new cStagePlay());
    lpPlay->m_bAutoSaveRequest = 1;
    scene.TakePlay(std::move(lpPlay));
    ASSERT_EQ(SCENE_STAGE_PLAY, scene.AfterClear());

    // The save, loaded into a fresh game.
    g_Progress = cProgress();
    g_PlayStage = cPlayStage();
    g_strStagePath = "";
    ASSERT_TRUE(g_Progress.LoadFromSlot(1));
    EXPECT_EQ(1, g_Progress.m_bInStage);
    EXPECT_EQ(2, g_Progress.m_nSubStage);
    EXPECT_TRUE(cStagePlayScene::LoadResumedStoryStage());
    const std::string strPath = g_strStagePath.c_str();
    EXPECT_NE(std::string::npos, strPath.find("prog\\w-2.stg4_962")) << strPath;
    EXPECT_GE(g_PlayStage.FindPlayer(), 0) << "the stage was loaded";
    EXPECT_FALSE(g_bFatalError);

    // The stage's file is gone.
    g_Progress.m_nSubStage = 5;
    {
        cBoxAnswerer boxes(IDOK);
        EXPECT_FALSE(cStagePlayScene::LoadResumedStoryStage());
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_NE(std::string::npos, boxes.Seen()[0].strText.find("ステージファイル prog\\w-5.stg4 が読み込めません！"))
            << boxes.Seen()[0].strText;
    }
    EXPECT_TRUE(g_bFatalError);
    g_bFatalError = 0;
}

// A replay file of a play of a stage of that name.
bool SaveReplayOf(const char* lpStageName, const char* lpPath)
{
    g_PlayStage.Reset();
    g_PlayStage.m_strName = lpStageName;
    cEdChara hero;
    hero.m_sGraphic = 1;
    hero.m_cControl = CONTROL_PLAYER;
    hero.m_nCarryItem = -1;
    g_PlayStage.m_vCharaCell.push_back(hero);
    EmptyReplays();
    BeginReplayPlay();
    return SaveChosenReplay(0, lpPath) != FALSE;
}

cReplayEntry Entry(const char* lpPath)
{
    cReplayEntry e;
    e.strPath = lpPath;
    e.strName = lpPath;
    e.nDate = e.nTime = 0;
    return e;
}

// The pause menu's 次のリプレイへ / 前のリプレイへ walk the replay list from
// the replay being played, wrapping at both ends and passing over files that
// are gone; the chosen one is loaded with its stage. With the player's order
// "the same replay again", the old file dialog or no list, the same replay
// runs again from its start values; a list whose files are all gone closes
// the game.
TEST_F(cStageProgressionTest, TheNextReplayIsTheListsNextFileThatIsThere)
{
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    g_SystemData.m_bAllowReplaySave = 1;
    CreateDirectoryA("prog_rpl", nullptr);
    ASSERT_TRUE(SaveReplayOf("first", "prog_rpl\\a.rpl4_962"));
    ASSERT_TRUE(SaveReplayOf("second", "prog_rpl\\b.rpl4_962"));
    g_SceneManager.m_nPlayType = PLAYTYPE_REPLAY;
    g_vReplays = { Entry("prog_rpl\\gone.rpl4_962"), Entry("prog_rpl\\a.rpl4_962"), Entry("prog_rpl\\b.rpl4_962") };
    g_ReplayChoice.nIndex = 2;
    cStagePlayScene scene;
    ASSERT_TRUE(scene.NextReplay(TRUE, 1));
    EXPECT_EQ(1, g_ReplayChoice.nIndex);
    EXPECT_EQ("first", std::string(g_PlayStage.m_strName.c_str()));
    ASSERT_TRUE(scene.NextReplay(TRUE, -1));
    EXPECT_EQ(2, g_ReplayChoice.nIndex);
    EXPECT_EQ("second", std::string(g_PlayStage.m_strName.c_str()));
    // The playback order: 0 and 1 go on with the next, 2 repeats.
    g_Option.m_nReplayOrder = 0;
    ASSERT_TRUE(scene.NextReplay(FALSE, 0));
    EXPECT_EQ(1, g_ReplayChoice.nIndex);

    struct {
        const char* lpName;
        int nOrder, bOldDialog, bList, nStep;
    } same[] = {
        { "order: the same replay again", 2, 0, 1, 0 },
        { "the old file dialog", 0, 1, 1, 1 },
        { "no list", 0, 0, 0, 1 },
    };
    for (const auto& c : same) {
        SCOPED_TRACE(c.lpName);
        g_Option.m_nReplayOrder = c.nOrder;
        g_SystemData.m_bOldFileDialog = c.bOldDialog;
        std::vector<cReplayEntry> list = { Entry("prog_rpl\\a.rpl4_962"), Entry("prog_rpl\\b.rpl4_962") };
        g_vReplays = c.bList ? list : std::vector<cReplayEntry>();
        g_ReplayChoice.nIndex = 0;
        g_Progress.m_nLivesStart = 4;
        g_Progress.m_nLives = 1;
        EXPECT_TRUE(scene.NextReplay(c.nStep != 0, c.nStep));
        EXPECT_EQ(0, g_ReplayChoice.nIndex);
        EXPECT_EQ(4, g_Progress.m_nLives) << "the start values of the same replay";
    }
    g_Option.m_nReplayOrder = 0;
    g_SystemData.m_bOldFileDialog = 0;

    g_vReplays = { Entry("prog_rpl\\gone.rpl4_962"), Entry("prog_rpl\\gone2.rpl4_962") };
    EXPECT_FALSE(scene.NextReplay(TRUE, 1));
    EXPECT_TRUE(g_bFatalError);
    g_vReplays.clear();
}

} // namespace
