// Commands whose every parameter stands at the largest value its dialog
// allows: opened and accepted unchanged, each dialog shows and stores them
// exactly (no range is narrower than the dialog's own, no list drops its last
// record).
#include "framework/Base.h"
#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/Cond.h"
#include "editor/data/Database.h"
#include "editor/data/EdMove.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/flow/CmdListEdit.h"
#include "editor/flow/FlowProject.h"
#include "resources/editor/flow/FlowIds.h"
#include "tests/editor/flow/CmdPageFixture.h"
#include "tests/editor/flow/FlowTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

template <class T>
void Sized(cVector<T>& v, int nCount)
{
    v.clear();
    for (int i = 0; i < nCount; i++) {
        T t;
        t.m_strName = i == 0 ? "" : "r" + std::to_string(i);
        v.push_back(t);
    }
}

class cMaxParamsTest : public cCmdPageDbTest {
protected:
    void SetUp() override
    {
        // Each list one record longer than the last index the rows name.
        Sized(m_Db.m_vAnimeSets, 4);
        Sized(m_Db.m_vAnimes, 6);
        Sized(m_Db.m_vEffects, 5);
        Sized(m_Db.m_vCharaEffects, 4);
        Sized(m_Db.m_vScrEffects, 3);
        Sized(m_Db.m_vBmpCharaExcs, 5);
        Sized(m_Db.m_vPictures, 5);
        Sized(m_Db.m_vSounds, 4);
        Sized(m_Db.m_vBgms, 4);
        // The editor builds the arrange catalogue on its start.
        if (g_ArrangeCatalogue.empty()) {
            BuildArrangeCatalogue();
        }
        cCmdPageDbTest::SetUp();
    }
    static cStoreCase MaxRow(int nKind, const char* lpCaption, std::vector<int> vParams, std::vector<int> vStored = {},
                             std::function<void(cEdFlowCmd&)> fnRecord = nullptr,
                             std::function<void(cEdFlowCmd&)> fnStoredRecord = nullptr);
};

// Target coordinates of the kind in dots, both axes on at their farthest,
// both mirror flags set.
void TargetAtMax(cEdMove& m, int nTargetType)
{
    m.m_nTargetType = (char)nTargetType;
    m.m_nTargetUnit = 1;
    m.m_bTargetX = 1;
    m.m_nTargetX = 16383;
    m.m_nTargetDotX = 640;
    m.m_bMirrorX = 1;
    m.m_bTargetY = 1;
    m.m_nTargetY = 16383;
    m.m_nTargetDotY = 640;
    m.m_bMirrorY = 1;
}

// A warp to target coordinates with every field of its movement record at
// the dialog's largest value, of the given coordinate kind.
void WarpAtMax(cEdFlowCmd& cmd, int nTargetType)
{
    cmd.m_move.Create();
    cEdMove& m = *cmd.m_move.Get();
    m.m_nDesignation = 5;
    m.m_nDirection = 12;
    m.m_nDistance = 64;
    m.m_nDistancePerClone = 40;
    m.m_nGiantRef = 2;
    TargetAtMax(m, nTargetType);
}

// The header of a timed command at its largest values: the longest time, the
// largest clone factor, parallel.
void HeaderAtMax(cEdFlowCmd& c)
{
    c.m_nTime = 9999;
    c.m_nTimePerClone = 500;
    c.m_bParallel = 1;
}

// A movement command's header and its three shared groups at their largest
// values: speed and distance given (the last setting type), the fastest
// speeds, the longest distance in dots (64 dots at speed 200 passes the
// ratio check), inertia on at its largest speed and correction, the last
// animation mode and animation.
cEdMove& MoveAtMax(cEdFlowCmd& c)
{
    HeaderAtMax(c);
    c.m_nAnime = 5;
    c.m_move.Create();
    cEdMove& m = *c.m_move.Get();
    m.m_nTimeMode = 2;
    m.m_nSpeed = 200;
    m.m_nSpeedPerClone = 200;
    m.m_nDistance = 64;
    m.m_nDistancePerClone = 40;
    m.m_nDistanceUnit = 1;
    m.m_bInertia = 1;
    m.m_nMaxSpeed = 200;
    m.m_dTurnFactor = 9.9;
    m.m_nAnimeKind = 2;
    return m;
}

