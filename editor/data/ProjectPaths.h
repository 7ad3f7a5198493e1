// The project's layout: every file and folder the programs open, addressed
// relative to the project folder (the current directory of both programs),
// the file extensions, and the colour names kept beside them.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "editor/data/OptionTable.h"

// Rows of g_PathTable; the game program holds the same table.
enum {
    PATH_DATA,                 // "data\\"
    PATH_DEFAULT,              // "default\\": templates of a new project
    PATH_STAGE,                // "data\\stg4\\"
    PATH_STAGE_OLD,            // older-version stage files moved aside
    PATH_WORK,                 // copy of a stage file during its save
    PATH_DATA_BACKUP,          // "data_backup\\"
    PATH_EDIT_DATA,            // "e_data\\": editor-only data
    PATH_SHEET_SIZE,
    PATH_EDIT_CONFIG,
    PATH_EDIT_DATA_BACKUP,     // "e_data_backup\\"
    PATH_PRJ_OPTION,
    PATH_DEF_PRJ_OPTION,
    PATH_COMMON_PALETTE,
    PATH_DEF_COMMON_PALETTE,
    PATH_GVAL_INFO,
    PATH_DEF_GVAL_INFO,
    PATH_DEFAULT_STAGE,        // "***": the highest three-digit version present
    PATH_DEF_DEFAULT_STAGE,
    PATH_WORLD_MAP,
    PATH_DEF_WORLD_MAP,
    PATH_DATABASE_FIRST,       // ten pairs: data file, then its template
    PATH_SYSTEM = PATH_DATABASE_FIRST + 20,
    PATH_DEF_SYSTEM,
    PATH_GAME_STAGE_C,         // opened only by the game program from here on
    PATH_USER_STORY,
    PATH_USER_CHALLENGE,
    PATH_USER_FREE,
    PATH_USER_REPLAY_FOLDER,
    PATH_USER_STORY_FILE,
    PATH_USER_CHALLENGE_FILE,
    PATH_USER_FREE_FILE,
    PATH_USER_REPLAY_FILE,
    PATH_USER_OPTION,
    PATH_USER_DATA,
    PATH_USER_KEY_CONFIG,
    PATH_USER_BOOT,
    PATH_USER_WINDOW,
    PATH_COUNT
};

// Plain texts, so that records constructed at program start can use them.
extern const char* const g_PathTable[PATH_COUNT];

// Database list n (0..9, in the order of the database files): its data file
// or its template.
inline const char* DatabasePath(int nList, BOOL bTemplate)
{
    return g_PathTable[PATH_DATABASE_FIRST + 2 * nList + (bTemplate ? 1 : 0)];
}

enum {
    EXT_COMMON_PALETTE,  // "cplt4"
    EXT_STAGE,           // "stg4"; a stage file adds "_" and the data version
    EXT_STAGE_PALETTE,   // "plt4"
    EXT_REPLAY,          // "rpl4"
    EXT_RANKING,         // "rkg"
    EXT_COUNT
};

extern const char* const g_ExtTable[EXT_COUNT];

// Colours of a character's invincibility effect.
extern const cTextTable g_ColorNameTable;
