#include "framework/Base.h"
#include "game/shell/InputState.h"

#include <climits>
#include <cstring>

// One player from the start, reset.
cVector<cInputState> g_vInputStates(1);

namespace {

void AddFrame(int& nFrames)
{
    if (nFrames < INT_MAX) {
        nFrames++;
    }
}

// One run-length ring: the same value lengthens the newest run, another
// value starts a new one.
void RecordRun(INPUTRUN* lpRing, int& nIndex, WORD wValue)
{
    if (lpRing[nIndex].nValue == (short)wValue) {
        AddFrame(lpRing[nIndex].nFrames);
        return;
    }
    nIndex = (nIndex + 1) % INPUT_HISTORY_SIZE;
    lpRing[nIndex].nValue = (short)wValue;
    lpRing[nIndex].nFrames = 1;
}

WORD RunValueBack(const INPUTRUN* lpRing, int nIndex, int nFramesBack)
{
    int nLeft = nFramesBack + 1;
    int nSlot = nIndex;
    for (int i = 0; i < INPUT_HISTORY_SIZE; i++) {
        if (lpRing[nSlot].nFrames >= nLeft) {
            break;
        }
        nLeft -= lpRing[nSlot].nFrames;
        nSlot = (nSlot + INPUT_HISTORY_SIZE - 1) % INPUT_HISTORY_SIZE;
    }
    return (WORD)lpRing[nSlot].nValue;
}

void CopyControls(cInputState& to, const cInputState& from)
{
    to.m_wDirection = from.m_wDirection;
    to.m_wButtons = from.m_wButtons;
    to.m_nKeypad = from.m_nKeypad;
    to.m_wPrevDirections = from.m_wPrevDirections;
    to.m_Edges = from.m_Edges;
    to.m_nRepeatH = from.m_nRepeatH;
    to.m_nRepeatV = from.m_nRepeatV;
    to.m_bOneShotLock = from.m_bOneShotLock;
}

void CopyRings(cInputState& to, const cInputState& from)
{
    memcpy(to.m_DirectionHistory, from.m_DirectionHistory, sizeof(to.m_DirectionHistory));
    memcpy(to.m_ButtonHistory, from.m_ButtonHistory, sizeof(to.m_ButtonHistory));
    to.m_nDirectionIndex = from.m_nDirectionIndex;
    to.m_nButtonIndex = from.m_nButtonIndex;
}

} // namespace

cInputState::cInputState()
    : m_wDirection(0), m_wButtons(0), m_wPrevDirections(0), m_nDirectionIndex(0), m_nButtonIndex(0),
      m_nKeypad(5), m_nRepeatH(0), m_nRepeatV(0), m_nRepeatDelay(18), m_nRepeatInterval(6), m_bOneShotLock(0),
      m_bPresent(0), m_XInputState(), m_bXInput(0), m_guidProduct(), m_nXInputUser(0)
{
    memset(m_wXInputMasks, 0, sizeof(m_wXInputMasks));
    Reset();
}

void cInputState::Reset()
{
    ClearHistory();
    m_wPrevDirections = 0;
    m_nRepeatH = 0;
    m_nRepeatV = 0;
    m_bOneShotLock = 0;
    m_bPresent = 0;
    m_spDevice.reset();
}

void cInputState::SetDefaultButtonMasks()
{
    static const WORD s_wMasks[INPUT_BUTTON_COUNT] = {
        XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_B, XINPUT_GAMEPAD_X, XINPUT_GAMEPAD_Y,
        XINPUT_GAMEPAD_LEFT_SHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER, XINPUT_GAMEPAD_START, XINPUT_GAMEPAD_BACK,
    };
    memcpy(m_wXInputMasks, s_wMasks, sizeof(m_wXInputMasks));
}

void cInputState::SetRepeat(int nDelay, int nInterval)
{
    m_nRepeatDelay = nDelay;
    m_nRepeatInterval = nInterval;
}

// A held axis is reported on its first frame, then from the delay on every
// interval frames; the counter restarts whenever the axis changes.
void cInputState::RepeatAxis(WORD wMask, int& nCounter)
{
    WORD wLast = m_wPrevDirections >> 4;  // the last frame's word, shifted out by the caller
    if ((m_wDirection & wMask) != (wLast & wMask)) {
        nCounter = 0;
        return;
    }
    nCounter++;
    bool bReport = nCounter >= m_nRepeatDelay && m_nRepeatInterval > 0 && nCounter % m_nRepeatInterval == 0;
    if (!bReport) {
        m_wDirection &= ~wMask;
    }
}

void cInputState::ApplyRepeat()
{
    m_wPrevDirections = (WORD)((m_wPrevDirections << 4) | (m_wDirection & 15));
    RepeatAxis(INPUT_LEFT | INPUT_RIGHT, m_nRepeatH);
    RepeatAxis(INPUT_UP | INPUT_DOWN, m_nRepeatV);
}

void cInputState::FilterButtons(int nMask)
{
    WORD wMask = nMask ? (WORD)nMask : (WORD)0xFF;
    bool bDown = (m_wButtons & wMask) != 0;
    if (!m_bOneShotLock) {
        if (bDown) {
            m_bOneShotLock = 1;
        }
    } else if (bDown) {
        m_wButtons &= ~wMask;
    } else {
        m_bOneShotLock = 0;
    }
}

void cInputState::RecordHistory()
{
    RecordRun(m_DirectionHistory, m_nDirectionIndex, m_wDirection);
    RecordRun(m_ButtonHistory, m_nButtonIndex, m_wButtons);
}

int cInputState::GetHistory(int nWord, int nFramesBack) const
{
    if (nWord == 0) {
        return RunValueBack(m_DirectionHistory, m_nDirectionIndex, nFramesBack);
    }
    return RunValueBack(m_ButtonHistory, m_nButtonIndex, nFramesBack);
}

void cInputState::ClearHistory()
{
    memset(m_DirectionHistory, 0, sizeof(m_DirectionHistory));
    memset(m_ButtonHistory, 0, sizeof(m_ButtonHistory));
    m_nDirectionIndex = 0;
    m_nButtonIndex = 0;
}

void cInputState::ResetEdgeLists()
{
    m_Edges.Reset();
}

void cInputState::UpdateEdgeLists()
{
    m_Edges.Update(m_wDirection, m_wButtons);
}

void cInputState::ClearDirection()
{
    m_wDirection = 0;
    m_nKeypad = 5;
}

void cInputState::ClearButtons()
{
    m_wButtons = 0;
}

void cInputState::ClearAll()
{
    ClearHistory();
    ResetEdgeLists();
    ClearDirection();
    ClearButtons();
}

// The controls go to the other state; the history rings come back from it.
void cInputState::SaveTo(cInputState& other)
{
    CopyControls(other, *this);
    CopyRings(*this, other);
}

void cInputState::RestoreFrom(cInputState& other)
{
    CopyControls(*this, other);
    CopyRings(other, *this);
}

int InputBitsToDirection(WORD wDirection)
{
    int n = 5;
    if (wDirection & INPUT_LEFT) {
        n = 4;
    } else if (wDirection & INPUT_RIGHT) {
        n = 6;
    }
    if (wDirection & INPUT_UP) {
        n -= 3;
    } else if (wDirection & INPUT_DOWN) {
        n += 3;
    }
    return n;
}
