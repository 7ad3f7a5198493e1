#include "framework/Base.h"
#include "editor/flow/CmdSummary.h"

#include "editor/data/ArrangeCatalogue.h"
#include "editor/data/Database.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdFlowCmd.h"
#include "editor/data/EdItem.h"
#include "editor/data/EdPaletteLists.h"
#include "editor/data/EdStageParts.h"
#include "editor/data/OptionTables.h"
#include "editor/flow/FlowProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

template <class T>
void Named(cVector<T>& v, std::initializer_list<const char*> names)
{
    v.clear();
    for (const char* lpName : names) {
        v.emplace_back();
        v.back().m_strName = lpName;
    }
}

// A small project: names at known numbers, frame times that show the caps and
// the 16-bit wrap.
struct cProject {
    cEdDatabase db;
    cVector<cEdBlock> vCommonBlocks, vStageBlocks;
    cVector<cEdChara> vCommonCharas, vStageCharas;
    cVector<cEdItem> vCommonItems, vStageItems;
    cVector<cEdVarName> vCommonVars, vStageVars;

    cProject()
    {
        Named(db.m_vAnimeSets, { "なし", "剣士" });
        Named(db.m_vAnimes, { "なし", "長い", "短い" });
        db.m_vAnimes[1].m_vFrames.clear();
        db.m_vAnimes[2].m_vFrames.clear();
        for (int t : { 5000, 6000 }) {
            db.m_vAnimes[1].m_vFrames.emplace_back();
            db.m_vAnimes[1].m_vFrames.back().m_nTime = t;
        }
        for (int t : { 3, 4 }) {
            db.m_vAnimes[2].m_vFrames.emplace_back();
            db.m_vAnimes[2].m_vFrames.back().m_nTime = t;
        }
        Named(db.m_vEffects, { "なし", "爆発", "大爆発" });
        db.m_vEffects[1].m_vFrames.clear();
        db.m_vEffects[2].m_vFrames.clear();
        for (int i = 0; i < 2; i++) {
            db.m_vEffects[1].m_vFrames.emplace_back();
            db.m_vEffects[1].m_vFrames.back().m_nTime = 10 * (i + 1);
            db.m_vEffects[2].m_vFrames.emplace_back();
            db.m_vEffects[2].m_vFrames.back().m_nTime = 30000;
        }
        Named(db.m_vCharaEffects, { "なし", "点滅" });
        db.m_vCharaEffects[0].m_anParam[0] = 0;
        db.m_vCharaEffects[1].m_anParam[0] = 15;
        Named(db.m_vScrEffects, { "なし", "揺れ" });
        db.m_vScrEffects[1].m_anParam[0] = 20000;
        Named(db.m_vPictures, { "なし", "タイトル" });
        Named(db.m_vSounds, { "なし", "爆発音" });
        Named(db.m_vBgms, { "なし", "森" });
        Named(db.m_vSwordTypes, { "なし", "長剣" });
        Named(vCommonBlocks, { "ブロック0", "レンガ" });
        Named(vStageBlocks, { "土" });
        Named(vCommonCharas, { "キャラ0", "キャラ1", "スライム" });
        Named(vStageCharas, { "コウモリ" });
        Named(vCommonItems, { "アイテム0", "コイン" });
        Named(vStageItems, { "鍵" });
        Named(vCommonVars, { "", "", "", "", "", "HP" });
        Named(vStageVars, { "扉", "宝" });

        SetCommonPaletteLists({ &vCommonBlocks, &vCommonCharas, &vCommonItems });
        SetStagePaletteLists({ &vStageBlocks, &vStageCharas, &vStageItems });
        cFlowProject project;
        project.m_lpDatabase = &db;
        project.m_lpCommonVars = &vCommonVars;
        project.m_lpStageVars = &vStageVars;
        SetFlowProject(project);
        BuildArrangeCatalogue();
    }
    ~cProject()
    {
        SetFlowProject(cFlowProject());
        SetCommonPaletteLists(cEdPaletteLists());
        SetStagePaletteLists(cEdPaletteLists());
    }
};

