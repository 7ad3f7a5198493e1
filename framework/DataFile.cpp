#include "framework/Base.h"
#include "framework/DataFile.h"
#include "framework/Failure.h"
#include "framework/Log.h"

#include <map>
#include <mutex>

std::atomic<int> g_nDataVersion(DATA_VERSION);
std::atomic<int> g_nFileVersion(0);
std::atomic<BOOL> g_bFileTooNew(FALSE);
std::atomic<BOOL> g_bStripCR(FALSE);

namespace {

struct DATAFILE {
    bool bWrite;
    bool bFailed;
    long nSize;
    std::string strPath;
    std::string strTemp;
};

// The open record files. Files are few and short-lived; the lock lets a loader
// thread read while the window thread saves something else.
std::mutex s_Lock;
std::map<FILE*, DATAFILE> s_Files;

DATAFILE* Find(FILE* fp)
{
    auto it = s_Files.find(fp);
    return it == s_Files.end() ? nullptr : &it->second;
}

BOOL MarkFailed(FILE* fp, const char* lpWhy)
{
    std::string strPath;
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        DATAFILE* lpFile = Find(fp);
        if (!lpFile || lpFile->bFailed) {
            return FALSE;
        }
        lpFile->bFailed = true;
        strPath = lpFile->strPath;
    }
    WriteLog("File error : %s (%s at %ld)", strPath.c_str(), lpWhy, ftell(fp));
    return FALSE;
}

std::string MakeTempPath(const char* lpPath)
{
    return std::string(lpPath) + ".temp";
}

} // namespace

void SetDataVersion(int nVersion, int nStripCR)
{
    g_nDataVersion = nVersion;
    g_bStripCR = nStripCR;
    g_bFileTooNew = FALSE;
}

FILE* OpenLoadFile(const char* lpPath)
{
    if (!lpPath || !lpPath[0]) {
        lpPath = "err";
    }
    if (strlen(lpPath) >= MAX_PATH) {
        g_bFileTooNew = FALSE;
        return nullptr;
    }
    FILE* fp = fopen(lpPath, "rb");
    if (!fp) {
        g_bFileTooNew = FALSE;
        return nullptr;
    }
    fseek(fp, 0, SEEK_END);
    long nSize = ftell(fp);
    fseek(fp, 0, SEEK_SET);
    int nVersion = 0;
    if (nSize < 4 || fread(&nVersion, 4, 1, fp) != 1) {
        // Too short to hold a version: nothing can be read from it.
        fclose(fp);
        g_bFileTooNew = FALSE;
        WriteLog("File error : %s (no version)", lpPath);
        return nullptr;
    }
    g_nFileVersion = nVersion;
    if (nVersion > g_nDataVersion) {
        g_bFileTooNew = TRUE;
        fclose(fp);
        return nullptr;
    }
    g_bFileTooNew = FALSE;
    std::lock_guard<std::mutex> lock(s_Lock);
    s_Files[fp] = DATAFILE{ false, false, nSize, lpPath, std::string() };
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
        std::lock_guard<std::mutex> lock(s_Lock);
        s_Files[fp] = DATAFILE{ true, false, 0, lpPath, strTemp };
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
        DATAFILE* lpFile = Find(fp);
        if (!lpFile) {
            fclose(fp);
            return FALSE;
        }
        file = *lpFile;
        s_Files.erase(fp);
    }
    if (!file.bWrite) {
        fclose(fp);
        return !file.bFailed;
    }
    bool bOk = !file.bFailed && fflush(fp) == 0 && !ferror(fp);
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
    MarkFailed(fp, "aborted");
    CloseDataFile(fp);
}

BOOL IsFileOlderThan(const char* lpPath, int nVersion)
{
    FILE* fp = OpenLoadFile(lpPath);
    if (!fp) {
        return FALSE;
    }
    CloseDataFile(fp);
    return g_nFileVersion < nVersion;
}

BOOL DataIsFailed(FILE* fp)
{
    std::lock_guard<std::mutex> lock(s_Lock);
    DATAFILE* lpFile = Find(fp);
    return !lpFile || lpFile->bFailed;
}

long DataBytesLeft(FILE* fp)
{
    long nSize;
    {
        std::lock_guard<std::mutex> lock(s_Lock);
        DATAFILE* lpFile = Find(fp);
        if (!lpFile || lpFile->bWrite) {
            return 0;
        }
        nSize = lpFile->nSize;
    }
    long nPos = ftell(fp);
    return nPos < 0 || nPos > nSize ? 0 : nSize - nPos;
}

void DataMarkDamaged(FILE* fp, const char* lpWhy)
{
    MarkFailed(fp, lpWhy ? lpWhy : "damaged");
}

BOOL DataRead(FILE* fp, void* lpData, size_t nBytes)
{
    if (DataIsFailed(fp)) {
        return FALSE;
    }
    if (nBytes == 0) {
        return TRUE;
    }
    if ((size_t)DataBytesLeft(fp) < nBytes) {
        return MarkFailed(fp, "short read");
    }
    if (fread(lpData, 1, nBytes, fp) != nBytes) {
        return MarkFailed(fp, "read error");
    }
    return TRUE;
}

BOOL DataReadInt(FILE* fp, int* lpValue)
{
    int nValue = 0;
    if (!DataRead(fp, &nValue, 4)) {
        return FALSE;
    }
    *lpValue = nValue;
    return TRUE;
}

BOOL DataReadCount(FILE* fp, int* lpCount, size_t nMinBytes, BOOL bNegativeOk)
{
    int n = 0;
    if (!DataReadInt(fp, &n)) {
        return FALSE;
    }
    if (n < 0 && !bNegativeOk) {
        return MarkFailed(fp, "negative count");
    }
    if (n > 0 && (unsigned long long)n * (nMinBytes ? nMinBytes : 1) > (unsigned long long)DataBytesLeft(fp)) {
        return MarkFailed(fp, "count past the end");
    }
    *lpCount = n;
    return TRUE;
}

BOOL DataWrite(FILE* fp, const void* lpData, size_t nBytes)
{
    if (DataIsFailed(fp)) {
        return FALSE;
    }
    if (nBytes && fwrite(lpData, 1, nBytes, fp) != nBytes) {
        return MarkFailed(fp, "write error");
    }
    return TRUE;
}

BOOL DataWriteInt(FILE* fp, int nValue)
{
    return DataWrite(fp, &nValue, 4);
}

BOOL DataReadString(FILE* fp, std::string* lpStr)
{
    int nLen = 0;
    if (!DataReadInt(fp, &nLen)) {
        return FALSE;
    }
    // An empty text is the length 1 alone; any other text follows it.
    if (nLen <= 0 || (nLen > 1 && nLen > DataBytesLeft(fp))) {
        return MarkFailed(fp, "string length");
    }
    if (nLen == 1) {
        lpStr->clear();
        return TRUE;
    }
    std::vector<char> buf(nLen);
    if (!DataRead(fp, buf.data(), nLen)) {
        return FALSE;
    }
    if (buf[nLen - 1] != 0) {
        // The writer always ends a text with a NUL.
        return MarkFailed(fp, "string end");
    }
    lpStr->assign(buf.data());
    return TRUE;
}

BOOL DataWriteString(FILE* fp, const std::string& str)
{
    size_t nLen = strlen(str.c_str());
    if (!DataWriteInt(fp, (int)nLen + 1)) {
        return FALSE;
    }
    return nLen == 0 || DataWrite(fp, str.c_str(), nLen + 1);
}
