// The ten lists of the project database, in file order.
#pragma once

enum eDatabaseList {
    DBLIST_ANIMESET = 0,
    DBLIST_ANIME,
    DBLIST_BMP_CHARAEXC,
    DBLIST_SWORDTYPE,
    DBLIST_EFFECT,
    DBLIST_CHARAEFFECT,
    DBLIST_SCREFFECT,
    DBLIST_PICTURE,
    DBLIST_SOUND,
    DBLIST_BGM,
    DBLIST_COUNT,
};
