// The sample project: a complete project folder written through the project's
// own record classes, with generated pictures, sounds and music, so that both
// programs have a project to start on.
#pragma once
#include "framework/Base.h"

// Files the sample's records name, relative to the project folder.
#define SAMPLE_STAGE_BACKGROUND "bmp\\back\\Sky.bmp"
#define SAMPLE_PICTURE_FILE "bmp\\picture\\Sign.bmp"
#define SAMPLE_EFFECT_FILE "bmp\\effect\\Burst.bmp"
#define SAMPLE_SPECIAL_BITMAP "bmp\\chara_sp\\Hero.bmp"
// The hero's sword, one picture for each facing, and the size of its swing.
#define SAMPLE_SWORD_LEFT_FILE "bmp\\sword\\SwordLeft.bmp"
#define SAMPLE_SWORD_RIGHT_FILE "bmp\\sword\\SwordRight.bmp"
const int SAMPLE_SWORD_WIDTH = 32;
const int SAMPLE_SWORD_HEIGHT = 12;
// The colour blend table of 8-bit mode for colour scheme 0 (the default),
// and the form of every scheme's, 0 to 23.
#define SAMPLE_BLEND_TABLE "bmp\\hbt\\hbt00.dat"
#define SAMPLE_BLEND_TABLE_FORMAT "bmp\\hbt\\hbt%02d.dat"
const int SAMPLE_COLOR_SCHEME_COUNT = 24;
// The pictures the stage backgrounds' table entries name before a stage's
// set-up replaces them, "背景その1.bmp" to "背景その8.bmp".
#define SAMPLE_BACKGROUND_PLACEHOLDER_FORMAT "背景その%d.bmp"
const int SAMPLE_BACKGROUND_PLACEHOLDERS = 8;
// The player's technical options of the game.
#define SAMPLE_SYSTEM_INI "System.ini"
// The playable sample stage and the stage of the world map's first event.
#define SAMPLE_STAGE_FILE "data\\stg4\\Sample.stg4_962"
#define SAMPLE_WORLD_STAGE_FILE "data\\stg4\\World1-1.stg4_962"
// The later worlds' stages, the last one the boss's.
#define SAMPLE_WORLD2_STAGE_FILE "data\\stg4\\World2-1.stg4_962"
#define SAMPLE_WORLD3_STAGE_FILE "data\\stg4\\World3-1.stg4_962"
#define SAMPLE_FINAL_STAGE_FILE "data\\stg4\\World4-1.stg4_962"
// The challenge course: the first stage of each numbered challenge.
#define SAMPLE_CHALLENGE_STAGE_1 "data\\stg4\\c01-1.stg4_962"
#define SAMPLE_CHALLENGE_STAGE_2 "data\\stg4\\c02-1.stg4_962"
#define SAMPLE_CHALLENGE_STAGE_3 "data\\stg4\\c03-1.stg4_962"
const int SAMPLE_CHALLENGE_COUNT = 3;

// Writes the whole project into lpFolder (created when missing; files the
// sample writes are replaced, others left alone). The current directory is
// the same afterwards. FALSE, with the failure logged, when a file could not
// be written.
BOOL WriteSampleProject(const char* lpFolder);

// The parts, each writing into the current directory.
BOOL WriteSamplePictures();
BOOL WriteSampleSounds();
BOOL WriteSampleSystemIni();
BOOL WriteSampleData();
// The editor configuration, naming the sample stage as the last one opened.
BOOL WriteSampleEditConfig();
