#include "framework/Base.h"
#include "framework/Record.h"
#include "framework/FileUtil.h"

#include <memory>
#include <typeinfo>

namespace {
// Moves a pointer into one record to the same place in another.
template <class P>
P* Relocate(P* p, const cRecord* lpFrom, const cRecord* lpTo)
{
    return (P*)((char*)p - (const char*)lpFrom + (const char*)lpTo);
}
} // namespace

cRecord::cRecord(const cRecord& src)
{
    CopyTablesFrom(src);
}

cRecord& cRecord::operator=(const cRecord& src)
{
    if (this != &src) {
        DeclareFields(g_nDataVersion);
        const_cast<cRecord&>(src).PrepareSource(g_nDataVersion);
        CopyTablesFrom(src);
    }
    return *this;
}

void cRecord::CopyTablesFrom(const cRecord& src)
{
    m_vFields.resize(src.m_vFields.size());
    for (size_t i = 0; i < src.m_vFields.size(); i++) {
        const cRecordField& from = src.m_vFields[i];
        cRecordField& to = m_vFields[i];
        to.m_lpOwner = this;
        to.m_lpData = Relocate((char*)from.m_lpData, from.m_lpOwner, this);
        to.m_nCount = from.m_nCount;
        to.m_nSize = from.m_nSize;
    }
    m_vStrings.resize(src.m_vStrings.size());
    for (size_t i = 0; i < src.m_vStrings.size(); i++) {
        const cStringEntry& from = src.m_vStrings[i];
        m_vStrings[i].m_lpOwner = this;
        m_vStrings[i].m_lpStr = Relocate(from.m_lpStr, from.m_lpOwner, this);
    }
}

void cRecord::ClearFieldTables()
{
    m_vFields.clear();
    m_vStrings.clear();
}

void cRecord::AddField(void* p, int nCount, int nSize)
{
    m_vFields.push_back(cRecordField{ this, p, nCount, (char)nSize });
}

void cRecord::DeclareField(string* p, int nCount)
{
    m_vStrings.push_back(cStringEntry{ this, p });
}

void cRecord::Clear()
{
    DeclareFields(g_nDataVersion);
    for (auto& f : m_vFields) {
        memset(f.m_lpData, 0, (size_t)f.m_nCount * f.m_nSize);
    }
    for (auto& s : m_vStrings) {
        s.m_lpStr->clear();
    }
}

void cRecord::Assign(const cRecord& src)
{
    DeclareFields(g_nDataVersion);
    const_cast<cRecord&>(src).DeclareFields(g_nDataVersion);
    size_t nFields = std::min(m_vFields.size(), src.m_vFields.size());
    for (size_t i = 0; i < nFields; i++) {
        memcpy(m_vFields[i].m_lpData, src.m_vFields[i].m_lpData,
               (size_t)m_vFields[i].m_nCount * m_vFields[i].m_nSize);
    }
    size_t nStrings = std::min(m_vStrings.size(), src.m_vStrings.size());
    for (size_t i = 0; i < nStrings; i++) {
        *m_vStrings[i].m_lpStr = *src.m_vStrings[i].m_lpStr;
    }
}

BOOL cRecord::IsEqual(const cRecord& a, const cRecord& b)
{
    const_cast<cRecord&>(a).PrepareSource(g_nDataVersion);
    const_cast<cRecord&>(b).PrepareSource(g_nDataVersion);
    if (a.m_vFields.size() != b.m_vFields.size() || a.m_vStrings.size() != b.m_vStrings.size()) {
        return FALSE;
    }
    for (size_t i = 0; i < a.m_vFields.size(); i++) {
        const cRecordField& fa = a.m_vFields[i];
        const cRecordField& fb = b.m_vFields[i];
        if (fa.m_nSize != fb.m_nSize || fa.m_nCount != fb.m_nCount) {
            return FALSE;
        }
        for (int k = 0; k < fa.m_nCount; k++) {
            bool bSame = true;
            switch (fa.m_nSize) {
            case 1: bSame = ((char*)fa.m_lpData)[k] == ((char*)fb.m_lpData)[k]; break;
            case 2: bSame = ((short*)fa.m_lpData)[k] == ((short*)fb.m_lpData)[k]; break;
            case 4: bSame = ((int*)fa.m_lpData)[k] == ((int*)fb.m_lpData)[k]; break;
            case 8: bSame = ((double*)fa.m_lpData)[k] == ((double*)fb.m_lpData)[k]; break;
            }
            if (!bSame) {
                return FALSE;
            }
        }
    }
    for (size_t i = 0; i < a.m_vStrings.size(); i++) {
        if (lstrcmpA(a.m_vStrings[i].m_lpStr->c_str(), b.m_vStrings[i].m_lpStr->c_str()) != 0) {
            return FALSE;
        }
    }
    return TRUE;
}