// A command of a kind with the given leading parameters, the rest 0 up to the
// kind's count.
cEdFlowCmd Cmd(int nKind, std::initializer_list<int> params = {}, int nFamily = 0)
{
    cEdFlowCmd cmd;
    cmd.m_nFamily = (char)nFamily;
    cmd.m_nKind = (char)nKind;
    cmd.m_vecParam.assign(params.begin(), params.end());
    const int nCount = GetCmdKindInfo(nFamily, nKind)->m_nParamCount;
    if ((int)cmd.m_vecParam.size() < nCount) {
        cmd.m_vecParam.resize(nCount, 0);
    }
    return cmd;
}

cEdFlowCmd Timed(int nKind, int nTime, BOOL bParallel = FALSE)
{
    cEdFlowCmd cmd = Cmd(nKind);
    cmd.m_nTime = (short)nTime;
    cmd.m_bParallel = (char)bParallel;
    return cmd;
}

// A movement command: designation, direction, angle, time mode, time, speed,
// distance, unit.
cEdFlowCmd Move(int nKind, int nDesig, int nDir, int nAngle, int nMode, int nTime, int nSpeed, int nDist, int nUnit)
{
    cEdFlowCmd cmd = Timed(nKind, nTime);
    cmd.m_move.Create();
    cEdMove& m = *cmd.m_move.Get();
    m.m_nDesignation = (char)nDesig;
    m.m_nDirection = (char)nDir;
    m.m_nAngle = (short)nAngle;
    m.m_nTimeMode = (char)nMode;
    m.m_nSpeed = (short)nSpeed;
    m.m_nDistance = (short)nDist;
    m.m_nDistanceUnit = (char)nUnit;
    return cmd;
}

template <class F>
cEdFlowCmd With(cEdFlowCmd cmd, F f)
{
    f(cmd);
    return cmd;
}

cEdFlowCmd WithTarget(cEdFlowCmd cmd, int bX, int x, int bY, int y)
{
    cEdMove& m = *cmd.m_move.Get();
    m.m_bTargetX = (char)bX;
    m.m_nTargetX = (short)x;
    m.m_bTargetY = (char)bY;
    m.m_nTargetY = (short)y;
    return cmd;
}

cEdFlowCmd Summon(int nKind, int nType, int nPalette, int nNo)
{
    cEdFlowCmd cmd = Timed(nKind, 0);
    cmd.m_shot.Create();
    cmd.m_shot->m_nSummonType = (char)nType;
    cmd.m_shot->m_nSummonPalette = (char)nPalette;
    cmd.m_shot->m_nSummonNo = (short)nNo;
    return cmd;
}

cEdFlowCmd Text(cEdFlowCmd cmd, const char* lpText)
{
    cmd.m_strText = lpText;
    return cmd;
}

cEdFlowCmd Parallel(cEdFlowCmd cmd)
{
    cmd.m_bParallel = 1;
    return cmd;
}

struct cCase {
    const char* lpWhat;
    std::function<cEdFlowCmd()> make;
    const char* lpExpected;
};

} // namespace

