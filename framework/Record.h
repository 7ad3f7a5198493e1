// The record base: a record registers its members, in file order, into a
// numeric field table and a string table for a given data version; the base
// reads, writes, clears, copies and compares the registered fields.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/DataFile.h"

class cRecord;

struct cRecordField {
    cRecord* m_lpOwner;
    void* m_lpData;
    int m_nCount;
    char m_nSize;
};

struct cStringEntry {
    cRecord* m_lpOwner;
    string* m_lpStr;
};

class cRecord {
public:
    cRecord() {}
    cRecord(const cRecord& src);
    virtual ~cRecord() {}
    cRecord& operator=(const cRecord& src);

    // Called on the source before a copy and on both records before a comparison.
    virtual void PrepareSource(int nVersion) {}
    // Registers the fields that the given file version holds, in file order;
    // overrides begin with ClearFieldTables.
    virtual void DeclareFields(int nVersion) {}
    virtual void Read(FILE* fp);
    virtual void Write(FILE* fp);

    void ClearFieldTables();
    void DeclareField(char* p, int nCount = 1) { AddField(p, nCount, 1); }
    void DeclareField(unsigned char* p, int nCount = 1) { AddField(p, nCount, 1); }
    void DeclareField(short* p, int nCount = 1) { AddField(p, nCount, 2); }
    void DeclareField(unsigned short* p, int nCount = 1) { AddField(p, nCount, 2); }
    void DeclareField(int* p, int nCount = 1) { AddField(p, nCount, 4); }
    void DeclareField(unsigned int* p, int nCount = 1) { AddField(p, nCount, 4); }
    void DeclareField(long* p, int nCount = 1) { AddField(p, nCount, 4); }
    void DeclareField(unsigned long* p, int nCount = 1) { AddField(p, nCount, 4); }
    void DeclareField(double* p, int nCount = 1) { AddField(p, nCount, 8); }
    void DeclareField(string* p, int nCount = 1);

    void Clear();
    void SetDefaults() { Clear(); }
    void Assign(const cRecord& src);
    static BOOL IsEqual(const cRecord& a, const cRecord& b);
    void ReadStrings(FILE* fp);
    void WriteStrings(FILE* fp);
    void RemoveCR();

    // All or nothing: the file is read into a copy of this record as it is
    // now (NewCopy), which takes this one's place only when the whole file was
    // read; a record without a copy of its own kind keeps a copy of its
    // registered fields instead and gets them back. Either way a failed load
    // leaves the record as it was.
    BOOL Load(const char* lpPath);
    BOOL Save(const char* lpPath);
    BOOL LoadLatestNumbered(const char* lpPath, const char* lpExt);

    // A list of sub-records: int32 count, then each element. A negative count,
    // or one that cannot fit in the rest of the file, is a damaged file.
    template <class T>
    static void ReadVector(std::vector<T>& v, FILE* fp)
    {
        int n = 0;
        if (!DataReadCount(fp, &n, RECORD_MIN_BYTES, FALSE)) {
            return;
        }
        v.clear();
        v.resize(n);
        for (int i = 0; i < n && !DataIsFailed(fp); i++) {
            v[i].Read(fp);
        }
    }
    template <class T>
    static void WriteVector(std::vector<T>& v, FILE* fp)
    {
        DataWriteInt(fp, (int)v.size());
        for (auto& elem : v) {
            elem.Write(fp);
        }
    }

    // For Load: a copy of this record of its own kind, and taking such a copy's
    // place. RECORD_LOAD_COPY defines both in a class.
    virtual cRecord* NewCopy() const { return nullptr; }
    virtual void TakeLoaded(cRecord& loaded) {}

    // Calls f(data, count, element size) for each numeric field and g(text)
    // for each string of the current version, in file order.
    template <class F, class G>
    void ForEachField(F f, G g)
    {
        DeclareFields(g_nDataVersion);
        for (auto& field : m_vFields) {
            f(field.m_lpData, field.m_nCount, (int)field.m_nSize);
        }
        for (auto& entry : m_vStrings) {
            g(*entry.m_lpStr);
        }
    }

    int GetFieldCount() const { return (int)m_vFields.size(); }
    int GetStringCount() const { return (int)m_vStrings.size(); }

private:
    void ReadLoaded(FILE* fp);
    void AddField(void* p, int nCount, int nSize);
    void CopyTablesFrom(const cRecord& src);

    cVector<cRecordField> m_vFields;
    cVector<cStringEntry> m_vStrings;
};

// In a class's public part: Load reads such a record into a copy of its own
// kind and moves the copy in on success.
#define RECORD_LOAD_COPY(T) \
    cRecord* NewCopy() const override { return new T(*this); } \
    void TakeLoaded(cRecord& loaded) override { *this = std::move(static_cast<T&>(loaded)); }
