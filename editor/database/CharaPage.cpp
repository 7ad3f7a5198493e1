#include "framework/Base.h"
#include "editor/database/CharaPage.h"
#include "editor/controls/PageCommand.h"
#include "editor/database/CharaDataSheet.h"
#include "editor/database/DataContext.h"
#include "editor/database/PageControls.h"
#include "framework/String.h"
#include "framework/WindowList.h"
#include "resources/editor/database/CharaDataIds.h"

#include <prsht.h>

void PrepareCharaRecord(cEdChara& chara)
{
    if (chara.m_vFlow.empty()) {
        chara.m_vFlow.push_back(cEdFlow());
    }
    if (chara.m_bbInherit.size() < (size_t)CHARA_GROUP_COUNT) {
        chara.m_bbInherit.resize(CHARA_GROUP_COUNT, 0);
    }
}

cObjectSheet<CHARAPAGETRAITS>* CHARAPAGETRAITS::Sheet()
{
    return g_lpCharaSheet;
}

void CHARAPAGETRAITS::Prepare(cEdChara& chara)
{
    PrepareCharaRecord(chara);
}

void CHARAPAGETRAITS::OnClosed()
{
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnOnCharaDataClosed) {
        hooks.lpfnOnCharaDataClosed();
    }
}

void CHARAPAGETRAITS::Draw(cDib& dest, const cEdChara& chara)
{
    const DATAEDITORHOOKS& hooks = GetDataEditorHooks();
    if (hooks.lpfnDrawChara) {
        hooks.lpfnDrawChara(dest, 0, 0, chara);
    }
}

cVector<cEdChara>* CHARAPAGETRAITS::PaletteList(int nEditKind)
{
    return GetCharaPaletteList(nEditKind);
}
