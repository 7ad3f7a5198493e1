#include "framework/Base.h"
#include "tools/sample/SampleStage.h"
#include "tools/sample/SampleFiles.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/EdStage.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageGrid.h"
#include "framework/DataFile.h"
#include "framework/Log.h"

#include <string>

namespace {

template <class T>
void SetAllInherit(T& def)
{
    for (size_t i = 0; i < def.m_bbInherit.size(); i++) {
        def.m_bbInherit[i] = 1;
    }
}

// Rows of the block actions the sample uses.
enum { BLOCK_ACTION_SPRING = 1 /* "ジャンプ X=高さ(hbl)" */, BLOCK_ACTION_BELT_RIGHT = 5 /* "右移動 X=移動速度" */ };
// Rows of the character option tables the sample uses.
enum { FLIGHT_STOPPED_BY_BLOCKS = 2 /* "ON (ブロックに当たる)" */ };
enum { INVINCIBLE_SHOTS_PASS = 2 /* "ON (ショットがすり抜ける)" */ };
enum { ACTION_RANGE_EVERYWHERE = 3 /* "全範囲" */ };

cEdBlock Block(const char* lpName, int nGraphic)
{
    cEdBlock block;
    block.m_strName = lpName;
    block.m_sGraphic = (short)nGraphic;
    block.m_cBlockType = BLOCK_TYPE_SOLID;
    return block;
}

// An enemy of the second character sheet: its body takes one HP a touch, it
// is worth its score and bursts apart when defeated.
cEdChara Enemy(const char* lpName, int nHp, int nScore)
{
    cEdChara enemy;
    enemy.m_strName = lpName;
    enemy.m_sGraphic = 2;
    enemy.m_cControl = CONTROL_COMPUTER;
    enemy.m_nHp = nHp;
    enemy.m_nBodyHitPower = 1;
    enemy.m_nScore = nScore;
    enemy.m_sDeathEffect = SAMPLE_CHARA_EFFECT_BURST;
    return enemy;
}

// A character of the first sheet that stands where it is placed, harmless
// and untouched by shots.
cEdChara Fixture(const char* lpName, int nGraphic, int nFaction)
{
    cEdChara c;
    c.m_strName = lpName;
    c.m_sGraphic = (short)nGraphic;
    c.m_cControl = CONTROL_COMPUTER;
    c.m_cForce = (char)nFaction;
    c.m_nHp = 1;
    c.m_nBodyHitPower = 0;
    c.m_nScore = 0;
    c.m_cInvincible = INVINCIBLE_SHOTS_PASS;
    return c;
}

cEdItem Item(const char* lpName, int nGraphic)
{
    cEdItem item;
    item.m_strName = lpName;
    item.m_sGraphic = (short)nGraphic;
    return item;
}

// A placed definition: a copy of its palette entry that inherits every group.
template <class T>
T Placed(const cVector<T>& vPalette, int nEntry)
{
    T def = vPalette[nEntry];
    def.m_cSrcKind = SRC_COMMON;
    def.m_sSrcIndex = (short)nEntry;
    SetAllInherit(def);
    return def;
}

class cStageBuilder {
public:
    cStageBuilder(cEdCommonPalette& palette, const char* lpName, int nWidth, int nHeight) : m_Palette(palette)
    {
        m_Stage.m_strName = lpName;
        m_Stage.SetSize(nWidth, nHeight, 0, 0);
    }
    void Block(int x, int y, int nEntry)
    {
        m_Stage.m_vBlockCell.At(m_Stage.GetCellIndex(x, y)) = Placed(m_Palette.m_vBlock, nEntry);
    }
    void BlockRow(int x, int y, int nCount, int nEntry)
    {
        for (int i = 0; i < nCount; i++) {
            Block(x + i, y, nEntry);
        }
    }
    void Chara(int x, int y, int nEntry)
    {
        m_Stage.PutCharaAt(m_Stage.GetCellIndex(x, y), Placed(m_Palette.m_vChara, nEntry));
    }
    void Item(int x, int y, int nEntry)
    {
        m_Stage.m_vItemCell.At(m_Stage.GetCellIndex(x, y)) = Placed(m_Palette.m_vItem, nEntry);
    }
    // Ground along the bottom two rows and a brick wall at both ends.
    void Frame()
    {
        int w = m_Stage.m_nWidth, h = m_Stage.m_nHeight;
        BlockRow(0, h - 2, w, SAMPLE_BLOCK_GROUND);
        BlockRow(0, h - 1, w, SAMPLE_BLOCK_EARTH);
        for (int y = 0; y < h - 2; y++) {
            Block(0, y, SAMPLE_BLOCK_BRICK);
            Block(w - 1, y, SAMPLE_BLOCK_BRICK);
        }
    }
    void SkyBackground()
    {
        cEdBackground& back = m_Stage.m_vBackground[0];
        back.m_nShowFromStart = 1;
        back.m_nByColor = 0;
        back.m_strPicture = SAMPLE_STAGE_BACKGROUND;
        back.m_dScrollRateX = 0.5;
        back.m_dScrollRateY = 0.5;
    }
    // Places the cells of a drawn layout (rows from the top; see
    // SampleLayouts.cpp for the letters).
    void Layout(const char* const* lpRows, int nRows)
    {
        for (int y = 0; y < nRows && y < m_Stage.m_nHeight; y++) {
            for (int x = 0; lpRows[y][x] && x < m_Stage.m_nWidth; x++) {
                PutCell(x, y, lpRows[y][x]);
            }
        }
    }
    void TimeLimit(int nSeconds, int nWarning)
    {
        m_Stage.m_nTimeLimitOn = 1;
        m_Stage.m_nTimeLimit = nSeconds;
        m_Stage.m_nWarningStart = nWarning;
    }
    BOOL Save(const char* lpPath)
    {
        m_Stage.m_nBgm = SAMPLE_BGM_STAGE_ENTRY;
        m_Stage.m_nBgmLoop = 1;
        // A second of safety after any hit, which the hero's blink shows.
        m_Stage.m_nHeroGuard = SAMPLE_HERO_GUARD;
        if (!m_Stage.Save(lpPath)) {
            WriteLog("%s の保存に失敗しました！", lpPath);
            return FALSE;
        }
        return TRUE;
    }
    cEdStage& Stage() { return m_Stage; }

private:
    void PutCell(int x, int y, char c)
    {
        struct CELL {
            char c;
            int nLayer; // 0 block, 1 character, 2 item
            int nEntry;
        };
        static const CELL CELLS[] = {
            { '#', 0, SAMPLE_BLOCK_GROUND }, { '=', 0, SAMPLE_BLOCK_EARTH }, { 'B', 0, SAMPLE_BLOCK_BRICK },
            { 'S', 0, SAMPLE_BLOCK_STONE },  { '?', 0, SAMPLE_BLOCK_PRIZE }, { 'H', 1, SAMPLE_CHARA_HERO },
            { 'J', 0, SAMPLE_BLOCK_SPRING }, { '>', 0, SAMPLE_BLOCK_BELT },
            { 'W', 1, SAMPLE_CHARA_WALKER }, { 'G', 2, SAMPLE_ITEM_GEM },   { 'g', 2, SAMPLE_ITEM_WORLD_GEM },
            { 'c', 2, SAMPLE_ITEM_COIN },    { 'h', 2, SAMPLE_ITEM_HEART }, { 'C', 1, SAMPLE_CHARA_CHASER },
            { 'T', 1, SAMPLE_CHARA_SHOOTER }, { 'K', 1, SAMPLE_CHARA_BOSS }, { 'K', 2, SAMPLE_ITEM_WORLD_GEM },
            { 'N', 1, SAMPLE_CHARA_KNIGHT }, { 'M', 1, SAMPLE_CHARA_SIGN }, { 'D', 1, SAMPLE_CHARA_DOOR },
            { 'L', 1, SAMPLE_CHARA_LIFT },   { 'k', 2, SAMPLE_ITEM_KEY },   { 'P', 2, SAMPLE_ITEM_POWER },
            { 'w', 2, SAMPLE_ITEM_WARP },
        };
        for (const CELL& cell : CELLS) {
            if (cell.c == c) {
                if (cell.nLayer == 0) {
                    Block(x, y, cell.nEntry);
                } else if (cell.nLayer == 1) {
                    Chara(x, y, cell.nEntry);
                } else {
                    Item(x, y, cell.nEntry);
                }
            }
        }
    }

