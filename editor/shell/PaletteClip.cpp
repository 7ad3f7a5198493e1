#include "framework/Base.h"
#include "editor/shell/PaletteClip.h"

#include "editor/data/CommonPalette.h"
#include "editor/data/PaletteDefaults.h"
#include "editor/data/PaletteMove.h"
#include "editor/data/PaletteMoveFiles.h"
#include "editor/data/ProjectPaths.h"
#include "editor/data/StageGrid.h"
#include "editor/shell/EditorData.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"

namespace {

template <class T>
cVector<T>& PaletteList(cEdStage& st, BOOL bStage, T*);
template <>
cVector<cEdBlock>& PaletteList(cEdStage& st, BOOL bStage, cEdBlock*)
{
    return bStage ? st.m_vBlockPalette : g_EdCommonPalette.m_vBlock;
}
template <>
cVector<cEdChara>& PaletteList(cEdStage& st, BOOL bStage, cEdChara*)
{
    return bStage ? st.m_vCharaPalette : g_EdCommonPalette.m_vChara;
}
template <>
cVector<cEdItem>& PaletteList(cEdStage& st, BOOL bStage, cEdItem*)
{
    return bStage ? st.m_vItemPalette : g_EdCommonPalette.m_vItem;
}

std::shared_ptr<cEdBlock>& ClipOf(cEditBuffer& buf, cEdBlock*) { return buf.m_spBlockClip; }
std::shared_ptr<cEdChara>& ClipOf(cEditBuffer& buf, cEdChara*) { return buf.m_spCharaClip; }
std::shared_ptr<cEdItem>& ClipOf(cEditBuffer& buf, cEdItem*) { return buf.m_spItemClip; }

void Reapply(cEdStage& st, cEdBlock*) { st.ReapplyBlockInheritance(); }
void Reapply(cEdStage& st, cEdChara*) { st.ReapplyCharaInheritance(); }
void Reapply(cEdStage& st, cEdItem*) { st.ReapplyItemInheritance(); }
void ReapplyStage(cEdStage& st, cEdBlock*) { st.ReapplyStageBlockInheritance(); }
void ReapplyStage(cEdStage& st, cEdChara*) { st.ReapplyStageCharaInheritance(); }
void ReapplyStage(cEdStage& st, cEdItem*) { st.ReapplyStageItemInheritance(); }
void SetInherit(cEdBlock& def, int nKind, short sIndex, cVector<BYTE> flags)
{
    SetInheritBlock(def, PALETTE_TYPE_BLOCK, nKind, sIndex, std::move(flags));
}
void SetInherit(cEdChara& def, int nKind, short sIndex, cVector<BYTE> flags)
{
    SetInheritChara(def, PALETTE_TYPE_CHARA, nKind, sIndex, std::move(flags));
}
void SetInherit(cEdItem& def, int nKind, short sIndex, cVector<BYTE> flags)
{
    SetInheritItem(def, PALETTE_TYPE_ITEM, nKind, sIndex, std::move(flags));
}

template <class F>
BOOL ForKind(int nKind, F f)
{
    switch (nKind) {
    case 0: return f((cEdBlock*)nullptr);
    case 1: return f((cEdChara*)nullptr);
    case 2: return f((cEdItem*)nullptr);
    default: return FALSE;
    }
}

void EmptyClip(cEditBuffer& buf)
{
    buf.m_spBlockClip.reset();
    buf.m_spCharaClip.reset();
    buf.m_spItemClip.reset();
    buf.m_bPaletteClip = 0;
    buf.m_bPaletteClipCut = 0;
}

// A move on the common palette reaches the stage files that are not open and
// the stage palette files: they and the common palette are rewritten before
// the step is taken here, the step refused when that fails. FALSE when the
// move must not go on.
BOOL CarryCommonMoveIntoFiles(const cEditBuffer& buf, int nKind, int nOp, int nFirst, int nLast, int nDest)
{
    const int nCount = g_EdCommonPalette.GetPaletteLists().GetLength(nKind);
    std::vector<PALETTEPLACE> vPlan;
    if (nCount < 0 || PlanPaletteMove(nCount, nOp, nFirst, nLast, nDest, vPlan) != PALETTE_MOVE_DONE
        || IsIdentityRenumbering(PaletteRenumbering(nCount, vPlan))) {
        return TRUE; // the step itself refuses, or nothing is renumbered
    }
    std::vector<std::string> vStages = ListStageFiles(g_PathTable[PATH_STAGE]);
    // The open stage's file too (it may lie elsewhere): unsaved, it must
    // still agree with the common palette written now.
    const std::string strOpen = buf.m_strStagePath;
    if (!strOpen.empty() && GetFileAttributesA(strOpen.c_str()) != INVALID_FILE_ATTRIBUTES) {
        char szOpen[MAX_PATH] = "";
        bool bListed = false;
        GetFullPathNameA(strOpen.c_str(), MAX_PATH, szOpen, nullptr);
        for (const std::string& str : vStages) {
            char szFull[MAX_PATH] = "";
            GetFullPathNameA(str.c_str(), MAX_PATH, szFull, nullptr);
            bListed = bListed || lstrcmpiA(szFull, szOpen) == 0;
        }
        if (!bListed) {
            vStages.push_back(strOpen);
        }
    }
    // Where the stage editor offers to keep stage palette files.
    const std::vector<std::string> vPaletteFiles = ListStagePaletteFiles("data\\plt4\\");
    if (vStages.empty() && vPaletteFiles.empty()) {
        return TRUE;
    }
    // The files are written now, before any save of the author's, and no
    // answer at the exit takes them back: the author says yes first.
    char szAsk[512];
    wsprintfA(szAsk,
              "この操作はコモンパレットと、ステージファイル %d 個・ステージパレットファイル %d 個を"
              "直ちに書き換えます。\n書き換えたファイルは元に戻せません。実行しますか？",
              (int)vStages.size(), (int)vPaletteFiles.size());
    HWND hOwner = GetActiveWindow();
    if (MesBox(hOwner, szAsk, "データの書き換えの確認", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        return FALSE;
    }
    std::string strError;
    int nResult = RewriteFilesForCommonMove(vStages, vPaletteFiles, g_EdCommonPalette,
                                            g_PathTable[PATH_COMMON_PALETTE], nKind, vPlan, strError);
    if (nResult != PALETTE_FILES_DONE) {
        WriteLog("データの移動 : %s", strError.c_str());
        ErrorBoxText(strError.c_str());
    }
    return nResult != PALETTE_FILES_UNCHANGED;
}

} // namespace

BOOL CopyPaletteEntry(cEditBuffer& buf, const cEdStage& stage, int nKind, BOOL bStage, int nEntry)
{
    cEdStage& st = const_cast<cEdStage&>(stage);
    return ForKind(nKind, [&](auto lpKind) {
        using T = std::remove_pointer_t<decltype(lpKind)>;
        const cVector<T>& list = PaletteList(st, bStage, lpKind);
        if (nEntry < 0 || nEntry >= (int)list.size()) {
            return FALSE;
        }
        std::shared_ptr<T> spCopy = std::make_shared<T>(list[nEntry]);
        EmptyClip(buf);
        ClipOf(buf, lpKind) = spCopy;
        buf.m_bPaletteClip = 1;
        buf.m_nPaletteClipKind = nKind;
        buf.m_nPaletteClipEntry = nEntry;
        buf.m_bPaletteClipFromStage = bStage ? 1 : 0;
        return TRUE;
    });
}

BOOL CutPaletteEntry(cEditBuffer& buf, const cEdStage& stage, int nKind, BOOL bStage, int nEntry)
{
    if (nEntry < 1 || !CopyPaletteEntry(buf, stage, nKind, bStage, nEntry)) {
        return FALSE;
    }
    buf.m_bPaletteClipCut = 1;
    return TRUE;
}

int MovePaletteRange(cEditBuffer& buf, cEdStage& stage, int nKind, BOOL bStage, int nOp, int nFirst, int nLast,
                     int nDest)
{
    if (!bStage && !CarryCommonMoveIntoFiles(buf, nKind, nOp, nFirst, nLast, nDest)) {
        return PALETTE_MOVE_FILES_FAILED;
    }
    std::vector<int> vNewIndex;
    int nResult = MovePaletteEntries(stage, g_EdCommonPalette, nKind, bStage, nOp, nFirst, nLast, nDest, &vNewIndex);
    if (nResult != PALETTE_MOVE_DONE) {
        return nResult;
    }
    if (buf.m_bPaletteClip && buf.m_nPaletteClipKind == nKind && buf.m_bPaletteClipFromStage == (bStage ? 1 : 0)
        && buf.m_nPaletteClipEntry >= 0 && buf.m_nPaletteClipEntry < (int)vNewIndex.size()) {
        int nNew = vNewIndex[(size_t)buf.m_nPaletteClipEntry];
        if (nNew < 0) {
            EmptyClip(buf);
        } else {
            buf.m_nPaletteClipEntry = nNew;
        }
    }
    // The undo steps hold cells as they were numbered before; a data
    // window's record pointer into the old list is gone with it.
    buf.ClearUndo();
    buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
    (bStage ? buf.m_bStageChanged : buf.m_bCommonPaletteChanged) = 1;
    return PALETTE_MOVE_DONE;
}

BOOL PastePaletteEntry(cEditBuffer& buf, cEdStage& stage, int nKind, BOOL bStage, int nEntry)
{
    if (!buf.m_bPaletteClip || buf.m_nPaletteClipKind != nKind) {
        return FALSE;
    }
    if (buf.m_bPaletteClipCut) {
        // A cut entry moves within its own palette to the entry pasted on;
        // everything between shifts by one and every reference follows.
        const int nFrom = buf.m_nPaletteClipEntry;
        if (buf.m_bPaletteClipFromStage != (bStage ? 1 : 0) || nEntry < 1 || nFrom < 1) {
            return FALSE;
        }
        const int nDest = nEntry > nFrom ? nEntry + 1 : nEntry;
        if (MovePaletteRange(buf, stage, nKind, bStage, PALETTE_OP_MOVE, nFrom, nFrom, nDest) != PALETTE_MOVE_DONE) {
            return FALSE;
        }
        EmptyClip(buf);
        return TRUE;
    }
    return ForKind(nKind, [&](auto lpKind) {
        using T = std::remove_pointer_t<decltype(lpKind)>;
        cVector<T>& list = PaletteList(stage, bStage, lpKind);
        const std::shared_ptr<T>& spClip = ClipOf(buf, lpKind);
        if (!spClip || nEntry < 1 || nEntry >= (int)list.size()) {
            return FALSE;
        }
        list[nEntry] = *spClip;
        Reapply(stage, lpKind);
        (bStage ? buf.m_bStageChanged : buf.m_bCommonPaletteChanged) = 1;
        return TRUE;
    });
}

void DetachStagePaletteClip(cEditBuffer& buf)
{
    if (buf.m_bPaletteClip && buf.m_bPaletteClipFromStage) {
        buf.m_bPaletteClipCut = 0;
        buf.m_nPaletteClipEntry = -1;
    }
}

void OnPaletteEntryInserted(cEditBuffer& buf, int nKind, BOOL bStage, int nIndex)
{
    if (buf.m_bPaletteClip && buf.m_nPaletteClipKind == nKind && buf.m_bPaletteClipFromStage == (bStage ? 1 : 0)
        && nIndex <= buf.m_nPaletteClipEntry) {
        buf.m_nPaletteClipEntry++;
    }
}

void OnPaletteEntryRemoved(cEditBuffer& buf, int nKind, BOOL bStage, int nIndex)
{
    if (!buf.m_bPaletteClip || buf.m_nPaletteClipKind != nKind || buf.m_bPaletteClipFromStage != (bStage ? 1 : 0)) {
        return;
    }
    if (nIndex == buf.m_nPaletteClipEntry) {
        EmptyClip(buf);
    } else if (nIndex < buf.m_nPaletteClipEntry) {
        buf.m_nPaletteClipEntry--;
    }
}

BOOL SetPaletteDataCount(cEditBuffer& buf, cEdStage& stage, int nKind, BOOL bStage, int nData)
{
    return ForKind(nKind, [&](auto lpKind) -> BOOL {
        using T = std::remove_pointer_t<decltype(lpKind)>;
        cVector<T>& list = PaletteList(stage, bStage, lpKind);
        const int nOld = (int)list.size();
        const int nNew = nData + 1;
        if (nData < 1 || (nNew > nOld && nData > PALETTE_DATA_COUNT_MAX)) {
            return FALSE;
        }
        if (nNew < nOld) {
            // The entries past the new end go as a deletion of that range does.
            return MovePaletteRange(buf, stage, nKind, bStage, PALETTE_OP_DELETE, nNew, nOld - 1, 1)
                   == PALETTE_MOVE_DONE;
        }
        if (nNew == nOld) {
            return TRUE;
        }
        // New entries are the project's default of the kind; on the stage
        // palette each inherits as the project options say for a new entry.
        const int nType = nKind == 0 ? PALETTE_TYPE_BLOCK : nKind == 1 ? PALETTE_TYPE_CHARA : PALETTE_TYPE_ITEM;
        for (int i = nOld; i < nNew; i++) {
            list.push_back(GetDefaultPaletteEntry((const T*)nullptr));
            if (bStage) {
                SetInherit(list.back(), GetDefaultStageSource(nType), (short)i, GetDefaultStageFlags(nType));
            }
        }
        bStage ? ReapplyStage(stage, lpKind) : Reapply(stage, lpKind);
        // A data window's record pointer into the list may have moved with it.
        buf.m_lpBlockData = buf.m_lpCharaData = buf.m_lpItemData = nullptr;
        (bStage ? buf.m_bStageChanged : buf.m_bCommonPaletteChanged) = 1;
        return TRUE;
    });
}
