// The system data of a game project: menus and their texts, the terms the game
// shows, the status window, per-mode lives and rankings, the stock, sounds and
// music per screen, the System.ini option table, display and replay switches
// and the compatibility switches that keep the behaviour of older releases.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "editor/data/IniOption.h"
#include "editor/data/SystemItems.h"

// The file of the system data, relative to the project folder.
extern const char* const g_lpSystemDataPath;

// Play modes, the index of every per-mode list.
enum { PLAY_STORY = 0, PLAY_CHALLENGE = 1, PLAY_FREE = 2, PLAY_TEST = 3, PLAY_MODE_COUNT = 4 };

// The fixed lengths of the lists; the programs index them by position.
enum {
    SYSTEM_STOCK_COUNT = 25,
    SYSTEM_STATUS_COUNT = 5,
    SYSTEM_TERM_COUNT = 39,
    SYSTEM_SOUND_COUNT = 17,
    SYSTEM_BGM_COUNT = 6,
    SYSTEM_TITLE_MENU_COUNT = 7,
    SYSTEM_MAP_MENU_COUNT = 4,
    SYSTEM_OPTION_MENU_COUNT = 10,
    SYSTEM_RANKING_MODE_COUNT = 4,
    SYSTEM_REPLAY_SAVE_MODE_COUNT = 3,
    SYSTEM_REPLAY_ORDER_COUNT = 3,
};

// The most numbered stages a project can have. The editor offers 99; the game
// keeps one result per numbered stage and reads back as many as this, so a
// damaged count never sizes an allocation beyond it.
const int SYSTEM_MAX_CHALLENGE_WORLDS = 10000;

class cEdSystem : public cRecord {
public:
    RECORD_LOAD_COPY(cEdSystem)
    // Numeric fields, in file order.
    int m_bOneUpOnClear;
    int m_nOneUpScore;
    int m_bPauseKey;
    int m_bHideObjectsOnPause;
    int m_bSymbolImages;
    int m_nFont;
    int m_bEvenPitch;
    int m_bTestFlowsAlways;
    int m_nCharaDrawType;
    int m_bAllowReplaySave;
    int m_bAllowManualReplaySave;
    int m_nReplayNameStyle;
    int m_bOldFileDialog;
    int m_bTitleImage;
    int m_bNewGameChoosesFile;
    int m_bShowNote;
    int m_bShareLives;
    int m_bMapOnEachDeath;
    int m_bShowLivesOnMap;
    int m_bAutoSaveEachStage;
    int m_nChallengeWorlds;
    int m_bAllWorldsOpen;
    int m_bStoryHighScore;
    int m_bStoryTotalScore;
    int m_bStoryResetVars;
    int m_bStoryRetry;
    int m_bChallengeHighScore;
    int m_bChallengeTotalScore;
    int m_bChallengeResetVars;
    int m_bChallengeRetry;
    int m_bFreeResetVars;
    int m_bTestResetVars;
    int m_nBitmapFormat;
    BYTE m_byTransparentR;
    BYTE m_byTransparentG;
    BYTE m_byTransparentB;
    int m_bCompat1;
    int m_bCompat2;
    int m_bDeathEffectOnKill;
    int m_bInvincibleEffect;
    int m_nInvincibleEffectSpeed;
    int m_bColourAnim256;
    int m_bStoryMapReturn;
    int m_bCompat3, m_bCompat4, m_bCompat5, m_bCompat6, m_bCompat7, m_bCompat8, m_bCompat9;
    int m_bCompat10, m_bCompat11, m_bCompat12, m_bCompat13, m_bCompat14, m_bCompat15;
    int m_bCompat16, m_bCompat17, m_bCompat18, m_bCompat19, m_bCompat20, m_bCompat21;
    int m_bCompat22, m_bCompat23, m_bCompat24, m_bCompat25, m_bCompat26, m_bCompat27;
    int m_bCompat28, m_bCompat29, m_bCompat30, m_bCompat31, m_bCompat32, m_bCompat33;
    int m_bCompat34, m_bCompat35, m_bCompat36, m_bCompat37, m_bCompat38, m_bCompat39;
    int m_bCompat40, m_bCompat41, m_bCompat42, m_bCompat43, m_bCompat44, m_bCompat45;
    int m_bCompat46, m_bCompat47, m_bCompat48, m_bCompat49;
    int m_nD3DAutoBpp;
    int m_nDDAutoBpp;
    int m_bFreeStageToTitle;
    // Files from 221 to 259 hold one more number after m_bCompat1; nothing reads it.
    int m_nScratch;

