// The pictures of the database that objects are drawn from besides the
// built-in sheets: the characters' own bitmaps ("専用bmp") and the sword
// types' pictures, loaded when the stage-play scene starts.
#include "framework/Base.h"
#include "game/stage/PlayScreenDraw.h"

#include "editor/data/DatabaseRecords.h"
#include "framework/Log.h"
#include "game/data/GameDatabase.h"
#include "game/media/DDContext.h"
#include "game/media/DDRestore.h"
#include "game/media/DDSurface.h"

#include <memory>

namespace {

// What the last load made; the next load (or the end of the process)
// releases it.
cSurfaceVector g_vObjectBitmaps;

DDSURFACEDATA* Load(const std::string& strPath, int nDDMemory, int bLinked, int nMirrorWidth, DDSURFACEDATA* lpLink,
                    const char* lpWhat)
{
    if (strPath.empty()) {
        return nullptr;
    }
    g_vObjectBitmaps.push_back(std::unique_ptr<DDSURFACEDATA>(new DDSURFACEDATA()));
    DDSURFACEDATA* lpSD = g_vObjectBitmaps.back().get();
    const int nResult = DDCreateSurfaceFromFile(lpSD, strPath.c_str(), 1, g_DD.nBpp, nDDMemory, 0, bLinked, 0,
                                                nMirrorWidth, 0, 0);
    if (nResult != DDLOAD_OK) {
        // A picture that cannot be read is said in the log; the object is
        // then drawn without it.
        WriteLog("%s %s 読み込み失敗！", lpWhat, strPath.c_str());
        DDReleaseSurface(lpSD);
        return nullptr;
    }
    if (lpLink && lpDTCon) {
        lpSD->lpLink = lpLink;
    }
    return lpSD;
}

} // namespace

void ReleaseObjectBitmaps()
{
    DDReleaseSurfaces(g_vObjectBitmaps);
    g_vObjectBitmaps.clear();
}

bool RestoreObjectBitmaps()
{
    bool bOk = true;
    for (auto& sp : g_vObjectBitmaps) {
        bOk = DDRestoreLostSurface(sp.get()) && bOk;
    }
    return bOk;
}

void LoadObjectBitmaps(cPlayScreenSurfaces& s)
{
    cDrawSheets& k = s.m_Sheets;
    k.m_vSpecial.clear();
    k.m_vSpecialMirror.clear();
    k.m_vSpecialCell.clear();
    k.m_vSword.clear();
    ReleaseObjectBitmaps();

    // Special bitmap n is entry n (entry 0 stands for none): the image for
    // facing right, and the one mirrored cell by cell for facing left.
    const cVector<cEdBmpCharaExc>& specials = g_Database.m_vBmpCharaExcs;
    const size_t nSpecials = specials.size();
    k.m_vSpecial.assign(nSpecials, nullptr);
    k.m_vSpecialMirror.assign(nSpecials, nullptr);
    k.m_vSpecialCell.assign(nSpecials, 1);
    for (size_t n = 1; n < nSpecials; n++) {
        const cEdBmpCharaExc& e = specials[n];
        const int nCell = e.m_bGiant && e.m_nGiantSize >= 1 && e.m_nGiantSize <= 16 ? e.m_nGiantSize : 1;
        k.m_vSpecialCell[n] = nCell;
        DDSURFACEDATA* lpPlain = Load(e.m_strPath, 0, 0, 0, nullptr, "専用bmp");
        if (!lpPlain) {
            continue;
        }
        k.m_vSpecial[n] = lpPlain;
        k.m_vSpecialMirror[n] = Load(e.m_strPath, 0, 1, 32 * nCell, lpPlain, "専用bmp");
    }

    // Each sword type: its picture for facing left and for facing right;
    // DirectDraw keeps a copy of each in system memory to stretch giants
    // from. A type with one picture shows it for both facings.
    const cVector<cEdSwordType>& swords = g_Database.m_vSwordTypes;
    k.m_vSword.assign(4 * swords.size(), nullptr);
    for (size_t n = 0; n < swords.size(); n++) {
        const cEdSwordType& t = swords[n];
        DDSURFACEDATA** lpSlots = &k.m_vSword[4 * n];
        const std::string* lpFiles[2] = { &t.m_strBmpLeft, &t.m_strBmpRight };
        for (int f = 0; f < 2; f++) {
            lpSlots[f] = Load(*lpFiles[f], 0, 0, 0, nullptr, "ソード");
            if (lpSlots[f] && !lpDTCon) {
                lpSlots[f + 2] = Load(*lpFiles[f], 1, 0, 0, nullptr, "ソード");
            }
        }
        for (int f = 0; f < 2; f++) {
            if (!lpSlots[f]) {
                lpSlots[f] = lpSlots[1 - f];
                lpSlots[f + 2] = lpSlots[3 - f];
            }
        }
    }
}
