// A move of common-palette entries carried into the project's files: every
// stage file's and stage palette file's references to the moved entries are renumbered and the common
// palette is written with them, so no stage on disk names another definition
// than it did. All the new files are written beside their targets first; only
// when every one of them is written do they replace their targets.
#pragma once
#include "framework/Base.h"
#include "editor/data/CommonPalette.h"
#include "editor/data/PaletteMove.h"

#include <string>
#include <vector>

enum ePaletteFilesResult {
    PALETTE_FILES_DONE = 0,
    // Nothing was replaced: every file is as it was.
    PALETTE_FILES_UNCHANGED = 1,
    // The common palette was replaced, and the files strError names
    // could not be: they keep their old contents and numbering.
    PALETTE_FILES_PARTIAL = 2,
};

// The stage files of a stage folder ("<folder>*.stg4_NNN", NNN digits), in
// the order the folder lists them; the folder's subfolders are not searched.
std::vector<std::string> ListStageFiles(const char* lpFolder);

// The stage palette files of a folder ("<folder>*.plt4"), likewise.
std::vector<std::string> ListStagePaletteFiles(const char* lpFolder);

// The suffix of the new file written beside a target before it replaces it.
extern const char* const g_lpRenumberTempSuffix;

// Carries the step vPlan on the common palette's list nKind (PALETTE_TYPE_...)
// into the files: each stage of vStages and each stage palette file of
// vPaletteFiles is read with oldCommon as the common palette, its references
// renumbered as the open stage's are, and written with the moved palette as
// the common one; the moved palette (oldCommon with
// the step, its own commands renumbered) is written to lpCommonPath. A stage
// or palette file that cannot be read, or a new file that cannot be written, leaves every
// file as it was. The replacing starts with the common palette; a stage
// or palette file whose replace fails after it keeps its old file. strError says what failed,
// with the system's message where it gave one. oldCommon is not changed.
int RewriteFilesForCommonMove(const std::vector<std::string>& vStages, const std::vector<std::string>& vPaletteFiles,
                              cEdCommonPalette& oldCommon, const char* lpCommonPath, int nKind,
                              const std::vector<PALETTEPLACE>& vPlan, std::string& strError);
