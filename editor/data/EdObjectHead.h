// What the block, character and item definitions share: the head fields, the
// frame of their file form (base form, cell position, inheritance flags,
// appearance conditions, the kind's list), inheritance from a palette entry,
// the common part of validation, and equality.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/FlagList.h"
#include "framework/Record.h"
#include "editor/data/Cond.h"
#include "editor/data/EdPaletteLists.h"

#include <memory>

class cEdObjectHead : public cRecord {
public:
    // Where the definition stands on a stage layer; the stage writer sets it
    // just before it writes the cell. Not a registered field.
    short m_sCellX = 0;
    short m_sCellY = 0;
    char m_cSrcKind = 0;    // SRC_NONE, SRC_COMMON, SRC_STAGE
    short m_sSrcIndex = 0;  // entry of the source palette's list; 0 none
    cFlagList m_bbInherit; // one flag per group: taken from the source
    cString m_strName;
    cVector<cCond> m_vCond;    // appearance conditions
    char m_cJudge = 0;      // g_JudgeTable
    char m_cOnce = 0;       // once the conditions held, they always hold
    // The graphic; number 0 is the empty definition.
    short m_sGraphic = 0;
    char m_cSheet = 0;      // g_GraphicSheetTable

    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    // Read in two steps: the file's part (with the fixes for older files),
    // TRUE unless the file failed; then the inherited values and the
    // repairs, which read only the palettes and the database and change this
    // definition alone, so that a layer's cells may take them at once.
    BOOL ReadUnfinished(FILE* fp);
    void FinishRead();

    // Takes the flagged groups from the source entry.
    virtual void ApplyInheritance() = 0;
    // Repairs references and dependent values.
    virtual void Validate() = 0;
    // Repairs the references to other palette entries.
    virtual void CheckPaletteRefs() = 0;

    BOOL IsEmpty() const { return m_sGraphic == 0; }

protected:
    // The type of the palette lists that hold this kind (PALETTE_TYPE_...).
    virtual int GetPaletteType() const = 0;
    virtual void ReadCellPos(cDataReader& reader);
    virtual void WriteCellPos(FILE* fp);
    // The kind's list after the conditions; a block has none.
    virtual void ReadKindList(cDataReader& reader) {}
    virtual void WriteKindList(FILE* fp) {}
    // The kind's fixes for files older than the program.
    virtual void ApplyVersionFixes(int nFileVersion) = 0;

    // A member of this definition as a field of its file form.
    DATAFIELD CellField(const short* lpMember) const
    {
        return DATAFIELD{ (unsigned int)((const char*)lpMember - (const char*)this), sizeof(short) };
    }
    // The head's fields in file order, ahead of the kind's own.
    void DeclareHeadFields();
    // Defaults: every field 0, nGroups zero flags.
    void ClearHead(int nGroups);
    // The common part of Validate.
    void ValidateHead();
    // The registered fields, the flags and the conditions; the cell position
    // does not count.
    BOOL IsHeadEqual(const cEdObjectHead& other) const;
    // Files before 219 number the shot sheet one lower.
    void FixShotSheetNumber(int nFileVersion);

    // The source entry named by the head, or null. An index past the end of
    // the list turns the source kind to none and keeps the index.
    template <class T>
    const T* FindSourceEntry(const T* lpSelf)
    {
        if (m_sSrcIndex == 0 || (m_cSrcKind != SRC_COMMON && m_cSrcKind != SRC_STAGE)) {
            return nullptr;
        }
        const cVector<T>* lpList = GetPaletteLists(m_cSrcKind).GetList(lpSelf);
        if (!lpList) {
            return nullptr;
        }
        if (!IsListIndex(m_sSrcIndex, (int)lpList->size())) {
            m_cSrcKind = SRC_NONE;
            return nullptr;
        }
        return &(*lpList)[m_sSrcIndex];
    }

    // Copies the flagged groups of the group table from the source entry;
    // flags past the end of the table are ignored.
    template <class T, size_t N>
    void InheritGroups(T& self, void (*const (&groups)[N])(T&, const T&))
    {
        const T* lpSrc = FindSourceEntry(&self);
        if (!lpSrc) {
            return;
        }
        // An entry that names itself copies from a copy of what it held.
        std::unique_ptr<T> spSelfCopy;
        if (lpSrc == &self) {
            spSelfCopy.reset(new T(self));
            lpSrc = spSelfCopy.get();
        }
        const T& src = *lpSrc;
        const cFlagList& flags = m_bbInherit;
        size_t nFlags = std::min(flags.size(), N);
        for (size_t i = 0; i < nFlags; i++) {
            if (flags.At((int)i)) {
                groups[i](self, src);
            }
        }
    }
};

// A group copier that copies the given members.
template <class T, auto... M>
void CopyMembers(T& to, const T& from)
{
    ((to.*M = from.*M), ...);
}

// The groups that every kind has (name; appearance conditions with their
// judgement).
template <class T>
void CopyNameGroup(T& to, const T& from)
{
    CopyMembers<T, &T::m_strName>(to, from);
}
template <class T>
void CopyAppearanceGroup(T& to, const T& from)
{
    CopyMembers<T, &T::m_vCond, &T::m_cJudge, &T::m_cOnce>(to, from);
}

// The length the database's list has, or -1 when no database is registered.
int GetDatabaseListLength(int nList);
// Sets a database reference past the end of its list to 0.
void ResetPastDatabaseList(short& sIndex, int nList);
