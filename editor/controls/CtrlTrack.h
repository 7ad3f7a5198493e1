// A trackbar bound to an int, with an optional read-only numeric edit that
// shows the value.
#pragma once
#include "framework/Base.h"
#include "editor/controls/CtrlEditVal.h"

struct cTrackParam {
    WORD nId;
    int* lpValue;
    int nMin;
    int nMax;
    int nPage;
    int nLine;
    WORD nDisplayId;  // 0: no value display
    void Set(WORD nItemId, int* lpBound, int min, int max, int page, int line, WORD nDisplay)
    {
        nId = nItemId;
        lpValue = lpBound;
        nMin = min;
        nMax = max;
        nPage = page;
        nLine = line;
        nDisplayId = nDisplay;
    }
};

class cCtrlTrack : public cControl {
public:
    typedef cTrackParam Param;
    cCtrlTrack() : m_lpValue(nullptr), m_nMin(0), m_nMax(0), m_nPage(0), m_nLine(0) { m_nKind = CTRL_TRACK; }

    void Attach(cDialog* lpDialog, const cTrackParam* lpParam);
    int GetPos() const;
    // Moves the thumb, shows the value and tells the dialog (WM_COMMAND, code 0).
    void SetPos(int nValue);
    void Enable(BOOL bEnable) override;
    void DataToControl() override;
    void ControlToData() override;
    LRESULT OnScroll(WPARAM wParam, LPARAM lParam) override;

private:
    void NotifyDialog();

    int* m_lpValue;
    int m_nMin;
    int m_nMax;
    int m_nPage;
    int m_nLine;
    cCtrlEditVal<int> m_Display;
};
