// Replays: player 1's direction and button words of one stage play, each
// stored run-length coded, with the play's random seed and cleared flag. A
// replay file holds the stage, this record and the progress at stage start.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"

#include <string>
#include <vector>

const int REPLAY_CLEARED_FROM = 931; // files of earlier versions have no cleared flag
const int REPLAY_PROGRESS_FROM = 173; // files of earlier versions hold no progress

class cReplay : public cRecord {
public:
    RECORD_LOAD_COPY(cReplay)
    cReplay();

    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;

    // Adds one frame's words: a word equal to its stream's last value lengthens
    // that run, any other starts a new run of 1.
    void Record(WORD wDirection, WORD wButtons);
    // One frame's words; 1 (words untouched) once either stream is used up.
    int Play(WORD* lpDirection, WORD* lpButtons);
    // The streams, the seed and the cleared flag (not the playback position).
    void Assign(const cReplay& src);
    // Empties the streams and the playback position, clears the flag.
    void Reset(int nSeed);
    void Rewind();
    BOOL HasRecord() const { return !m_vDirections.empty(); }

    // Writes stage, this record and progress into a temporary file that
    // replaces lpPath only when every write succeeded, then makes the file
    // read-only. FALSE (nothing changed) while the error flag is set, when
    // lpPath is a read-only file or when any step fails.
    BOOL SaveFile(const char* lpPath, cRecord& stage, cRecord& progress);
    // Reads a replay file: the stage, this record and, in files of version
    // 173 and later, the progress. All or nothing: a file that cannot be
    // opened, is newer than the program or is damaged anywhere gives FALSE and
    // leaves all three as they were. The stage's reading ends with its end marker.
    BOOL LoadFile(const char* lpPath, cRecord& stage, cRecord& progress);

    std::vector<short> m_vDirections;
    std::vector<short> m_vButtons;
    std::vector<int> m_vDirectionRuns;
    std::vector<int> m_vButtonRuns;
    int m_nSeed;
    int m_nCleared;
    // The data version of the file it was loaded from; 0 for one recorded
    // here (it plays by the current rules).
    int m_nVersion = 0;
    // Playback position: the index into each stream and the frames played of its current run.
    int m_nDirectionIndex;
    int m_nButtonIndex;
    int m_nDirectionFrames;
    int m_nButtonFrames;
};

// What the replay file name is made of besides the stage path.
struct REPLAYNAMESOURCE {
    SYSTEMTIME time;           // local time of the save
    BOOL bUseStageName;        // the system data's replay-name switch
    std::string strStageName;  // the loaded stage's name
    int nVariation[3];         // the progress's variation flag, variable and value
    const char* lpFolder;      // "user_data\\rpl4\\" unless a test gives another
};

// The proposed name of a replay of the stage at lpStagePath: the date and time,
// the stage part (file name or, by the switch, the stage's name, with
// characters a file name cannot hold replaced by '_'), "_CLEAR_" when
// cleared and the replay extension; " (n)" for n = 2 .. 999 before the
// extension while the name exists. A full path; empty for an empty stage path.
void BuildReplayFileName(std::string& strOut, const char* lpStagePath, BOOL bCleared, const REPLAYNAMESOURCE& src);

// The replay extension of this program's data version: "rpl4_962".
std::string ReplayExtension();

// The automatic save when a play ends, with the game's state handed in.
struct REPLAYAUTOSAVE {
    BOOL bPlayback;         // the game plays a replay back
    BOOL bRecordingOn;      // the system data's replay switch (System.ini may override)
    BOOL bOpening;          // start-up's opening mark
    BOOL bTestPlay;         // a test play started by the editor
    BOOL* lpSavedThisPlay;  // set once this play was saved automatically; cleared at stage start
    int nAutoSaveOption;    // 0 never, 1 cleared plays only, 2 every play
    // The space free to the caller (GetDiskFree), the box of a failure and the save.
    DWORD (*lpGetFree)();
    void (*lpShowError)(const char* lpText);
    BOOL (*lpSave)(void* lpContext, const char* lpPath);
    void* lpContext;
};
const DWORD REPLAY_MIN_FREE = 123289600; // bytes, about 100 MB more than a big replay
extern const char* const g_lpReplayNoSpaceText;
extern const char* const g_lpReplaySaveFailedText;
// 1 when a save was attempted. A failed save is shown and logged and play goes
// on: closing the game would refuse every later save of the player's progress.
int AutoSaveReplay(cReplay& replay, const char* lpName, const REPLAYAUTOSAVE& state);
