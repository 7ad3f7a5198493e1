#include "framework/Base.h"
#include "game/actors/ActorInput.h"

#include <climits>

void cActorInput::Reset()
{
    m_wDirection = 0;
    m_wButtons = 0;
    for (auto& list : m_Runs) {
        for (auto& run : list) {
            run = cKeyRun();
        }
    }
}

int cActorInput::TestEntry(int nEntry, WORD wDirection, WORD wButtons)
{
    // Direction entries compare the whole word: neutral, the four single
    // directions and the four diagonals; entry 9 is any direction.
    static const WORD s_DirWords[9] = { 0, 1, 2, 4, 8, 5, 9, 6, 10 };
    if (nEntry < 9) {
        return (wDirection & 15) == s_DirWords[nEntry];
    }
    if (nEntry == 9) {
        return (wDirection & 15) != 0;
    }
    if (nEntry == 10) {
        return (wButtons & 0xFF) == 0;
    }
    return (wButtons >> (nEntry - 11)) & 1;
}

void cActorInput::Update(WORD wDirection, WORD wButtons)
{
    m_wDirection = wDirection;
    m_wButtons = wButtons;
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        int nState = TestEntry(e, wDirection, wButtons);
        cKeyRun* list = m_Runs[e];
        if (list[0].m_nState == nState) {
            if (list[0].m_nFrames < INT_MAX) {
                list[0].m_nFrames++;
            }
            continue;
        }
        for (int i = KEY_RUN_COUNT - 1; i > 0; i--) {
            list[i] = list[i - 1];
        }
        list[0].m_nState = nState;
        list[0].m_nFrames = 1;
    }
}

const cKeyRun& cActorInput::GetRun(int nEntry, int nRun) const
{
    static const cKeyRun s_Empty;
    if (nEntry < 0 || nEntry >= KEY_ENTRY_COUNT || nRun < 0 || nRun >= KEY_RUN_COUNT) {
        return s_Empty;
    }
    return m_Runs[nEntry][nRun];
}
