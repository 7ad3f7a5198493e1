#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "tools/sample/SampleSounds.h"
#include "tools/sample/SampleStage.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/Database.h"
#include "editor/data/EdStage.h"
#include "editor/data/EdSystem.h"
#include "editor/data/PrjOption.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/WorldMap.h"
#include "framework/DataFile.h"
#include "framework/Log.h"

namespace {

// Kinds of the character-effect catalogue the sample uses.
enum { CHARA_EFFECT_KIND_BURST = 1 /* "破裂" */, CHARA_EFFECT_KIND_BLINK = 6 /* "点滅" */ };
enum { SCREEN_EFFECT_KIND_SHAKE = 2 /* "振動（横）" */ };

void AddFrames(cEdAnime& anime, std::initializer_list<int> frames, int nTime)
{
    for (int nFrame : frames) {
        cEdAnimeFrame f;
        f.m_nFrame = nFrame;
        f.m_nTime = nTime;
        anime.m_vFrames.push_back(f);
    }
}

// The new-project database with the sample's entries: the basic animation
// set of the character sheets (stand, walk, jump), the shot pose, a special
// bitmap, an effect, a picture, three sounds and two tunes.
void BuildDatabase(cEdDatabase& db)
{
    db.SetDefaults();
    cEdAnimeSet& set = db.m_vAnimeSets[0];
    set.m_strName = "基本";
    set.m_vAnimes.clear();
    set.m_vAnimes.resize(ANIMESET_SLOT_COUNT);
    const char* const SLOT_NAMES[ANIMESET_SLOT_COUNT] = { "立ち", "歩き", "ジャンプ", "ジャンプ移動" };
    for (int i = 0; i < ANIMESET_SLOT_COUNT; i++) {
        set.m_vAnimes[i].m_strName = SLOT_NAMES[i];
        set.m_vAnimes[i].m_vFrames.clear();
    }
    AddFrames(set.m_vAnimes[ANIMESET_STAND], { 0 }, 10);
    AddFrames(set.m_vAnimes[ANIMESET_WALK], { 1, 0, 2, 0 }, 6);
    AddFrames(set.m_vAnimes[ANIMESET_FLY], { 3 }, 10);
    AddFrames(set.m_vAnimes[ANIMESET_FLY_MOVE], { 3 }, 10);
    // The editor previews the set and the animation with the hero's graphic
    // (the sample of sub-animation 0 is the set's).
    set.m_vAnimes[ANIMESET_STAND].m_nSampleKind = 1;
    set.m_vAnimes[ANIMESET_STAND].m_nSampleNum = 1;

    db.m_vAnimes[1].m_vFrames.clear();
    AddFrames(db.m_vAnimes[1], { 4 }, 8);
    db.m_vAnimes[1].m_nSampleKind = 1;
    db.m_vAnimes[1].m_nSampleNum = 1;

    cEdBmpCharaExc& special = db.m_vBmpCharaExcs[1];
    special.m_strName = "主人公";
    special.m_strPath = SAMPLE_SPECIAL_BITMAP;

    cEdEffect& effect = db.m_vEffects[1];
    effect.m_strName = "破裂";
    effect.m_strPath = SAMPLE_EFFECT_FILE;
    effect.m_vFrames.clear();
    for (int f = 0; f < 4; f++) {
        cEdEffectFrame frame;
        frame.m_nFrame = f;
        frame.m_nTime = 4;
        effect.m_vFrames.push_back(frame);
    }

    // The hero's blink after a hit: a second, three frames shown and three not.
    if (db.m_vCharaEffects.size() < SAMPLE_CHARA_EFFECT_COUNT) {
        db.m_vCharaEffects.resize(SAMPLE_CHARA_EFFECT_COUNT);
    }
    cEdCharaEffect& blink = db.m_vCharaEffects[SAMPLE_CHARA_EFFECT_BLINK];
    blink.m_strName = "点滅";
    blink.m_nKind = CHARA_EFFECT_KIND_BLINK;
    blink.m_anParam[0] = 10;
    blink.m_anParam[1] = 3;
    // A defeated character bursts apart in half a second.
    cEdCharaEffect& burst = db.m_vCharaEffects[SAMPLE_CHARA_EFFECT_BURST];
    burst.m_strName = "破裂";
    burst.m_nKind = CHARA_EFFECT_KIND_BURST;
    burst.m_anParam[0] = 5;
    burst.m_anParam[1] = 0;
    burst.m_anParam[2] = 32;

    // The screen shaken sideways for a second, four times four pixels.
    if (db.m_vScrEffects.size() <= SAMPLE_SCREEN_EFFECT_SHAKE) {
        db.m_vScrEffects.resize(SAMPLE_SCREEN_EFFECT_SHAKE + 1);
    }
    cEdScrEffect& shake = db.m_vScrEffects[SAMPLE_SCREEN_EFFECT_SHAKE];
    shake.m_strName = "振動";
    shake.m_nKind = SCREEN_EFFECT_KIND_SHAKE;
    shake.m_anParam[0] = 10;
    shake.m_anParam[1] = 4;
    shake.m_anParam[2] = 4;

    // The hero's sword: one swing in front of it for a fifth of a second,
    // at the height of its hand.
    if (db.m_vSwordTypes.size() <= SAMPLE_SWORD_TYPE) {
        db.m_vSwordTypes.resize(SAMPLE_SWORD_TYPE + 1);
    }
    cEdSwordType& sword = db.m_vSwordTypes[SAMPLE_SWORD_TYPE];
    sword.m_strName = "剣";
    sword.m_strBmpLeft = SAMPLE_SWORD_LEFT_FILE;
    sword.m_strBmpRight = SAMPLE_SWORD_RIGHT_FILE;
    sword.m_vPositions.resize(1);
    cEdSwordPos& swing = sword.m_vPositions[0];
    swing.m_nDirection = 0; // in front
    swing.m_nOffsetX = 4; // into the hand, whichever way the hero faces
    swing.m_nOffsetY = 2;
    swing.m_bMirrorX = 1;
    swing.m_nSrcX = 0;
    swing.m_nSrcY = 0;
    swing.m_nWidth = SAMPLE_SWORD_WIDTH;
    swing.m_nHeight = SAMPLE_SWORD_HEIGHT;
    swing.m_nTime = 2;

    cEdPicture& picture = db.m_vPictures[1];
    picture.m_strName = "看板";
    picture.m_strPath = SAMPLE_PICTURE_FILE;

    const char* const SOUND_NAMES[] = { "ショット", "ジャンプ", "アイテム" };
    const char* const SOUND_FILES[] = { SAMPLE_SOUND_SHOT, SAMPLE_SOUND_JUMP, SAMPLE_SOUND_ITEM };
    db.m_vSounds.resize(1 + SAMPLE_DB_SOUND_COUNT);
    for (int i = 0; i < SAMPLE_DB_SOUND_COUNT; i++) {
        db.m_vSounds[1 + i].m_strName = SOUND_NAMES[i];
        db.m_vSounds[1 + i].m_strPath = SOUND_FILES[i];
    }

    db.m_vBgms.resize(5);
    db.m_vBgms[SAMPLE_BGM_STAGE_ENTRY].m_strName = "ステージ";
    db.m_vBgms[SAMPLE_BGM_STAGE_ENTRY].m_strPath = SAMPLE_BGM_STAGE;
    db.m_vBgms[SAMPLE_BGM_TITLE_ENTRY].m_strName = "タイトル";
    db.m_vBgms[SAMPLE_BGM_TITLE_ENTRY].m_strPath = SAMPLE_BGM_TITLE;
    db.m_vBgms[SAMPLE_BGM_WORLD_ENTRY].m_strName = "ワールドマップ";
    db.m_vBgms[SAMPLE_BGM_WORLD_ENTRY].m_strPath = SAMPLE_BGM_WORLD;
    db.m_vBgms[SAMPLE_BGM_MIDI_ENTRY].m_strName = "ステージ（MIDI）";
    db.m_vBgms[SAMPLE_BGM_MIDI_ENTRY].m_strPath = SAMPLE_BGM_MIDI;
    db.ResetNoneEffects();
}

void BuildSystem(cEdSystem& system)
{
    system.m_strTitle = "Zantomir サンプル";
    for (int i = 0; i < SYSTEM_SOUND_COUNT; i++) {
        system.m_vstrSounds[i] = GetSystemSoundFile(i);
    }
    // Per screen: title, world map and system menu, stage select, stage-file
    // select in Ogg; the replay list and the options in MIDI.
    const int SCREEN_BGMS[SYSTEM_BGM_COUNT] = { SAMPLE_BGM_TITLE_ENTRY, SAMPLE_BGM_WORLD_ENTRY, SAMPLE_BGM_STAGE_ENTRY,
                                                SAMPLE_BGM_STAGE_ENTRY, SAMPLE_BGM_MIDI_ENTRY, SAMPLE_BGM_MIDI_ENTRY };
    for (int i = 0; i < SYSTEM_BGM_COUNT; i++) {
        system.m_nnBgm[i] = SCREEN_BGMS[i];
    }
    // 256-colour pictures; the 24-bit transparent colour is the palette's key.
    system.m_nBitmapFormat = 0;
    system.m_byTransparentR = 255;
    system.m_byTransparentG = 0;
    system.m_byTransparentB = 255;
    // The space key opens the pause menu, whose first entry ends a play.
    system.m_bPauseKey = 1;
    // The challenge course's numbered stages, c01-1 to c03-1.
    system.m_nChallengeWorlds = SAMPLE_CHALLENGE_COUNT;
    system.Validate();
}

void BuildWorldMap(cEdWorldMap& map)
{
    map.Reset();
    struct CHIP {
        const char* lpName;
        int nImpassable;
    };
    const CHIP CHIPS[10] = { { "草原", 0 }, { "道", 0 },   { "水", 1 },   { "森", 0 },   { "山", 1 },
                             { "砂", 0 },   { "橋", 0 },   { "城", 0 },   { "花畑", 0 }, { "岩", 1 } };
    map.m_vChip.clear();
    for (int i = 0; i < 10; i++) {
        cEdWorldChip chip;
        chip.m_nID = i;
        chip.m_nGraphic = i;
        chip.m_nImpassable = CHIPS[i].nImpassable;
        chip.m_strName = CHIPS[i].lpName;
        map.m_vChip.push_back(chip);
    }
    // Water around an island of grass with a road from the start to the
    // world's event, a forest and a mountain range.
    for (int y = 0; y < map.m_nHeight; y++) {
        for (int x = 0; x < map.m_nWidth; x++) {
            int nChip = (x < 2 || y < 2 || x >= map.m_nWidth - 2 || y >= map.m_nHeight - 2) ? 2 : 0;
            if (nChip == 0 && ((y == 7 && x >= 4 && x <= 16) || (x == 16 && y >= 7 && y <= 9))) {
                nChip = 1;
            } else if (nChip == 0 && y >= 3 && y <= 4 && x >= 5 && x <= 14) {
                nChip = 4;
            } else if (nChip == 0 && y >= 10 && x >= 12 && x <= 16) {
                nChip = 3;
            } else if (nChip == 0 && (x + y) % 7 == 0 && y > 8) {
                nChip = 8;
            }
            map.m_vGrid[map.GetCellIndex(x, y)] = nChip;
        }
    }
    map.m_nStartX = 4;
    map.m_nStartY = 7;
    map.m_nBackColor = 16;
    // The worlds along the road, each shown once the one before is cleared;
    // the last is the boss's.
    struct WORLD {
        const char* lpName;
        const char* lpTitle;
        const char* lpStage;
        int x, y;
    };
    const WORLD WORLDS[] = {
        { "ワールド1", "はじまりの草原", SAMPLE_WORLD_STAGE_FILE, 12, 7 },
        { "ワールド2", "追っ手の林", SAMPLE_WORLD2_STAGE_FILE, 14, 7 },
        { "ワールド3", "見張りの丘", SAMPLE_WORLD3_STAGE_FILE, 16, 7 },
        { "最終ワールド", "ボスの城", SAMPLE_FINAL_STAGE_FILE, 16, 9 },
    };
    for (int i = 0; i < (int)(sizeof(WORLDS) / sizeof(WORLDS[0])); i++) {
        cEdWorldEvent event;
        event.m_strName = WORLDS[i].lpName;
        cEdWorldEventCmd& page = event.m_vPage[0];
        page.m_nType = WORLD_EVENT_WORLD;
        page.m_nGraphic = 0;
        page.m_nWorldNo = i + 1;
        page.m_nRequiredWorld = i;
        page.m_nReplayable = 1;
        page.m_strWorldName = WORLDS[i].lpTitle;
        page.m_strStartStage = std::string(".\\") + WORLDS[i].lpStage;
        map.PlaceEvent(event, WORLDS[i].x, WORLDS[i].y);
    }
    map.Validate();
}

// The data files, written under the folder of lpDataFolder's row kind:
// bTemplate picks the "default\\" rows of the path table.
BOOL SaveDataFiles(cEdDatabase& db, cEdSystem& system, cEdCommonPalette& palette, cEdPrjOption& option,
                   cEdWorldMap& map, cVector<cEdVarName>& vNames, BOOL bTemplate)
{
    for (int n = 0; n < DBLIST_COUNT; n++) {
        const char* lpPath = DatabasePath(n, bTemplate);
        BOOL bOk = TRUE;
        switch (n) {
        case DBLIST_ANIMESET: bOk = SaveListFile(db.m_vAnimeSets, lpPath); break;
        case DBLIST_ANIME: bOk = SaveListFile(db.m_vAnimes, lpPath); break;
        case DBLIST_BMP_CHARAEXC: bOk = SaveListFile(db.m_vBmpCharaExcs, lpPath); break;
        case DBLIST_SWORDTYPE: bOk = SaveListFile(db.m_vSwordTypes, lpPath); break;
        case DBLIST_EFFECT: bOk = SaveListFile(db.m_vEffects, lpPath); break;
        case DBLIST_CHARAEFFECT: bOk = SaveListFile(db.m_vCharaEffects, lpPath); break;
        case DBLIST_SCREFFECT: bOk = SaveListFile(db.m_vScrEffects, lpPath); break;
        case DBLIST_PICTURE: bOk = SaveListFile(db.m_vPictures, lpPath); break;
        case DBLIST_SOUND: bOk = SaveListFile(db.m_vSounds, lpPath); break;
        default: bOk = SaveListFile(db.m_vBgms, lpPath); break;
        }
        if (!bOk) {
            WriteLog("%s の保存に失敗しました！", lpPath);
            return FALSE;
        }
    }
    const int k = bTemplate ? 1 : 0;
    struct FILEROW {
        cRecord* lpRecord;
        int nPathRow;
    };
    const FILEROW ROWS[] = {
        { &system, PATH_SYSTEM + k },
        { &palette, PATH_COMMON_PALETTE + k },
        { &option, PATH_PRJ_OPTION + k },
        { &map, PATH_WORLD_MAP + k },
    };
    for (const FILEROW& row : ROWS) {
        if (!row.lpRecord->Save(g_PathTable[row.nPathRow])) {
            WriteLog("%s の保存に失敗しました！", g_PathTable[row.nPathRow]);
            return FALSE;
        }
    }
    const char* lpNames = g_PathTable[PATH_GVAL_INFO + k];
    if (!SaveListFile(vNames, lpNames)) {
        WriteLog("%s の保存に失敗しました！", lpNames);
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL WriteSampleData()
{
    cEdDatabase db;
    BuildDatabase(db);
    cEdSystem system;
    BuildSystem(system);
    cEdPrjOption option;
    cEdWorldMap map;
    BuildWorldMap(map);
    cVector<cEdVarName> vNames;
    vNames.resize(STAGE_VAR_COUNT);
    vNames[1].m_strName = "取った宝石";
    cEdCommonPalette palette;
    BuildSamplePalette(palette);
    palette.RegisterAsCommon();

    BOOL bOk = SaveDataFiles(db, system, palette, option, map, vNames, TRUE) &&
               SaveDataFiles(db, system, palette, option, map, vNames, FALSE) && WriteSampleStages(palette);
    return bOk;
}
