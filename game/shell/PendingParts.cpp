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

void PendingRestoreDevice() { Pending("DDRestoreSurface"); }