// The straight move toward target coordinates of the kind, every field of
// its direction group at its largest value.
void LineMoveAtMax(cEdFlowCmd& c, int nTargetType)
{
    cEdMove& m = MoveAtMax(c);
    m.m_nDesignation = 1;
    m.m_nDirection = 12;
    m.m_bReverseOnTurn = 1;
    TargetAtMax(m, nTargetType);
    m.m_bUntilTarget = 1;
    m.m_bNoJitter = 1;
    m.m_nAngle = 7200;
    m.m_nAnglePerClone = 7200;
    m.m_bMirrorRotation = 1;
    m.m_bNoMoveX = 1;
    m.m_bNoMoveY = 1;
    m.m_bKeepFacing = 1;
}

// The charge's direction group at its largest values; the homing move has
// it without the angle and with its inaccuracy and anti-jitter flag.
cEdMove& ChargeAtMax(cEdFlowCmd& c, BOOL bHoming)
{
    cEdMove& m = MoveAtMax(c);
    m.m_nTargetSlot = 3;
    m.m_nTargetX = 640;
    m.m_nTargetDotX = 640;
    m.m_bMirrorX = 1;
    m.m_nTargetY = 640;
    m.m_nTargetDotY = 640;
    m.m_bMirrorY = 1;
    m.m_bNoMoveX = 1;
    m.m_bNoMoveY = 1;
    m.m_bKeepFacing = 1;
    if (bHoming) {
        m.m_nHoming = 10;
        m.m_nHomingPerClone = 10;
        m.m_bNoJitter = 1;
    } else {
        m.m_nAngle = 7200;
        m.m_nAnglePerClone = 7200;
        m.m_bMirrorRotation = 1;
    }
    return m;
}

// The circle: the last rotation, speed given, the largest angles and
// radius.
void CircleAtMax(cEdFlowCmd& c)
{
    HeaderAtMax(c);
    c.m_nAnime = 5;
    c.m_move.Create();
    cEdMove& m = *c.m_move.Get();
    m.m_nDirection = 3;
    m.m_bMirrorX = 1;
    m.m_bMirrorY = 1;
    m.m_bNoMoveX = 1;
    m.m_bNoMoveY = 1;
    m.m_bKeepFacing = 1;
    m.m_nTimeMode = 1;
    m.m_nSpeed = 180;
    m.m_nSpeedPerClone = 180;
    m.m_nAngle = 7200;
    m.m_nAnglePerClone = 7200;
    m.m_nDistance = 7200;
    m.m_nDistancePerClone = 7200;
    m.m_nHoming = 20;
    m.m_nHomingPerClone = 20;
    m.m_nAnimeKind = 2;
}

// "C1 = 100 + 1 + ... + 1", 100 bytes.
cString LongestCodeLine()
{
    std::string s = "C1 = 100";
    while (s.size() < 100) {
        s += " + 1";
    }
    return s.c_str();
}

// A row of the maximum-value table: the command's parameters, then the
// kind's own fields (its record, its text) at their maximum; what OK leaves
// of them (no vStored: the parameters as they were).
auto cMaxParamsTest::MaxRow(int nKind, const char* lpCaption, std::vector<int> vParams, std::vector<int> vStored,
                            std::function<void(cEdFlowCmd&)> fnRecord,
                            std::function<void(cEdFlowCmd&)> fnStoredRecord) -> cStoreCase
{
    return { nKind, lpCaption,
             [vParams, fnRecord](cEdFlowCmd& c) {
                 c.m_vecParam.assign(vParams.begin(), vParams.end());
                 if (fnRecord) {
                     fnRecord(c);
                 }
             },
             [vStored, fnStoredRecord](cEdFlowCmd& c) {
                 if (!vStored.empty()) {
                     c.m_vecParam.assign(vStored.begin(), vStored.end());
                 }
                 if (fnStoredRecord) {
                     fnStoredRecord(c);
                 }
             } };
}

} // namespace

