// Record files: a file that begins with the int32 data version of its writer.
// Every read and write through these helpers is checked. A short read, or a
// count that cannot fit in what is left of the file, marks the file damaged;
// later reads then do nothing, and closing reports the failure. A save goes to
// a temporary file beside the target, which replaces the target in one step
// only when every write and the close have succeeded.
//
// Each open file keeps what its readers must know: the version it was written
// with, whether carriage returns are stripped from its texts and the read
// rules of the data layer, all taken when it was opened. A file is read and
// written by one thread at a time; several threads may each have files open.
// A file being loaded is read into memory whole when it is opened and parsed
// from there; a save is gathered in memory and written in large blocks.
#pragma once
#include "framework/Base.h"

#include <functional>
#include <new>
#include <type_traits>

// The version of the files the programs write (DATA_VERSION, below, unless a
// caller sets another); written first in every file.
extern std::atomic<int> g_nDataVersion;

// The version of the file this thread opened last or is reading (each thread
// has its own): the record classes test it in their read steps. It mirrors
// DataFileVersion of the file being read.
class cFileVersionMirror {
public:
    operator int() const;
    cFileVersionMirror& operator=(int nVersion);
};
extern cFileVersionMirror g_nFileVersion;

// 1 after OpenLoadFile refused a file newer than the program.
extern std::atomic<BOOL> g_bFileTooNew;
// When 1, carriage returns are removed from every string read (the game);
// taken by each file as it is opened.
extern std::atomic<BOOL> g_bStripCR;

// The programs' data version: what they write and the newest they read.
const int DATA_VERSION = 962;
// The fewest bytes one record can take in a file: its two table counts.
const size_t RECORD_MIN_BYTES = 8;
// What a list being read may take in memory beyond the rest of its file
// before its elements have been read, at the least (cDataReader::PremadeElements).
const size_t LOAD_PREMADE_SLACK = 4 * 1024 * 1024;

void SetDataVersion(int nVersion, int nStripCR);
// The data layer's read rules, an opaque value each file takes as it is opened.
void SetDataReadRules(int nRules);

FILE* OpenLoadFile(const char* lpPath);
FILE* OpenSaveFile(const char* lpPath);
// Closes a file of either kind; for a save, replaces the target with what was
// written. FALSE when a read was short or damaged, or a write or the replace
// failed (the target then keeps its old contents). A null file is ignored.
BOOL CloseDataFile(FILE* fp);
// Closes a save file without replacing its target.
void AbortDataFile(FILE* fp);
// Whether the file's version is below nVersion (FALSE when it cannot be opened).
BOOL IsFileOlderThan(const char* lpPath, int nVersion);

// What a file open for loading was written with and is read by.
int DataFileVersion(FILE* fp);
BOOL DataStripsCR(FILE* fp);
int DataReadRules(FILE* fp);

// One member of a record: where it lies from the record's start and its size.
struct DATAFIELD {
    unsigned int nOffset;
    unsigned int nBytes;
};

BOOL DataRead(FILE* fp, void* lpData, size_t nBytes);
// Reads nFields members in turn into the record at lpBase, each as DataRead.
BOOL DataReadFields(FILE* fp, void* lpBase, const DATAFIELD* lpFields, int nFields);
BOOL DataReadInt(FILE* fp, int* lpValue);
// A record's body in one step, as its calls one by one would read it: the
// int32 field count (more than nFields is a damaged file), that many fields,
// the int32 string count (more than nStrings is a damaged file) and that many
// strings, the string at each offset of lpStrings from lpBase. TRUE when all
// of it was read; *lpStripCR then says whether the file's texts lose their
// carriage returns.
// lpRuns, when given, are the same fields with those that follow one another
// in memory as well joined: a body of all nFields is read through them.
BOOL DataReadRecordBody(FILE* fp, void* lpBase, const DATAFIELD* lpFields, int nFields, const unsigned int* lpStrings,
                        int nStrings, BOOL* lpStripCR, const DATAFIELD* lpRuns = nullptr, int nRuns = 0);
// Reads an int32 count of elements of at least nMinBytes each. A count that
// cannot fit in the rest of the file, or a negative one unless bNegativeOk,
// marks the file damaged and gives FALSE.
BOOL DataReadCount(FILE* fp, int* lpCount, size_t nMinBytes, BOOL bNegativeOk);
// The last four bytes of a file open for loading, read out of turn; reading
// goes on where it was. FALSE when the file is shorter.
BOOL DataReadLastInt(FILE* fp, int* lpValue);
BOOL DataWrite(FILE* fp, const void* lpData, size_t nBytes);
// Writes nFields members of the record at lpBase in turn.
BOOL DataWriteFields(FILE* fp, const void* lpBase, const DATAFIELD* lpFields, int nFields);
BOOL DataWriteInt(FILE* fp, int nValue);
// A record's body in one step, as DataReadRecordBody reads it.
BOOL DataWriteRecordBody(FILE* fp, const void* lpBase, const DATAFIELD* lpFields, int nFields,
                         const unsigned int* lpStrings, int nStrings, const DATAFIELD* lpRuns = nullptr, int nRuns = 0);