TEST(CmdSummary, EveryKindOfBothFamilies)
{
    cProject project;
    const cCase cases[] = {
        { "kind 0", [] { return Cmd(0); }, "" },
        { "wait", [] { return Timed(1, 12); }, "12 ◆ ウエイト ◆" },
        { "parallel wait", [] { return Timed(1, 12, TRUE); }, "P-12 ◆ ウエイト ◆" },
        { "line, time and speed", [] { return Move(2, 0, 0, 30, 0, 10, 20, 0, 0); }, "10 ◆ 直線移動 ◆ 前30 時10 速20" },
        { "line, speed and half blocks", [] { return Move(2, 0, 0, 30, 2, 10, 20, 3, 0); }, "4.0? ◆ 直線移動 ◆ 前30 速20 距3" },
        { "line, speed and dots", [] { return Move(2, 0, 0, 30, 2, 10, 20, 6, 1); }, "0.5? ◆ 直線移動 ◆ 前30 速20 距6dot" },
        { "line, speed 0", [] { return Move(2, 0, 0, 30, 2, 10, 0, 3, 0); }, "0.0? ◆ 直線移動 ◆ 前30 速0 距3" },
        { "line, angle 0", [] { return Move(2, 0, 12, 0, 0, 5, 1, 0, 0); }, "5 ◆ 直線移動 ◆ 入力方向 時5 速1" },
        { "line to a target, X only",
          [] { return WithTarget(Move(2, 1, 0, 0, 1, 8, 0, 4, 1), 1, 5, 0, 9); }, "8 ◆ 直線移動 ◆ 目標(5,-) 時8 距4dot" },
        { "line to a target, neither",
          [] { return WithTarget(Move(2, 1, 0, 0, 1, 8, 0, 4, 0), 0, 5, 0, 9); }, "8 ◆ 直線移動 ◆ 目標(-,-) 時8 距4" },
        { "line, unknown time mode", [] { return Move(2, 0, 1, 0, 3, 8, 0, 4, 0); }, "8 ◆ 直線移動 ◆ 後" },
        { "ground", [] { return Move(3, 0, 0, 0, 0, 7, 3, 0, 0); }, "7 ◆ 地上折り返し移動 ◆ 時7 速3" },
        { "circle by speed", [] { return Move(4, 0, 0, 0, 1, 20, 10, 360, 0); }, "60.0? ◆ 円移動 ◆ 速10 角0～360" },
        { "circle by time", [] { return Move(4, 0, 0, 90, 0, 20, 10, 360, 0); }, "20 ◆ 円移動 ◆ 時20 角90～360" },
        { "charge", [] { return With(Move(5, 0, 0, 0, 0, 5, 9, 0, 0), [](cEdFlowCmd& c) { c.m_move->m_nTargetSlot = 1; }); },
          "5 ◆ 突撃移動 ◆ ターゲット2 時5 速9" },
        { "homing", [] { return With(Move(6, 0, 0, 0, 0, 5, 9, 0, 0), [](cEdFlowCmd& c) { c.m_move->m_nTargetSlot = 3; }); },
          "5 ◆ 誘導移動 ◆ ターゲット4 時5 速9" },
        { "dodge to a target ignores the on flags",
          [] { return WithTarget(Move(7, 1, 0, 0, 0, 4, 1, 0, 0), 0, 3, 1, -2); }, "4 ◆ 画面外回避移動 ◆ 目標(3,-2) 時4 速1" },
        { "dodge by direction", [] { return Move(7, 0, 7, -45, 0, 4, 1, 0, 0); }, "4 ◆ 画面外回避移動 ◆ 下-45 時4 速1" },
        { "move cancel", [] { return Timed(8, 6); }, "6 ◆ 移動の無効化 ◆" },
        { "facing", [] { return Cmd(9, { 3 }); }, "0 ◆ 向き変更 ◆ ターゲット1がいる方の逆を向く" },
        { "jump type 2", [] { return Cmd(10, { 2, 0, 5, 0, 3 }); }, "? ◆ ジャンプ ◆ 高さ3～5" },
        { "parallel jump type 0", [] { return Parallel(Cmd(10, { 0, 0, 4 })); }, "P-? ◆ ジャンプ ◆ 高さ4" },
        { "jump type 3", [] { return Cmd(10, { 3, 0, 4 }); }, "? ◆ ジャンプ ◆" },
        { "shot",
          [] {
              cEdFlowCmd c = Timed(11, 3);
              c.m_shot.Create();
              c.m_shot->m_nFormation = 2;
              c.m_shot->m_nCount = 5;
              c.m_shot->m_nClonesPerShot = 2;
              c.m_shot->m_nDirection = 1;
              c.m_shot->m_nAngleOffset = -15;
              c.m_shot->m_nSpeed = 40;
              c.m_shot->m_nPower = 100;
              c.m_shot->m_nAim = 8;
              return c;
          },
          "3 ◆ ショット ◆ 拡散 数5(2) 後-15 速40 威100 ウェーブ" },
        { "sword",
          [] {
              cEdFlowCmd c = Timed(12, 9);
              c.m_shot.Create();
              c.m_shot->m_nAim = 1;
              c.m_shot->m_nPower = 50;
              return c;
          },
          "9 ◆ ソード ◆ 長剣 威50" },
        { "block summon", [] { return Summon(13, 0, 0, 1); }, "0 ◆ ブロック召喚 ◆ 「001 レンガ」" },
        { "block removal", [] { return Summon(13, 1, 0, 1); }, "0 ◆ ブロック召喚 ◆ ブロックを消す" },
        { "block toggle from the stage", [] { return Summon(13, 2, 1, 0); }, "0 ◆ ブロック召喚 ◆ 「000 土」" },
        { "block past the palette", [] { return Summon(13, 0, 1, 5); }, "0 ◆ ブロック召喚 ◆ 「005 」" },
        { "block, no such palette", [] { return Summon(13, 0, 2, 1); }, "0 ◆ ブロック召喚 ◆ 「001 」" },
        { "block, unknown summon kind", [] { return Summon(13, 3, 0, 1); }, "0 ◆ ブロック召喚 ◆" },
        { "character summon", [] { return Summon(14, 1, 0, 2); }, "0 ◆ キャラ召喚 ◆ 「002 スライム」" },
        { "item summon", [] { return Summon(15, 0, 1, 0); }, "0 ◆ アイテム召喚 ◆ 「000 鍵」" },
        { "flow operation by ID with conditions",
          [] {
              cEdFlowCmd c = Cmd(16, { 4, 2, 3, 1 });
              c.m_condList.Create();
              c.m_condList->m_cEnabled = 1;
              return c;
          },
          "0 ◆ フローの操作 ◆ ターゲット1 の 指定IDのフロー を 削除 (ID:C)  ★条件あり★" },
        { "flow operation", [] { return Cmd(16, { 0, 0, 3, 0 }); }, "0 ◆ フローの操作 ◆ 自分 の このフロー を 開始" },
        { "stage clear", [] { return Cmd(17); }, "0 ◆ ステージクリア ◆" },
        { "parallel stage clear", [] { return Parallel(Cmd(17)); }, "P-0 ◆ ステージクリア ◆" },
        { "game wait", [] { return Cmd(18, { 25 }); }, "25 ◆ ゲームウエイト ◆" },
        { "game wait as 16 bits", [] { return Cmd(18, { 70000 }); }, "4464 ◆ ゲームウエイト ◆" },
        { "message until a key", [] { return Text(Cmd(19), "こんにちは"); }, "? ◆ メッセージ ◆ こんにちは" },
        { "message for a time", [] { return Text(Cmd(19, { 0, 0, 0, 0, 0, 0, 2, 30 }), "やあ"); }, "0(30) ◆ メッセージ ◆ やあ" },
        { "parallel message for a time", [] { return Parallel(Text(Cmd(19, { 0, 0, 0, 0, 0, 0, 2, 30 }), "やあ")); },
          "P-0(30) ◆ メッセージ ◆ やあ" },
        { "message to the stage's end", [] { return Text(Cmd(19, { 0, 0, 0, 0, 0, 0, 1 }), "やあ"); }, "P-0(∞) ◆ メッセージ ◆ やあ" },
        { "message erase",
          [] { return Text(Cmd(19, { 0, 0, 0, 0, 0, 0, 2, 30, 0, 0, 0, 0, 0, 0, 0, 1 }), "やあ"); },
          "P-0 ◆ メッセージ ◆ メッセージの消去" },
        { "message, unknown duration", [] { return Text(Cmd(19, { 0, 0, 0, 0, 0, 0, 3 }), "やあ"); }, " ◆ メッセージ ◆ やあ" },
        { "warp by direction",
          [] {
              cEdFlowCmd c = Move(20, 2, 3, 0, 0, 0, 0, 7, 0);
              c.m_nTime = 99;
              return c;
          },
          "0 ◆ ワープ ◆ ターゲット2からの方向と距離で指定 右 距7" },
        { "warp to coordinates",
          [] { return With(WithTarget(Move(20, 5, 0, 0, 0, 0, 0, 0, 0), 1, 10, 0, 4), [](cEdFlowCmd& c) { c.m_move->m_nTargetType = 1; }); },
          "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (10,-)" },
        { "warp to coordinates, Y only",
          [] { return WithTarget(Move(20, 5, 0, 0, 0, 0, 0, 0, 0), 0, 10, 1, -4); }, "0 ◆ ワープ ◆ 目標座標で指定 相対座標 (-,-4)" },
        { "target", [] { return Cmd(21, { 2, 3 }); }, "0 ◆ ターゲットの設定 ◆ ターゲット3 を キャラ（キャラIDで指定） にする" },
        { "status: common variable plus a constant", [] { return Cmd(22, { 1, 0, 5, 0, 0, 1, 0, 10 }); },
          "0 ◆ ステータスの操作 ◆ 「005 HP」を ＋ 10" },
        { "status: screen X becomes a random percent",
          [] { return Cmd(22, { 0, 0, 0, 2, 6, 0, 1, 0, -3, 4, 0, 0, 0, 0, 1, 0, 0, 0, 2 }); },
          "0 ◆ ステータスの操作 ◆ ターゲット2 の X座標 (画面座標) を ＝ -3～4%" },
        { "status: character variable times the score",
          [] { return Cmd(22, { 0, 0, 3, 0, 0, 3, 2, 0, 0, 0, 0, 0, 5, 3 }); },
          "0 ◆ ステータスの操作 ◆ 自分 の 「3 キャラ変数-3」を × スコア" },
        { "status: time minus a stage variable", [] { return Cmd(22, { 0, 0, 0, 5, 0, 2, 3, 0, 0, 0, 1, 1 }); },
          "0 ◆ ステータスの操作 ◆ 時間 を － 「001 宝」" },
        { "status: HP by another's variable", [] { return Cmd(22, { 0, 0, 0, 1, 1, 6, 2, 0, 0, 0, 0, 8, 4, 0 }); },
          "0 ◆ ステータスの操作 ◆ ターゲット1 の HP を X ％ ターゲット4 の 「8 キャラ変数-8」" },
        { "status: by another's Y", [] { return Cmd(22, { 1, 1, 0, 0, 0, 4, 2, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 1 }); },
          "0 ◆ ステータスの操作 ◆ 「000 扉」を ÷ 自分 の Y座標 (絶対座標)" },
        { "status: unknown sides", [] { return Cmd(22, { 2, 0, 0, 0, 0, 5, 4 }); }, "0 ◆ ステータスの操作 ◆ ÷ X の余り" },
        { "state of a character", [] { return Cmd(23, { 1, 0, 0 }); }, "0 ◆ ステータスの操作2 ◆ ターゲット1 の 消滅 を ON にする" },
        { "giant state counts from 1", [] { return Cmd(23, { 0, 5, 3 }); }, "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×9 にする" },
        { "flight", [] { return Cmd(23, { 2, 3, 2 }); }, "0 ◆ ステータスの操作2 ◆ ターゲット2 の 飛行 を ON (ブロックに当たる) にする" },
        { "system state", [] { return Cmd(23, { 5, 0, 1 }); }, "0 ◆ ステータスの操作2 ◆ 横スクロール を オートスクロール にする" },
        { "state, unknown object", [] { return Cmd(23, { 6, 0, 1 }); }, "0 ◆ ステータスの操作2 ◆" },
        { "vanish shots", [] { return Cmd(24, { 1, 2, 1 }); }, "0 ◆ 消滅 ◆ ショット 全範囲 対象勢力2" },
        { "vanish descendants", [] { return Cmd(24, { 4, 2, 1 }); }, "0 ◆ 消滅 ◆ 子以下のキャラと子以下のショット" },
        { "get item", [] { return Cmd(25, { 0, 1 }); }, "0 ◆ アイテムの取得 ◆ 「001 コイン」" },
        { "get item, no such palette", [] { return Cmd(25, { 2, 1 }); }, "0 ◆ アイテムの取得 ◆ 「001 」" },
        { "graphic", [] { return Cmd(26); }, "0 ◆ グラフィックの変更 ◆" },
        { "animation set", [] { return Cmd(27, { 1 }); }, "0 ◆ 基本アニメセットの変更 ◆ 剣士" },
        { "animation capped at 9999", [] { return Cmd(28, { 1 }); }, "0(9999) ◆ アニメの実行 ◆ 長い" },
        { "animation", [] { return Cmd(28, { 2 }); }, "0(7) ◆ アニメの実行 ◆ 短い" },
        { "animation end", [] { return Cmd(28, { 2, 1 }); }, "P-0 ◆ アニメの実行 ◆ 短い を 終了" },
        { "effect erase", [] { return Cmd(29); }, "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去" },
        { "effect", [] { return Cmd(29, { 1 }); }, "0(30) ◆ エフェクトの実行 ◆ 爆発" },
        { "effect sum wraps", [] { return Cmd(29, { 2 }); }, "0(-5536) ◆ エフェクトの実行 ◆ 大爆発" },
        { "character effect", [] { return Cmd(30, { 1 }); }, "0(15) ◆ キャラエフェクトの実行 ◆ 点滅" },
        { "character effect there and back, looped", [] { return Cmd(30, { 1, 2, 1 }); },
          "0(30) ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行" },
        { "character effect none", [] { return Cmd(30); }, "0(0) ◆ キャラエフェクトの実行 ◆ なし" },
        { "screen effect doubled wraps", [] { return Cmd(31, { 1, 2 }); }, "0(-25536) ◆ 画面エフェクトの実行 ◆ 揺れ 往復実行" },
        { "picture erase", [] { return Cmd(32); }, "P-0 ◆ ピクチャーの表示 ◆ ピクチャーの消去" },
        { "picture for a time", [] { return Cmd(32, { 1, 0, 0, 0, 0, 0, 0, 0, 2, 50 }); }, "0(50) ◆ ピクチャーの表示 ◆ タイトル" },
        { "picture until a key", [] { return Cmd(32, { 1 }); }, "? ◆ ピクチャーの表示 ◆ タイトル" },
        { "screen colour", [] { return Cmd(33, { 255, 128, 0, 50, 0, 10 }); }, "0(10) ◆ 画面の色を変更 ◆ R255 G128 B0 50%" },
        { "screen colour flashes", [] { return Cmd(33, { 255, 128, 0, 50, 0, 10, 1, 3 }); },
          "0(30) ◆ 画面の色を変更 ◆ R255 G128 B0 50% 瞬間表示 × 3" },
        { "screen colour back", [] { return Cmd(33, { 255, 128, 0, 50, 1, 10 }); }, "0(10) ◆ 画面の色を変更 ◆ 元に戻す" },
        { "background", [] { return Cmd(34, { 3, 2 }); }, "0 ◆ 背景の変更 ◆ 3番 を 反転(表示⇔非表示)" },
        { "sound", [] { return Cmd(35, { 1 }); }, "0 ◆ 効果音の再生 ◆ 爆発音" },
        { "sound past the list", [] { return Cmd(35, { 7 }); }, "0 ◆ 効果音の再生 ◆ " },
        { "music", [] { return Cmd(36, { 1 }); }, "0 ◆ BGMの再生 ◆ 森" },
        { "code", [] { return Text(Cmd(37), "hp = 5"); }, "0 ◆ コードの実行 ◆ hp = 5" },
        { "arrange of a kind without settings", [] { return Cmd(38, { 1 }); }, "0 ◆ アレンジ ◆ ※不正です。設定を見直して下さい。" },
        { "arrange of no kind", [] { return Cmd(38, { 99 }); }, "0 ◆ アレンジ ◆ ※不正です。設定を見直して下さい。" },
        { "arrange by a common variable", [] { return Cmd(38, { 2, 4, 1, 0, 5 }); },
          "0 ◆ アレンジ ◆ 次の 「直線移動」 の 角度 ＋ 「005 HP」" },
        { "arrange by a stage variable", [] { return Cmd(38, { 2, 0, 0, 1, 0 }); },
          "0 ◆ アレンジ ◆ 次の 「直線移動」 の 目標X ＝ 「000 扉」" },
        { "arrange by a character variable", [] { return Cmd(38, { 2, 4, 3, 2, 3 }); },
          "0 ◆ アレンジ ◆ 次の 「直線移動」 の 角度 × 「003 3 キャラ変数-3」" },
        { "loop", [] { return Cmd(39, { 2, 3 }); }, "0 ◆ ループ ◆ 後続 3 個のコマンドを 2 回繰り返す" },
        { "family 1, kind 0", [] { return Cmd(0, {}, 1); }, "" },
        { "family 1, flow change", [] { return Cmd(1, {}, 1); }, "0 ◆ フローの変更 ◆" },
        { "family 1, stage clear", [] { return Cmd(2, {}, 1); }, "0 ◆ ステージクリア ◆" },
        { "family 1, status", [] { return Cmd(7, { 1, 0, 5, 0, 0, 1, 0, 10 }, 1); }, "0 ◆ ステータスの操作 ◆ 「005 HP」を ＋ 10" },
        { "family 1, loop", [] { return Cmd(24, { 2, 3 }, 1); }, "0 ◆ ループ ◆ 後続 3 個のコマンドを 2 回繰り返す" },
    };
    for (const cCase& c : cases) {
        EXPECT_EQ(std::string(c.lpExpected), std::string(FormatCmdSummary(c.make()))) << c.lpWhat;
    }
}

