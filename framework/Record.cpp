#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/FileUtil.h"

#include <memory>
#include <mutex>
#include <typeinfo>

namespace {

// The shared layouts, by class and version: an open-addressed table that is
// read without a lock and written under one. Layouts live as long as the
// program; a class has a handful of versions.
const size_t LAYOUT_SLOTS = 4096;
std::atomic<const cRecordLayout*> s_Layouts[LAYOUT_SLOTS];
std::mutex s_LayoutLock;

size_t LayoutSlot(const void* lpClass, int nVersion)
{
    size_t h = ((size_t)lpClass >> 2) * 2654435761u ^ ((size_t)nVersion * 40503u);
    return (h ^ (h >> 15)) & (LAYOUT_SLOTS - 1);
}

const cRecordLayout* FindLayout(const void* lpClass, int nVersion)
{
    for (size_t i = LayoutSlot(lpClass, nVersion), n = 0; n < LAYOUT_SLOTS; i = (i + 1) & (LAYOUT_SLOTS - 1), n++) {
        const cRecordLayout* p = s_Layouts[i].load(std::memory_order_acquire);
        if (!p) {
            return nullptr;
        }
        if (p->m_lpClass == lpClass && p->m_nVersion == nVersion) {
            return p;
        }
    }
    return nullptr;
}

// The layout a record of this thread is declaring into while its class's
// layout is made.
thread_local const cRecord* t_lpDeclaring = nullptr;
thread_local cRecordLayout* t_lpBuilding = nullptr;

const void* ClassOf(const cRecord* lpRecord)
{
    // The virtual table pointer heads every polymorphic object.
    return *(const void* const*)lpRecord;
}

// The compare mask of a layout from its fields sorted by offset. Records
// are at least word-aligned and their size a whole number of words, so the
// words the mask covers lie inside the record.
void BuildCompareMask(cRecordLayout& layout, const std::vector<DATAFIELD>& vSorted)
{
    unsigned int nEnd = 0;
    for (size_t i = 0; i < vSorted.size(); i++) {
        if (i > 0 && vSorted[i].nOffset < nEnd) {
            return; // overlapping fields
        }
        nEnd = vSorted[i].nOffset + vSorted[i].nBytes;
    }
    std::vector<unsigned char> vBytes;
    unsigned int nFrom = vSorted.empty() ? 0 : vSorted.front().nOffset & ~3u;
    for (size_t i = 0; i < layout.m_vFields.size(); i++) {
        const DATAFIELD& f = layout.m_vFields[i];
        if (layout.m_vSizes[i] == 8) {
            layout.m_vDoubles.push_back(f);
            continue;
        }
        if (f.nOffset + f.nBytes - nFrom > vBytes.size()) {
            vBytes.resize(f.nOffset + f.nBytes - nFrom, 0);
        }
        std::fill(vBytes.begin() + (f.nOffset - nFrom), vBytes.begin() + (f.nOffset + f.nBytes - nFrom), 0xFF);
    }
    vBytes.resize((vBytes.size() + 3) & ~(size_t)3, 0);
    layout.m_nMaskFrom = nFrom;
    layout.m_vMask.resize(vBytes.size() / 4);
    memcpy(layout.m_vMask.data(), vBytes.data(), vBytes.size());
    layout.m_bCompareByMask = true;
}

// Doubles compared as numbers: 0.0 equals -0.0.
inline bool SameDoubles(const char* a, const char* b, unsigned int nBytes)
{
    for (unsigned int k = 0; k < nBytes; k += 8) {
        double da, db;
        memcpy(&da, a + k, 8);
        memcpy(&db, b + k, 8);
        if (!(da == db)) {
            return false;
        }
    }
    return true;
}

// Texts compared as the system compares them; texts of the same bytes are
// equal without asking it.
inline bool SameText(const string& a, const string& b)
{
    if (static_cast<const std::string&>(a) == static_cast<const std::string&>(b)) {
        return true;
    }
    return lstrcmpA(a.c_str(), b.c_str()) == 0;
}

} // namespace

cRecord& cRecord::operator=(const cRecord& src)
{
    if (this != &src) {
        const_cast<cRecord&>(src).PrepareSource(g_nDataVersion);
        m_lpLayout = src.m_lpLayout;
        m_spDeclared = src.m_spDeclared;
    }
    return *this;
}

const cRecordLayout& cRecord::LayoutForOther(int nVersion)
{
    const void* lpClass = ClassOf(this);
    const cRecordLayout* p = FindLayout(lpClass, nVersion);
    if (!p) {
        p = BuildLayout(lpClass, nVersion);
    }
    m_lpLayout = p;
    if (p != m_spDeclared.get()) {
        m_spDeclared.reset();
    }
    return *p;
}

