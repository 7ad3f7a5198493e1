// The sample's common palette and its stages.
#pragma once
#include "framework/Base.h"

#include <vector>

class cEdCommonPalette;
class cEdChara;
class cEdItem;
class cEdFlowCmd;
class cEdFlow;

// Database entries the sample's definitions and system data use.
const int SAMPLE_DB_SOUND_COUNT = 3;
enum { SAMPLE_SOUND_SHOT_ENTRY = 1, SAMPLE_SOUND_JUMP_ENTRY, SAMPLE_SOUND_ITEM_ENTRY };
enum { SAMPLE_BGM_STAGE_ENTRY = 1, SAMPLE_BGM_TITLE_ENTRY = 2, SAMPLE_BGM_WORLD_ENTRY = 3, SAMPLE_BGM_MIDI_ENTRY = 4 };

// Entries of the common palette.
enum { SAMPLE_BLOCK_GROUND = 1, SAMPLE_BLOCK_BRICK, SAMPLE_BLOCK_STONE, SAMPLE_BLOCK_PRIZE, SAMPLE_BLOCK_EARTH,
       SAMPLE_BLOCK_SPRING, SAMPLE_BLOCK_BELT, SAMPLE_BLOCK_COUNT };
enum { SAMPLE_CHARA_HERO = 1, SAMPLE_CHARA_WALKER, SAMPLE_CHARA_CHASER, SAMPLE_CHARA_SHOOTER, SAMPLE_CHARA_BOSS,
       SAMPLE_CHARA_KNIGHT, SAMPLE_CHARA_SIGN, SAMPLE_CHARA_DOOR, SAMPLE_CHARA_LIFT, SAMPLE_CHARA_COUNT };
enum { SAMPLE_ITEM_GEM = 1, SAMPLE_ITEM_COIN, SAMPLE_ITEM_HEART, SAMPLE_ITEM_WORLD_GEM, SAMPLE_ITEM_KEY,
       SAMPLE_ITEM_POWER, SAMPLE_ITEM_WARP, SAMPLE_ITEM_COUNT };
// Rows of the character sheet (graphic numbers) beyond the hero's (1) and
// the enemies' (2), and of the item sheet beyond the gem, coin and heart.
enum { SAMPLE_GRAPHIC_KNIGHT = 3, SAMPLE_GRAPHIC_SIGN, SAMPLE_GRAPHIC_DOOR, SAMPLE_GRAPHIC_LIFT };
enum { SAMPLE_ITEM_GRAPHIC_KEY = 4, SAMPLE_ITEM_GRAPHIC_POWER, SAMPLE_ITEM_GRAPHIC_WARP };
// The locked doors' faction: the key removes every character of it.
const int SAMPLE_DOOR_FACTION = 7;
// The hero's shot flow's ID, which the power item's flow replaces.
const int SAMPLE_SHOT_FLOW_ID = 1;
// The sword type of the database the hero swings, and the swing's power
// and the shots' before and after the power item.
const int SAMPLE_SWORD_TYPE = 1;
const int SAMPLE_SWORD_POWER = 2;
const int SAMPLE_SHOT_POWER = 1;
const int SAMPLE_POWER_SHOT_POWER = 2;
// How far the warp moves the hero to the right, in half blocks.
const int SAMPLE_WARP_DISTANCE = 8;

// Character effects of the database: the hero's blink after a hit and the
// burst that a defeated character vanishes in.
enum { SAMPLE_CHARA_EFFECT_BLINK = 1, SAMPLE_CHARA_EFFECT_BURST, SAMPLE_CHARA_EFFECT_COUNT };
// The screen effect of the database that shakes the screen.
const int SAMPLE_SCREEN_EFFECT_SHAKE = 1;
// The hero's safety after any hit, in 1/60 s: as long as its blink.
const int SAMPLE_HERO_GUARD = 60;
// The hero's jump in half blocks (three blocks).
const int SAMPLE_JUMP_HEIGHT = 6;

// A playable stage of the sample: its file, name, width in cells, time limit
// in seconds and its drawn layout (SampleLayouts.cpp), the rows above the
// floor from the top.
const int SAMPLE_LAYOUT_ROWS = 13;
struct SAMPLESTAGE {
    const char* lpFile;
    const char* lpName;
    int nWidth;
    int nTimeLimit;
    const char* const* lpRows;
};
const std::vector<SAMPLESTAGE>& SampleStageTable();

void BuildSamplePalette(cEdCommonPalette& palette);
// The template stage (in "default\\stg4\\" and "data\\stg4\\"), the sample
// stage and the world map's stage, placed from the palette.
BOOL WriteSampleStages(cEdCommonPalette& palette);

// The flows and commands that make the sample behave (SampleFlows.cpp).
void AddHeroFlows(cEdChara& hero);
void AddWalkerFlows(cEdChara& walker);
// The gem clears the stage: to the next stage, or on a world map's stage the world.
void AddGemCommands(cEdItem& gem, BOOL bWorldStage);
void AddCoinCommands(cEdItem& coin);
void AddHeartCommands(cEdItem& heart);
// Enemies: one that walks after the hero, one that stands and shoots.
void AddChaserFlows(cEdChara& chaser);
void AddShooterFlows(cEdChara& shooter, const cEdFlowCmd& heroShot);
// The boss walks as the walker does and shakes the screen when it falls.
void AddBossFlows(cEdChara& boss);
// The sign shows its text in a message window once, when the play begins.
void AddSignFlows(cEdChara& sign, const char* lpText);
// The lift flies to and fro between the walls of its row.
void AddLiftFlows(cEdChara& lift);
// The key opens every locked door; the power item gives the hero a stronger
// shot; the warp moves the hero to the right.
void AddKeyCommands(cEdItem& key);
void AddPowerCommands(cEdItem& power, const cEdFlow& heroShot);
void AddWarpCommands(cEdItem& warp);
