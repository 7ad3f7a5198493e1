#include "framework/Base.h"
#include "editor/data/PrjOption.h"
#include "editor/data/Backup.h"
#include "editor/data/EditConfig.h"
#include "editor/data/ProjectPaths.h"
#include "framework/Log.h"

cEdPrjOption g_EdPrjOption;

namespace {
typedef cEdPrjOption P;

int P::* const s_SourceTable[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT] = {
    { &P::m_nStageSrcBlock, &P::m_nStageSrcChara, &P::m_nStageSrcItem },
    { &P::m_nCommonSrcBlock, &P::m_nCommonSrcChara, &P::m_nCommonSrcItem },
    { &P::m_nStagePlaceSrcBlock, &P::m_nStagePlaceSrcChara, &P::m_nStagePlaceSrcItem },
};
cVector<BYTE> P::* const s_FlagTable[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT] = {
    { &P::m_bbStageInheritBlock, &P::m_bbStageInheritChara, &P::m_bbStageInheritItem },
    { &P::m_bbCommonInheritBlock, &P::m_bbCommonInheritChara, &P::m_bbCommonInheritItem },
    { &P::m_bbStagePlaceInheritBlock, &P::m_bbStagePlaceInheritChara, &P::m_bbStagePlaceInheritItem },
};
const int s_GroupCount[OBJ_KIND_COUNT] = { BLOCK_GROUP_COUNT, CHARA_GROUP_COUNT, ITEM_GROUP_COUNT };
// The source each context may name besides none.
const int s_ContextSource[PLACE_CONTEXT_COUNT] = { SRC_COMMON, SRC_COMMON, SRC_STAGE };
// A flag group a later version added takes this value in each context.
const BYTE s_NewFlag[PLACE_CONTEXT_COUNT] = { 0, 1, 1 };

// Flag lists of files before the version: resized to the kind's count, then
// (unless -1) a new flag opened at nInsertAt.
struct FLAGUPGRADE {
    int nBefore;
    int nKind;
    int nInsertAt;
};
const FLAGUPGRADE s_FlagUpgradeTable[] = {
    { 81, OBJ_KIND_CHARA, -1 },
    { 88, OBJ_KIND_BLOCK, 5 },
    { 88, OBJ_KIND_CHARA, 14 },
    { 88, OBJ_KIND_ITEM, 7 },
    { 92, OBJ_KIND_BLOCK, -1 },
    { 105, OBJ_KIND_CHARA, 3 },
    { 168, OBJ_KIND_CHARA, 27 },
    { 201, OBJ_KIND_CHARA, 24 },
    { 210, OBJ_KIND_CHARA, 21 },
};

// Flags of the common placement that are off by default (appearance
// conditions; for characters also facing right, group and carried item).
const int s_CommonOffBlock[] = { 1 };
const int s_CommonOffChara[] = { 4, 5, 33, 35 };
const int s_CommonOffItem[] = { 1 };

template <size_t N>
void SetPlacementDefaults(cVector<BYTE>& v, int nCount, const int (&off)[N])
{
    v.Reset(nCount);
    v.Fill(1);
    for (int n : off) {
        v.At(n) = 0;
    }
}

// int32 count, then that many bytes; FALSE (list unchanged) for a count of 0
// or less.
BOOL ReadFlagList(FILE* fp, cVector<BYTE>& v)
{
    int n = 0;
    if (!DataReadCount(fp, &n, 1, TRUE) || n <= 0) {
        return FALSE;
    }
    cVector<BYTE> vRead(n);
    if (!DataRead(fp, vRead.data(), n)) {
        return FALSE;
    }
    v.swap(vRead);
    return TRUE;
}
} // namespace

const cTextTable g_PrjSourceTable = { "継承しない", "コモンパレット" };
const cTextTable g_PrjStagePlaceSourceTable = { "継承しない", "ステージパレット" };
const cTextTable g_OldStageFilesTable = {
    "旧バージョンのステージファイルを「old_ver」フォルダへ移動",
    "旧バージョンのステージファイルをそのまま残す",
    "旧バージョンのステージファイルを削除",
};

