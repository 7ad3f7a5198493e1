#include "framework/Base.h"
#include "editor/data/EdSystem.h"

#include <climits>

namespace {

// A field that files of versions nFrom <= v < nBelow get as nValue.
struct cSystemValueRule {
    int m_nFrom;
    int m_nBelow;
    int cEdSystem::*m_pnField;
    int m_nValue;
};

const int ALL = INT_MIN;

// In rule order; each sets a field that the older files lack or whose meaning
// changed, mostly the compatibility switch of the behaviour they were made for.
const cSystemValueRule g_SystemValueRuleTable[] = {
    { ALL, 113, &cEdSystem::m_bTestFlowsAlways, 0 },
    { ALL, 157, &cEdSystem::m_bTitleImage, 0 },
    { ALL, 167, &cEdSystem::m_bStoryHighScore, 1 },
    { ALL, 167, &cEdSystem::m_bStoryTotalScore, 1 },
    { ALL, 167, &cEdSystem::m_bChallengeHighScore, 1 },
    { ALL, 167, &cEdSystem::m_bChallengeTotalScore, 1 },
    { ALL, 170, &cEdSystem::m_bEvenPitch, 0 },
    { ALL, 184, &cEdSystem::m_bAllowReplaySave, 1 },
    { ALL, 185, &cEdSystem::m_bOneUpOnClear, 1 },
    { ALL, 187, &cEdSystem::m_nBitmapFormat, 0 },
    { ALL, 188, &cEdSystem::m_bStoryResetVars, 1 },
    { ALL, 188, &cEdSystem::m_bChallengeResetVars, 1 },
    { ALL, 188, &cEdSystem::m_bFreeResetVars, 1 },
    { ALL, 191, &cEdSystem::m_bMapOnEachDeath, 0 },
    { ALL, 191, &cEdSystem::m_bShowLivesOnMap, 0 },
    { ALL, 192, &cEdSystem::m_bTestResetVars, 1 },
    { ALL, 205, &cEdSystem::m_nFont, 60 },
    { ALL, 214, &cEdSystem::m_bCompat1, 1 },
    { ALL, 224, &cEdSystem::m_bStoryRetry, 0 },
    { ALL, 224, &cEdSystem::m_bChallengeRetry, 0 },
    { ALL, 261, &cEdSystem::m_bCompat2, 1 },
    { ALL, 272, &cEdSystem::m_bDeathEffectOnKill, 0 },
    { ALL, 287, &cEdSystem::m_bInvincibleEffect, 0 },
    { ALL, 515, &cEdSystem::m_nInvincibleEffectSpeed, 16 },
    { ALL, 525, &cEdSystem::m_bCompat3, 1 },
    { ALL, 555, &cEdSystem::m_bCompat4, 1 },
    { ALL, 617, &cEdSystem::m_bCompat5, 1 },
    { 617, 637, &cEdSystem::m_bCompat5, 0 },
    { ALL, 669, &cEdSystem::m_bCompat6, 1 },
    { ALL, 670, &cEdSystem::m_nD3DAutoBpp, 0 },
    { ALL, 670, &cEdSystem::m_nDDAutoBpp, 2 },
    { ALL, 677, &cEdSystem::m_bCompat7, 1 },
    { ALL, 695, &cEdSystem::m_bCompat8, 1 },
    { ALL, 696, &cEdSystem::m_bCompat9, 1 },
    { ALL, 697, &cEdSystem::m_bCompat10, 1 },
    { ALL, 721, &cEdSystem::m_bCompat11, 1 },
    { ALL, 728, &cEdSystem::m_bCompat12, 1 },
    { ALL, 733, &cEdSystem::m_bCompat13, 1 },
    { ALL, 744, &cEdSystem::m_bCompat14, 1 },
    { ALL, 749, &cEdSystem::m_bCompat15, 1 },
    { ALL, 752, &cEdSystem::m_bCompat16, 1 },
    { ALL, 757, &cEdSystem::m_bStoryMapReturn, 0 },
    { ALL, 763, &cEdSystem::m_bCompat17, 1 },
    { ALL, 763, &cEdSystem::m_bCompat18, 1 },
    { ALL, 768, &cEdSystem::m_bCompat19, 1 },
    { ALL, 773, &cEdSystem::m_bCompat20, 1 },
    { ALL, 781, &cEdSystem::m_bCompat21, 1 },
    { ALL, 782, &cEdSystem::m_bCompat22, 1 },
    { ALL, 783, &cEdSystem::m_bCompat23, 1 },
    { ALL, 793, &cEdSystem::m_bCompat24, 1 },
    { ALL, 805, &cEdSystem::m_bCompat25, 1 },
    { ALL, 808, &cEdSystem::m_bCompat26, 1 },
    { ALL, 818, &cEdSystem::m_bCompat27, 1 },
    { ALL, 818, &cEdSystem::m_bCompat28, 1 },
    { ALL, 819, &cEdSystem::m_bCompat29, 1 },
    { ALL, 821, &cEdSystem::m_bNewGameChoosesFile, 0 },
    { ALL, 822, &cEdSystem::m_bCompat30, 1 },
    { ALL, 827, &cEdSystem::m_bCompat31, 1 },
    { ALL, 831, &cEdSystem::m_bCompat32, 1 },
    { 817, 833, &cEdSystem::m_bCompat33, 1 },
    { ALL, 837, &cEdSystem::m_bCompat34, 1 },
    { ALL, 838, &cEdSystem::m_bPauseKey, 1 },
    { ALL, 839, &cEdSystem::m_bCompat35, 1 },
    { ALL, 841, &cEdSystem::m_bCompat36, 1 },
    { ALL, 845, &cEdSystem::m_bCompat37, 1 },
    { ALL, 845, &cEdSystem::m_bCompat38, 1 },
    { ALL, 845, &cEdSystem::m_bCompat39, 1 },
    { ALL, 656, &cEdSystem::m_bCompat40, 0 },
    { 656, 845, &cEdSystem::m_bCompat40, 1 },
    { ALL, 855, &cEdSystem::m_nCharaDrawType, 1 },
    { ALL, 861, &cEdSystem::m_bCompat41, 1 },
    { ALL, 875, &cEdSystem::m_bCompat42, 1 },
    { 822, 894, &cEdSystem::m_bCompat43, 1 },
    { ALL, 895, &cEdSystem::m_bCompat44, 1 },
    { 890, 896, &cEdSystem::m_bCompat45, 1 },
    { ALL, 897, &cEdSystem::m_bCompat46, 1 },
    { ALL, 904, &cEdSystem::m_bCompat47, 1 },
    { ALL, 912, &cEdSystem::m_bCompat48, 1 },
    { ALL, 913, &cEdSystem::m_bCompat49, 1 },
    { ALL, 932, &cEdSystem::m_bShowNote, 0 },
    { ALL, 943, &cEdSystem::m_bOldFileDialog, 1 },
};

// Makes the list n entries, moves entries i .. n-2 one place up (the last is
// dropped) and puts x at i.
template <class T>
void InsertShifted(cVector<T>& v, int n, int i, const T& x)
{
    v.resize(n);
    v.ShiftUp(i);
    v.At(i) = x;
}

void InsertTerm(cVector<cString>& v, int i, const char* lpText)
{
    InsertShifted(v, SYSTEM_TERM_COUNT, i, cString(lpText));
}

void InsertOptionMenu(cVector<cCmd>& v, int i, int bShown, const char* lpLabel)
{
    InsertShifted(v, SYSTEM_OPTION_MENU_COUNT, i, cCmd(bShown, lpLabel));
}

void InsertIniOption(cVector<cIniOption>& v, int i, const char* lpKey, int nValue)
{
    InsertShifted(v, INI_OPTION_COUNT, i, MakeIniNumber(lpKey, nValue));
}

} // namespace

