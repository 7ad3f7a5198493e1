#include "framework/Base.h"
#include "tools/sample/SampleStage.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/FlowCmdKinds.h"
#include "editor/data/FlowTables.h"
#include "editor/data/KeyCond.h"

namespace {

// Command kinds of the character flows (family 0) the sample uses.
enum {
    KIND_WAIT = 1,           // "ウエイト"
    KIND_STRAIGHT_MOVE = 2,  // "直線移動"
    KIND_HOMING_MOVE = 6,    // "誘導移動"
    KIND_TURN = 9,           // "向き変更"
    KIND_JUMP = 10,          // "ジャンプ"
    KIND_SHOT = 11,          // "ショット"
    KIND_SWORD = 12,         // "ソード"
    KIND_FLOW_OP = 16,       // "フローの操作"
    KIND_STAGE_CLEAR = 17,   // "ステージクリア"
    KIND_MESSAGE = 19,       // "メッセージ"
    KIND_WARP = 20,          // "ワープ"
    KIND_STATUS = 22,        // "ステータスの操作"
    KIND_VANISH = 24,        // "消滅"
    KIND_CHARA_EFFECT = 30,  // "キャラエフェクトの実行"
    KIND_SCREEN_EFFECT = 31, // "画面エフェクトの実行"
};

// Triggers (rows of the trigger table).
enum {
    TRIGGER_ALWAYS = 0,          // "常時"
    TRIGGER_DAMAGED = 2,         // "ダメージを受けた時（受けたダメージが1以上）"
    TRIGGER_DEATH = 5,           // "死亡した時"
    TRIGGER_BLOCK_SIDES = 12,    // "自分の左右にブロックが当たった時"
};

// Rows of the option tables the parameters choose from.
enum {
    DIRECTION_FORWARD = 0,       // "前"
    DIRECTION_INPUT = 12,        // "入力方向"
    FACING_AWAY_FROM_BLOCK = 11, // "最後にブロックが当たった方の逆を向く"
    JUMP_FIXED_HEIGHT = 0,       // "高さがキーで調節できない"
    CLEAR_NEXT_STAGE = 0,        // "次のステージへ"
    CLEAR_WORLD = 3,             // "ワールドクリア"
    CLEAR_SAME_FACING = 2,       // "ステージクリア時の向きと同じ"
    STATUS_SUBJECT_SELF = 0,     // "自分"
    STATUS_SUBJECT_SYSTEM = 5,   // "システム"
    CHARA_STATUS_HP = 1,         // "HP"
    SYSTEM_STATUS_SCORE = 3,     // "スコア"
    CALC_ADD = 1,                // "＋"
    DIRECTION_RIGHT = 3,         // "右"
    FLOW_OP_STOP_FOREVER = 5,    // "永久停止"
    FLOW_OP_THIS_FLOW = 0,       // "このフロー"
    CHANGE_FLOW_REPLACE = 1,     // "変更"
    VANISH_CHARAS = 0,           // "キャラ"
    VANISH_EVERYWHERE = 1,       // "全範囲"
};

// A command of a family with its kind's parameter count, all zero.
cEdFlowCmd Command(int nFamily, int nFamily0Kind)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = (char)nFamily;
    cmd.m_nKind = (char)(nFamily == 1 ? nFamily0Kind - FLOW_CMD_KIND_OFFSET : nFamily0Kind);
    const cCmdKindInfo* lpInfo = cmd.GetKindInfo();
    cmd.m_vecParam.resize(lpInfo ? lpInfo->m_nParamCount : 0);
    return cmd;
}

// A walk for nTime frames in a direction at nSpeed tenths of a dot a frame,
// with the walking animation.
cEdFlowCmd Walk(int nDirection, int nTime, int nSpeed)
{
    cEdFlowCmd cmd = Command(0, KIND_STRAIGHT_MOVE);
    cmd.m_nTime = (short)nTime;
    cmd.m_move.Create();
    cmd.m_move->m_nDesignation = 0; // "方向で指定"
    cmd.m_move->m_nDirection = (char)nDirection;
    cmd.m_move->m_nTimeMode = 0;    // "時間と速度を指定"
    cmd.m_move->m_nSpeed = (short)nSpeed;
    cmd.m_move->m_nAnimeKind = 0;   // "移動アニメ"
    return cmd;
}

cEdFlow Flow(const char* lpMemo, int nTrigger)
{
    cEdFlow flow;
    flow.m_strMemo = lpMemo;
    flow.m_nTrigger = (char)nTrigger;
    return flow;
}

