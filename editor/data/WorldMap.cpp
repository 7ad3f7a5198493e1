#include "framework/Base.h"
#include "editor/data/WorldMap.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageGrid.h"
#include "framework/MessageBox.h"

const cTextTable g_WorldEventTypeTable = { "ワールド", "道", "壁" };
const cTextTable g_WorldGameClearTable = { "しない", "2周目へ突入", "タイトルへ戻る（※非推奨）" };

namespace {
const int WORLD_CHIPS_BEFORE_812 = 10;
const int WORLD_IMPASSABLE_CHIPS = 5;
} // namespace

cEdWorldChip::cEdWorldChip()
{
    Clear();
}

void cEdWorldChip::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nID);
    DeclareField(&m_nImpassable);
    DeclareField(&m_nGraphic);
    DeclareField(&m_strName);
    DeclareField(&m_strText2);
}

cEdWorldEventCmd::cEdWorldEventCmd()
{
    Clear();
    m_nVariationVar = 1;
}

void cEdWorldEventCmd::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nType);
    DeclareField(&m_nGraphic);
    DeclareField(&m_nWorldNo);
    DeclareField(&m_nPassable);
    DeclareField(&m_nReplayable);
    DeclareField(&m_nGameClear);
    DeclareField(&m_nRequiredWorld);
    DeclareField(&m_nCondVar);
    DeclareField(&m_nCondValue);
    DeclareField(&m_nCondCompare);
    if (nVersion >= 209) {
        DeclareField(&m_nTotalScore);
    }
    if (nVersion >= 758) {
        DeclareField(&m_nVariationOn);
        DeclareField(&m_nVariationVar);
        DeclareField(&m_nVariationValue);
    }
    DeclareField(&m_strWorldName);
    DeclareField(&m_strStartStage);
}

void cEdWorldEventCmd::Read(FILE* fp)
{
    cRecord::Read(fp);
    if (g_nFileVersion <= 208) {
        m_nTotalScore = 0;
    }
}

cEdWorldEvent::cEdWorldEvent()
{
    Clear();
    m_vPage.Reset(1);
}

void cEdWorldEvent::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nX);
    DeclareField(&m_nY);
    DeclareField(&m_strName);
}

void cEdWorldEvent::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vPage, fp);
}

void cEdWorldEvent::Write(FILE* fp)
{
    cRecord::Write(fp);
    WriteVector(m_vPage, fp);
}

cEdWorldMap::cEdWorldMap()
{
    Reset();
}

void cEdWorldMap::DeclareFields(int nVersion)
{
    ClearFieldTables();
    DeclareField(&m_nWidth);
    DeclareField(&m_nHeight);
    DeclareField(&m_nPitch);
    DeclareField(&m_nPitchShift);
    DeclareField(&m_nStartX);
    DeclareField(&m_nStartY);
    DeclareField(&m_nBackColor);
    DeclareField(&m_nUseBackImage);
    DeclareField(&m_strLabel);
    DeclareField(&m_strBackImage);
}

void cEdWorldMap::Reset()
{
    Clear();
    m_strLabel = "ワールド";
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBackColor = 16;
    m_nUseBackImage = 0;
    m_vGrid.clear();
    SetSize(WORLD_DEFAULT_WIDTH, WORLD_DEFAULT_HEIGHT);
    m_vEvent.clear();
    m_vTemplate.Reset(1);
    m_vTemplate[0].m_strName = "デフォルト";
}

void cEdWorldMap::Read(FILE* fp)
{
    cRecord::Read(fp);
    ReadVector(m_vChip, fp);
    ReadGrid(fp);
    ReadVector(m_vEvent, fp);
    ReadVector(m_vTemplate, fp);
    if (DataIsFailed(fp)) {
        return;
    }
    if (g_nFileVersion < 812) {
        UpgradeChips();
    }
    Validate();
}