// The rules of each list run in their own order; no rule reads what a rule of
// another list writes, and the field rules read only what the value rules set.
void cEdSystem::ApplyUpgradeRules(int nVersion)
{
    ApplyValueRules(nVersion);
    UpgradeDisplay(nVersion);
    UpgradeStock(nVersion);
    UpgradeTerms(nVersion);
    UpgradeMenus(nVersion);
    UpgradeModeLists(nVersion);
    UpgradeIniOptions(nVersion);
    UpgradeScreens(nVersion);
}

void cEdSystem::ApplyValueRules(int nVersion)
{
    for (const cSystemValueRule& rule : g_SystemValueRuleTable) {
        if (nVersion >= rule.m_nFrom && nVersion < rule.m_nBelow) {
            this->*rule.m_pnField = rule.m_nValue;
        }
    }
}

void cEdSystem::UpgradeDisplay(int nVersion)
{
    if (nVersion < 187) {
        m_byTransparentR = 0;
        m_byTransparentG = 177;
        m_byTransparentB = 0;
    }
    if (nVersion < 289) {
        m_bColourAnim256 = m_nBitmapFormat == 0 ? 1 : 0;
    }
    if (nVersion < 587) {
        m_vStatusItems.resize(SYSTEM_STATUS_COUNT);
        for (int i = 2; i <= 3; i++) {
            m_vStatusItems.At(i).m_nWarnValue = 33;
            m_vStatusItems.At(i).m_nWarnUnit = 1;
        }
    }
    if (nVersion < 932) {
        m_strNote = g_lpDefaultSystemNote;
    }
    if (nVersion < 943) {
        m_bAllowManualReplaySave = m_bAllowReplaySave;
    }
}

