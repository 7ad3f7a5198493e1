#include "framework/Base.h"
#include "editor/data/EdObjectHead.h"
#include "editor/data/CmdRefSource.h"
#include "editor/data/EdObjectTables.h"

void cEdObjectHead::Read(FILE* fp)
{
    if (ReadUnfinished(fp)) {
        FinishRead();
    }
}

BOOL cEdObjectHead::ReadUnfinished(FILE* fp)
{
    // One look-up of the file for the whole frame: layers hold these by the
    // hundred thousand.
    cDataReader reader(fp);
    ReadDeclared(reader);
    ReadCellPos(reader);
    m_bbInherit.Read(reader);
    ReadVector(m_vCond, reader);
    ReadKindList(reader);
    if (reader.IsFailed()) {
        // The load fails; what was read is not worth repairing.
        return FALSE;
    }
    // The version the read steps above saw.
    const int nFileVersion = reader.FileVersion();
    if (nFileVersion < DATA_VERSION) {
        ApplyVersionFixes(nFileVersion);
    }
    return TRUE;
}

void cEdObjectHead::FinishRead()
{
    ApplyInheritance();
    Validate();
}

void cEdObjectHead::Write(FILE* fp)
{
    Validate();
    cRecord::Write(fp);
    WriteCellPos(fp);
    m_bbInherit.Write(fp);
    WriteVector(m_vCond, fp);
    WriteKindList(fp);
}

// The column, then the row: read and written in one step, each checked as
// one read or write of its own would be.
void cEdObjectHead::ReadCellPos(cDataReader& reader)
{
    const DATAFIELD fields[2] = { CellField(&m_sCellX), CellField(&m_sCellY) };
    reader.ReadFields(this, fields, 2);
}

void cEdObjectHead::WriteCellPos(FILE* fp)
{
    const DATAFIELD fields[2] = { CellField(&m_sCellX), CellField(&m_sCellY) };
    DataWriteFields(fp, this, fields, 2);
}

void cEdObjectHead::DeclareHeadFields()
{
    DeclareField(&m_cSrcKind);
    DeclareField(&m_sSrcIndex);
    DeclareField(&m_cJudge);
    DeclareField(&m_cOnce);
    DeclareField(&m_strName);
}

void cEdObjectHead::ClearHead(int nGroups)
{
    Clear();
    m_bbInherit.Reset(nGroups);
}

void cEdObjectHead::ValidateHead()
{
    if (m_cSrcKind == SRC_COMMON || m_cSrcKind == SRC_STAGE) {
        int nLength = GetPaletteLists(m_cSrcKind).GetLength(GetPaletteType());
        if (nLength >= 0 && !IsListIndex(m_sSrcIndex, nLength)) {
            m_cSrcKind = SRC_NONE;
            m_sSrcIndex = 0;
        }
    }
    for (auto& cond : m_vCond) {
        cond.Validate();
    }
}

BOOL cEdObjectHead::IsHeadEqual(const cEdObjectHead& other) const
{
    return IsEqual(*this, other) && m_bbInherit == other.m_bbInherit && m_vCond == other.m_vCond;
}

void cEdObjectHead::FixShotSheetNumber(int nFileVersion)
{
    if (nFileVersion < 219 && m_cSheet == GRAPHIC_KIND_SHOT) {
        m_sGraphic = (short)std::min(m_sGraphic + 1, 119);
    }
}

int GetDatabaseListLength(int nList)
{
    const cCmdRefSource* lpSource = GetCmdRefSource();
    return lpSource ? lpSource->GetListLength(nList) : -1;
}

void ResetPastDatabaseList(short& sIndex, int nList)
{
    int nLength = GetDatabaseListLength(nList);
    if (nLength >= 0 && !IsListIndex(sIndex, nLength)) {
        sIndex = 0;
    }
}