// A key condition on one key: pressed, for any time.
cKeyCond KeyPressed(std::initializer_list<int> keys)
{
    cKeyCond cond;
    for (int nKey : keys) {
        cond.m_vKeyState.At(nKey) = KEYSTATE_PRESSED;
    }
    cond.m_cPressInfinite = 1;
    cond.m_cJudge = 1; // "1つ以上のキーが真なら成立"
    return cond;
}

cEdFlowCmd StageClear(int nDestination)
{
    cEdFlowCmd cmd = Command(1, KIND_STAGE_CLEAR);
    cmd.m_vecParam[0] = nDestination;
    cmd.m_vecParam[1] = 1;
    cmd.m_vecParam[8] = CLEAR_SAME_FACING;
    cmd.m_vecParam[10] = 1;
    return cmd;
}

} // namespace

void AddHeroFlows(cEdChara& hero)
{
    hero.m_vFlow.clear();
    // Left and right walk in the direction held.
    cEdFlow walk = Flow("左右キーで歩く", TRIGGER_ALWAYS);
    walk.m_vecKeyCond.push_back(KeyPressed({ KEYCOND_LEFT, KEYCOND_RIGHT }));
    // Held keys start the walk again each time it ends: the hero walks as
    // long as the key is held, not once per press.
    walk.m_bRepeatWhileHeld = 1;
    walk.m_vecCmd.push_back(Walk(DIRECTION_INPUT, 1, 25));
    hero.m_vFlow.push_back(walk);
    // Z jumps three blocks high however briefly it is pressed: every step of
    // the sample's routes is at most two blocks, so each is met with a block
    // to spare.
    cEdFlow jump = Flow("Zキーでジャンプ", TRIGGER_ALWAYS);
    jump.m_vecKeyCond.push_back(KeyPressed({ KEYCOND_Z }));
    cEdFlowCmd cmdJump = Command(0, KIND_JUMP);
    cmdJump.m_vecParam[0] = JUMP_FIXED_HEIGHT;
    cmdJump.m_vecParam[1] = 0;
    cmdJump.m_vecParam[2] = SAMPLE_JUMP_HEIGHT;
    cmdJump.m_vecParam[3] = 0;
    cmdJump.m_vecParam[4] = SAMPLE_JUMP_HEIGHT;
    cmdJump.m_nSound = SAMPLE_SOUND_JUMP_ENTRY;
    jump.m_vecCmd.push_back(cmdJump);
    hero.m_vFlow.push_back(jump);
    // X fires a shot forward, with the shot pose.
    cEdFlow shot = Flow("Xキーでショット", TRIGGER_ALWAYS);
    // The power item replaces this flow by its ID.
    shot.m_nId = (char)SAMPLE_SHOT_FLOW_ID;
    shot.m_vecKeyCond.push_back(KeyPressed({ KEYCOND_X }));
    cEdFlowCmd cmdShot = Command(0, KIND_SHOT);
    cmdShot.m_shot.Create();
    cmdShot.m_shot->m_nCount = 1;
    cmdShot.m_shot->m_nDirection = DIRECTION_FORWARD;
    cmdShot.m_shot->m_nGraphic = 1;
    cmdShot.m_shot->m_nSpeed = 60;
    cmdShot.m_shot->m_nPower = SAMPLE_SHOT_POWER;
    cmdShot.m_shot->m_nOffsetX = 16;
    // It flies a screen's width (40 half blocks), over the bricks, to the
    // walker beyond them.
    cmdShot.m_shot->m_bThroughBlock = 1;
    cmdShot.m_shot->m_bRange = 1;
    cmdShot.m_shot->m_nRange = 40;
    // A shot command fires again every tenth of a second while it runs:
    // one tenth is one shot a press.
    cmdShot.m_nTime = 1;
    cmdShot.m_nSound = SAMPLE_SOUND_SHOT_ENTRY;
    cmdShot.m_nAnime = 1; // the database's shot pose
    shot.m_vecCmd.push_back(cmdShot);
    hero.m_vFlow.push_back(shot);
    // A hit makes the hero blink for its second of safety.
    cEdFlow blink = Flow("ダメージを受けたら点滅", TRIGGER_DAMAGED);
    cEdFlowCmd cmdBlink = Command(0, KIND_CHARA_EFFECT);
    cmdBlink.m_vecParam[0] = SAMPLE_CHARA_EFFECT_BLINK;
    blink.m_vecCmd.push_back(cmdBlink);
    hero.m_vFlow.push_back(blink);
    // C swings the sword in front of the hero, one swing a press, twice as
    // strong as a shot: the knight falls to one stroke.
    cEdFlow sword = Flow("Cキーでソード", TRIGGER_ALWAYS);
    sword.m_vecKeyCond.push_back(KeyPressed({ KEYCOND_C }));
    cEdFlowCmd cmdSword = Command(0, KIND_SWORD);
    cmdSword.m_shot.Create();
    cmdSword.m_shot->m_nAim = (char)SAMPLE_SWORD_TYPE;
    cmdSword.m_shot->m_nPower = SAMPLE_SWORD_POWER;
    cmdSword.m_nTime = 3;
    cmdSword.m_nSound = SAMPLE_SOUND_SHOT_ENTRY;
    cmdSword.m_nAnime = 1; // the shot pose
    sword.m_vecCmd.push_back(cmdSword);
    hero.m_vFlow.push_back(sword);
    for (cEdFlow& flow : hero.m_vFlow) {
        flow.Validate();
    }
}

