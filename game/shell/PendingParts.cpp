#include "framework/Base.h"
#include "game/shell/PendingParts.h"
#include "framework/Log.h"
#include "game/shell/ListScene.h"

#include <mutex>
#include <set>

namespace {

// Logs the stand-in's name once per run.
void Pending(const char* lpName)
{
    static std::mutex lock;
    static std::set<std::string> logged;
    std::lock_guard<std::mutex> guard(lock);
    if (logged.insert(lpName).second) {
        WriteLog("%s: not built yet, nothing done", lpName);
    }
}

} // namespace

void PendingInitCmdParamDefs() { Pending("InitCmdParamDefs"); }


void PendingLoadUserRecords() { LoadListChoices(); }
void PendingSaveUserRecords() { SaveListChoices(); }
void PendingApplyReplayOptions() { Pending("Replay options of the options record"); }


int PendingSoundVolumeStep()
{
    // The options record's default step, full volume.
    return 10;
}

void PendingResetProgress() { Pending("cProgress::Reset"); }


void PendingEnterSingleStage() { Pending("The progress's challenge-start flag"); }

void PendingSetStagePlayCloseRequest(int bOn) { Pending("The stage-play scene's close request"); }

int PendingRankingNameDialog(HWND hOwner)
{
    Pending("Ranking-name dialog");
    return 0;
}

int PendingOpenStageDialog(HWND hOwner)
{
    Pending("File selection dialog (stage)");
    return 0;
}

int PendingOpenReplayDialog(HWND hOwner)
{
    Pending("File selection dialog (replay open)");
    return 0;
}

int PendingSaveReplayDialog(HWND hOwner, int nPrevious)
{
    Pending("File selection dialog (replay save)");
    return 0;
}

int PendingReplaySaveQuestion(HWND hOwner, int nPrevious)
{
    Pending("Replay-save question");
    return 0;
}

void PendingRestoreDevice() { Pending("DDRestoreSurface"); }