    cEdCommonPalette& m_Palette;
    cEdStage m_Stage;
};

std::string DefaultStageName(const char* lpFolderRow)
{
    // "data\\stg4\\Default.stg4_***" with this program's version for the stars.
    std::string strPath = lpFolderRow;
    strPath.resize(strPath.size() - 3);
    return strPath + std::to_string(DATA_VERSION);
}

} // namespace

void BuildSamplePalette(cEdCommonPalette& palette)
{
    palette.SetDefaults();
    palette.m_vBlock.resize(SAMPLE_BLOCK_COUNT);
    palette.m_vBlock[SAMPLE_BLOCK_GROUND] = Block("地面", 1);
    palette.m_vBlock[SAMPLE_BLOCK_BRICK] = Block("レンガ", 2);
    palette.m_vBlock[SAMPLE_BLOCK_STONE] = Block("石", 3);
    palette.m_vBlock[SAMPLE_BLOCK_PRIZE] = Block("星ブロック", 4);
    palette.m_vBlock[SAMPLE_BLOCK_EARTH] = Block("土", 5);
    // A spring that throws the hero four blocks up, and a belt that carries
    // it right.
    palette.m_vBlock[SAMPLE_BLOCK_SPRING] = Block("バネ", 6);
    palette.m_vBlock[SAMPLE_BLOCK_SPRING].m_cAction = BLOCK_ACTION_SPRING;
    palette.m_vBlock[SAMPLE_BLOCK_SPRING].m_nActionValue = 8;
    palette.m_vBlock[SAMPLE_BLOCK_BELT] = Block("ベルトコンベア", 7);
    palette.m_vBlock[SAMPLE_BLOCK_BELT].m_cAction = BLOCK_ACTION_BELT_RIGHT;
    palette.m_vBlock[SAMPLE_BLOCK_BELT].m_nActionValue = 10;

    palette.m_vChara.resize(SAMPLE_CHARA_COUNT);
    cEdChara& hero = palette.m_vChara[SAMPLE_CHARA_HERO];
    hero.m_strName = "主人公";
    hero.m_sGraphic = 1;
    hero.m_cControl = CONTROL_PLAYER;
    hero.m_cForce = 0;
    hero.m_cFaceRight = 1;
    // Facing follows the walk; the walker keeps its fixed facing, which its
    // turn command needs.
    hero.m_cFixedDir = 0;
    hero.m_nHp = 3;
    hero.m_sDeathEffect = SAMPLE_CHARA_EFFECT_BURST;
    AddHeroFlows(hero);
    cEdChara& walker = palette.m_vChara[SAMPLE_CHARA_WALKER];
    walker = Enemy("歩く敵", 1, 100);
    AddWalkerFlows(walker);
    cEdChara& chaser = palette.m_vChara[SAMPLE_CHARA_CHASER];
    chaser = Enemy("追いかける敵", 1, 200);
    AddChaserFlows(chaser);
    cEdChara& shooter = palette.m_vChara[SAMPLE_CHARA_SHOOTER];
    shooter = Enemy("撃つ敵", 1, 300);
    AddShooterFlows(shooter, hero.m_vFlow[2].m_vecCmd[0]);
    // The last world's boss: a walker of twelve HP, whose gauge shows each
    // hit, carrying the world gem of its cell, which the hero gets when it
    // falls.
    cEdChara& boss = palette.m_vChara[SAMPLE_CHARA_BOSS];
    boss = walker;
    boss.m_strName = "ボス";
    boss.m_nHp = 12;
    boss.m_nBodyHitPower = 2;
    boss.m_nScore = 5000;
    boss.m_cCarrySameCell = 1;
    AddBossFlows(boss);
    // A walker in armour: two shots or one sword stroke.
    cEdChara& knight = palette.m_vChara[SAMPLE_CHARA_KNIGHT];
    knight = Enemy("騎士", SAMPLE_SWORD_POWER, 300);
    knight.m_sGraphic = SAMPLE_GRAPHIC_KNIGHT;
    AddWalkerFlows(knight);
    // The sign, the door and the lift are of no danger: they neither touch
    // nor are touched by shots.
    cEdChara& sign = palette.m_vChara[SAMPLE_CHARA_SIGN];
    sign = Fixture("看板", SAMPLE_GRAPHIC_SIGN, 0);
    AddSignFlows(sign, "鍵を取ると扉が開きます。\r\nリフトに乗れば、上のコインに届きます。");
    // A locked door is a block of a faction of its own, which the key removes.
    cEdChara& door = palette.m_vChara[SAMPLE_CHARA_DOOR];
    door = Fixture("扉", SAMPLE_GRAPHIC_DOOR, SAMPLE_DOOR_FACTION);
    door.m_cBlockChara = 1;
    // The lift: a block that flies to and fro, stopped by the blocks it
    // meets; what stands on it rides along.
    cEdChara& lift = palette.m_vChara[SAMPLE_CHARA_LIFT];
    lift = Fixture("リフト", SAMPLE_GRAPHIC_LIFT, 0);
    lift.m_cBlockChara = 1;
    lift.m_cFlight = FLIGHT_STOPPED_BY_BLOCKS;
    lift.m_cFaceRight = 1;
    lift.m_cActionRange = ACTION_RANGE_EVERYWHERE;
    AddLiftFlows(lift);

    palette.m_vItem.resize(SAMPLE_ITEM_COUNT);
    palette.m_vItem[SAMPLE_ITEM_GEM] = Item("クリアの宝石", 1);
    palette.m_vItem[SAMPLE_ITEM_GEM].m_sSound = SAMPLE_SOUND_ITEM_ENTRY;
    AddGemCommands(palette.m_vItem[SAMPLE_ITEM_GEM], FALSE);
    palette.m_vItem[SAMPLE_ITEM_COIN] = Item("コイン", 2);
    palette.m_vItem[SAMPLE_ITEM_COIN].m_sSound = SAMPLE_SOUND_ITEM_ENTRY;
    AddCoinCommands(palette.m_vItem[SAMPLE_ITEM_COIN]);
    palette.m_vItem[SAMPLE_ITEM_HEART] = Item("ハート", 3);
    palette.m_vItem[SAMPLE_ITEM_HEART].m_sSound = SAMPLE_SOUND_ITEM_ENTRY;
    AddHeartCommands(palette.m_vItem[SAMPLE_ITEM_HEART]);
    palette.m_vItem[SAMPLE_ITEM_WORLD_GEM] = Item("ワールドクリアの宝石", 1);
    palette.m_vItem[SAMPLE_ITEM_WORLD_GEM].m_sSound = SAMPLE_SOUND_ITEM_ENTRY;
    AddGemCommands(palette.m_vItem[SAMPLE_ITEM_WORLD_GEM], TRUE);
    palette.m_vItem[SAMPLE_ITEM_KEY] = Item("鍵", SAMPLE_ITEM_GRAPHIC_KEY);
    palette.m_vItem[SAMPLE_ITEM_KEY].m_sSound = SAMPLE_SOUND_ITEM_ENTRY;
    AddKeyCommands(palette.m_vItem[SAMPLE_ITEM_KEY]);
    palette.m_vItem[SAMPLE_ITEM_POWER] = Item("パワーアップ", SAMPLE_ITEM_GRAPHIC_POWER);
    palette.m_vItem[SAMPLE_ITEM_POWER].m_sSound = SAMPLE_SOUND_ITEM_ENTRY;
    AddPowerCommands(palette.m_vItem[SAMPLE_ITEM_POWER], hero.m_vFlow[2]);
    // The warp works every time it is touched again.
    palette.m_vItem[SAMPLE_ITEM_WARP] = Item("ワープ", SAMPLE_ITEM_GRAPHIC_WARP);
    palette.m_vItem[SAMPLE_ITEM_WARP].m_sSound = SAMPLE_SOUND_JUMP_ENTRY;
    palette.m_vItem[SAMPLE_ITEM_WARP].m_cPickupType = PICKUP_ALWAYS;
    AddWarpCommands(palette.m_vItem[SAMPLE_ITEM_WARP]);
}

BOOL WriteSampleStages(cEdCommonPalette& palette)
{
    cPaletteScope common(SRC_COMMON, palette.GetPaletteLists());

    // The new-stage template: a floor, the walls and the hero.
    cStageBuilder blank(palette, "新しいステージ", 20, 15);
    blank.Frame();
    blank.Chara(2, 12, SAMPLE_CHARA_HERO);
    if (!blank.Save(DefaultStageName(g_PathTable[PATH_DEF_DEFAULT_STAGE]).c_str()) ||
        !blank.Save(DefaultStageName(g_PathTable[PATH_DEFAULT_STAGE]).c_str())) {
        return FALSE;
    }
    for (const SAMPLESTAGE& def : SampleStageTable()) {
        cStageBuilder stage(palette, def.lpName, def.nWidth, 15);
        stage.Frame();
        stage.SkyBackground();
        stage.TimeLimit(def.nTimeLimit, 30);
        stage.Layout(def.lpRows, SAMPLE_LAYOUT_ROWS);
        if (!stage.Save(def.lpFile)) {
            return FALSE;
        }
    }
    return TRUE;
}