const cRecordLayout& cRecord::Current() const
{
    if (m_lpLayout) {
        return *m_lpLayout;
    }
    return const_cast<cRecord*>(this)->LayoutFor(g_nDataVersion);
}

const cRecordLayout* cRecord::BuildLayout(const void* lpClass, int nVersion)
{
    std::unique_ptr<cRecordLayout> spNew(new cRecordLayout);
    spNew->m_lpClass = lpClass;
    spNew->m_nVersion = nVersion;
    const cRecord* lpWasDeclaring = t_lpDeclaring;
    cRecordLayout* lpWasBuilding = t_lpBuilding;
    t_lpDeclaring = this;
    t_lpBuilding = spNew.get();
    DeclareFields(nVersion);
    t_lpDeclaring = lpWasDeclaring;
    t_lpBuilding = lpWasBuilding;
    std::vector<DATAFIELD> vSorted = spNew->m_vFields;
    std::sort(vSorted.begin(), vSorted.end(),
              [](const DATAFIELD& a, const DATAFIELD& b) { return a.nOffset < b.nOffset; });
    for (const DATAFIELD& f : vSorted) {
        std::vector<DATAFIELD>& vRuns = spNew->m_vRuns;
        if (!vRuns.empty() && vRuns.back().nOffset + vRuns.back().nBytes == f.nOffset) {
            vRuns.back().nBytes += f.nBytes;
        } else if (vRuns.empty() || vRuns.back().nOffset + vRuns.back().nBytes < f.nOffset) {
            vRuns.push_back(f);
        } else {
            // Fields that overlap: cleared one by one, as declared.
            vRuns = spNew->m_vFields;
            break;
        }
    }

    BuildCompareMask(*spNew, vSorted);
    for (const DATAFIELD& f : spNew->m_vFields) {
        std::vector<DATAFIELD>& vRuns = spNew->m_vFileRuns;
        if (!vRuns.empty() && vRuns.back().nOffset + vRuns.back().nBytes == f.nOffset) {
            vRuns.back().nBytes += f.nBytes;
        } else {
            vRuns.push_back(f);
        }
    }

    std::lock_guard<std::mutex> lock(s_LayoutLock);
    if (const cRecordLayout* lpOther = FindLayout(lpClass, nVersion)) {
        return lpOther;
    }
    for (size_t i = LayoutSlot(lpClass, nVersion), n = 0; n < LAYOUT_SLOTS; i = (i + 1) & (LAYOUT_SLOTS - 1), n++) {
        if (!s_Layouts[i].load(std::memory_order_relaxed)) {
            s_Layouts[i].store(spNew.get(), std::memory_order_release);
            return spNew.release();
        }
    }
    // A full table cannot happen with the classes there are; the layout
    // then serves this record alone.
    m_spDeclared.reset(spNew.release());
    return m_spDeclared.get();
}

cRecordLayout* cRecord::Declaring()
{
    if (t_lpDeclaring == this) {
        return t_lpBuilding;
    }
    if (!m_spDeclared || m_lpLayout != m_spDeclared.get() || m_spDeclared.use_count() > 1) {
        // Declared by hand: tables of this record's own, going on from those in use.
        std::shared_ptr<cRecordLayout> spOwn(m_lpLayout ? new cRecordLayout(*m_lpLayout) : new cRecordLayout);
        spOwn->m_lpClass = nullptr;
        spOwn->m_nVersion = 0;
        // What was worked out from the fields no longer holds once more come.
        spOwn->m_vFileRuns.clear();
        spOwn->m_vMask.clear();
        spOwn->m_vDoubles.clear();
        spOwn->m_bCompareByMask = false;
        m_spDeclared = spOwn;
        m_lpLayout = spOwn.get();
    }
    return m_spDeclared.get();
}

void cRecord::ClearFieldTables()
{
    if (t_lpDeclaring == this) {
        t_lpBuilding->m_vFields.clear();
        t_lpBuilding->m_vSizes.clear();
        t_lpBuilding->m_vStrings.clear();
        return;
    }
    m_spDeclared.reset(new cRecordLayout);
    m_lpLayout = m_spDeclared.get();
}

void cRecord::AddField(void* p, int nCount, int nSize)
{
    cRecordLayout* lpLayout = Declaring();
    unsigned int nOffset = (unsigned int)((char*)p - (char*)this);
    lpLayout->m_vFields.push_back(DATAFIELD{ nOffset, (unsigned int)(nCount * nSize) });
    lpLayout->m_vSizes.push_back((unsigned char)nSize);
}