cEdPrjOption::cEdPrjOption()
{
    SetDefaults();
}

void cEdPrjOption::DeclareFields(int nVersion)
{
    ClearFieldTables();
    if (nVersion < 130) {
        DeclareField(&m_strScratch);
        DeclareField(&m_nScratch);
        DeclareField(&m_strScratch);
        DeclareField(&m_strScratch);
    }
    if (nVersion >= 51) {
        DeclareField(&m_nStageSrcBlock);
        DeclareField(&m_nStageSrcChara);
        DeclareField(&m_nStageSrcItem);
    }
    if (nVersion >= 70) {
        DeclareField(&m_nCommonSrcBlock);
        DeclareField(&m_nCommonSrcChara);
        DeclareField(&m_nCommonSrcItem);
    }
    if (nVersion >= 51) {
        DeclareField(&m_nStagePlaceSrcBlock);
        DeclareField(&m_nStagePlaceSrcChara);
        DeclareField(&m_nStagePlaceSrcItem);
    }
    DeclareField(&m_bAutoFindGame);
    DeclareField(&m_strGamePath);
    if (nVersion >= 142) {
        DeclareField(&m_nOldStageFiles);
    }
    if (nVersion >= 917) {
        DeclareField(&m_bBackupOnStart);
        DeclareField(&m_nBackupHours);
        DeclareField(&m_nLastBackupMinute);
    }
}

void cEdPrjOption::SetDefaults()
{
    Clear();
    m_DefBlock.SetDefaults();
    m_DefBlock.m_sGraphic = 1;
    m_DefChara.SetDefaults();
    m_DefChara.m_sGraphic = 1;
    m_DefItem.SetDefaults();
    m_DefItem.m_sGraphic = 1;
    for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
        DefaultSource(PLACE_STAGE_PALETTE, nKind) = SRC_NONE;
        DefaultSource(PLACE_FROM_COMMON, nKind) = SRC_COMMON;
        DefaultSource(PLACE_FROM_STAGE, nKind) = SRC_STAGE;
        DefaultFlags(PLACE_STAGE_PALETTE, nKind).Reset(s_GroupCount[nKind]);
    }
    SetPlacementDefaults(m_bbCommonInheritBlock, BLOCK_GROUP_COUNT, s_CommonOffBlock);
    SetPlacementDefaults(m_bbCommonInheritChara, CHARA_GROUP_COUNT, s_CommonOffChara);
    SetPlacementDefaults(m_bbCommonInheritItem, ITEM_GROUP_COUNT, s_CommonOffItem);
    for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
        DefaultFlags(PLACE_FROM_STAGE, nKind) = DefaultFlags(PLACE_FROM_COMMON, nKind);
    }
    m_bAutoFindGame = 1;
    m_strGamePath.clear();
    m_nOldStageFiles = OLD_STAGE_DELETE;
    m_bBackupOnStart = 1;
    m_nBackupHours = 0;
    m_nLastBackupMinute = 0;
}

int& cEdPrjOption::DefaultSource(int nContext, int nKind)
{
    CrashIf(nContext < 0 || nContext >= PLACE_CONTEXT_COUNT || nKind < 0 || nKind >= OBJ_KIND_COUNT);
    return this->*s_SourceTable[nContext][nKind];
}

cVector<BYTE>& cEdPrjOption::DefaultFlags(int nContext, int nKind)
{
    CrashIf(nContext < 0 || nContext >= PLACE_CONTEXT_COUNT || nKind < 0 || nKind >= OBJ_KIND_COUNT);
    return this->*s_FlagTable[nContext][nKind];
}

