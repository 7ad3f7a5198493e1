// The animation page of the database window: an animation's name, its
// frames edited in the animation-pattern dialog "アニメパターン", and a live
// sample drawn with a chosen graphic at the frames' own timing.
#pragma once
#include "framework/Base.h"
#include "framework/AnimPattern.h"
#include "editor/controls/CtrlCombo.h"
#include "editor/controls/CtrlEditVal.h"
#include "editor/data/DatabaseRecords.h"
#include "editor/database/DatabasePage.h"
#include "editor/flow/FlowDialog.h"

class cAnimeSetPage;
class cDib;

// The editor's one preview sequencer and the animation the next pattern
// dialog edits.
cAnimPattern& GetPreviewSequencer();
// One pattern: a row per frame (its pattern number for its time in ticks of
// 1/60 s), then a restart row; the sequencer starts again at row 0.
void LoadPreviewSequence(const cEdAnime& anime);
void SetEditedAnime(cEdAnime* lpAnime);
cEdAnime* GetEditedAnime();

// Draws a sample (graphic kind, number, pattern) into a 32 x 32 image
// through the editor's character drawer; black when there is none.
void DrawAnimeSample(cDib& image, int nKind, int nNumber, int nPattern);

class cAnimePatternDialog : public cFlowDialog {
public:
    // Edits the frames of GetEditedAnime(); an animation without a frame
    // gets one at once.
    cAnimePatternDialog(WORD nDialogId, cDialog* lpOwner, int nKind, cWindowList* lpWindowList,
                        cControl* lpOwnerCtrl, BOOL bCentre);
    ~cAnimePatternDialog() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void DrawPreview();
    cCtrlList<cEdAnimeFrame>& Frames() { return m_List.m_Ctrl; }

private:
    cEdAnime m_Unbound;
    cEdAnime* m_lpAnime;
    // Opened from the basic-animation-set page: that page, and the row of
    // its sub-animation list (the flying ones preview with its shift).
    cAnimeSetPage* m_lpSetPage;
    int m_nSubIndex;
    cVector<cEdAnimeFrame> m_vWork;
    cEdAnimeFrame m_Current;
    cCtrlEntry<cCtrlList<cEdAnimeFrame>> m_List;
    cVector<cCtrlEntry<cCtrlCheck<BOOL>>> m_vFlag;
    cVector<cCtrlEntry<cCtrlEditVal<int>>> m_vInt;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;
};

// The sample controls of the animation pages: graphic kind, number, start
// frame, 一覧 and the 32 x 32 preview.
class cAnimeSampleCtrls {
public:
    void Bind(char* lpKind, short* lpNumber, short* lpStart);
    void Attach(cDialog* lpPage);
    int ShownKind() const;
    // Ranges and enabling by kind (一覧 is the page's button table's).
    void Update(cVector<cCtrlEntry<cCtrlButton>>& vButtons);
    // Before another record is shown: wide ranges, so its own numbers show.
    void Widen();
    // 一覧 beside the button.
    void Pick(cWindow* lpOwner, cControl* lpButton);
    // The sequencer's value (advanced a tick with bTick) plus nShift over the
    // start frame.
    void Draw(BOOL bTick, int nShift);
    cDib* GetImage();

private:
    cVector<cCtrlEntry<cCtrlCombo<char>>> m_vKind;
    cVector<cCtrlEntry<cCtrlEditVal<short>>> m_vShort;
    cVector<cCtrlEntry<cCtrlBitmap>> m_vPicture;
};

class cAnimePage : public cRecordPage<cEdAnime> {
public:
    cAnimePage(cVector<cEdAnime>* lpSource, cWindowList* lpWindowList);

    // One idle step: the sample advances a tick and is drawn.
    void StepPreview(int nTick) override;
    cDib* GetPreviewImage() { return HasWindow() ? m_Sample.GetImage() : nullptr; }

protected:
    void AttachPageTables() override;
    BOOL OnPageCommand(WORD nId, WORD nCode) override;
    void OnListSelChange() override;
    void UpdatePageState() override;

private:
    void EditPattern();

    cAnimeSampleCtrls m_Sample;
};