void cRecord::DeclareField(string* p, int nCount)
{
    Declaring()->m_vStrings.push_back((unsigned int)((char*)p - (char*)this));
}

void cRecord::Clear()
{
    const cRecordLayout& layout = LayoutFor(g_nDataVersion);
    char* lpBase = (char*)this;
    for (const DATAFIELD& f : layout.m_vRuns) {
        memset(lpBase + f.nOffset, 0, f.nBytes);
    }
    for (unsigned int nOffset : layout.m_vStrings) {
        ((string*)(lpBase + nOffset))->clear();
    }
}

void cRecord::Assign(const cRecord& src)
{
    const cRecordLayout& to = LayoutFor(g_nDataVersion);
    const cRecordLayout& from = const_cast<cRecord&>(src).LayoutFor(g_nDataVersion);
    char* lpTo = (char*)this;
    const char* lpFrom = (const char*)&src;
    size_t nFields = std::min(to.m_vFields.size(), from.m_vFields.size());
    for (size_t i = 0; i < nFields; i++) {
        memcpy(lpTo + to.m_vFields[i].nOffset, lpFrom + from.m_vFields[i].nOffset, to.m_vFields[i].nBytes);
    }
    size_t nStrings = std::min(to.m_vStrings.size(), from.m_vStrings.size());
    for (size_t i = 0; i < nStrings; i++) {
        *(string*)(lpTo + to.m_vStrings[i]) = *(const string*)(lpFrom + from.m_vStrings[i]);
    }
}

BOOL cRecord::IsEqual(const cRecord& a, const cRecord& b)
{
    const_cast<cRecord&>(a).PrepareSource(g_nDataVersion);
    const_cast<cRecord&>(b).PrepareSource(g_nDataVersion);
    const cRecordLayout& la = a.Current();
    const cRecordLayout& lb = b.Current();
    if (la.m_vFields.size() != lb.m_vFields.size() || la.m_vStrings.size() != lb.m_vStrings.size()) {
        return FALSE;
    }
    const char* pa = (const char*)&a;
    const char* pb = (const char*)&b;
    if (&la == &lb && la.m_bCompareByMask) {
        // One layout: its fields compared a word at a time through the mask,
        // the doubles as numbers.
        const char* wa = pa + la.m_nMaskFrom;
        const char* wb = pb + la.m_nMaskFrom;
        unsigned int nDiff = 0;
        for (size_t i = 0; i < la.m_vMask.size(); i++) {
            unsigned int x, y;
            memcpy(&x, wa + 4 * i, 4);
            memcpy(&y, wb + 4 * i, 4);
            nDiff |= (x ^ y) & la.m_vMask[i];
        }
        if (nDiff != 0) {
            return FALSE;
        }
        for (const DATAFIELD& f : la.m_vDoubles) {
            if (!SameDoubles(pa + f.nOffset, pb + f.nOffset, f.nBytes)) {
                return FALSE;
            }
        }
        for (unsigned int nOffset : la.m_vStrings) {
            if (!SameText(*(const string*)(pa + nOffset), *(const string*)(pb + nOffset))) {
                return FALSE;
            }
        }
        return TRUE;
    }
    for (size_t i = 0; i < la.m_vFields.size(); i++) {
        const DATAFIELD& fa = la.m_vFields[i];
        const DATAFIELD& fb = lb.m_vFields[i];
        int nSize = la.m_vSizes[i];
        if (nSize != lb.m_vSizes[i] || fa.nBytes != fb.nBytes) {
            return FALSE;
        }
        if (nSize == 8) {
            if (!SameDoubles(pa + fa.nOffset, pb + fb.nOffset, fa.nBytes)) {
                return FALSE;
            }
        } else if (memcmp(pa + fa.nOffset, pb + fb.nOffset, fa.nBytes) != 0) {
            return FALSE;
        }
    }
    for (size_t i = 0; i < la.m_vStrings.size(); i++) {
        if (!SameText(*(const string*)(pa + la.m_vStrings[i]), *(const string*)(pb + lb.m_vStrings[i]))) {
            return FALSE;
        }
    }
    return TRUE;
}

void cRecord::Read(FILE* fp)
{
    cDataReader reader(fp);
    ReadDeclared(reader);
}

