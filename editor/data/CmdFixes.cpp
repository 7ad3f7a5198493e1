#include "framework/Base.h"
#include "editor/data/CmdFixes.h"
#include "editor/data/EdFlowCmd.h"

namespace {
// The parameter slots of a command being upgraded. An old file may hold fewer
// slots than a rule names: a missing slot reads as 0, and writing one first
// pads the vector with zeros, as if the file had held them.
class cSlots {
public:
    explicit cSlots(cVector<int>& v) : m_v(v) {}
    int operator[](int n) const { return n < (int)m_v.size() ? m_v[n] : 0; }
    void Set(int n, int nValue)
    {
        if (n >= (int)m_v.size()) {
            m_v.resize(n + 1, 0);
        }
        m_v[n] = nValue;
    }
    void Add(int n, int nBy) { Set(n, (*this)[n] + nBy); }
    // Slot n at or above nFrom moves up by nBy.
    void Renumber(int n, int nFrom, int nBy)
    {
        if ((*this)[n] >= nFrom) {
            Add(n, nBy);
        }
    }
    void Resize(int n) { m_v.resize(n, 0); }
    // Shifts n .. size-2 up one place and puts the value at n; the length stays.
    void Insert(int n, int nValue)
    {
        if (n < (int)m_v.size()) {
            m_v.ShiftUp(n);
            m_v[n] = nValue;
        }
    }

private:
    cVector<int>& m_v;
};

enum eFixFamily { FIX_F0 = 1, FIX_F1 = 2, FIX_BOTH = 3 };
const int ANY_KIND = -2;
const int NO_KIND = -3;

// One fix: files older than nBelow, of the families given, whose kind (by the
// family-0 numbering of the file, family 1 being 15 lower) is one of the two.
struct cCmdFix {
    int nBelow;
    int nFamilies;
    int nKind;
    int nKind2;
    void (*lpFix)(cEdFlowCmd& cmd, cSlots s);
};

// "ステータスの操作": a status item of a character subject (not nSystem) from
// nFrom on moves up by nBy, on the left (slots 0, 3, 4) and on the right
// (slots 6, 12, 13) independently.
void ShiftStatusItems(cSlots s, int nSystem, int nFrom, int nBy)
{
    if (s[0] == 0 && s[3] != nSystem && s[4] >= nFrom) {
        s.Add(4, nBy);
    }
    if (s[6] == 2 && s[12] != nSystem && s[13] >= nFrom) {
        s.Add(13, nBy);
    }
}

// "アレンジ" arranging "ステータスの操作": slot 1 passes each old number it exceeds.
void ShiftArrangedStatus(cSlots s)
{
    const int anSteps[] = { 1, 2, 3, 13, 14, 15, 16 };
    for (int nStep : anSteps) {
        if (s[1] > nStep) {
            s.Add(1, 1);
        }
    }
}

// Files before 734: "アイテムの取得" was inserted before kind 24 of family 0 (9 of family 1).
void InsertGetItemKind(cEdFlowCmd& cmd, cSlots s)
{
    int nFirst = cmd.m_nFamily == CMD_FAMILY_FLOW ? CMD_VANISH : CMD_VANISH - FLOW_CMD_KIND_OFFSET;
    if (cmd.m_nKind >= nFirst) {
        cmd.m_nKind = (char)(cmd.m_nKind + 1);
    }
    if (cmd.GetEquivalentKind() == CMD_ARRANGE) {
        s.Renumber(0, CMD_VANISH, 1);
    }
}

void ArrangeStatusAfter899(cSlots s)
{
    switch (s[0]) {
    case 11:
        s.Renumber(1, 14, 1);
        break;
    case 13:
    case 14:
    case 15:
    case 29:
        s.Renumber(1, 0, 1);
        break;
    case 22:
        s.Renumber(1, 0, 1);
        s.Renumber(1, 1, 1);
        break;
    }
}

// In the order they must run; kinds by the numbering of the files they fix
// (before 734 a family-0 kind k >= 24 is today's k + 1).
const cCmdFix s_aFixes[] = {
    { 145, FIX_BOTH, 17, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(11); } },
    { 166, FIX_BOTH, 35, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(2); s.Set(1, 1); } },
    { 168, FIX_BOTH, 22, NO_KIND, [](cEdFlowCmd&, cSlots s) { ShiftStatusItems(s, 2, 10, 1); } },
    { 189, FIX_BOTH, 21, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); s.Insert(2, 0); } },
    { 194, FIX_BOTH, 31, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); s.Insert(6, 1); } },
    { 195, FIX_BOTH, 29, 30, [](cEdFlowCmd&, cSlots s) { s.Resize(3); s.Insert(1, 0); } },
    { 203, FIX_F0, 14, 15, [](cEdFlowCmd&, cSlots s) { s.Resize(0); } },
    { 203, FIX_F0, 16, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(4); } },
    { 203, FIX_BOTH, 22, NO_KIND, [](cEdFlowCmd&, cSlots s) { ShiftStatusItems(s, 2, 5, 1); } },
    { 210, FIX_BOTH, 23, NO_KIND, [](cEdFlowCmd&, cSlots s) { if (s[0] != 2) s.Renumber(1, 6, 1); } },
    { 219, FIX_BOTH, 25, NO_KIND,
      [](cEdFlowCmd&, cSlots s) {
          if (s[0] == 3) {
              s.Add(1, 1);
              s.Set(1, std::min(s[1], 119));
          }
      } },
    { 220, FIX_F0, 11, NO_KIND,
      [](cEdFlowCmd& cmd, cSlots) {
          if (cEdShot* p = cmd.m_shot.Get()) {
              p->m_nGraphic = (short)std::min(p->m_nGraphic + 1, 119);
          }
      } },
    { 514, FIX_F0, 5, NO_KIND,
      [](cEdFlowCmd& cmd, cSlots) {
          if (cEdMove* p = cmd.m_move.Get()) {
              p->m_nAngle = 0;
              p->m_nAnglePerClone = 0;
              p->m_bMirrorRotation = 1;
          }
      } },
    { 545, FIX_BOTH, 19, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(19); s.Set(10, 1); } },
    { 545, FIX_BOTH, 31, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); s.Set(11, 0); } },
    { 546, FIX_BOTH, 19, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Set(10, s[0] == 0 || s[0] == 7 ? 1 : 0); } },
    { 547, FIX_BOTH, 19, NO_KIND,
      [](cEdFlowCmd&, cSlots s) {
          s.Resize(19);
          s.Set(11, 0);
          s.Set(12, 0);
          s.Set(13, 0);
          s.Set(14, 1);
          s.Set(15, 0);
      } },
    { 547, FIX_BOTH, 31, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); s.Set(12, 0); s.Set(13, 0); } },
    { 556, FIX_BOTH, 19, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(19); s.Set(16, 1); } },
    { 722, FIX_BOTH, 17, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Renumber(0, 2, 1); } },
    { 723, FIX_BOTH, 19, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(19); s.Set(17, 0); } },
    { 723, FIX_BOTH, 31, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); s.Set(14, 0); } },
    { 726, FIX_BOTH, 37, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(5); s.Set(0, 11); } },
    { 727, FIX_BOTH, 37, NO_KIND, [](cEdFlowCmd&, cSlots s) { if (s[0] == 11) ShiftArrangedStatus(s); } },
    { 734, FIX_BOTH, ANY_KIND, NO_KIND, InsertGetItemKind },
    { 747, FIX_BOTH, 21, NO_KIND,
      [](cEdFlowCmd&, cSlots s) {
          s.Resize(16);
          s.Set(10, 0);
          s.Set(11, 1);
          s.Set(14, 0);
      } },
    { 760, FIX_F0, 16, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(4); s.Set(3, 0); } },
    { 764, FIX_F0, 16, NO_KIND,
      [](cEdFlowCmd& cmd, cSlots) {
          cmd.m_condList.Create();
          cmd.m_condList->m_cEnabled = 0;
      } },
    { 767, FIX_F0, 9, NO_KIND, [](cEdFlowCmd&, cSlots s) { if (s[0] > 3) s.Add(0, 6); } },
    { 767, FIX_BOTH, 20, NO_KIND,
      [](cEdFlowCmd& cmd, cSlots) {
          if (cEdMove* p = cmd.m_move.Get()) {
              if (p->m_nDesignation > 1) {
                  p->m_nDesignation = (char)(p->m_nDesignation + 3);
              }
          }
      } },
    { 767, FIX_BOTH, 21, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); s.Insert(0, 0); } },
    { 767, FIX_BOTH, 22, NO_KIND,
      [](cEdFlowCmd&, cSlots s) {
          if (s[0] == 0 && s[3] > 1) {
              s.Add(3, 3);
          }
          if (s[6] == 2 && s[12] > 1) {
              s.Add(12, 3);
          }
      } },
    { 767, FIX_BOTH, 23, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Renumber(0, 2, 3); } },
    { 820, FIX_BOTH, 23, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(5); } },
    { 879, FIX_BOTH, 28, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(2); s.Set(1, 0); } },
    { 882, FIX_BOTH, 20, NO_KIND,
      [](cEdFlowCmd& cmd, cSlots) {
          if (cEdMove* p = cmd.m_move.Get()) {
              p->m_bTargetX = 1;
              p->m_bTargetY = 1;
          }
      } },
    { 882, FIX_BOTH, 22, NO_KIND,
      [](cEdFlowCmd&, cSlots s) {
          s.Resize(22);
          s.Set(18, 0);
          s.Set(19, 0);
          ShiftStatusItems(s, 5, 6, 2);
      } },
    { 891, FIX_BOTH, 19, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(19); if (s[0] == 8) s.Set(0, 9); } },
    { 891, FIX_BOTH, 29, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(9); if (s[1] == 4) s.Set(1, 5); } },
    { 891, FIX_BOTH, 32, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(16); if (s[1] == 4) s.Set(1, 5); } },
    { 892, FIX_BOTH, 20, NO_KIND,
      [](cEdFlowCmd& cmd, cSlots) {
          if (cEdMove* p = cmd.m_move.Get()) {
              p->m_nGiantRef = 2;
          }
      } },
    { 892, FIX_BOTH, 22, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(22); s.Set(20, 2); s.Set(21, 0); } },
    { 898, FIX_BOTH, 38, NO_KIND, [](cEdFlowCmd&, cSlots s) { if (s[0] == 32) s.Renumber(1, 0, 1); } },
    { 899, FIX_BOTH, 38, NO_KIND, [](cEdFlowCmd&, cSlots s) { ArrangeStatusAfter899(s); } },
    { 915, FIX_BOTH, 17, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(11); } },
    { 944, FIX_BOTH, 17, NO_KIND, [](cEdFlowCmd&, cSlots s) { s.Resize(11); s.Set(10, 1); } },
};

bool FixApplies(const cCmdFix& fix, const cEdFlowCmd& cmd, int nFileVersion)
{
    if (nFileVersion >= fix.nBelow) {
        return false;
    }
    int nFamilyBit = cmd.m_nFamily == CMD_FAMILY_FLOW ? FIX_F0 : cmd.m_nFamily == CMD_FAMILY_ITEM ? FIX_F1 : 0;
    if (!(fix.nFamilies & nFamilyBit)) {
        return false;
    }
    if (fix.nKind == ANY_KIND) {
        return true;
    }
    int nKind = cmd.GetEquivalentKind();
    return nKind >= 0 && (nKind == fix.nKind || nKind == fix.nKind2);
}
} // namespace

void ApplyCmdVersionFixes(cEdFlowCmd& cmd, int nFileVersion, int nLastThreshold)
{
    for (const auto& fix : s_aFixes) {
        if (fix.nBelow > nLastThreshold) {
            break;
        }
        if (FixApplies(fix, cmd, nFileVersion)) {
            fix.lpFix(cmd, cSlots(cmd.m_vecParam));
        }
    }
}