namespace {

// Forward all the time at nSpeed, turning round where a block meets a side.
void AddPatrolFlows(cEdChara& walker, const char* lpMemo, int nSpeed)
{
    walker.m_vFlow.clear();
    cEdFlow walk = Flow(lpMemo, TRIGGER_ALWAYS);
    walk.m_vecCmd.push_back(Walk(DIRECTION_FORWARD, 60, nSpeed));
    walker.m_vFlow.push_back(walk);
    // It turns round when a block meets its side.
    cEdFlow turn = Flow("壁に当たったら振り向く", TRIGGER_BLOCK_SIDES);
    cEdFlowCmd cmdTurn = Command(0, KIND_TURN);
    cmdTurn.m_vecParam[0] = FACING_AWAY_FROM_BLOCK;
    turn.m_vecCmd.push_back(cmdTurn);
    walker.m_vFlow.push_back(turn);
    for (cEdFlow& flow : walker.m_vFlow) {
        flow.Validate();
    }
}

} // namespace

void AddWalkerFlows(cEdChara& walker)
{
    AddPatrolFlows(walker, "前に歩き続ける", 8);
}

void AddLiftFlows(cEdChara& lift)
{
    // Slow enough to step on and off.
    AddPatrolFlows(lift, "左右に往復する", 10);
}

void AddSignFlows(cEdChara& sign, const char* lpText)
{
    // A window in the middle of the screen that holds the game until the
    // decide key, then the flow stops for good: it is read once.
    sign.m_vFlow.clear();
    cEdFlow read = Flow("最初にメッセージを表示", TRIGGER_ALWAYS);
    cEdFlowCmd message = Command(0, KIND_MESSAGE);
    message.m_strText = lpText;
    message.m_vecParam[5] = 1;  // "画面からはみ出ないように自動調整"
    message.m_vecParam[6] = 0;  // "進行キーが押されるまで表示"
    message.m_vecParam[7] = 30;
    message.m_vecParam[8] = 1;  // "一時停止"
    message.m_vecParam[14] = 1; // "ウインドウの表示"
    message.m_vecParam[16] = 1;
    read.m_vecCmd.push_back(message);
    cEdFlowCmd stop = Command(0, KIND_FLOW_OP);
    stop.m_vecParam[0] = FLOW_OP_STOP_FOREVER;
    stop.m_vecParam[1] = FLOW_OP_THIS_FLOW;
    read.m_vecCmd.push_back(stop);
    read.Validate();
    sign.m_vFlow.push_back(read);
}

void AddGemCommands(cEdItem& gem, BOOL bWorldStage)
{
    gem.m_vEffect.clear();
    gem.m_vEffect.push_back(StageClear(bWorldStage ? CLEAR_WORLD : CLEAR_NEXT_STAGE));
    for (cEdFlowCmd& cmd : gem.m_vEffect) {
        cmd.Validate();
    }
}

namespace {

// An item's status operation: a constant added to one status of a subject.
void SetItemStatusAdd(cEdItem& item, int nSubject, int nStatus, int nAmount)
{
    cEdFlowCmd cmd = Command(1, KIND_STATUS);
    cmd.m_vecParam[0] = 0; // "ステータス"
    cmd.m_vecParam[3] = nSubject;
    cmd.m_vecParam[4] = nStatus;
    cmd.m_vecParam[5] = CALC_ADD;
    cmd.m_vecParam[6] = 0; // "定数"
    cmd.m_vecParam[7] = nAmount;
    cmd.Validate();
    item.m_vEffect.clear();
    item.m_vEffect.push_back(cmd);
}

} // namespace

void AddKeyCommands(cEdItem& key)
{
    // Every locked door of the stage, wherever it is, goes.
    cEdFlowCmd open = Command(1, KIND_VANISH);
    open.m_vecParam[0] = VANISH_CHARAS;
    open.m_vecParam[1] = SAMPLE_DOOR_FACTION;
    open.m_vecParam[2] = VANISH_EVERYWHERE;
    open.Validate();
    key.m_vEffect.clear();
    key.m_vEffect.push_back(open);
}

