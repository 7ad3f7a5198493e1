// The sample's common palette and its stages.
#pragma once
#include "framework/Base.h"

class cEdCommonPalette;
class cEdChara;
class cEdItem;

// Database entries the sample's definitions and system data use.
const int SAMPLE_DB_SOUND_COUNT = 3;
enum { SAMPLE_SOUND_SHOT_ENTRY = 1, SAMPLE_SOUND_JUMP_ENTRY, SAMPLE_SOUND_ITEM_ENTRY };
enum { SAMPLE_BGM_STAGE_ENTRY = 1, SAMPLE_BGM_TITLE_ENTRY = 2 };

// Entries of the common palette.
enum { SAMPLE_BLOCK_GROUND = 1, SAMPLE_BLOCK_BRICK, SAMPLE_BLOCK_STONE, SAMPLE_BLOCK_PRIZE, SAMPLE_BLOCK_EARTH,
       SAMPLE_BLOCK_COUNT };
enum { SAMPLE_CHARA_HERO = 1, SAMPLE_CHARA_WALKER, SAMPLE_CHARA_COUNT };
enum { SAMPLE_ITEM_GEM = 1, SAMPLE_ITEM_COIN, SAMPLE_ITEM_HEART, SAMPLE_ITEM_WORLD_GEM, SAMPLE_ITEM_COUNT };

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
