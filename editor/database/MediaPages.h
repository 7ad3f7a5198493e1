// The three media pages of the database window: pictures, sound effects and
// background music, each a name, a file and, for sounds and music, 再生.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlTrack.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/database/DatabasePage.h"

class cPicturePage : public cRecordPage<cEdPicture> {
public:
    cPicturePage(cVector<cEdPicture>* lpSource, cWindowList* lpWindowList);
};

// The character special bitmaps: a picture's fields and the giant size.
// Apply rebuilds the editor's special-character images even when the page
// was never shown.
class cBmpCharaExcPage : public cRecordPage<cEdBmpCharaExc> {
public:
    cBmpCharaExcPage(cVector<cEdBmpCharaExc>* lpSource, cWindowList* lpWindowList);
    void Commit() override;

protected:
    void AttachPageTables() override;
    void UpdatePageState() override;

private:
    cVector<cCtrlEntry<cCtrlCheck<BOOL>>> m_vGiant;
    cVector<cCtrlEntry<cCtrlCombo<int>>> m_vGiantSize;
};

class cSoundPage : public cRecordPage<cEdSound> {
public:
    cSoundPage(cVector<cEdSound>* lpSource, cWindowList* lpWindowList);

protected:
    BOOL OnPageCommand(WORD nId, WORD nCode) override;
};

class cBgmPage : public cRecordPage<cEdBgm> {
public:
    cBgmPage(cVector<cEdBgm>* lpSource, cWindowList* lpWindowList);

protected:
    void AttachPageTables() override;
    BOOL OnPageCommand(WORD nId, WORD nCode) override;

private:
    cVector<cCtrlEntry<cCtrlTrack>> m_vTrack;
};
