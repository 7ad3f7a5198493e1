// The input of one player: the direction and button words of a frame, with
// menu key repeat, one-shot buttons, a run-length history of past frames and
// the press / release lists that the key conditions of flows read.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/PosStack.h"
#include "game/actors/ActorInput.h"

#include <xinput.h>

#include <memory>

class cInputDevice;

// Direction word bits are the framework's INPUT_LEFT, INPUT_RIGHT, INPUT_UP
// and INPUT_DOWN; keypad directions: 5 neutral, 1 2 3 / 4 5 6 / 7 8 9 as on
// screen from the top-left.
enum {
    INPUT_BUTTON_COUNT = 8,
    INPUT_HISTORY_SIZE = 32,
};

// One run of the history ring: a word's value and how many frames it lasted.
struct INPUTRUN {
    short nValue;
    int nFrames;
};

class cInputState {
public:
    cInputState();

    void Reset();
    void SetDefaultButtonMasks();
    void SetRepeat(int nDelay, int nInterval);

    // Menus: key repeat of the directions and one-shot buttons.
    void ApplyRepeat();
    void FilterButtons(int nMask);

    // History of past frames (stage play and replays).
    void RecordHistory();
    int GetHistory(int nWord, int nFramesBack) const;
    void ClearHistory();

    // Press / release lists of the key conditions: the 10 direction and 9
    // button lists that the actors' key conditions read.
    void ResetEdgeLists();
    void UpdateEdgeLists();

    void ClearDirection();
    void ClearButtons();
    // The history, the press / release lists and both words, as a stage
    // starts.
    void ClearAll();
    void SaveTo(cInputState& other);
    void RestoreFrom(cInputState& other);

    // Controllers (game/shell/InputDevices.cpp).
    bool OpenDevice(int nPlayer);
    void ReadDevices(int nPlayer, int nSources);

    WORD m_wDirection;
    WORD m_wButtons;
    WORD m_wPrevDirections;
    INPUTRUN m_DirectionHistory[INPUT_HISTORY_SIZE];
    INPUTRUN m_ButtonHistory[INPUT_HISTORY_SIZE];
    int m_nDirectionIndex;
    int m_nButtonIndex;
    cActorInput m_Edges;
    int m_nKeypad;
    int m_nRepeatH;
    int m_nRepeatV;
    int m_nRepeatDelay;
    int m_nRepeatInterval;
    int m_bOneShotLock;
    WORD m_wXInputMasks[INPUT_BUTTON_COUNT];
    int m_bPresent;
    // The opened controller (shared, so working copies of a state can be made).
    std::shared_ptr<cInputDevice> m_spDevice;
    XINPUT_STATE m_XInputState;
    int m_bXInput;
    GUID m_guidProduct;
    int m_nXInputUser;

private:
    void RepeatAxis(WORD wMask, int& nCounter);
    void ReadController();
    void ReadXInput();
    void ReadDirectInput();
    void ReadKeyboard(bool bDirections, bool bButtons);
};

// The keypad number of a direction word: 4 left, else 6 right, else 5; then
// 3 less for up, else 3 more for down.
int InputBitsToDirection(WORD wDirection);

// Every player's input state; player 0 reads the keyboard too.
extern cVector<cInputState> g_vInputStates;
