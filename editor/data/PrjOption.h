// The project options ("data\\PrjOption.dat"): the default block, character
// and item of new palette entries, the inheritance source and flags that new
// stage-palette entries and newly placed objects get, how test play finds the
// game program, what happens to older stage files saved over, and the
// start-up backup of the edit data.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "editor/data/EdBlock.h"
#include "editor/data/EdChara.h"
#include "editor/data/EdItem.h"
#include "editor/data/OptionTable.h"

// The three placement contexts of the default inheritance.
enum {
    PLACE_STAGE_PALETTE,  // a new entry of a stage palette
    PLACE_FROM_COMMON,    // an object placed from the common palette
    PLACE_FROM_STAGE,     // an object placed from the stage palette
    PLACE_CONTEXT_COUNT
};

enum {
    OBJ_KIND_BLOCK,
    OBJ_KIND_CHARA,
    OBJ_KIND_ITEM,
    OBJ_KIND_COUNT
};

// m_nOldStageFiles
enum {
    OLD_STAGE_MOVE = 0,    // into "data\\stg4\\old_ver\\"
    OLD_STAGE_KEEP = 1,
    OLD_STAGE_DELETE = 2,
};

// Source choices of the options sheet: stage palette and common placement
// store the row; stage placement stores 0 or 2.
extern const cTextTable g_PrjSourceTable;
extern const cTextTable g_PrjStagePlaceSourceTable;
extern const cTextTable g_OldStageFilesTable;

class cEdPrjOption : public cRecord {
public:
    RECORD_LOAD_COPY(cEdPrjOption)
    cEdBlock m_DefBlock;  // templates of new palette entries
    cEdChara m_DefChara;
    cEdItem m_DefItem;
    int m_nStageSrcBlock;       // 0 or SRC_COMMON
    int m_nStageSrcChara;
    int m_nStageSrcItem;
    int m_nCommonSrcBlock;      // 0 or SRC_COMMON
    int m_nCommonSrcChara;
    int m_nCommonSrcItem;
    int m_nStagePlaceSrcBlock;  // 0 or SRC_STAGE
    int m_nStagePlaceSrcChara;
    int m_nStagePlaceSrcItem;
    cVector<BYTE> m_bbStageInheritBlock;
    cVector<BYTE> m_bbStageInheritChara;
    cVector<BYTE> m_bbStageInheritItem;
    cVector<BYTE> m_bbCommonInheritBlock;
    cVector<BYTE> m_bbCommonInheritChara;
    cVector<BYTE> m_bbCommonInheritItem;
    cVector<BYTE> m_bbStagePlaceInheritBlock;
    cVector<BYTE> m_bbStagePlaceInheritChara;
    cVector<BYTE> m_bbStagePlaceInheritItem;
    int m_bAutoFindGame;        // test play finds the game program itself
    cString m_strGamePath;      // otherwise this one
    int m_nOldStageFiles;       // OLD_STAGE_...
    int m_bBackupOnStart;
    int m_nBackupHours;         // hours between two start-up backups
    int m_nLastBackupMinute;    // timeGetTime minute of the last backup

    cEdPrjOption();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    void SetDefaults();

    // The default inheritance source and flags of one context and kind.
    int& DefaultSource(int nContext, int nKind);
    cVector<BYTE>& DefaultFlags(int nContext, int nKind);

    // Whether a start-up backup is due at the system time nNowMs (ms since
    // the system started; it wraps after about 49.7 days).
    BOOL IsBackupDue(DWORD nNowMs) const;
    // The start-up backup: when on, due, and the dialog scale was taken from
    // its store at this start, records the time, saves the options to
    // "data\\PrjOption.dat" and backs up "data\\" and "e_data\\" (failures
    // are logged). TRUE when the backup ran.
    BOOL BackupOnStart(HWND hOwner, BOOL bScaleMeasuredAnew, DWORD nNowMs);

private:
    BOOL ReadFlagLists(FILE* fp, int nVersion, BOOL (&bRead)[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT]);
    void UpgradeFlagLists(int nVersion, const BOOL (&bRead)[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT]);
    BOOL HasValidSources();

    // Retired fields of files before 130, read and dropped.
    cString m_strScratch;
    int m_nScratch;
};

// The open project's options.
extern cEdPrjOption g_EdPrjOption;