TEST(CmdSummary, TheFamilyOneTableReusesTheFamilyZeroSummaries)
{
    EXPECT_EQ(nullptr, g_CmdSummaryTable[0]);
    EXPECT_EQ(nullptr, g_FlowCmdSummaryTable[0]);
    for (int k = 1; k < CMD_KIND_COUNT; k++) {
        EXPECT_NE(nullptr, g_CmdSummaryTable[k]) << k;
    }
    for (int k = 2; k < FLOW_CMD_KIND_COUNT; k++) {
        EXPECT_EQ(g_CmdSummaryTable[k + FLOW_CMD_KIND_OFFSET], g_FlowCmdSummaryTable[k]) << k;
    }
}

// A vector shorter than its kind's count (a command made by hand, or an old
// file the kind table grew past) gives the prefix and the name, never a read
// past the vector; a missing sub-record leaves out what it would give.
TEST(CmdSummary, ShortParametersAndMissingRecordsPrintWhatTheyCan)
{
    cProject project;
    const cCase cases[] = {
        { "message without parameters", [] { return With(Cmd(19), [](cEdFlowCmd& c) { c.m_vecParam.clear(); }); },
          "? ◆ メッセージ ◆" },
        { "status with three", [] { return With(Cmd(22), [](cEdFlowCmd& c) { c.m_vecParam.assign({ 1, 0, 5 }); }); },
          "0 ◆ ステータスの操作 ◆" },
        { "picture with one", [] { return With(Cmd(32), [](cEdFlowCmd& c) { c.m_vecParam.assign({ 1 }); }); },
          "? ◆ ピクチャーの表示 ◆" },
        { "arrange with none", [] { return With(Cmd(38), [](cEdFlowCmd& c) { c.m_vecParam.clear(); }); }, "0 ◆ アレンジ ◆" },
        { "loop with one", [] { return With(Cmd(39), [](cEdFlowCmd& c) { c.m_vecParam.assign({ 4 }); }); }, "0 ◆ ループ ◆" },
        { "line without its movement", [] { return Timed(2, 10); }, "10 ◆ 直線移動 ◆" },
        { "circle without its movement", [] { return Timed(4, 10); }, "10 ◆ 円移動 ◆" },
        { "warp without its movement", [] { return Timed(20, 10); }, "0 ◆ ワープ ◆" },
        { "shot without its record", [] { return Timed(11, 3); }, "3 ◆ ショット ◆" },
        { "summon without its record", [] { return Timed(14, 3); }, "3 ◆ キャラ召喚 ◆" },
        { "flow operation without conditions", [] { return Cmd(16, { 1, 1, 0, 2 }); },
          "0 ◆ フローの操作 ◆ ターゲット2 の このフロー以外全て を 終了" },
        { "names out of their tables", [] { return Cmd(21, { 9, -1 }); }, "0 ◆ ターゲットの設定 ◆  を  にする" },
        { "kind past the table", [] { return With(Cmd(0), [](cEdFlowCmd& c) { c.m_nKind = 60; }); }, "" },
        { "family-1 kind past the table", [] { return With(Cmd(0, {}, 1), [](cEdFlowCmd& c) { c.m_nKind = 25; }); }, "" },
    };
    for (const cCase& c : cases) {
        EXPECT_EQ(std::string(c.lpExpected), std::string(FormatCmdSummary(c.make()))) << c.lpWhat;
    }
}

// Without a registered project the names are empty and nothing fails.
TEST(CmdSummary, NoProjectGivesEmptyNames)
{
    SetFlowProject(cFlowProject());
    EXPECT_EQ(std::string("0 ◆ 効果音の再生 ◆ "), std::string(FormatCmdSummary(Cmd(35, { 1 }))));
    EXPECT_EQ(std::string("0(0) ◆ アニメの実行 ◆ "), std::string(FormatCmdSummary(Cmd(28, { 1 }))));
    EXPECT_EQ(std::string("0 ◆ ステータスの操作 ◆ 「005 」を ＋ 10"),
              std::string(FormatCmdSummary(Cmd(22, { 1, 0, 5, 0, 0, 1, 0, 10 }))));
}