void cRecord::Read(FILE* fp)
{
    // The file's own version, mirrored for the read steps of this thread.
    const int nFileVersion = DataFileVersion(fp);
    g_nFileVersion = nFileVersion;
    DeclareFields(nFileVersion);
    int n = 0;
    if (DataReadInt(fp, &n)) {
        // More fields than this version declares means the file is not what
        // its version says.
        if (n < 0 || n > (int)m_vFields.size()) {
            DataMarkDamaged(fp, "field count");
        }
        for (int i = 0; i < n && !DataIsFailed(fp); i++) {
            cRecordField& f = m_vFields[i];
            DataRead(fp, f.m_lpData, (size_t)f.m_nCount * f.m_nSize);
        }
        ReadStrings(fp);
    }
    if (nFileVersion != g_nDataVersion) {
        DeclareFields(g_nDataVersion);
    }
}

void cRecord::ReadStrings(FILE* fp)
{
    int n = 0;
    if (!DataReadInt(fp, &n)) {
        return;
    }
    if (n < 0 || n > (int)m_vStrings.size()) {
        DataMarkDamaged(fp, "string count");
        return;
    }
    for (int i = 0; i < n; i++) {
        if (!DataReadString(fp, m_vStrings[i].m_lpStr)) {
            return;
        }
    }
    if (DataStripsCR(fp)) {
        RemoveCR();
    }
}

void cRecord::Write(FILE* fp)
{
    DeclareFields(g_nDataVersion);
    DataWriteInt(fp, (int)m_vFields.size());
    for (auto& f : m_vFields) {
        DataWrite(fp, f.m_lpData, (size_t)f.m_nCount * f.m_nSize);
    }
    WriteStrings(fp);
}

void cRecord::WriteStrings(FILE* fp)
{
    DataWriteInt(fp, (int)m_vStrings.size());
    for (auto& s : m_vStrings) {
        DataWriteString(fp, *s.m_lpStr);
    }
}

void cRecord::RemoveCR()
{
    for (auto& s : m_vStrings) {
        string& str = *s.m_lpStr;
        str.erase(std::remove(str.begin(), str.end(), '\r'), str.end());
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
        spCopy->Read(file.Get());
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
    // What the registered fields hold now, to be put back after a failed read.
    DeclareFields(g_nDataVersion);
    std::vector<char> vBytes;
    for (auto& f : m_vFields) {
        const char* p = (const char*)f.m_lpData;
        vBytes.insert(vBytes.end(), p, p + (size_t)f.m_nCount * f.m_nSize);
    }
    std::vector<string> vStrings;
    for (auto& s : m_vStrings) {
        vStrings.push_back(*s.m_lpStr);
    }
    Read(fp);
    if (!DataIsFailed(fp)) {
        return;
    }
    DeclareFields(g_nDataVersion);
    size_t nAt = 0;
    for (auto& f : m_vFields) {
        size_t n = (size_t)f.m_nCount * f.m_nSize;
        memcpy(f.m_lpData, vBytes.data() + nAt, n);
        nAt += n;
    }
    for (size_t i = 0; i < m_vStrings.size(); i++) {
        *m_vStrings[i].m_lpStr = vStrings[i];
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
