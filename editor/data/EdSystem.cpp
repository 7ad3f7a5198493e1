#include "framework/Base.h"
#include "editor/data/EdSystem.h"
#include "editor/data/SystemFields.h"

const char* const g_lpSystemDataPath = "data\\System.dat";

namespace {

int (*s_lpGetBgmCount)() = nullptr;

const char* const g_DefaultTermTable[SYSTEM_TERM_COUNT] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
    "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける", "リトライ", "マップへ戻る",
    "次のリプレイへ", "前のリプレイへ", "リプレイの選択へ", "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
    "F3キーでランキングへ登録",
    "Cキー：ソートの切り替え", "Vキー：エクスプローラーで開く", "Aキー：ファイル情報の更新",
    "更新日時順↓（推奨）", "更新日時順↑", "ファイル名順↓", "ファイル名順↑",
};

const char* const g_TitleMenuTable[SYSTEM_TITLE_MENU_COUNT] = {
    "はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう",
};
const char* const g_MapMenuTable[SYSTEM_MAP_MENU_COUNT] = {
    "セーブ", "オートセーブ", "もどる", "タイトルへ",
};
const char* const g_OptionMenuTable[SYSTEM_OPTION_MENU_COUNT] = {
    "カラー", "ゲームパッド", "BGM", "SE", "ランキング登録", "ランキング登録名",
    "リプレイ自動保存", "リプレイ再生順", "リプレイのメッセージ自動進行秒数", "もどる",
};
const char* const g_RankingModeTable[SYSTEM_RANKING_MODE_COUNT] = {
    "手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）", "自動登録（登録名固定）",
};
const char* const g_ReplaySaveModeTable[SYSTEM_REPLAY_SAVE_MODE_COUNT] = {
    "自動保存しない", "ステージクリア時のみ", "全て保存",
};
const char* const g_ReplayOrderTable[SYSTEM_REPLAY_ORDER_COUNT] = {
    "ソート順", "ソート順＆ステージクリアのみ", "同じリプレイをリピート",
};

struct cStatusItemDefault {
    int m_nDigits;
    const char* m_lpLabel;
};
// World score, score, HP, SP, remaining lives.
const cStatusItemDefault g_StatusItemDefaultTable[SYSTEM_STATUS_COUNT] = {
    { 4, "スコア" }, { 3, "スコア" }, { 0, "HP" }, { 0, "SP" }, { 2, "人" },
};

// Stock entries that carry over by default: graphic, basic animation set,
// maximum HP and SP, body-hit power and impact, impact resistance, stopping
// under inertia, action.
const int g_DefaultStockTable[] = { 0, 1, 13, 14, 16, 17, 19, 20, 21 };

template <class T, size_t N>
void SetTexts(cVector<T>& v, const char* const (&table)[N])
{
    v.Reset((int)N);
    for (size_t i = 0; i < N; i++) {
        v.At((int)i) = table[i];
    }
}

void SetMenu(cVector<cCmd>& v, const char* const* lpLabels, int nCount)
{
    v.Reset(nCount);
    for (int i = 0; i < nCount; i++) {
        v.At(i).m_strLabel = lpLabels[i];
    }
}

// Cuts a list to the length of its default or fills the missing entries from
// the default of their position.
template <class T>
void FitToDefault(cVector<T>& v, const cVector<T>& vDefault)
{
    if (v.size() > vDefault.size()) {
        v.resize(vDefault.size());
    }
    for (size_t i = v.size(); i < vDefault.size(); i++) {
        v.push_back(vDefault[i]);
    }
}

} // namespace

int GetTermLengthLimit(int nIndex)
{
    // The last index of each run of terms that share a limit.
    static const struct { int m_nLast; int m_nLimit; } s_Runs[] = {
        { 9, 8 }, { 15, 12 }, { 16, 24 }, { 27, 12 }, { 34, 16 }, { 38, 10 },
    };
    for (auto& run : s_Runs) {
        if (nIndex >= 0 && nIndex <= run.m_nLast) {
            return run.m_nLimit;
        }
    }
    return 0;
}

const char* GetDefaultTerm(int nIndex)
{
    return nIndex >= 0 && nIndex < SYSTEM_TERM_COUNT ? g_DefaultTermTable[nIndex] : "";
}