    cString m_strTitle;
    cString m_strNote;

    // Lists, in file order.
    cVector<BYTE> m_bbStock;
    cVector<BYTE> m_bbStockReset;
    cVector<cStatusItem> m_vStatusItems;
    cVector<int> m_nnLives;
    cVector<int> m_nnInfiniteLives;
    cVector<cModeRanking> m_vModeRankings;
    cVector<cString> m_vstrTerms;
    cVector<cString> m_vstrSounds;
    cVector<int> m_nnBgm;
    cVector<BYTE> m_bbBgmLoop;
    cVector<cCmd> m_vTitleMenu;
    cVector<cCmd> m_vMapMenu;
    cVector<cCmd> m_vOptionMenu;
    cVector<cString> m_vstrRankingModes;
    cVector<cString> m_vstrReplaySaveModes;
    cVector<cString> m_vstrReplayOrders;
    cVector<cIniOption> m_vIniOptions;

    cEdSystem();
    ~cEdSystem() override {}

    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    // Writes "data\\System.dat"; with bOnlyIfOlder only while the stored file
    // is older than the program. FALSE when a needed write failed.
    BOOL Save(BOOL bOnlyIfOlder);
    // Gives every list its fixed length, keeps the numbered-stage count within
    // 0..SYSTEM_MAX_CHALLENGE_WORLDS and the music in range of the database's
    // BGM list.
    void Validate();

    // Where Validate takes the number of entries of the database's BGM list
    // from; without one the music indices are left as they are.
    static void SetBgmCountSource(int (*lpGetCount)());

    // The game's query, defined by the game program (game/data/GameSystem.cpp):
    // how many ranking tables the play mode uses; 0 when its rankings are off.
    // A mode outside the list takes the failure path and counts mode 0.
    int CountRankingTables(int nPlayMode) const;

private:
    void SetDefaults();
    void SetDefaultLists();
    void SetDefaultTexts();
    void FixListLengths();
    void ApplyUpgradeRules(int nVersion);
    void ApplyValueRules(int nVersion);
    void UpgradeDisplay(int nVersion);
    void UpgradeStock(int nVersion);
    void UpgradeTerms(int nVersion);
    void UpgradeMenus(int nVersion);
    void UpgradeModeLists(int nVersion);
    void UpgradeIniOptions(int nVersion);
    void UpgradeScreens(int nVersion);
};

// Length limits of the texts on the settings sheet; the game's windows are laid
// out for them, the record itself stores texts of any length.
enum {
    SYSTEM_TITLE_LIMIT = 30,
    SYSTEM_STATUS_LABEL_LIMIT = 5,
    SYSTEM_MENU_LABEL_LIMIT = 8,        // title and world-map menus
    SYSTEM_OPTION_LABEL_LIMIT = 16,     // option menu
    SYSTEM_MODE_TEXT_LIMIT = 16,        // ranking modes, replay save modes and orders
    SYSTEM_SOUND_PATH_LIMIT = 260,
};
int GetTermLengthLimit(int nIndex);

// The record's compatibility switch n (1..49, the record's order), or null.
int* CompatSwitch(cEdSystem& system, int n);
const int* CompatSwitch(const cEdSystem& system, int n);

// The default texts and the value tables the settings sheet offers; each
// table ends with an empty string.
const char* GetDefaultTerm(int nIndex);
extern const char* const g_lpDefaultSystemNote;
extern const char* const g_FontNameTable[];
extern const char* const g_CharaDrawTypeTable[];
extern const char* const g_ReplayNameTable[];
extern const char* const g_BitmapFormatTable[];
extern const char* const g_D3DDepthTable[];
extern const char* const g_DDDepthTable[];