TEST_F(cMaxParamsTest, EveryParameterAtItsMaximumIsShownAndStoredUnchanged)
{
    ExpectOkStores({
        // Wait and cancel-move: the header only (the cancel keeps the movement
        // record it carries).
        MaxRow(CMD_WAIT, "ウエイト", {}, {}, HeaderAtMax),
        MaxRow(CMD_MOVE_CANCEL, "移動の無効化", {}, {},
          [](cEdFlowCmd& c) {
              HeaderAtMax(c);
              c.m_move.Create();
          }),
        // The straight move toward relative coordinates keeps its mirror
        // flags; toward screen coordinates, the last kind, it clears them.
        MaxRow(CMD_MOVE_LINE, "直線移動", {}, {}, [](cEdFlowCmd& c) { LineMoveAtMax(c, 1); }),
        MaxRow(CMD_MOVE_LINE, "直線移動", {}, {}, [](cEdFlowCmd& c) { LineMoveAtMax(c, 3); },
          [](cEdFlowCmd& c) {
              c.m_move->m_bMirrorX = 0;
              c.m_move->m_bMirrorY = 0;
          }),
        MaxRow(CMD_MOVE_GROUND, "地上折り返し移動", {}, {}, [](cEdFlowCmd& c) { MoveAtMax(c); }),
        MaxRow(CMD_MOVE_CIRCLE, "円移動", {}, {}, CircleAtMax),
        MaxRow(CMD_MOVE_CHARGE, "突撃移動", {}, {}, [](cEdFlowCmd& c) { ChargeAtMax(c, FALSE); }),
        MaxRow(CMD_MOVE_HOMING, "誘導移動", {}, {}, [](cEdFlowCmd& c) { ChargeAtMax(c, TRUE); }),
        // The last direction, the input direction.
        MaxRow(CMD_MOVE_DODGE, "画面外回避移動", {}, {},
          [](cEdFlowCmd& c) {
              cEdMove& m = MoveAtMax(c);
              m.m_nDirection = 12;
              m.m_bKeepFacing = 1;
          }),
        MaxRow(CMD_STAGE_CLEAR, "ステージクリア", { 3, 99, 1, 999, 999, 1, 999, 999, 2, 1, 1 }),
        // The longest game wait.
        MaxRow(CMD_GAME_WAIT, "ゲームウエイト", { 999 }),
        MaxRow(CMD_MESSAGE, "メッセージ",
          { 10, 16383, 16383, 999, 999, 1, 2, 9999, 1, 1, 1, 1, 1, 999, 1, 1, 9999, 1, 1 }),
        MaxRow(CMD_TARGET, "ターゲットの設定", { 3, 10, 7, 1, 2, 1, 1, 1, 1, 1, 99, 1, 8, 999999, 7, 1 }),
        // 専用bmp, the last of 5 special bitmaps, the largest shift.
        MaxRow(CMD_GRAPHIC, "グラフィックの変更", { 4, 4, 239 }),
        MaxRow(CMD_ANIME_SET, "基本アニメセットの変更", { 3 }),
        MaxRow(CMD_ANIME, "アニメの実行", { 5, 1 }),
        MaxRow(CMD_EFFECT, "エフェクトの実行", { 4, 6, 16383, 16383, 999, 999, 1000, 1, 1 }),
        MaxRow(CMD_CHARA_EFFECT, "キャラエフェクトの実行", { 3, 2, 1 }),
        MaxRow(CMD_SCR_EFFECT, "画面エフェクトの実行", { 2, 2, 1 }),
        MaxRow(CMD_PICTURE, "ピクチャーの表示", { 4, 6, 16383, 16383, 999, 999, 1, 1000, 2, 9999, 1, 1, 1, 999, 0, 1 }),
        // Instant display sets the time to one.
        MaxRow(CMD_PICTURE, "ピクチャーの表示", { 4, 6, 16383, 16383, 999, 999, 1, 1000, 2, 9999, 1, 1, 1, 999, 1, 1 },
          { 4, 6, 16383, 16383, 999, 999, 1, 1000, 2, 1, 1, 1, 1, 999, 1, 1 }),
        MaxRow(CMD_SCREEN_COLOR, "画面の色を変更", { 255, 255, 255, 100, 0, 999, 1, 99 }),
        // Restoring the colour clears the flash.
        MaxRow(CMD_SCREEN_COLOR, "画面の色を変更", { 255, 255, 255, 100, 1, 999, 1, 99 }, { 255, 255, 255, 100, 1, 999, 0, 99 }),
        MaxRow(CMD_BACKGROUND, "背景の変更", { 8, 2 }),
        MaxRow(CMD_SOUND, "効果音の再生", { 3 }),
        MaxRow(CMD_BGM, "BGMの再生", { 3, 1 }),
        MaxRow(CMD_LOOP, "ループ", { 99, 999 }),
        // The last target, the last range, the last faction; then the last
        // target, which has no range or faction but keeps them.
        MaxRow(CMD_VANISH, "消滅", { 1, 7, 1 }),
        MaxRow(CMD_VANISH, "消滅", { 5, 7, 1 }),
        // Target coordinates of the relative kind keep their mirror flags.
        MaxRow(CMD_WARP, "ワープ", {}, {}, [](cEdFlowCmd& c) { WarpAtMax(c, 0); }),
        // The screen kind, the last, clears them.
        MaxRow(CMD_WARP, "ワープ", {}, {}, [](cEdFlowCmd& c) { WarpAtMax(c, 2); },
          [](cEdFlowCmd& c) {
              c.m_move->m_bMirrorX = 0;
              c.m_move->m_bMirrorY = 0;
          }),
        // The last facing; the longest time, the largest clone factor, the
        // last animation and sound.
        MaxRow(CMD_FACING, "向き変更", { 11 }, {},
          [](cEdFlowCmd& c) {
              c.m_nTime = 9999;
              c.m_nTimePerClone = 500;
              c.m_bParallel = 1;
              c.m_nAnime = 5;
              c.m_nSound = 3;
          }),
        // The last jump type, the fastest speeds and the highest jumps.
        MaxRow(CMD_JUMP, "ジャンプ", { 2, 200, 20, 200, 20 }, {},
          [](cEdFlowCmd& c) {
              c.m_nAnime = 5;
              c.m_nSound = 3;
              c.m_bMuteOffScreen = 1;
          }),
        // The last target, which flows, operation and flow ID; a condition
        // set with its flag, the last judgement and the most conditions.
        MaxRow(CMD_FLOW_OP, "フローの操作", { 5, 2, 26, 4 }, {},
          [](cEdFlowCmd& c) {
              c.m_condList.Create();
              c.m_condList->m_cEnabled = 1;
              c.m_condList->m_cJudge = 1;
              c.m_condList->m_vCond.resize(99);
          }),
        // The shot's last setting (of 32), the last operator, the last
        // character variable; then the loop, the last kind, which has no
        // settings and keeps its operator and variable.
        MaxRow(CMD_ARRANGE, "アレンジ", { 11, 31, 6, 2, 8 }),
        MaxRow(CMD_ARRANGE, "アレンジ", { 39, 0, 6, 2, 8 }),
        // A line of the longest length the code edit takes, which the checker
        // accepts.
        MaxRow(CMD_CODE, "コードの実行", {}, {}, [](cEdFlowCmd& c) { c.m_strText = LongestCodeLine(); }),
    });
}