cEdSystem::cEdSystem()
{
    m_nScratch = 0;
    SetDefaults();
}

void cEdSystem::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_strTitle);
    for (int i = 0; i < g_nSystemFieldCount; i++) {
        const cSystemField& f = g_SystemFieldTable[i];
        if (nVersion < f.m_nFrom || nVersion > f.m_nTo) {
            continue;
        }
        if (f.m_pnField) {
            DeclareField(&(this->*f.m_pnField));
        } else {
            DeclareField(&(this->*f.m_pbyField));
        }
    }
    if (nVersion >= 932) {
        DeclareField(&m_strNote);
    }
}

void cEdSystem::SetDefaults()
{
    Clear();
    for (int i = 0; i < g_nSystemFieldCount; i++) {
        const cSystemField& f = g_SystemFieldTable[i];
        if (f.m_pnField) {
            this->*f.m_pnField = f.m_nDefault;
        } else {
            this->*f.m_pbyField = (BYTE)f.m_nDefault;
        }
    }
    m_strTitle.clear();
    m_strNote = g_lpDefaultSystemNote;
    SetDefaultLists();
    SetDefaultTexts();
}

void cEdSystem::SetDefaultLists()
{
    m_bbStock.Reset(SYSTEM_STOCK_COUNT);
    for (int n : g_DefaultStockTable) {
        m_bbStock.At(n) = 1;
    }
    m_bbStockReset.Reset(SYSTEM_STOCK_COUNT);
    m_bbStockReset.At(11) = 1;
    m_bbStockReset.At(12) = 1;
    m_vStatusItems.Reset(SYSTEM_STATUS_COUNT);
    for (int i = 0; i < SYSTEM_STATUS_COUNT; i++) {
        cStatusItem& item = m_vStatusItems.At(i);
        item.m_bShown = 1;
        item.m_bSymbol = 1;
        item.m_nDigits = g_StatusItemDefaultTable[i].m_nDigits;
        item.m_strLabel = g_StatusItemDefaultTable[i].m_lpLabel;
    }
    m_nnLives = cVector<int>{ 5, 5, 5, 99 };
    m_nnInfiniteLives = cVector<int>{ 1, 1, 1, 1 };
    m_vModeRankings.Reset(PLAY_MODE_COUNT);
    for (int i = 0; i < PLAY_TEST; i++) {
        m_vModeRankings.At(i).m_bOn = 1;
        m_vModeRankings.At(i).m_bbItems.Fill(1);
    }
    m_nnBgm.Reset(SYSTEM_BGM_COUNT);
    m_bbBgmLoop.Reset(SYSTEM_BGM_COUNT);
    m_bbBgmLoop.Fill(1);
    SetDefaultIniOptions(m_vIniOptions);
}

void cEdSystem::SetDefaultTexts()
{
    SetTexts(m_vstrTerms, g_DefaultTermTable);
    m_vstrSounds.Reset(SYSTEM_SOUND_COUNT);
    SetMenu(m_vTitleMenu, g_TitleMenuTable, SYSTEM_TITLE_MENU_COUNT);
    SetMenu(m_vMapMenu, g_MapMenuTable, SYSTEM_MAP_MENU_COUNT);
    SetMenu(m_vOptionMenu, g_OptionMenuTable, SYSTEM_OPTION_MENU_COUNT);
    SetTexts(m_vstrRankingModes, g_RankingModeTable);
    SetTexts(m_vstrReplaySaveModes, g_ReplaySaveModeTable);
    SetTexts(m_vstrReplayOrders, g_ReplayOrderTable);
}

void cEdSystem::SetBgmCountSource(int (*lpGetCount)())
{
    s_lpGetBgmCount = lpGetCount;
}

