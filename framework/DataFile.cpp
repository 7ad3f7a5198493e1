#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/Parallel.h"

#include <winternl.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>

std::atomic<int> g_nDataVersion(DATA_VERSION);
cFileVersionMirror g_nFileVersion;
std::atomic<BOOL> g_bFileTooNew(FALSE);
std::atomic<BOOL> g_bStripCR(FALSE);

namespace {

// The thread's file version in a system thread slot: the run-time's own
// thread storage costs a lock and a table search at each of the millions of
// records a large stage holds.
DWORD FileVersionSlot()
{
    static const DWORD s_nSlot = TlsAlloc();
    return s_nSlot;
}
std::atomic<int> s_nReadRules(0);

// Writes are gathered and handed to the file in blocks of this size.
const size_t WRITE_BLOCK = 1 << 20;
// A file being read is taken into memory a window of this size at a time, so
// that a large file costs no fresh memory of its own size.
const long READ_WINDOW = 1 << 20;

// What a part of a save written in memory shares with the thread that hands
// its blocks to the file (DataWriteInParts).
struct PARTSHARED {
    std::mutex lock;
    std::condition_variable kept; // a block was kept, or the part ended
    bool bEnded = false;
};

// Reading: the cursor's window (lpWindow) is spData's start.
struct DATAFILE : DATACURSOR {
    FILE* fp = nullptr;
    std::unique_ptr<char[]> spData;
    long nCapacity = 0;
    bool bStripCR = false;
    int nReadRules = 0;
    // Writing: what is not yet handed to the file.
    std::unique_ptr<char[]> spPending;
    size_t nPending = 0;
    long nWritten = 0; // handed to the file so far
    // A part of a save written in memory (DataWriteInParts): its full
    // blocks are kept here in turn instead of going to a file.
    bool bMemory = false;
    std::vector<std::pair<std::unique_ptr<char[]>, size_t>> vKept; // under lpShared->lock
    PARTSHARED* lpShared = nullptr;
    std::string strPath;
    std::string strTemp;
};

// The open record files. Files are few and short-lived; the lock lets a loader
// thread read while the window thread saves something else. Entries of a map
// stay where they are while others come and go.
std::mutex s_Lock;
std::map<FILE*, DATAFILE> s_Files;

// The file looked up last, so that the many small reads of a record cost no
// lock: its handle in the low half, its entry in the high half. Set and
// cleared under the lock; an entry stays valid while its file is open, and a
// file is used by one thread at a time.
static_assert(sizeof(void*) == 4, "the last file is kept as two 32-bit halves");
std::atomic<unsigned long long> s_LastFile(0);

DATAFILE* FindLocked(FILE* fp);

// The parts of saves being written in memory at this moment, by the threads
// of DataWriteInParts: each is known by its own address as its FILE*, and is
// used by one thread only. A part is listed before its thread starts and
// taken off after it ends.
const int PART_SLOTS = 16;
std::atomic<DATAFILE*> s_Parts[PART_SLOTS];
std::atomic<int> s_nParts(0);

inline DATAFILE* Find(FILE* fp)
{
    unsigned long long nLast = s_LastFile.load(std::memory_order_acquire);
    if (fp && (FILE*)(uintptr_t)(unsigned int)nLast == fp) {
        return (DATAFILE*)(uintptr_t)(unsigned int)(nLast >> 32);
    }
    return FindLocked(fp);
}

// Find when the file is not the one looked up last.
DATAFILE* FindLocked(FILE* fp)
{
    std::lock_guard<std::mutex> lock(s_Lock);
    auto it = s_Files.find(fp);
    if (it == s_Files.end()) {
        return nullptr;
    }
    s_LastFile.store((unsigned long long)(uintptr_t)fp | ((unsigned long long)(uintptr_t)&it->second << 32),
                     std::memory_order_release);
    return &it->second;
}

// A copy of the few bytes of a field or a run of fields, without a call of
// the run-time's copy (a call each under Wine): a short length is copied as
// two pieces of a fixed size that overlap in the middle.
inline void CopyBytes(void* lpTo, const void* lpFrom, size_t nBytes)
{
    char* p = (char*)lpTo;
    const char* q = (const char*)lpFrom;
    if (nBytes >= 64) {
        memcpy(p, q, nBytes);
    } else if (nBytes >= 8) {
        for (size_t i = 0; i + 8 < nBytes; i += 8) {
            memcpy(p + i, q + i, 8);
        }
        memcpy(p + nBytes - 8, q + nBytes - 8, 8);
    } else if (nBytes >= 4) {
        memcpy(p, q, 4);
        memcpy(p + nBytes - 4, q + nBytes - 4, 4);
    } else if (nBytes >= 2) {
        memcpy(p, q, 2);
        memcpy(p + nBytes - 2, q + nBytes - 2, 2);
    } else if (nBytes == 1) {
        *p = *q;
    }
}

// The file a save writes to: a part in memory or an open save file.
inline DATAFILE* FindWriting(FILE* fp)
{
    if (s_nParts.load(std::memory_order_acquire) != 0) {
        for (int i = 0; i < PART_SLOTS; i++) {
            if ((FILE*)s_Parts[i].load(std::memory_order_acquire) == fp) {
                return (DATAFILE*)fp;
            }
        }
    }
    return Find(fp);
}

bool Flush(DATAFILE* lpFile);
BOOL MarkFailed(DATAFILE* lpFile, const char* lpWhy);

// A part in memory keeps a block for the file, to be handed over in turn.
bool Keep(DATAFILE* lpFile, std::unique_ptr<char[]> spBlock, size_t nBytes)
{
    std::lock_guard<std::mutex> lock(lpFile->lpShared->lock);
    try {
        lpFile->vKept.emplace_back(std::move(spBlock), nBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    lpFile->lpShared->kept.notify_one();
    return true;
}

// Hands nBytes at lpData to the file; a part in memory keeps a copy as a
// block of its own. FALSE when they could not be written.
bool Emit(DATAFILE* lpFile, const void* lpData, size_t nBytes)
{
    if (!lpFile->bMemory) {
        return fwrite(lpData, 1, nBytes, lpFile->fp) == nBytes;
    }
    std::unique_ptr<char[]> spCopy(new (std::nothrow) char[nBytes]);
    if (!spCopy) {
        return false;
    }
    memcpy(spCopy.get(), lpData, nBytes);
    return Keep(lpFile, std::move(spCopy), nBytes);
}

// Adds bytes to what a save has gathered, handing full blocks to the file.
BOOL Gather(DATAFILE* lpFile, const void* lpData, size_t nBytes)
{
    if (lpFile->nPending + nBytes > WRITE_BLOCK) {
        if (!Flush(lpFile)) {
            return MarkFailed(lpFile, "write error");
        }
        if (nBytes >= WRITE_BLOCK) {
            lpFile->nWritten += (long)nBytes;
            if (!Emit(lpFile, lpData, nBytes)) {
                return MarkFailed(lpFile, "write error");
            }
            return TRUE;
        }
    }
    CopyBytes(lpFile->spPending.get() + lpFile->nPending, lpData, nBytes);
    lpFile->nPending += nBytes;
    return TRUE;
}

// Gather for a block made in memory elsewhere: what is gathered goes to the
// file first, then the block itself, uncopied (a large save's blocks would
// otherwise all be copied once more on the one thread that writes them).
BOOL Pass(DATAFILE* lpFile, const void* lpData, size_t nBytes)
{
    if (lpFile->bMemory) {
        return Gather(lpFile, lpData, nBytes);
    }
    if (!Flush(lpFile)) {
        return MarkFailed(lpFile, "write error");
    }
    lpFile->nWritten += (long)nBytes;
    if (!Emit(lpFile, lpData, nBytes)) {
        return MarkFailed(lpFile, "write error");
    }
    return TRUE;
}

// Hands what a save gathered to its file; FALSE marks it failed.
bool Flush(DATAFILE* lpFile)
{
    size_t n = lpFile->nPending;
    lpFile->nPending = 0;
    lpFile->nWritten += (long)n;
    if (n == 0) {
        return true;
    }
    if (lpFile->bMemory) {
        // A part in memory keeps the block it gathered and gathers on in a fresh one.
        std::unique_ptr<char[]> spNext(new (std::nothrow) char[WRITE_BLOCK]);
        if (!spNext || !Keep(lpFile, std::move(lpFile->spPending), n)) {
            return false;
        }
        lpFile->spPending = std::move(spNext);
        return true;
    }
    return fwrite(lpFile->spPending.get(), 1, n, lpFile->fp) == n;
}

BOOL MarkFailed(DATAFILE* lpFile, const char* lpWhy)
{
    if (!lpFile || lpFile->bFailed) {
        return FALSE;
    }
    lpFile->bFailed = true;
    long nAt = lpFile->bWrite ? lpFile->nWritten + (long)lpFile->nPending : lpFile->nPos;
    WriteLog("File error : %s (%s at %ld)", lpFile->strPath.c_str(), lpWhy, nAt);
    return FALSE;
}

std::string MakeTempPath(const char* lpPath)
{
    return std::string(lpPath) + ".temp";
}

// The file opened for loading, its version read; null and g_bFileTooNew set
// as OpenLoadFile describes. The thread's version mirror is not touched.
FILE* OpenLoad(const char* lpPath, int* lpVersion)
{
    g_bFileTooNew = FALSE;
    *lpVersion = 0;
    if (!lpPath || !lpPath[0]) {
        lpPath = "err";
    }
    if (strlen(lpPath) >= MAX_PATH) {
        return nullptr;
    }
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        return nullptr;
    }
    long nSize = -1;
    if (fseek(fp, 0, SEEK_END) == 0) {
        nSize = ftell(fp);
    }
    int nVersion = 0;
    if (nSize < 4 || fseek(fp, 0, SEEK_SET) != 0 || fread(&nVersion, 4, 1, fp) != 1) {
        // Too short to hold a version: nothing can be read from it.
        fclose(fp);
        WriteLog("File error : %s (no version)", lpPath);
        return nullptr;
    }
    *lpVersion = nVersion;
    if (nVersion > g_nDataVersion) {
        g_bFileTooNew = TRUE;
        fclose(fp);
        return nullptr;
    }
    // The rest is parsed from memory, read a window at a time.
    DATAFILE file;
    file.nSize = nSize;
    file.nPos = 4;
    file.nCapacity = std::min(nSize, READ_WINDOW);
    file.spData.reset(new (std::nothrow) char[file.nCapacity]);
    if (!file.spData) {
        fclose(fp);
        WriteLog("File error : %s (too large, %ld bytes)", lpPath, nSize);
        return nullptr;
    }
    // The window is empty until the first read fills it: a file opened for
    // its version or its last bytes alone costs no window's reading.
    file.lpWindow = file.spData.get();
    file.nWinStart = 4;
    file.nWinEnd = 4;
    file.fp = fp;
    file.nVersion = nVersion;
    file.bStripCR = g_bStripCR != FALSE;
    file.nReadRules = s_nReadRules;
    file.strPath = lpPath;
    std::lock_guard<std::mutex> lock(s_Lock);
    s_Files[fp] = std::move(file);
    return fp;
}

DATAFILE* FindReading(FILE* fp)
{
    DATAFILE* lpFile = Find(fp);
    return lpFile && !lpFile->bWrite ? lpFile : nullptr;
}

long BytesLeft(const DATAFILE* lpFile)
{
    return lpFile->nPos < lpFile->nSize ? lpFile->nSize - lpFile->nPos : 0;
}

const char* MoveWindow(DATAFILE* lpFile, long nBytes);

// The next nBytes of a file being read (no more than are left), in memory:
// the window is moved on, and grown for a longer run, when they lie past it.
// Null, the file marked failed, when they cannot be read.
inline const char* Window(DATAFILE* lpFile, long nBytes)
{
    if (lpFile->nPos + nBytes <= lpFile->nWinEnd) {
        return lpFile->spData.get() + (lpFile->nPos - lpFile->nWinStart);
    }
    return MoveWindow(lpFile, nBytes);
}

// Window when the bytes lie past the window.
const char* MoveWindow(DATAFILE* lpFile, long nBytes)
{
    const long nKeep = lpFile->nWinEnd - lpFile->nPos;
    const char* lpKeep = lpFile->spData.get() + (lpFile->nPos - lpFile->nWinStart);
    if (nBytes > lpFile->nCapacity) {
        std::unique_ptr<char[]> spLarger(new (std::nothrow) char[nBytes]);
        if (!spLarger) {
            MarkFailed(lpFile, "read error");
            return nullptr;
        }
        memcpy(spLarger.get(), lpKeep, nKeep);
        lpFile->spData = std::move(spLarger);
        lpFile->lpWindow = lpFile->spData.get();
        lpFile->nCapacity = nBytes;
    } else {
        memmove(lpFile->spData.get(), lpKeep, nKeep);
    }
    const long nMore = std::min(lpFile->nCapacity - nKeep, lpFile->nSize - lpFile->nWinEnd);
    lpFile->nWinStart = lpFile->nPos;
    lpFile->nWinEnd = lpFile->nPos + nKeep;
    if (fseek(lpFile->fp, lpFile->nWinEnd, SEEK_SET) != 0
        || fread(lpFile->spData.get() + nKeep, 1, nMore, lpFile->fp) != (size_t)nMore) {
        MarkFailed(lpFile, "read error");
        return nullptr;
    }
    lpFile->nWinEnd += nMore;
    return lpFile->spData.get();
}

} // namespace

namespace {

// The thread's own slot of the version mirror in its environment block (the
// first 64 slots lie there), so that the read of each record costs no call
// of the system's; null for a slot past them.
inline void** FileVersionSlotOfThread()
{
    const DWORD nSlot = FileVersionSlot();
    if (nSlot >= 64) {
        return nullptr;
    }
    // The compiler takes the segment read for an access past an empty array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    TEB* lpTeb = (TEB*)NtCurrentTeb();
#pragma GCC diagnostic pop
    return &lpTeb->TlsSlots[nSlot];
}

} // namespace

cFileVersionMirror::operator int() const
{
    void** lpSlot = FileVersionSlotOfThread();
    return (int)(intptr_t)(lpSlot ? *lpSlot : TlsGetValue(FileVersionSlot()));
}

cFileVersionMirror& cFileVersionMirror::operator=(int nVersion)
{
    if (void** lpSlot = FileVersionSlotOfThread()) {
        *lpSlot = (void*)(intptr_t)nVersion;
    } else {
        TlsSetValue(FileVersionSlot(), (void*)(intptr_t)nVersion);
    }
    return *this;
}

void SetDataVersion(int nVersion, int nStripCR)
{
    g_nDataVersion = nVersion;
    g_bStripCR = nStripCR;
    g_bFileTooNew = FALSE;
}

void SetDataReadRules(int nRules)
{
    s_nReadRules = nRules;
}

FILE* OpenLoadFile(const char* lpPath)
{
    int nVersion = 0;
    FILE* fp = OpenLoad(lpPath, &nVersion);
    if (fp || g_bFileTooNew) {
        g_nFileVersion = nVersion;
    }
    return fp;
}

FILE* OpenSaveFile(const char* lpPath)
{
    if (g_bFatalError || !lpPath || !lpPath[0] || strlen(lpPath) + 6 > MAX_PATH) {
        return nullptr;
    }
    std::string strTemp = MakeTempPath(lpPath);
    FILE* fp = fopen(strTemp.c_str(), "wb");
    if (!fp) {
        WriteLog("File error : %s (cannot create)", strTemp.c_str());
        return nullptr;
    }
    {
        DATAFILE file;
        file.fp = fp;
        file.bWrite = true;
        file.spPending.reset(new char[WRITE_BLOCK]);
        file.strPath = lpPath;
        file.strTemp = strTemp;
        std::lock_guard<std::mutex> lock(s_Lock);
        s_Files[fp] = std::move(file);
    }
    DataWriteInt(fp, g_nDataVersion);
    return fp;
}

BOOL CloseDataFile(FILE* fp)
{
    if (!fp) {
        return FALSE;
    }
    DATAFILE file;
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        auto it = s_Files.find(fp);
        if (it == s_Files.end()) {
            fclose(fp);
            return FALSE;
        }
        file = std::move(it->second);
        s_Files.erase(it);
        if ((FILE*)(uintptr_t)(unsigned int)s_LastFile.load() == fp) {
            s_LastFile.store(0);
        }
    }
    if (!file.bWrite) {
        fclose(fp);
        return !file.bFailed;
    }
    bool bOk = !file.bFailed;
    if (bOk && !Flush(&file)) {
        WriteLog("File error : %s (write error)", file.strTemp.c_str());
        bOk = false;
    }
    bOk = bOk && fflush(fp) == 0 && !ferror(fp);
    bOk = (fclose(fp) == 0) && bOk;
    // An internal error reported while writing refuses this save too.
    bOk = bOk && !g_bFatalError;
    if (bOk && !MoveFileExA(file.strTemp.c_str(), file.strPath.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        WriteLog("File error : %s (cannot replace, %lu)", file.strPath.c_str(), GetLastError());
        bOk = false;
    }
    if (!bOk) {
        DeleteFileA(file.strTemp.c_str());
    }
    return bOk;
}

void AbortDataFile(FILE* fp)
{
    if (!fp) {
        return;
    }
    MarkFailed(Find(fp), "aborted");
    CloseDataFile(fp);
}

BOOL IsFileOlderThan(const char* lpPath, int nVersion)
{
    int nFileVersion = 0;
    FILE* fp = OpenLoad(lpPath, &nFileVersion);
    if (!fp) {
        return FALSE;
    }
    CloseDataFile(fp);
    return nFileVersion < nVersion;
}

int DataFileVersion(FILE* fp)
{
    DATAFILE* lpFile = FindReading(fp);
    return lpFile ? lpFile->nVersion : g_nDataVersion.load();
}

BOOL DataStripsCR(FILE* fp)
{
    DATAFILE* lpFile = FindReading(fp);
    return lpFile && lpFile->bStripCR;
}

int DataReadRules(FILE* fp)
{
    DATAFILE* lpFile = FindReading(fp);
    return lpFile ? lpFile->nReadRules : s_nReadRules.load();
}

BOOL DataIsFailed(FILE* fp)
{
    DATAFILE* lpFile = Find(fp);
    return !lpFile || lpFile->bFailed;
}

long DataBytesLeft(FILE* fp)
{
    DATAFILE* lpFile = FindReading(fp);
    return lpFile ? BytesLeft(lpFile) : 0;
}

void DataMarkDamaged(FILE* fp, const char* lpWhy)
{
    MarkFailed(Find(fp), lpWhy ? lpWhy : "damaged");
}

namespace {

// DataRead on a file already looked up.
inline BOOL ReadBytes(DATAFILE* lpFile, void* lpData, size_t nBytes)
{
    if (!lpFile || lpFile->bFailed) {
        return FALSE;
    }
    if (nBytes == 0) {
        return TRUE;
    }
    if (lpFile->bWrite) {
        return MarkFailed(lpFile, "read error");
    }
    if ((size_t)BytesLeft(lpFile) < nBytes) {
        return MarkFailed(lpFile, "short read");
    }
    const char* lpFrom = Window(lpFile, (long)nBytes);
    if (!lpFrom) {
        return FALSE;
    }
    CopyBytes(lpData, lpFrom, nBytes);
    lpFile->nPos += (long)nBytes;
    return TRUE;
}

} // namespace

BOOL DataRead(FILE* fp, void* lpData, size_t nBytes)
{
    return ReadBytes(Find(fp), lpData, nBytes);
}

namespace {

// The bytes of nFields fields that follow one another in the file.
inline unsigned long long RunBytes(const DATAFIELD* lpFields, int nFields)
{
    unsigned long long nRun = 0;
    for (int i = 0; i < nFields; i++) {
        nRun += lpFields[i].nBytes;
    }
    return nRun;
}

// DataReadFields on a file already looked up.
// lpRuns, when given, join the fields: all of them are there, they are
// copied through the runs.
BOOL ReadFields(DATAFILE* lpFile, void* lpBase, const DATAFIELD* lpFields, int nFields,
                const DATAFIELD* lpRuns = nullptr, int nRuns = 0)
{
    if (!lpFile || lpFile->bFailed) {
        return FALSE;
    }
    if (lpFile->bWrite) {
        return nFields == 0 || MarkFailed(lpFile, "read error");
    }
    // The fields lie one after another in the file: their run (or what is
    // left of the file, when it is shorter) is brought into memory at once.
    const unsigned long long nRun = lpRuns ? RunBytes(lpRuns, nRuns) : RunBytes(lpFields, nFields);
    const long nStart = lpFile->nPos;
    const long nSize = lpFile->nSize;
    const unsigned long long nLeft = (unsigned long long)BytesLeft(lpFile);
    const char* lpData = Window(lpFile, (long)std::min(nRun, nLeft));
    if (!lpData) {
        return FALSE;
    }
    long nPos = nStart;
    if (nRun <= nLeft) {
        // The whole run is there: no field can be short. Most fields are
        // one, two or four bytes.
        const DATAFIELD* lpCopy = lpRuns ? lpRuns : lpFields;
        const DATAFIELD* lpEnd = lpCopy + (lpRuns ? nRuns : nFields);
        const char* lpFrom = lpData;
        for (; lpCopy != lpEnd; lpCopy++) {
            const unsigned int nBytes = lpCopy->nBytes;
            char* lpTo = (char*)lpBase + lpCopy->nOffset;
            switch (nBytes) {
            case 1:
                *lpTo = *lpFrom;
                break;
            case 2:
                memcpy(lpTo, lpFrom, 2);
                break;
            case 4:
                memcpy(lpTo, lpFrom, 4);
                break;
            default:
                CopyBytes(lpTo, lpFrom, nBytes);
                break;
            }
            lpFrom += nBytes;
        }
        lpFile->nPos = nStart + (long)nRun;
        return TRUE;
    }
    for (int i = 0; i < nFields; i++) {
        const unsigned int nBytes = lpFields[i].nBytes;
        if ((unsigned long)(nSize - nPos) < nBytes) {
            lpFile->nPos = nPos;
            return MarkFailed(lpFile, "short read");
        }
        CopyBytes((char*)lpBase + lpFields[i].nOffset, lpData + (nPos - nStart), nBytes);
        nPos += nBytes;
    }
    lpFile->nPos = nPos;
    return TRUE;
}

// DataReadString on a file already looked up.
BOOL ReadString(DATAFILE* lpFile, std::string* lpStr)
{
    int nLen = 0;
    if (!ReadBytes(lpFile, &nLen, 4)) {
        return FALSE;
    }
    // An empty text is the length 1 alone; any other text follows it. (A
    // length was read, so the file is one being read.)
    if (nLen <= 0 || (nLen > 1 && nLen > BytesLeft(lpFile))) {
        return MarkFailed(lpFile, "string length");
    }
    if (nLen == 1) {
        lpStr->clear();
        return TRUE;
    }
    const char* lpText = Window(lpFile, nLen);
    if (!lpText) {
        return FALSE;
    }
    lpFile->nPos += nLen;
    if (lpText[nLen - 1] != 0) {
        // The writer always ends a text with a NUL.
        return MarkFailed(lpFile, "string end");
    }
    // The text up to its first NUL (one is there), measured here: most are short.
    size_t nText = 0;
    while (lpText[nText] != 0) {
        nText++;
    }
    lpStr->assign(lpText, nText);
    return TRUE;
}

} // namespace

BOOL DataReadFields(FILE* fp, void* lpBase, const DATAFIELD* lpFields, int nFields)
{
    return ReadFields(Find(fp), lpBase, lpFields, nFields);
}

namespace {

// DataReadRecordBody on a file already looked up.
BOOL ReadRecordBody(DATAFILE* lpFile, void* lpBase, const DATAFIELD* lpFields, int nFields,
                    const unsigned int* lpStrings, int nStrings, BOOL* lpStripCR, const DATAFIELD* lpRuns, int nRuns)
{
    int n = 0;
    if (!ReadBytes(lpFile, &n, 4)) {
        return FALSE;
    }
    if (n < 0 || n > nFields) {
        return MarkFailed(lpFile, "field count");
    }
    if (n == nFields && lpRuns) {
        // Every field: the joined runs copy the same bytes.
        ReadFields(lpFile, lpBase, lpFields, n, lpRuns, nRuns);
    } else {
        ReadFields(lpFile, lpBase, lpFields, n);
    }
    if (!ReadBytes(lpFile, &n, 4)) {
        return FALSE;
    }
    if (n < 0 || n > nStrings) {
        return MarkFailed(lpFile, "string count");
    }
    for (int i = 0; i < n; i++) {
        if (!ReadString(lpFile, (std::string*)((char*)lpBase + lpStrings[i]))) {
            return FALSE;
        }
    }
    *lpStripCR = lpFile->bStripCR;
    return TRUE;
}

// DataReadInt on a file already looked up.
inline BOOL ReadInt(DATAFILE* lpFile, int* lpValue)
{
    int nValue = 0;
    if (!ReadBytes(lpFile, &nValue, 4)) {
        return FALSE;
    }
    *lpValue = nValue;
    return TRUE;
}

// DataReadCount on a file already looked up.
BOOL ReadCount(DATAFILE* lpFile, int* lpCount, size_t nMinBytes, BOOL bNegativeOk)
{
    int n = 0;
    if (!ReadBytes(lpFile, &n, 4)) {
        return FALSE;
    }
    if (n < 0 && !bNegativeOk) {
        return MarkFailed(lpFile, "negative count");
    }
    if (n > 0 && (unsigned long long)n * (nMinBytes ? nMinBytes : 1) > (unsigned long long)BytesLeft(lpFile)) {
        return MarkFailed(lpFile, "count past the end");
    }
    *lpCount = n;
    return TRUE;
}

} // namespace

BOOL DataReadRecordBody(FILE* fp, void* lpBase, const DATAFIELD* lpFields, int nFields, const unsigned int* lpStrings,
                        int nStrings, BOOL* lpStripCR, const DATAFIELD* lpRuns, int nRuns)
{
    return ReadRecordBody(Find(fp), lpBase, lpFields, nFields, lpStrings, nStrings, lpStripCR, lpRuns, nRuns);
}

BOOL DataReadInt(FILE* fp, int* lpValue)
{
    return ReadInt(Find(fp), lpValue);
}

BOOL DataReadCount(FILE* fp, int* lpCount, size_t nMinBytes, BOOL bNegativeOk)
{
    // One look-up for the count and its checks: lists are read by the million.
    return ReadCount(Find(fp), lpCount, nMinBytes, bNegativeOk);
}

BOOL DataReadLastInt(FILE* fp, int* lpValue)
{
    DATAFILE* lpFile = FindReading(fp);
    if (!lpFile || lpFile->bFailed || lpFile->nSize < 8) {
        return FALSE;
    }
    if (lpFile->nWinEnd == lpFile->nSize && lpFile->nWinStart <= lpFile->nSize - 4) {
        memcpy(lpValue, lpFile->spData.get() + (lpFile->nSize - 4 - lpFile->nWinStart), 4);
        return TRUE;
    }
    // Past the window: the window's own reads go on from its end, where
    // they seek to.
    int nValue = 0;
    if (fseek(lpFile->fp, lpFile->nSize - 4, SEEK_SET) != 0 || fread(&nValue, 4, 1, lpFile->fp) != 1) {
        return FALSE;
    }
    *lpValue = nValue;
    return TRUE;
}

BOOL DataWrite(FILE* fp, const void* lpData, size_t nBytes)
{
    DATAFILE* lpFile = FindWriting(fp);
    if (!lpFile || lpFile->bFailed) {
        return FALSE;
    }
    if (nBytes == 0) {
        return TRUE;
    }
    if (!lpFile->bWrite) {
        return MarkFailed(lpFile, "write error");
    }
    return Gather(lpFile, lpData, nBytes);
}

BOOL DataWriteFields(FILE* fp, const void* lpBase, const DATAFIELD* lpFields, int nFields)
{
    DATAFILE* lpFile = FindWriting(fp);
    if (!lpFile || lpFile->bFailed) {
        return FALSE;
    }
    if (!lpFile->bWrite) {
        return nFields == 0 || MarkFailed(lpFile, "write error");
    }
    for (int i = 0; i < nFields; i++) {
        if (!Gather(lpFile, (const char*)lpBase + lpFields[i].nOffset, lpFields[i].nBytes)) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL DataWriteInt(FILE* fp, int nValue)
{
    return DataWrite(fp, &nValue, 4);
}

namespace {

// DataWriteString on a file already looked up and open for writing.
BOOL WriteString(DATAFILE* lpFile, const std::string& str)
{
    size_t nLen = strlen(str.c_str());
    int nStored = (int)nLen + 1;
    if (!Gather(lpFile, &nStored, 4)) {
        return FALSE;
    }
    return nLen == 0 || Gather(lpFile, str.c_str(), nLen + 1);
}

} // namespace

BOOL DataWriteRecordBody(FILE* fp, const void* lpBase, const DATAFIELD* lpFields, int nFields,
                         const unsigned int* lpStrings, int nStrings, const DATAFIELD* lpRuns, int nRuns)
{
    DATAFILE* lpFile = FindWriting(fp);
    if (!lpFile || lpFile->bFailed) {
        return FALSE;
    }
    if (!lpFile->bWrite) {
        return MarkFailed(lpFile, "write error");
    }
    // The joined runs give the same bytes in the same order.
    const DATAFIELD* lpWrite = lpRuns ? lpRuns : lpFields;
    const int nWrite = lpRuns ? nRuns : nFields;
    const unsigned long long nBody = 8 + RunBytes(lpWrite, nWrite);
    if (lpFile->nPending + nBody <= WRITE_BLOCK) {
        // The counts and the fields fit in what is gathered: copied there
        // without a check each.
        char* lpTo = lpFile->spPending.get() + lpFile->nPending;
        memcpy(lpTo, &nFields, 4);
        lpTo += 4;
        for (int i = 0; i < nWrite; i++) {
            CopyBytes(lpTo, (const char*)lpBase + lpWrite[i].nOffset, lpWrite[i].nBytes);
            lpTo += lpWrite[i].nBytes;
        }
        memcpy(lpTo, &nStrings, 4);
        lpFile->nPending += (size_t)nBody;
        for (int i = 0; i < nStrings; i++) {
            if (!WriteString(lpFile, *(const std::string*)((const char*)lpBase + lpStrings[i]))) {
                return FALSE;
            }
        }
        return TRUE;
    }
    if (!Gather(lpFile, &nFields, 4)) {
        return FALSE;
    }
    for (int i = 0; i < nWrite; i++) {
        if (!Gather(lpFile, (const char*)lpBase + lpWrite[i].nOffset, lpWrite[i].nBytes)) {
            return FALSE;
        }
    }
    if (!Gather(lpFile, &nStrings, 4)) {
        return FALSE;
    }
    for (int i = 0; i < nStrings; i++) {
        if (!WriteString(lpFile, *(const std::string*)((const char*)lpBase + lpStrings[i]))) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL DataReadString(FILE* fp, std::string* lpStr)
{
    return ReadString(Find(fp), lpStr);
}

cDataReader::cDataReader(FILE* fp) : m_fp(fp), m_lpCursor(Find(fp)) {}

BOOL cDataReader::ReadSlow(void* lpData, size_t nBytes)
{
    return ReadBytes((DATAFILE*)m_lpCursor, lpData, nBytes);
}

BOOL cDataReader::ReadIntSlow(int* lpValue)
{
    return ::ReadInt((DATAFILE*)m_lpCursor, lpValue);
}

BOOL cDataReader::ReadCountSlow(int* lpCount, size_t nMinBytes, BOOL bNegativeOk)
{
    return ::ReadCount((DATAFILE*)m_lpCursor, lpCount, nMinBytes, bNegativeOk);
}

BOOL cDataReader::CountFailed(const char* lpWhy)
{
    return MarkFailed((DATAFILE*)m_lpCursor, lpWhy);
}

BOOL cDataReader::ReadFields(void* lpBase, const DATAFIELD* lpFields, int nFields)
{
    return ::ReadFields((DATAFILE*)m_lpCursor, lpBase, lpFields, nFields);
}

BOOL cDataReader::ReadRecordBody(void* lpBase, const DATAFIELD* lpFields, int nFields, const unsigned int* lpStrings,
                                 int nStrings, BOOL* lpStripCR, const DATAFIELD* lpRuns, int nRuns)
{
    return ::ReadRecordBody((DATAFILE*)m_lpCursor, lpBase, lpFields, nFields, lpStrings, nStrings, lpStripCR, lpRuns,
                            nRuns);
}

BOOL cDataReader::ReadString(std::string* lpStr)
{
    return ::ReadString((DATAFILE*)m_lpCursor, lpStr);
}

void cDataReader::MarkDamaged(const char* lpWhy)
{
    MarkFailed((DATAFILE*)m_lpCursor, lpWhy ? lpWhy : "damaged");
}

int cDataReader::ReadRules() const
{
    const DATAFILE* lpFile = (const DATAFILE*)m_lpCursor;
    return lpFile && !lpFile->bWrite ? lpFile->nReadRules : s_nReadRules.load();
}

BOOL DataWriteString(FILE* fp, const std::string& str)
{
    size_t nLen = strlen(str.c_str());
    if (!DataWriteInt(fp, (int)nLen + 1)) {
        return FALSE;
    }
    return nLen == 0 || DataWrite(fp, str.c_str(), nLen + 1);
}

namespace {

// The parts of one DataWriteInParts, each written into memory by a thread
// of its own while the calling thread hands what they have kept to the file
// in order. Listed where the write functions find them while they exist.
class cMemoryParts {
public:
    cMemoryParts(const DATAFILE& whole, size_t nParts) : m_vParts(nParts), m_vShared(nParts)
    {
        for (size_t k = 0; k < nParts; k++) {
            DATAFILE& part = m_vParts[k];
            part.bWrite = true;
            part.bMemory = true;
            part.lpShared = &m_vShared[k];
            part.strPath = whole.strPath;
            part.spPending.reset(new (std::nothrow) char[WRITE_BLOCK]);
            if (!part.spPending || !List(&part)) {
                m_bReady = false;
                return;
            }
        }
    }
    ~cMemoryParts()
    {
        for (int i = 0; i < PART_SLOTS; i++) {
            DATAFILE* p = s_Parts[i].load(std::memory_order_acquire);
            if (p >= m_vParts.data() && p < m_vParts.data() + m_vParts.size()) {
                s_Parts[i].store(nullptr, std::memory_order_release);
                s_nParts.fetch_sub(1, std::memory_order_acq_rel);
            }
        }
    }
    cMemoryParts(const cMemoryParts&) = delete;
    cMemoryParts& operator=(const cMemoryParts&) = delete;

    bool IsReady() const { return m_bReady; }

    // Writes the items in parts, f(part, nFrom, nTo) each on a thread of
    // its own. Every part ends, whatever is thrown, so that the hand-over
    // never waits on one; a part that threw has failed.
    void Run(size_t nCount, const std::function<void(FILE*, size_t, size_t)>& f)
    {
        try {
            RunInNumberedParts(nCount, m_vParts.size(), [&](size_t k, size_t nFrom, size_t nTo) {
                try {
                    f((FILE*)&m_vParts[k], nFrom, nTo);
                } catch (...) {
                    End(k, true);
                    throw;
                }
                End(k, false);
            });
        } catch (...) {
            for (size_t k = 0; k < m_vParts.size(); k++) {
                End(k, true);
            }
            throw;
        }
    }

    // Hands each part's blocks to the whole file in order, as they are kept;
    // stops at the first that cannot be written or a part that failed.
    void HandOver(DATAFILE* lpWhole)
    {
        for (size_t k = 0; k < m_vParts.size(); k++) {
            DATAFILE& part = m_vParts[k];
            PARTSHARED& shared = m_vShared[k];
            bool bPartFailed = false;
            for (size_t nTaken = 0;; nTaken++) {
                std::unique_ptr<char[]> spBlock;
                size_t nBytes = 0;
                {
                    std::unique_lock<std::mutex> lock(shared.lock);
                    shared.kept.wait(lock, [&] { return part.vKept.size() > nTaken || shared.bEnded; });
                    if (part.vKept.size() == nTaken) {
                        bPartFailed = part.bFailed;
                        break;
                    }
                    spBlock = std::move(part.vKept[nTaken].first);
                    nBytes = part.vKept[nTaken].second;
                }
                if (!Pass(lpWhole, spBlock.get(), nBytes)) {
                    return;
                }
            }
            if (bPartFailed) {
                MarkFailed(lpWhole, "write error");
                return;
            }
        }
    }

private:
    bool List(DATAFILE* lpPart)
    {
        for (int i = 0; i < PART_SLOTS; i++) {
            DATAFILE* lpFree = nullptr;
            if (s_Parts[i].compare_exchange_strong(lpFree, lpPart, std::memory_order_acq_rel)) {
                s_nParts.fetch_add(1, std::memory_order_acq_rel);
                return true;
            }
        }
        return false;
    }
    // Part k is written, or has failed: what it gathered last is kept as its
    // last block. Ending a part again changes nothing but its failure.
    void End(size_t k, bool bFailed)
    {
        DATAFILE& part = m_vParts[k];
        PARTSHARED& shared = m_vShared[k];
        std::lock_guard<std::mutex> lock(shared.lock);
        part.bFailed = part.bFailed || bFailed;
        if (part.nPending > 0) {
            try {
                part.vKept.emplace_back(std::move(part.spPending), part.nPending);
            } catch (const std::bad_alloc&) {
                part.bFailed = true;
            }
            part.nPending = 0;
        }
        shared.bEnded = true;
        shared.kept.notify_one();
    }

    std::vector<DATAFILE> m_vParts;
    std::vector<PARTSHARED> m_vShared;
    bool m_bReady = true;
};

} // namespace

BOOL DataWriteInParts(FILE* fp, size_t nCount, size_t nParts, const std::function<void(FILE*, size_t, size_t)>& f)
{
    DATAFILE* lpFile = FindWriting(fp);
    nParts = std::min(nParts, nCount);
    if (!lpFile || lpFile->bFailed || !lpFile->bWrite || lpFile->bMemory || nParts < 2) {
        f(fp, 0, nCount);
        return !DataIsFailed(fp);
    }
    cMemoryParts parts(*lpFile, nParts);
    if (!parts.IsReady()) {
        f(fp, 0, nCount);
        return !DataIsFailed(fp);
    }
    // The calling thread writes the file; the parts are made meanwhile.
    RunAtOnce({ [&] { parts.HandOver(lpFile); }, [&] { parts.Run(nCount, f); } });
    return !lpFile->bFailed;
}
