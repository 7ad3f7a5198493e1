// The editor's per-project memory: tool-window placements, the open stage and
// the last choices of a few dialogs ("e_data\\EditConfig.dat").
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/String.h"
#include "editor/data/OptionTable.h"

// The placement of one tool window.
class cEdWindowPos : public cRecord {
public:
    int m_bStored;  // 0: the window uses its built-in placement
    int m_nLeft;
    int m_nTop;
    int m_nWidth;   // usable client size
    int m_nHeight;
    int m_bShown;

    cEdWindowPos();
    void DeclareFields(int nVersion) override;
    // Also brings the corner back onto the screen.
    void Read(FILE* fp) override;
    void SetDefaults();
    void Set(int nLeft, int nTop, int nWidth, int nHeight);
};

// Slots of cEditConfig::m_Window.
enum {
    EDWIN_STAGE_EDITOR,
    EDWIN_COMMON_BLOCK,
    EDWIN_STAGE_BLOCK,
    EDWIN_COMMON_CHARA,
    EDWIN_STAGE_CHARA,
    EDWIN_COMMON_ITEM,
    EDWIN_STAGE_ITEM,
    EDWIN_CHARA_GROUP,
    EDWIN_WORLD_MAP,
    EDWIN_MAP_CHIP,
    EDWIN_EVENT,
    EDWIN_COUNT
};

// Stage palette choices of the new-stage dialog (cEditConfig::m_nPaletteMode).
enum {
    NEWSTAGE_PALETTE_KEEP,
    NEWSTAGE_PALETTE_EMPTY,
    NEWSTAGE_PALETTE_COMMON,
    NEWSTAGE_PALETTE_FILE,
};
extern const cTextTable g_NewStagePaletteTable;

class cEditConfig : public cRecord {
public:
    RECORD_LOAD_COPY(cEditConfig)
    cString m_strLastStage;
    cEdWindowPos m_Window[EDWIN_COUNT];
    cString m_strTemplateStage;
    int m_nPaletteMode;
    cString m_strPaletteFile;
    int m_nBlockSheetPage;
    int m_nCharaSheetPage;
    int m_nItemSheetPage;
    int m_nResizeDirX;
    int m_nResizeDirY;
    int m_bEditPlacedEvent;
    int m_bEditBeforePlace;
    int m_bNumberWorlds;
    int m_bUseTransColor;
    int m_nTransColor;
    int m_bReplaceLineColor;
    int m_nLineColorIn;
    int m_nLineColorOut;
    int m_bOverwriteInput;
    cString m_strConvertFolder;

    cEditConfig();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    void SetDefaults();
    // Load, and on any failure the defaults again: a damaged file must not
    // leave half of its values behind.
    BOOL LoadOrReset(const char* lpPath);
    // The palette windows of one palette show and hide together: the common
    // block window leads the common ones, the stage block window the stage ones.
    void SyncShown();

private:
    // Retired fields of older files, read and dropped.
    cString m_strScratch;
    int m_nScratch;
};

// The editor's one configuration, loaded at start-up before the project.
extern cEditConfig g_EditConfig;