void cEdPrjOption::Read(FILE* fp)
{
    cRecord::Read(fp);
    int nVersion = g_nFileVersion;
    if (nVersion >= 120) {
        m_DefBlock.Read(fp);
        m_DefChara.Read(fp);
        m_DefItem.Read(fp);
    }
    if (nVersion >= 71 && nVersion <= 129) {
        // Window placements that moved to the editor configuration.
        cEdWindowPos retired;
        for (int i = 0; i < EDWIN_COUNT; i++) {
            retired.Read(fp);
        }
    }
    BOOL bRead[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT] = {};
    ReadFlagLists(fp, nVersion, bRead);
    if (!HasValidSources()) {
        DataMarkDamaged(fp, "inheritance source");
    }
    if (DataIsFailed(fp)) {
        return;
    }
    if (nVersion < DATA_VERSION) {
        UpgradeFlagLists(nVersion, bRead);
        if (nVersion < 142) {
            m_nOldStageFiles = OLD_STAGE_MOVE;
        }
    }
    for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
        for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
            // Every user indexes the flags by the kind's groups.
            DefaultFlags(nContext, nKind).resize(s_GroupCount[nKind]);
        }
    }
    // The templates themselves never inherit.
    m_DefBlock.m_bbInherit.Fill(0);
    m_DefChara.m_bbInherit.Fill(0);
    m_DefItem.m_bbInherit.Fill(0);
}

BOOL cEdPrjOption::ReadFlagLists(FILE* fp, int nVersion, BOOL (&bRead)[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT])
{
    if (nVersion < 50) {
        return FALSE;
    }
    for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
        if (nContext == PLACE_FROM_COMMON && nVersion < 70) {
            continue;
        }
        for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
            bRead[nContext][nKind] = ReadFlagList(fp, DefaultFlags(nContext, nKind));
        }
    }
    return !DataIsFailed(fp);
}

BOOL cEdPrjOption::HasValidSources()
{
    for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
        for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
            int nSource = DefaultSource(nContext, nKind);
            if (nSource != SRC_NONE && nSource != s_ContextSource[nContext]) {
                return FALSE;
            }
        }
    }
    return TRUE;
}

void cEdPrjOption::UpgradeFlagLists(int nVersion, const BOOL (&bRead)[PLACE_CONTEXT_COUNT][OBJ_KIND_COUNT])
{
    for (const FLAGUPGRADE& rule : s_FlagUpgradeTable) {
        if (nVersion >= rule.nBefore) {
            continue;
        }
        for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
            // A list the file did not hold has its defaults, already in the
            // current layout.
            if (!bRead[nContext][rule.nKind]) {
                continue;
            }
            cVector<BYTE>& v = DefaultFlags(nContext, rule.nKind);
            v.resize(s_GroupCount[rule.nKind]);
            if (rule.nInsertAt >= 0) {
                v.ShiftUp(rule.nInsertAt);
                v.At(rule.nInsertAt) = s_NewFlag[nContext];
            }
        }
    }
}

void cEdPrjOption::Write(FILE* fp)
{
    cRecord::Write(fp);
    m_DefBlock.Write(fp);
    m_DefChara.Write(fp);
    m_DefItem.Write(fp);
    for (int nContext = 0; nContext < PLACE_CONTEXT_COUNT; nContext++) {
        for (int nKind = 0; nKind < OBJ_KIND_COUNT; nKind++) {
            DefaultFlags(nContext, nKind).Write(fp);
        }
    }
}

BOOL cEdPrjOption::IsBackupDue(DWORD nNowMs) const
{
    int nNow = (int)(nNowMs / 1000 / 60);
    // Below the last time: the counter has wrapped or the system restarted.
    if (nNow < m_nLastBackupMinute) {
        return TRUE;
    }
    // In 64 bits: the stored values may be anything a file held.
    return (long long)nNow - m_nLastBackupMinute >= 60LL * m_nBackupHours;
}

BOOL cEdPrjOption::BackupOnStart(HWND hOwner, BOOL bScaleMeasuredAnew, DWORD nNowMs)
{
    if (!m_bBackupOnStart || bScaleMeasuredAnew || !IsBackupDue(nNowMs)) {
        return FALSE;
    }
    m_nLastBackupMinute = (int)(nNowMs / 1000 / 60);
    // Saved first, so that the backup holds the new time.
    Save(g_PathTable[PATH_PRJ_OPTION]);
    if (!BackupData(hOwner)) {
        WriteLog("「data」フォルダのバックアップに失敗…");
    }
    if (!BackupEditorData(hOwner)) {
        WriteLog("「e_data」フォルダのバックアップに失敗…");
    }
    return TRUE;
}