void cEdSystem::FixListLengths()
{
    static const cEdSystem s_Default;
    FitToDefault(m_bbStock, s_Default.m_bbStock);
    FitToDefault(m_bbStockReset, s_Default.m_bbStockReset);
    FitToDefault(m_vStatusItems, s_Default.m_vStatusItems);
    FitToDefault(m_nnLives, s_Default.m_nnLives);
    FitToDefault(m_nnInfiniteLives, s_Default.m_nnInfiniteLives);
    FitToDefault(m_vModeRankings, s_Default.m_vModeRankings);
    for (auto& ranking : m_vModeRankings) {
        ranking.m_bbItems.resize(cModeRanking::ITEM_COUNT);
    }
    FitToDefault(m_vstrTerms, s_Default.m_vstrTerms);
    FitToDefault(m_vstrSounds, s_Default.m_vstrSounds);
    FitToDefault(m_nnBgm, s_Default.m_nnBgm);
    FitToDefault(m_bbBgmLoop, s_Default.m_bbBgmLoop);
    FitToDefault(m_vTitleMenu, s_Default.m_vTitleMenu);
    FitToDefault(m_vMapMenu, s_Default.m_vMapMenu);
    FitToDefault(m_vOptionMenu, s_Default.m_vOptionMenu);
    FitToDefault(m_vstrRankingModes, s_Default.m_vstrRankingModes);
    FitToDefault(m_vstrReplaySaveModes, s_Default.m_vstrReplaySaveModes);
    FitToDefault(m_vstrReplayOrders, s_Default.m_vstrReplayOrders);
    FitToDefault(m_vIniOptions, s_Default.m_vIniOptions);
}

void cEdSystem::Validate()
{
    FixListLengths();
    if (m_nChallengeWorlds < 0) {
        m_nChallengeWorlds = 0;
    } else if (m_nChallengeWorlds > SYSTEM_MAX_CHALLENGE_WORLDS) {
        m_nChallengeWorlds = SYSTEM_MAX_CHALLENGE_WORLDS;
    }
    if (!s_lpGetBgmCount) {
        return;
    }
    unsigned int nBgmCount = (unsigned int)s_lpGetBgmCount();
    for (int i = 0; i < SYSTEM_BGM_COUNT; i++) {
        if ((unsigned int)m_nnBgm.At(i) >= nBgmCount) {
            m_nnBgm.At(i) = 0;
        }
    }
}

int* CompatSwitch(cEdSystem& s, int n)
{
    int cEdSystem::*const switches[] = {
        &cEdSystem::m_bCompat1,  &cEdSystem::m_bCompat2,  &cEdSystem::m_bCompat3,  &cEdSystem::m_bCompat4,
        &cEdSystem::m_bCompat5,  &cEdSystem::m_bCompat6,  &cEdSystem::m_bCompat7,  &cEdSystem::m_bCompat8,
        &cEdSystem::m_bCompat9,  &cEdSystem::m_bCompat10, &cEdSystem::m_bCompat11, &cEdSystem::m_bCompat12,
        &cEdSystem::m_bCompat13, &cEdSystem::m_bCompat14, &cEdSystem::m_bCompat15, &cEdSystem::m_bCompat16,
        &cEdSystem::m_bCompat17, &cEdSystem::m_bCompat18, &cEdSystem::m_bCompat19, &cEdSystem::m_bCompat20,
        &cEdSystem::m_bCompat21, &cEdSystem::m_bCompat22, &cEdSystem::m_bCompat23, &cEdSystem::m_bCompat24,
        &cEdSystem::m_bCompat25, &cEdSystem::m_bCompat26, &cEdSystem::m_bCompat27, &cEdSystem::m_bCompat28,
        &cEdSystem::m_bCompat29, &cEdSystem::m_bCompat30, &cEdSystem::m_bCompat31, &cEdSystem::m_bCompat32,
        &cEdSystem::m_bCompat33, &cEdSystem::m_bCompat34, &cEdSystem::m_bCompat35, &cEdSystem::m_bCompat36,
        &cEdSystem::m_bCompat37, &cEdSystem::m_bCompat38, &cEdSystem::m_bCompat39, &cEdSystem::m_bCompat40,
        &cEdSystem::m_bCompat41, &cEdSystem::m_bCompat42, &cEdSystem::m_bCompat43, &cEdSystem::m_bCompat44,
        &cEdSystem::m_bCompat45, &cEdSystem::m_bCompat46, &cEdSystem::m_bCompat47, &cEdSystem::m_bCompat48,
        &cEdSystem::m_bCompat49,
    };
    const int nCount = (int)(sizeof(switches) / sizeof(switches[0]));
    return n >= 1 && n <= nCount ? &(s.*switches[n - 1]) : nullptr;
}

const int* CompatSwitch(const cEdSystem& s, int n)
{
    return CompatSwitch(const_cast<cEdSystem&>(s), n);
}
