// The record base: a record declares its members, in file order, as numeric
// fields and strings for a given data version; the base reads, writes,
// clears, copies and compares the declared fields.
//
// What a class declares for a version is the same for every object of it,
// so it is worked out once: the members' offsets, counts and sizes are kept
// as one shared layout per class and version, which every object of the
// class points to. Making, copying and comparing a record builds no tables.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/DataFile.h"

#include <climits>
#include <memory>

// The declared fields of one class at one version, in file order.
struct cRecordLayout {
    const void* m_lpClass = nullptr; // the class's virtual table; null: declared by hand
    int m_nVersion = 0;
    std::vector<DATAFIELD> m_vFields;     // offset from the record, bytes
    std::vector<unsigned char> m_vSizes;  // element size of each field
    std::vector<unsigned int> m_vStrings; // offset of each string
    // The fields as runs of adjacent memory, for clearing in few steps.
    std::vector<DATAFIELD> m_vRuns;
    // The fields in file order, those that follow one another in memory as
    // well joined, for reading and writing a whole body in few copies.
    std::vector<DATAFIELD> m_vFileRuns;
    // For comparing two records of this layout in few steps.
    // The fields other than doubles as a mask over the words from
    // m_nMaskFrom (the bytes between them are not compared), and the
    // doubles, compared as numbers. m_bCompareByMask is false when fields
    // overlap: they are then compared one by one.
    unsigned int m_nMaskFrom = 0;
    std::vector<unsigned int> m_vMask;
    std::vector<DATAFIELD> m_vDoubles;
    bool m_bCompareByMask = false;
};

class cRecord {
public:
    cRecord() {}
    cRecord(const cRecord& src) : m_lpLayout(src.m_lpLayout), m_spDeclared(src.m_spDeclared) {}
    virtual ~cRecord() {}
    cRecord& operator=(const cRecord& src);

    // Called on the source before a copy and on both records before a comparison.
    virtual void PrepareSource(int nVersion) {}
    // Declares the fields that the given file version holds, in file order;
    // overrides begin with ClearFieldTables. Called directly, it sets this
    // record's tables to that version's.
    virtual void DeclareFields(int nVersion) {}
    virtual void Read(FILE* fp);
    virtual void Write(FILE* fp);
    // What cRecord::Read reads (the declared fields and strings), through a
    // reader of the file: for a class whose Read goes on with parts of its own.
    void ReadDeclared(cDataReader& reader);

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
    // declared fields instead and gets them back. Either way a failed load
    // leaves the record as it was.
    BOOL Load(const char* lpPath);
    BOOL Save(const char* lpPath);
    BOOL LoadLatestNumbered(const char* lpPath, const char* lpExt);

    // A list of sub-records: int32 count, then each element. A negative count,
    // one above nMax (what the format can mean) or one whose elements cannot
    // fit in the rest of the file at their smallest (StoredMinBytes) is a
    // damaged file.
    template <class T>
    static void ReadVector(std::vector<T>& v, FILE* fp, int nMax = INT_MAX)
    {
        cDataReader reader(fp);
        ReadVector(v, reader, nMax);
    }
    template <class T>
    static void ReadVector(std::vector<T>& v, cDataReader& reader, int nMax = INT_MAX)
    {
        int n = 0;
        if (!reader.ReadCount(&n, StoredMinBytes<T>(), FALSE)) {
            return;
        }
        if (n > nMax) {
            reader.MarkDamaged("list count");
            return;
        }
        v.clear();
        ReadRecordElements(v, (size_t)n, reader);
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
        const cRecordLayout& layout = LayoutFor(g_nDataVersion);
        char* lpBase = (char*)this;
        for (size_t i = 0; i < layout.m_vFields.size(); i++) {
            int nSize = layout.m_vSizes[i];
            f(lpBase + layout.m_vFields[i].nOffset, (int)(layout.m_vFields[i].nBytes / nSize), nSize);
        }
        for (unsigned int nOffset : layout.m_vStrings) {
            g(*(string*)(lpBase + nOffset));
        }
    }

    // The tables in use: those of the last version read or declared.
    int GetFieldCount() const { return (int)Current().m_vFields.size(); }
    int GetStringCount() const { return (int)Current().m_vStrings.size(); }

private:
    // The shared layout of this record's class at the version, made the
    // first time any record of the class needs it.
    const cRecordLayout& LayoutFor(int nVersion)
    {
        // The virtual table pointer heads every polymorphic object.
        const cRecordLayout* p = m_lpLayout;
        if (p && p->m_lpClass == *(const void* const*)this && p->m_nVersion == nVersion) {
            return *p;
        }
        return LayoutForOther(nVersion);
    }
    // LayoutFor when the layout in use is not that one.
    const cRecordLayout& LayoutForOther(int nVersion);
    const cRecordLayout& Current() const;
    const cRecordLayout* BuildLayout(const void* lpClass, int nVersion);
    void ReadLoaded(FILE* fp);
    void AddField(void* p, int nCount, int nSize);
    cRecordLayout* Declaring();

    const cRecordLayout* m_lpLayout = nullptr;
    // Tables declared by a direct call of DeclareFields, apart from the shared ones.
    std::shared_ptr<cRecordLayout> m_spDeclared;
};

// In a class's public part: Load reads such a record into a copy of its own
// kind and moves the copy in on success.
#define RECORD_LOAD_COPY(T) \
    cRecord* NewCopy() const override { return new T(*this); } \
    void TakeLoaded(cRecord& loaded) override { *this = std::move(static_cast<T&>(loaded)); }