void cRecord::ReadDeclared(cDataReader& reader)
{
    // The file's own version, mirrored for the read steps of this thread.
    const int nFileVersion = reader.FileVersion();
    g_nFileVersion = nFileVersion;
    const cRecordLayout& layout = LayoutFor(nFileVersion);
    // More fields or strings than this version declares means the file is
    // not what its version says.
    BOOL bStripCR = FALSE;
    if (reader.ReadRecordBody(this, layout.m_vFields.data(), (int)layout.m_vFields.size(), layout.m_vStrings.data(),
                           (int)layout.m_vStrings.size(), &bStripCR, layout.m_vFileRuns.data(),
                           (int)layout.m_vFileRuns.size())
        && bStripCR) {
        RemoveCR();
    }
    if (nFileVersion != g_nDataVersion) {
        LayoutFor(g_nDataVersion);
    }
}

void cRecord::ReadStrings(FILE* fp)
{
    int n = 0;
    if (!DataReadInt(fp, &n)) {
        return;
    }
    const cRecordLayout& layout = Current();
    if (n < 0 || n > (int)layout.m_vStrings.size()) {
        DataMarkDamaged(fp, "string count");
        return;
    }
    char* lpBase = (char*)this;
    for (int i = 0; i < n; i++) {
        if (!DataReadString(fp, (string*)(lpBase + layout.m_vStrings[i]))) {
            return;
        }
    }
    if (DataStripsCR(fp)) {
        RemoveCR();
    }
}

void cRecord::Write(FILE* fp)
{
    const cRecordLayout& layout = LayoutFor(g_nDataVersion);
    DataWriteRecordBody(fp, this, layout.m_vFields.data(), (int)layout.m_vFields.size(), layout.m_vStrings.data(),
                        (int)layout.m_vStrings.size(), layout.m_vFileRuns.data(), (int)layout.m_vFileRuns.size());
}

void cRecord::WriteStrings(FILE* fp)
{
    const cRecordLayout& layout = Current();
    DataWriteInt(fp, (int)layout.m_vStrings.size());
    const char* lpBase = (const char*)this;
    for (unsigned int nOffset : layout.m_vStrings) {
        DataWriteString(fp, *(const string*)(lpBase + nOffset));
    }
}

void cRecord::RemoveCR()
{
    const cRecordLayout& layout = Current();
    char* lpBase = (char*)this;
    for (unsigned int nOffset : layout.m_vStrings) {
        string& str = *(string*)(lpBase + nOffset);
        // Looked for here, not by the run-time's search: a call each under
        // Wine, for every text of every record the game reads.
        if (std::find(str.begin(), str.end(), '\r') != str.end()) {
            str.erase(std::remove(str.begin(), str.end(), '\r'), str.end());
        }
    }
}

BOOL cRecord::Load(const char* lpPath)
{
    cLoadFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    std::unique_ptr<cRecord> spCopy(NewCopy());
    if (spCopy && typeid(*spCopy) == typeid(*this)) {
        DataReadGuarded(file.Get(), [&] { spCopy->Read(file.Get()); });
        if (!file.Close()) {
            return FALSE;
        }
        TakeLoaded(*spCopy);
        return TRUE;
    }
    ReadLoaded(file.Get());
    return file.Close();
}

void cRecord::ReadLoaded(FILE* fp)
{
    // What the declared fields hold now, to be put back after a failed read.
    const cRecordLayout& layout = LayoutFor(g_nDataVersion);
    const char* lpBase = (const char*)this;
    std::vector<char> vBytes;
    for (const DATAFIELD& f : layout.m_vFields) {
        vBytes.insert(vBytes.end(), lpBase + f.nOffset, lpBase + f.nOffset + f.nBytes);
    }
    std::vector<string> vStrings;
    for (unsigned int nOffset : layout.m_vStrings) {
        vStrings.push_back(*(const string*)(lpBase + nOffset));
    }
    DataReadGuarded(fp, [&] { Read(fp); });
    if (!DataIsFailed(fp)) {
        return;
    }
    const cRecordLayout& now = LayoutFor(g_nDataVersion);
    size_t nAt = 0;
    for (const DATAFIELD& f : now.m_vFields) {
        memcpy((char*)this + f.nOffset, vBytes.data() + nAt, f.nBytes);
        nAt += f.nBytes;
    }
    for (size_t i = 0; i < now.m_vStrings.size(); i++) {
        *(string*)((char*)this + now.m_vStrings[i]) = vStrings[i];
    }
}

BOOL cRecord::Save(const char* lpPath)
{
    if (g_bFatalError) {
        return FALSE;
    }
    cSaveFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    Write(file.Get());
    return file.Commit();
}

BOOL cRecord::LoadLatestNumbered(const char* lpPath, const char* lpExt)
{
    char szFound[MAX_PATH];
    if (!FindLastNumberedFile(szFound, lpPath, lpExt)) {
        return FALSE;
    }
    return Load(szFound);
}
