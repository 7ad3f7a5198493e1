#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "editor/data/StageGrid.h"
#include "framework/DataFile.h"

namespace {
template <class T>
void RemoveCREach(cVector<T>& v)
{
    for (auto& def : v) {
        def.RemoveCR();
    }
}
} // namespace

BOOL cEdStage::ReadPaletteFile(const char* lpPath, BOOL bStripCR)
{
    cLoadFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    FILE* fp = file.Get();
    // Read apart: a damaged file changes nothing.
    cVector<cEdBlock> vBlocks;
    cVector<cEdChara> vCharas;
    cVector<cEdItem> vItems;
    DataReadGuarded(fp, [&] {
        ReadVector(vBlocks, fp);
        ReadVector(vCharas, fp);
        ReadVector(vItems, fp);
    });
    if (!file.Close()) {
        return FALSE;
    }
    if (bStripCR) {
        RemoveCREach(vBlocks);
        RemoveCREach(vCharas);
        RemoveCREach(vItems);
    }
    m_vBlockPalette.swap(vBlocks);
    m_vCharaPalette.swap(vCharas);
    m_vItemPalette.swap(vItems);
    cPaletteScope scope(*this);
    ReapplyStageBlockInheritance();
    ReapplyStageCharaInheritance();
    ReapplyStageItemInheritance();
    return TRUE;
}

BOOL cEdStage::WritePaletteFile(const char* lpPath)
{
    cSaveFile file(lpPath);
    if (!file.IsOpen()) {
        return FALSE;
    }
    WriteVector(m_vBlockPalette, file.Get());
    WriteVector(m_vCharaPalette, file.Get());
    WriteVector(m_vItemPalette, file.Get());
    return file.Commit();
}