// The grid's layout follows from the width alone; the pitch and shift the
// file holds are not trusted, and a grid of another size is a damaged file.
void cEdWorldMap::ReadGrid(FILE* fp)
{
    if (DataIsFailed(fp)) {
        return;
    }
    if (m_nWidth < 1 || m_nWidth > WORLD_MAX_WIDTH || m_nHeight < 1 || m_nHeight > WORLD_MAX_HEIGHT) {
        DataMarkDamaged(fp, "world map size");
        return;
    }
    ComputePitch(m_nWidth, &m_nPitch, &m_nPitchShift);
    m_vGrid.clear();
    m_vGrid.Read(fp);
    size_t nCells = (size_t)m_nPitch * m_nHeight;
    if (m_vGrid.empty()) {
        m_vGrid.Reset((int)nCells);
    } else if (m_vGrid.size() != nCells) {
        DataMarkDamaged(fp, "world map grid size");
    }
}

void cEdWorldMap::UpgradeChips()
{
    m_vChip.resize(WORLD_CHIPS_BEFORE_812);
    for (int i = 0; i < WORLD_CHIPS_BEFORE_812; i++) {
        cEdWorldChip& chip = m_vChip[i];
        chip.m_nID = i;
        bool bWall = i < WORLD_IMPASSABLE_CHIPS;
        chip.m_nImpassable = bWall ? 1 : 0;
        chip.m_strName = bWall ? "移動不可" : "移動可";
        chip.m_strText2 = "";
    }
}

void cEdWorldMap::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    WriteVector(m_vChip, fp);
    m_vGrid.Write(fp);
    WriteVector(m_vEvent, fp);
    WriteVector(m_vTemplate, fp);
}

void cEdWorldMap::Validate()
{
    // A negative start would put the player off the map as surely as one past the end.
    m_nStartX = std::max(0, std::min(m_nStartX, m_nWidth - 1));
    m_nStartY = std::max(0, std::min(m_nStartY, m_nHeight - 1));
    unsigned int nChips = (unsigned int)m_vChip.size();
    ForEachGridCell(*this, [&](int, int, int nIndex) {
        if (nIndex >= 0 && nIndex < (int)m_vGrid.size() && (unsigned int)m_vGrid[nIndex] >= nChips) {
            m_vGrid[nIndex] = 0;
        }
    });
    auto itEnd = std::remove_if(m_vEvent.begin(), m_vEvent.end(), [this](const cEdWorldEvent& e) {
        return e.m_nX < 0 || e.m_nX >= m_nWidth || e.m_nY < 0 || e.m_nY >= m_nHeight;
    });
    m_vEvent.erase(itEnd, m_vEvent.end());
}

BOOL cEdWorldMap::SetSize(int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0) {
        DebugErrorBox("SetSize()で 0 を指定しました！");
        return FALSE;
    }
    if (nWidth > WORLD_MAX_WIDTH || nHeight > WORLD_MAX_HEIGHT) {
        return FALSE;
    }
    cVector<int> vOld;
    int nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nPitchShift;
    if (!m_vGrid.empty()) {
        vOld.swap(m_vGrid);
        DebugErrorBox("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", m_nWidth, m_nPitch,
                      m_nPitchShift);
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    ComputePitch(nWidth, &m_nPitch, &m_nPitchShift);
    m_vGrid.Reset(m_nPitch * nHeight);
    if (vOld.empty()) {
        return TRUE;
    }
    int nRows = std::min(nOldHeight, nHeight);
    int nCols = std::min(nOldWidth, nWidth);
    for (int y = 0; y < nRows; y++) {
        for (int x = 0; x < nCols; x++) {
            m_vGrid.At(GetCellIndex(x, y)) = vOld.At(x + (y << nOldShift));
        }
    }
    return TRUE;
}

void cEdWorldMap::ClearGrid()
{
    std::fill(m_vGrid.begin(), m_vGrid.end(), 0);
}

BOOL cEdWorldMap::HasEventAt(int nX, int nY) const
{
    return const_cast<cEdWorldMap*>(this)->FindEvent(nX, nY) != nullptr;
}