// Writes the items [0, nCount) as f(fpTo, nFrom, nTo) writes a range of them
// to fpTo, the range cut into up to nParts parts written into memory at once
// on helper threads, while the calling thread hands their blocks to fp in
// turn. The file gets the bytes that f(fp, 0, nCount) would write, so f may
// change only what belongs to its own items and writes only through the write
// functions here. FALSE when fp has failed (a part that fails fails fp).
BOOL DataWriteInParts(FILE* fp, size_t nCount, size_t nParts, const std::function<void(FILE*, size_t, size_t)>& f);
// A stored text: int32 length + 1, then the text and its NUL unless empty. A
// length of 0 or less, one past the end of the file, or a text without its
// NUL marks the file damaged and leaves the string as it was.
BOOL DataReadString(FILE* fp, std::string* lpStr);
// Writes the text up to its first NUL, whole.
BOOL DataWriteString(FILE* fp, const std::string& str);
// Marks a file damaged (a value read from it that cannot be right).
void DataMarkDamaged(FILE* fp, const char* lpWhy);
BOOL DataIsFailed(FILE* fp);
// Bytes not yet read of a file opened for loading.
long DataBytesLeft(FILE* fp);

// What a reader sees of an open file: the window of its bytes in memory
// and where the next read starts. Kept by the file's entry.
struct DATACURSOR {
    const char* lpWindow = nullptr; // the bytes of the file from nWinStart up to nWinEnd
    long nWinStart = 0;
    long nWinEnd = 0;
    long nSize = 0;
    long nPos = 0; // never outside the window
    int nVersion = 0;
    bool bWrite = false;
    bool bFailed = false;
};

// A file open for loading, looked up once: a record read in many small
// parts reads them through its reader at no look-up each, and a part that
// lies in the window costs a bounds check and a copy. Each read is the
// Data... function of the same name, with the same checks, messages and
// positions, and reads through the reader and through the file may follow
// one another. A reader serves while its file is open.
class cDataReader {
public:
    explicit cDataReader(FILE* fp);
    FILE* File() const { return m_fp; }
    BOOL Read(void* lpData, size_t nBytes)
    {
        // One, two or four bytes are copied here; the rest in the file's code.
        const char* lpFrom = nBytes == 1 || nBytes == 2 || nBytes == 4 ? Take(nBytes) : nullptr;
        if (!lpFrom) {
            return ReadSlow(lpData, nBytes);
        }
        if (nBytes == 4) {
            memcpy(lpData, lpFrom, 4);
        } else if (nBytes == 2) {
            memcpy(lpData, lpFrom, 2);
        } else {
            memcpy(lpData, lpFrom, 1);
        }
        return TRUE;
    }
    BOOL ReadInt(int* lpValue)
    {
        const char* lpFrom = Take(4);
        if (!lpFrom) {
            return ReadIntSlow(lpValue);
        }
        memcpy(lpValue, lpFrom, 4);
        return TRUE;
    }
    BOOL ReadFields(void* lpBase, const DATAFIELD* lpFields, int nFields);
    BOOL ReadRecordBody(void* lpBase, const DATAFIELD* lpFields, int nFields, const unsigned int* lpStrings,
                        int nStrings, BOOL* lpStripCR, const DATAFIELD* lpRuns = nullptr, int nRuns = 0);
    BOOL ReadCount(int* lpCount, size_t nMinBytes, BOOL bNegativeOk)
    {
        const char* lpFrom = Take(4);
        if (!lpFrom) {
            return ReadCountSlow(lpCount, nMinBytes, bNegativeOk);
        }
        int n;
        memcpy(&n, lpFrom, 4);
        if (n < 0 && !bNegativeOk) {
            return CountFailed("negative count");
        }
        if (n > 0 && (unsigned long long)n * (nMinBytes ? nMinBytes : 1)
                         > (unsigned long long)(m_lpCursor->nSize - m_lpCursor->nPos)) {
            return CountFailed("count past the end");
        }
        *lpCount = n;
        return TRUE;
    }
    BOOL ReadString(std::string* lpStr);
    // Bytes not yet read.
    long BytesLeft() const { return m_lpCursor && !m_lpCursor->bWrite ? m_lpCursor->nSize - m_lpCursor->nPos : 0; }
    // How many of nCount elements of nElemBytes each in memory a list may
    // make before they are read: all of them while they take no more than
    // the rest of the file and as much again as LOAD_PREMADE_SLACK or half
    // the rest, whichever is more (a stage's layers take that much beside
    // their bytes in the file), so that a count alone never makes a large
    // allocation; a longer list grows as it is read.
    size_t PremadeElements(size_t nCount, size_t nElemBytes) const
    {
        const unsigned long long nLeft = (unsigned long long)BytesLeft();
        const unsigned long long nBudget = nLeft + std::max<unsigned long long>(LOAD_PREMADE_SLACK, nLeft / 2);
        const unsigned long long nFit = nBudget / (nElemBytes ? nElemBytes : 1);
        return nCount <= nFit ? nCount : (size_t)nFit;
    }
    // The next nBytes (1 or more) where they lie in the window, taken as
    // Read would take them; null, and nothing taken, when they do not lie
    // there (Read then says what becomes of them).
    const void* ReadInWindow(size_t nBytes) { return Take(nBytes); }
    void MarkDamaged(const char* lpWhy);
    BOOL IsFailed() const { return !m_lpCursor || m_lpCursor->bFailed; }
    int FileVersion() const
    {
        return m_lpCursor && !m_lpCursor->bWrite ? m_lpCursor->nVersion : g_nDataVersion.load();
    }
    int ReadRules() const;

private:
    // The next nBytes (1 or more), taken when the file is being read and
    // they lie in the window; null otherwise, nothing taken.
    const char* Take(size_t nBytes)
    {
        DATACURSOR* c = m_lpCursor;
        if (!c || c->bFailed || c->bWrite || nBytes == 0 || (size_t)(c->nWinEnd - c->nPos) < nBytes) {
            return nullptr;
        }
        const char* lpFrom = c->lpWindow + (c->nPos - c->nWinStart);
        c->nPos += (long)nBytes;
        return lpFrom;
    }
    BOOL ReadSlow(void* lpData, size_t nBytes);
    BOOL ReadIntSlow(int* lpValue);
    BOOL ReadCountSlow(int* lpCount, size_t nMinBytes, BOOL bNegativeOk);
    // Marks the file damaged at the count just read (its position as
    // DataReadCount reports it).
    BOOL CountFailed(const char* lpWhy);

