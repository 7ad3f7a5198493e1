// A stage held in memory: play constants, a block map of its own size, the
// variables, switches, input, animation lengths and character lists set by its
// owner, and a reporter that records what it was given. It serves the actors'
// tests and benchmarks, where no stage-play scene exists.
#pragma once
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"
#include "game/actors/MessageWin.h"
#include "editor/data/EdStageParts.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class cSimpleStage : public cStageServices {
public:
    class cRecorder : public cErrorReporter {
    public:
        void Error(const char* lpText) override { m_Errors.push_back(lpText); }
        void Debug(const char* lpText) override { m_Debug.push_back(lpText); }
        std::vector<std::string> m_Errors, m_Debug;
    };

    // A stage of nCols x nRows cells, installed as the stage being played
    // until destroyed (a stage made while another is installed gives it back).
    cSimpleStage(int nCols = 20, int nRows = 15);
    ~cSimpleStage() override;

    const cPlayConstants& Constants() override { return m_Constants; }
    cScroll& ScrollX() override { return m_ScrollX; }
    cScroll& ScrollY() override { return m_ScrollY; }
    BOOL Compat(int n) override { return m_Compat.count(n) ? m_Compat[n] : FALSE; }
    cLogicRandom& Random() override { return m_Random; }
    cErrorReporter& Errors() override { return m_Reporter; }
    int MapShift() override { return m_nShift; }
    cBlockCell* CellAt(int n) override { return n >= 0 && n < (int)m_Map.size() ? &m_Map[n] : nullptr; }
    BOOL IsBlockEnabled(cBlockCell& cell) override { return m_bBlocksEnabled; }
    BOOL CheckFlowConditions(cActor& actor, cFlowRun& run) override
    {
        return m_fnConditions ? m_fnConditions(actor, run) : TRUE;
    }
    const cActorInput& Input(int n) override { return n >= 0 && n < 2 ? m_Input[n] : m_Input[0]; }
    int AnimeLength(int n) override { return m_AnimeLengths.count(n) ? m_AnimeLengths[n] : 0; }
    const cAnimPatternTable* AnimePatterns(int) override { return nullptr; }
    cVector<int>& CommonVars() override { return m_CommonVars; }
    cVector<int>& StageVars() override { return m_StageVars; }
    cPlayStatus& Status() override { return m_Status; }
    cActor* FirstPlayer() override { return m_pPlayer; }
    cActor* FindPlayerById(int nId) override { return m_pPlayer && m_pPlayer->m_nId == nId ? m_pPlayer : nullptr; }
    int& EndCode() override { return m_nEndCode; }
    const cHitRanges& HitRanges() override { return m_HitRanges; }
    cVector<char>& ActivationSwitches() override { return m_Switches; }
    int SubStep() override { return m_nSubStep; }
    int& ListMessageShown() override { return m_nListMessage; }
    BOOL IsTestPlay() override { return m_bTestPlay; }
    void AddPopup(int nKind, int nNumber, int nFrame, int nCharaId) override
    {
        m_Popups.push_back({ nKind, nNumber, nFrame, nCharaId });
    }
    int ApplyItemToPlayer(cItem&) override
    {
        m_nItemsGiven++;
        return m_nItemResult;
    }
    void AddContactEffect(int nEffect, const cRectD&, const cRectD&, int) override { m_Effects.push_back(nEffect); }
    void PlaySe(int nSound) override { m_Sounds.push_back(nSound); }
    cActor* FindCharaById(int nId) override
    {
        for (auto& list : m_Factions) {
            for (cActor* a : list) {
                if (a && a->m_nId == nId && !a->m_nDead) {
                    return a;
                }
            }
        }
        return nullptr;
    }
    cVector<cActor*>& FactionList(int n) override
    {
        m_NoActors.clear();
        return n >= 0 && n < FACTION_COUNT ? m_Factions[n] : m_NoActors;
    }

    // The scene's requests, recorded.
    BOOL IsCharaBlocked(const cActor& a) override { return a.IsInBlock(); }
    void RequestBgm(int nId, int nLoop) override { m_Bgms.push_back({ nId, nLoop }); }
    BOOL CloseRequested() override { return m_bCloseRequested; }
    void AddEffect(const cEffectStart& e) override { m_Started.push_back(e); }
    void ClearEffects() override { m_nEffectClears++; }
    void StartScreenEffect(int nEffect, int nType, int nLoop) override
    {
        m_ScreenEffects.push_back({ nEffect, nType, nLoop });
    }
    int ShowPicture(const cPictureStart& p) override
    {
        m_Pictures.push_back(p);
        return (int)m_Pictures.size();
    }
    void RemovePicture(int nKey) override { m_RemovedPictures.push_back(nKey); }
    void ErasePictures(BOOL bById, int nId) override { m_Erased.push_back({ bById, nId }); }
    void SetScreenColor(const cScreenColorChange& c) override { m_Colors.push_back(c); }
    cEdBackground* Background(int n) override
    {
        return n >= 0 && n < (int)m_Backgrounds.size() ? &m_Backgrounds[n] : nullptr;
    }
    void PauseFor(int nSoundKind, BOOL bWaitKey, int nFrames) override
    {
        m_Pauses.push_back({ nSoundKind, bWaitKey, nFrames });
    }
    // The message windows, and what each pause saw of them: the count and
    // the follows flag of a message's pause (-1 for other pauses).
    std::list<cMessageWin>* MessageWindows() override { return &m_Messages; }
    void PauseForMessage(BOOL bWaitKey, int nFrames, BOOL bFollows) override
    {
        m_MessagePauses.push_back({ bWaitKey, nFrames, bFollows, (int)m_Messages.size() });
        PauseFor(1, bWaitKey, nFrames);
    }
    void PauseOnLeftWait(BOOL bMessage) override
    {
        m_LeftWaitPauses.push_back({ bMessage, (int)m_Messages.size(), (int)m_Pictures.size() });
    }
    void PlaySystemSe(int nSound) override { m_SystemSounds.push_back(nSound); }
    BOOL IsStoryPlay() override { return m_bStoryPlay; }
    void RequestAutoSave(BOOL bSave) override { m_bAutoSaveRequest = bSave; }
    BOOL m_bAutoSaveRequest = FALSE;
    std::list<cMessageWin> m_Messages;
    std::vector<std::vector<int>> m_MessagePauses;
    // Pauses on the left wait: message or not, the windows and pictures shown.
    std::vector<std::vector<int>> m_LeftWaitPauses;
    std::vector<int> m_SystemSounds;
    BOOL m_bStoryPlay = FALSE;
    void VanishShots(int nFaction, BOOL bOnScreenOnly) override { m_VanishedShots.push_back({ nFaction, bOnScreenOnly }); }
    BOOL RemoveAttack(void* lpAttack) override
    {
        m_RemovedAttacks.push_back(lpAttack);
        return !m_bInAttackPass;
    }
    const cEdStage* PlayedStage() override { return m_pStage; }
    void RequestDeathCheck() override { m_nDeathChecks++; }
    void RebuildSightMask() override { m_nSightRebuilds++; }
    void AutoScrollChanged(int nAxis) override { m_AutoScrollChanges.push_back(nAxis); }

    // Puts a solid block into the cell at map column and row (stage + margin).
    void PutBlock(int nCol, int nRow, int nType = BLOCK_TYPE_SOLID);
    // Feeds one frame of input to player 0.
    void Press(WORD wDir, WORD wButtons) { m_Input[0].Update(wDir, wButtons); }

    cPlayConstants m_Constants;
    cScroll m_ScrollX, m_ScrollY;
    std::map<int, BOOL> m_Compat;
    cLogicRandom m_Random;
    cRecorder m_Reporter;
    int m_nShift = 0;
    std::vector<cBlockCell> m_Map;
    BOOL m_bBlocksEnabled = TRUE;
    std::function<BOOL(cActor&, cFlowRun&)> m_fnConditions;
    cActorInput m_Input[2];
    std::map<int, int> m_AnimeLengths;
    cSimpleStage* m_pPrevious = nullptr;
    static cSimpleStage* s_pCurrent;
    cVector<int> m_CommonVars = cVector<int>(1001, 0);
    cVector<int> m_StageVars = cVector<int>(1000, 0);
    cPlayStatus m_Status;
    cActor* m_pPlayer = nullptr;
    int m_nEndCode = 0;
    cHitRanges m_HitRanges;
    cVector<char> m_Switches = cVector<char>(60, 0);
    int m_nSubStep = 1;
    int m_nListMessage = 0;
    BOOL m_bTestPlay = FALSE;
    std::vector<std::vector<int>> m_Popups; // kind, number, frame, character id
    int m_nItemsGiven = 0;
    int m_nItemResult = 0;
    std::vector<int> m_Effects;
    std::vector<int> m_Sounds; // the sounds played, in order
    cVector<cActor*> m_Factions[FACTION_COUNT];
    cVector<cActor*> m_NoActors;

    std::vector<std::pair<int, int>> m_Bgms;
    BOOL m_bCloseRequested = FALSE;
    std::vector<cEffectStart> m_Started;
    int m_nEffectClears = 0;
    std::vector<std::vector<int>> m_ScreenEffects;
    std::vector<cPictureStart> m_Pictures;
    std::vector<int> m_RemovedPictures;
    std::vector<std::pair<BOOL, int>> m_Erased;
    std::vector<cScreenColorChange> m_Colors;
    std::vector<cEdBackground> m_Backgrounds;
    std::vector<std::vector<int>> m_Pauses;
    std::vector<std::pair<int, BOOL>> m_VanishedShots;
    std::vector<void*> m_RemovedAttacks;
    BOOL m_bInAttackPass = FALSE;
    const cEdStage* m_pStage = nullptr;
    int m_nDeathChecks = 0;
    int m_nSightRebuilds = 0;
    std::vector<int> m_AutoScrollChanges;
};
