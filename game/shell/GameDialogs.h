// The dialogs the game thread asks the window thread for: the ranking name,
// the file selection (stage, replay to open, replay to save) and the replay-save
// question. Each runs modally on the calling (window) thread.
#pragma once
#include "framework/Base.h"

#include <string>

const int RANKING_NAME_CHARS = 3;
// A control of a game dialog; a control the template lacks is a broken
// program: said in the (disabled) debug box, and the game closes.
HWND DialogControl(HWND hDlg, int nId);

// The ranking name of the play being registered.
extern std::string g_strPlayRankName;

// The name edited in place: at most three characters (a double-byte character
// counts as one). IDOK when confirmed, 0 when closed.
int RunRankingNameDialog(HWND hOwner, std::string& strName);

enum eFileSelectMode {
    FILESELECT_OPEN_STAGE = 0,
    FILESELECT_OPEN_REPLAY = 1,
    FILESELECT_SAVE_REPLAY = 2,
};

// What the common dialog of a mode shows.
struct FILESELECTMODE {
    std::string strTitle;
    std::string strFolder;   // relative to the program folder
    std::string strFilter;   // name, NUL, pattern, NUL, NUL
    std::string strDefExt;
    BOOL bSave;
};
FILESELECTMODE GetFileSelectMode(int nMode, BOOL bEnglish);

// The common dialog of the mode over a small host window. In the save mode
// strPath is the proposed name. 1 with the chosen full path in strPath; 0 and
// an empty path when cancelled.
int RunFileSelectDialog(HWND hOwner, int nMode, std::string& strPath);

// The texts of the replay-save question for the play just finished (0) or
// the one before (1), with the two proposed names shown without their folder.
struct REPLAYSAVETEXTS {
    std::string strCaption;
    std::string strQuestion;
    std::string strCleared;
    std::string strNotCleared;
    std::string strCancel;
};
REPLAYSAVETEXTS GetReplaySaveTexts(int nPrevious, BOOL bEnglish, const std::string& strClearedPath,
                                   const std::string& strNotClearedPath);

// The replay-save question with the two proposed full paths; IDOK with the
// chosen one in strPath, 0 (path empty) when cancelled or closed.
int RunReplaySaveDialog(HWND hOwner, int nPrevious, const std::string& strClearedPath,
                        const std::string& strNotClearedPath, std::string& strPath);

// Where a dialog of nWidth x nHeight pixels stands: centred on the main
// window's client area, or on the 640 x 480 screen when full screen.
POINT DialogPlacement(HWND hOwner, BOOL bFullScreen, int nWidth, int nHeight);
