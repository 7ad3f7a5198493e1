#include "framework/Base.h"
#include "editor/data/EditConfig.h"
#include "editor/data/ProjectPaths.h"

cEditConfig g_EditConfig;

namespace {
int ClampInt(int nValue, int nMin, int nMax)
{
    return nValue < nMin ? nMin : (nValue > nMax ? nMax : nValue);
}
} // namespace

cEdWindowPos::cEdWindowPos()
{
    SetDefaults();
}

void cEdWindowPos::DeclareFields(int nVersion)
{
    ClearFieldTables();
    if (nVersion >= 72) {
        DeclareField(&m_bStored);
    }
    DeclareField(&m_nLeft);
    DeclareField(&m_nTop);
    DeclareField(&m_nWidth);
    DeclareField(&m_nHeight);
    if (nVersion >= 122) {
        DeclareField(&m_bShown);
    }
}

void cEdWindowPos::SetDefaults()
{
    Clear();
    m_bShown = 1;
}

void cEdWindowPos::Read(FILE* fp)
{
    cRecord::Read(fp);
    // The screen may have shrunk since: a window never comes back off screen.
    m_nLeft = ClampInt(m_nLeft, 0, GetSystemMetrics(SM_CXFULLSCREEN));
    m_nTop = ClampInt(m_nTop, 0, GetSystemMetrics(SM_CYFULLSCREEN));
}

void cEdWindowPos::Set(int nLeft, int nTop, int nWidth, int nHeight)
{
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_bStored = 1;
}

const cTextTable g_NewStagePaletteTable = {
    "上記ステージのパレットをそのまま使用",
    "データなし",
    "コモンパレットをコピー",
    "ステージパレットファイルからコピー",
};

cEditConfig::cEditConfig()
{
    SetDefaults();
}

void cEditConfig::DeclareFields(int nVersion)
{
    ClearFieldTables();
    if (nVersion <= 128) {
        DeclareField(&m_strScratch);
    }
    if (nVersion >= 73) {
        DeclareField(&m_strLastStage);
    }
    if (nVersion >= 288 && nVersion < 784) {
        DeclareField(&m_nScratch);
        DeclareField(&m_nScratch);
    }
    if (nVersion >= 130) {
        DeclareField(&m_strTemplateStage);
        DeclareField(&m_nPaletteMode);
        DeclareField(&m_strPaletteFile);
    }
    if (nVersion >= 95) {
        DeclareField(&m_nBlockSheetPage);
        DeclareField(&m_nCharaSheetPage);
        DeclareField(&m_nItemSheetPage);
    }
    if (nVersion >= 198) {
        DeclareField(&m_nResizeDirX);
        DeclareField(&m_nResizeDirY);
    }
    if (nVersion == 130) {
        DeclareField(&m_strScratch);
    }
    DeclareField(&m_bEditPlacedEvent);
    DeclareField(&m_bEditBeforePlace);
    DeclareField(&m_bNumberWorlds);
    DeclareField(&m_bUseTransColor);
    DeclareField(&m_nTransColor);
    if (nVersion >= 87) {
        DeclareField(&m_bReplaceLineColor);
        DeclareField(&m_nLineColorIn);
        DeclareField(&m_nLineColorOut);
    }
    DeclareField(&m_bOverwriteInput);
    DeclareField(&m_strConvertFolder);
}

void cEditConfig::SetDefaults()
{
    Clear();
    for (cEdWindowPos& pos : m_Window) {
        pos.SetDefaults();
    }
    m_strTemplateStage = g_PathTable[PATH_DEFAULT_STAGE];
    m_nPaletteMode = NEWSTAGE_PALETTE_EMPTY;
    m_bEditBeforePlace = 1;
    m_bNumberWorlds = 1;
    m_bUseTransColor = 1;
    m_nLineColorIn = 1;
    m_nLineColorOut = 15;
    m_strConvertFolder = "bmp\\convert";
}

BOOL cEditConfig::LoadOrReset(const char* lpPath)
{
    if (Load(lpPath)) {
        return TRUE;
    }
    SetDefaults();
    return FALSE;
}

void cEditConfig::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (g_nFileVersion >= 130) {
        for (cEdWindowPos& pos : m_Window) {
            pos.Read(fp);
        }
    }
    if (g_nFileVersion < 198) {
        m_nResizeDirX = 0;
        m_nResizeDirY = 0;
    }
    SyncShown();
}

void cEditConfig::Write(FILE* fp)
{
    SyncShown();
    cRecord::Write(fp);
    for (cEdWindowPos& pos : m_Window) {
        pos.Write(fp);
    }
}

void cEditConfig::SyncShown()
{
    for (int nSlot : { EDWIN_COMMON_CHARA, EDWIN_COMMON_ITEM }) {
        m_Window[nSlot].m_bShown = m_Window[EDWIN_COMMON_BLOCK].m_bShown;
    }
    for (int nSlot : { EDWIN_STAGE_CHARA, EDWIN_STAGE_ITEM }) {
        m_Window[nSlot].m_bShown = m_Window[EDWIN_STAGE_BLOCK].m_bShown;
    }
}