void AddPowerCommands(cEdItem& power, const cEdFlow& heroShot)
{
    // The hero's shot flow gives way to one of twice the size and power.
    cEdFlow stronger = heroShot;
    stronger.m_strMemo = "Xキーで強いショット";
    cEdShot& shot = *stronger.m_vecCmd[0].m_shot.Get();
    shot.m_nPower = SAMPLE_POWER_SHOT_POWER;
    shot.m_nGiant = 2;
    stronger.Validate();
    cEdFlowCmd change;
    change.m_nFamily = CMD_FAMILY_ITEM;
    change.m_nKind = FLOW_CMD_CHANGE_FLOW;
    change.m_vecParam.resize(change.GetKindInfo()->m_nParamCount);
    change.m_vecParam[0] = CHANGE_FLOW_REPLACE;
    change.m_vecParam[1] = SAMPLE_SHOT_FLOW_ID;
    change.m_vecFlow.push_back(stronger);
    change.Validate();
    power.m_vEffect.clear();
    power.m_vEffect.push_back(change);
}

void AddWarpCommands(cEdItem& warp)
{
    cEdFlowCmd cmd = Command(1, KIND_WARP);
    cmd.m_move.Create();
    cmd.m_move->m_nDesignation = 0; // "方向と距離で指定"
    cmd.m_move->m_nDirection = DIRECTION_RIGHT;
    cmd.m_move->m_nDistance = SAMPLE_WARP_DISTANCE;
    cmd.Validate();
    warp.m_vEffect.clear();
    warp.m_vEffect.push_back(cmd);
}

void AddCoinCommands(cEdItem& coin)
{
    SetItemStatusAdd(coin, STATUS_SUBJECT_SYSTEM, SYSTEM_STATUS_SCORE, 100);
}

void AddHeartCommands(cEdItem& heart)
{
    // The hero that takes it gets one HP back.
    SetItemStatusAdd(heart, STATUS_SUBJECT_SELF, CHARA_STATUS_HP, 1);
}

void AddChaserFlows(cEdChara& chaser)
{
    // Walks after the hero (its first target) wherever it goes.
    chaser.m_vFlow.clear();
    cEdFlow chase = Flow("主人公を追いかける", TRIGGER_ALWAYS);
    cEdFlowCmd cmd = Command(0, KIND_HOMING_MOVE);
    cmd.m_nTime = 10;
    cmd.m_move.Create();
    cmd.m_move->m_nTargetSlot = 0; // "ターゲット1"
    cmd.m_move->m_nTimeMode = 0;   // "時間と速度を指定"
    cmd.m_move->m_nSpeed = 6;
    cmd.m_move->m_nAnimeKind = 0;  // "移動アニメ"
    chase.m_vecCmd.push_back(cmd);
    chaser.m_vFlow.push_back(chase);
    for (cEdFlow& flow : chaser.m_vFlow) {
        flow.Validate();
    }
}

void AddShooterFlows(cEdChara& shooter, const cEdFlowCmd& heroShot)
{
    // Stands and fires the hero's kind of shot the way it faces, once every
    // two seconds: a slow one, easy to jump.
    shooter.m_vFlow.clear();
    cEdFlow fire = Flow("2秒ごとにショット", TRIGGER_ALWAYS);
    cEdFlowCmd cmdShot = heroShot;
    cmdShot.m_shot->m_nSpeed = 25;
    cmdShot.m_shot->m_nRange = 24;
    cmdShot.m_shot->m_bThroughBlock = 0;
    cmdShot.m_nAnime = 0; // no shot pose
    fire.m_vecCmd.push_back(cmdShot);
    cEdFlowCmd cmdWait = Command(0, KIND_WAIT);
    cmdWait.m_nTime = 20;
    fire.m_vecCmd.push_back(cmdWait);
    shooter.m_vFlow.push_back(fire);
    for (cEdFlow& flow : shooter.m_vFlow) {
        flow.Validate();
    }
}

void AddBossFlows(cEdChara& boss)
{
    // The boss's fall shakes the screen.
    cEdFlow shake = Flow("倒れたら画面を揺らす", TRIGGER_DEATH);
    cEdFlowCmd cmd = Command(0, KIND_SCREEN_EFFECT);
    cmd.m_vecParam[0] = SAMPLE_SCREEN_EFFECT_SHAKE;
    shake.m_vecCmd.push_back(cmd);
    shake.Validate();
    boss.m_vFlow.push_back(shake);
}