    FILE* m_fp;
    DATACURSOR* m_lpCursor; // the open file's entry; null when it is not open
};

// The fewest bytes a record of class T takes in a file: its two table
// counts, or STORED_MIN_BYTES where the class's stored form always holds more.
template <class T, class = void>
struct cStoredMin {
    static constexpr size_t value = RECORD_MIN_BYTES;
};
template <class T>
struct cStoredMin<T, std::void_t<decltype(T::STORED_MIN_BYTES)>> {
    static constexpr size_t value = T::STORED_MIN_BYTES;
};
template <class T>
constexpr size_t StoredMinBytes()
{
    return cStoredMin<T>::value;
}

// Reads nCount records into v as cVector<T>::Read has it: the first
// elements stay, missing ones are made, surplus ones go. Elements past what
// PremadeElements allows are made one by one as they are read, so that a
// damaged count takes no more memory than the elements the file does hold.
// Stops at the first element that fails the file.
template <class T>
void ReadRecordElements(std::vector<T>& v, size_t nCount, cDataReader& reader)
{
    const size_t nPremade = reader.PremadeElements(nCount, sizeof(T));
    if (nPremade >= nCount) {
        v.resize(nCount);
    } else {
        v.resize(std::min(v.size(), nCount));
        if (v.capacity() < nPremade) {
            v.reserve(nPremade);
        }
    }
    for (size_t i = 0; i < nCount && !reader.IsFailed(); i++) {
        if (i == v.size()) {
            v.emplace_back();
        }
        v[i].Read(reader.File());
    }
}

// Runs a loader's reading of fp, f(); memory that runs out while it reads
// is the file's refusal (the file is marked damaged and logged), never an
// exception out of the loader. FALSE when it ran out.
template <class F>
BOOL DataReadGuarded(FILE* fp, F f)
{
    try {
        f();
        return TRUE;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    DataMarkDamaged(fp, "out of memory");
    return FALSE;
}

// An open record file owned by a scope: cLoadFile or cSaveFile.
class cRecordFile {
public:
    cRecordFile(const cRecordFile&) = delete;
    cRecordFile& operator=(const cRecordFile&) = delete;

    FILE* Get() const { return m_fp; }
    BOOL IsOpen() const { return m_fp != nullptr; }

protected:
    explicit cRecordFile(FILE* fp) : m_fp(fp) {}
    ~cRecordFile() {}
    // Closes it now as CloseDataFile does.
    BOOL CloseNow()
    {
        FILE* fp = m_fp;
        m_fp = nullptr;
        return CloseDataFile(fp);
    }

    FILE* m_fp;
};

// A record file open for reading, closed when it goes.
class cLoadFile : public cRecordFile {
public:
    explicit cLoadFile(const char* lpPath) : cRecordFile(OpenLoadFile(lpPath)) {}
    ~cLoadFile() { CloseDataFile(m_fp); }
    // Closes it now: whether the whole file was read without damage.
    BOOL Close() { return CloseNow(); }
};

// A record file open for a save; unless Commit replaced the target with it,
// the save is abandoned when it goes and the target keeps its contents.
class cSaveFile : public cRecordFile {
public:
    explicit cSaveFile(const char* lpPath) : cRecordFile(OpenSaveFile(lpPath)) {}
    ~cSaveFile() { AbortDataFile(m_fp); }
    // Closes it and replaces the target: whether every write and the replace succeeded.
    BOOL Commit() { return CloseNow(); }
};