void cEdSystem::UpgradeStock(int nVersion)
{
    if (nVersion < 168) {
        InsertShifted(m_bbStock, SYSTEM_STOCK_COUNT, 16, (BYTE)1);
    }
    if (nVersion < 201) {
        InsertShifted(m_bbStock, SYSTEM_STOCK_COUNT, 14, (BYTE)0);
    }
    if (nVersion < 210) {
        InsertShifted(m_bbStock, SYSTEM_STOCK_COUNT, 9, (BYTE)0);
    }
    if (nVersion < 501) {
        m_bbStockReset.resize(SYSTEM_STOCK_COUNT);
        m_bbStockReset.Fill(0);
    }
}

void cEdSystem::UpgradeTerms(int nVersion)
{
    if (nVersion < 169) {
        InsertTerm(m_vstrTerms, 12, "保存先が不明です！一度は「セーブ」して下さい！");
        InsertTerm(m_vstrTerms, 12, "オートセーブＯＦＦ");
        InsertTerm(m_vstrTerms, 12, "オートセーブＯＮ");
    }
    if (nVersion < 181) {
        InsertTerm(m_vstrTerms, 8, "残りHP");
        InsertTerm(m_vstrTerms, 9, "残りSP");
    }
    if (nVersion < 193) {
        InsertTerm(m_vstrTerms, 22, "リトライ");
        InsertTerm(m_vstrTerms, 23, "マップへ戻る");
    }
    if (nVersion < 756) {
        InsertTerm(m_vstrTerms, 22, "マップへ戻る");
    }
    if (nVersion < 932) {
        InsertTerm(m_vstrTerms, 23, "次のリプレイへ");
        InsertTerm(m_vstrTerms, 24, "前のリプレイへ");
    }
    if (nVersion < 943) {
        InsertTerm(m_vstrTerms, 25, "リプレイの選択へ");
        // The replay-mode help and sort kinds of 32 to 38 were new.
        for (int i = 32; i <= 38; i++) {
            m_vstrTerms.At(i) = GetDefaultTerm(i);
        }
    }
}

void cEdSystem::UpgradeMenus(int nVersion)
{
    if (nVersion < 169) {
        InsertShifted(m_vMapMenu, SYSTEM_MAP_MENU_COUNT, 1, cCmd(1, "オートセーブ"));
    }
    if (nVersion < 932) {
        InsertOptionMenu(m_vOptionMenu, 5, 0, "リプレイ自動保存");
        InsertOptionMenu(m_vOptionMenu, 6, 0, "リプレイ再生順");
    }
    if (nVersion < 934) {
        InsertOptionMenu(m_vOptionMenu, 7, 0, "リプレイのメッセージ自動進行秒数");
    }
    if (nVersion < 952) {
        InsertOptionMenu(m_vOptionMenu, 1, 1, "ゲームパッド");
    }
}

void cEdSystem::UpgradeModeLists(int nVersion)
{
    if (nVersion < 181) {
        for (auto& ranking : m_vModeRankings) {
            ranking.m_bbItems.resize(cModeRanking::ITEM_COUNT);
            ranking.m_bbItems.At(3) = 0;
            ranking.m_bbItems.At(4) = 0;
        }
    }
    if (nVersion < 191) {
        m_nnInfiniteLives = cVector<int>{ 0, 0, 0, 1 };
    }
}

void cEdSystem::UpgradeIniOptions(int nVersion)
{
    if (nVersion < 286) {
        InsertIniOption(m_vIniOptions, INI_DIRECT3D, "Direct3D", 1);
        if (m_vIniOptions.At(INI_VSYNC).m_nValue >= 3) {
            m_vIniOptions.At(INI_VSYNC).m_nValue = 2;
        }
    }
    if (nVersion < 567) {
        InsertIniOption(m_vIniOptions, 4, "DD_VideoStretch", 0);
    }
    if (nVersion < 568) {
        InsertIniOption(m_vIniOptions, 4, "D3D_FontCache", 0);
        InsertIniOption(m_vIniOptions, 5, "DD_FontCache", 1);
    }
    if (nVersion < 672) {
        m_vIniOptions.resize(INI_OPTION_COUNT);
        m_vIniOptions.At(INI_ENGLISH) = MakeIniNumber("English", 0);
    }
    if (nVersion < 842) {
        m_vIniOptions.resize(INI_OPTION_COUNT);
        m_vIniOptions.At(INI_MIDI_DIRECTMUSIC) = MakeIniNumber("Midi_DirectMusic", 1);
    }
}

void cEdSystem::UpgradeScreens(int nVersion)
{
    if (nVersion < 202) {
        m_bbBgmLoop.resize(SYSTEM_BGM_COUNT);
        m_bbBgmLoop.Fill(1);
    }
    if (nVersion < 942) {
        // The replay and option screens take the free-mode music.
        m_nnBgm.resize(SYSTEM_BGM_COUNT);
        m_bbBgmLoop.resize(SYSTEM_BGM_COUNT);
        for (int i = 4; i <= 5; i++) {
            m_nnBgm.At(i) = m_nnBgm.At(3);
            m_bbBgmLoop.At(i) = m_bbBgmLoop.At(3);
        }
    }
}