cEdWorldEvent* cEdWorldMap::FindEvent(int nX, int nY)
{
    for (auto& e : m_vEvent) {
        if (e.m_nX == nX && e.m_nY == nY) {
            return &e;
        }
    }
    return nullptr;
}

void cEdWorldMap::PlaceEvent(const cEdWorldEvent& event, int nX, int nY)
{
    // Copied first: the event may be one of those about to be removed.
    cEdWorldEvent placed = event;
    RemoveEventsAt(nX, nY);
    placed.m_nX = nX;
    placed.m_nY = nY;
    m_vEvent.push_back(placed);
}

BOOL cEdWorldMap::RemoveEventsAt(int nX, int nY)
{
    size_t nBefore = m_vEvent.size();
    auto itEnd = std::remove_if(m_vEvent.begin(), m_vEvent.end(),
                                [nX, nY](const cEdWorldEvent& e) { return e.m_nX == nX && e.m_nY == nY; });
    m_vEvent.erase(itEnd, m_vEvent.end());
    return m_vEvent.size() != nBefore;
}

BOOL cEdWorldMap::RemoveEvent(const cEdWorldEvent* lpEvent)
{
    for (size_t i = 0; i < m_vEvent.size(); i++) {
        if (&m_vEvent[i] == lpEvent) {
            return m_vEvent.EraseAt((unsigned int)i);
        }
    }
    return FALSE;
}

int cEdWorldMap::NextWorldNumber(const cEdWorldEvent* lpExcept) const
{
    std::vector<bool> vUsed(WORLD_NUMBER_MAX + 1, false);
    for (const auto& e : m_vEvent) {
        if (&e == lpExcept) {
            continue;
        }
        for (const auto& page : e.m_vPage) {
            if (page.m_nType == WORLD_EVENT_WORLD && page.m_nWorldNo >= 1 && page.m_nWorldNo <= WORLD_NUMBER_MAX) {
                vUsed[page.m_nWorldNo] = true;
            }
        }
    }
    for (int n = 1; n <= WORLD_NUMBER_MAX; n++) {
        if (!vUsed[n]) {
            return n;
        }
    }
    return 0;
}

void cEdWorldMap::NumberWorlds(cEdWorldEvent& event, const cEdWorldEvent* lpExcept)
{
    for (auto& page : event.m_vPage) {
        if (page.m_nType == WORLD_EVENT_WORLD) {
            page.m_nWorldNo = NextWorldNumber(lpExcept);
        }
    }
}

cString MakeWorldStageKey(const cString& strStartStage)
{
    std::string strKey = strStartStage;
    // Only a full stop within the file name begins the extension.
    size_t nDot = strKey.rfind('.');
    size_t nSlash = strKey.rfind('\\');
    if (nDot != std::string::npos && (nSlash == std::string::npos || nDot > nSlash)) {
        strKey.erase(nDot);
    }
    // The first stage of a world ends in "-1"; "-10" and the like are other stages.
    size_t nLen = strKey.size();
    if (nLen >= 2 && strKey.compare(nLen - 2, 2, "-1") == 0) {
        strKey.erase(nLen - 2);
    }
    return cString(strKey + ".");
}

BOOL cEdWorldMap::IsWorldStage(const char* lpText, BOOL bByVariation, int nVariable, int nValue) const
{
    for (const auto& e : m_vEvent) {
        for (const auto& page : e.m_vPage) {
            if (page.m_nType != WORLD_EVENT_WORLD || lstrcmpA(MakeWorldStageKey(page.m_strStartStage).CStr(), lpText)) {
                continue;
            }
            if (bByVariation) {
                if (page.m_nVariationOn && page.m_nVariationVar == nVariable && page.m_nVariationValue == nValue) {
                    return TRUE;
                }
            } else if (!page.m_nVariationOn) {
                return TRUE;
            }
        }
    }
    return FALSE;
}
