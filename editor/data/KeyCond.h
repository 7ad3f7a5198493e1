// A key condition: a required state for each of 19 keys or key groups, the
// press time and how the per-key results combine.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Record.h"

// Index of m_vKeyState.
enum {
    KEYCOND_DIR_NEUTRAL = 0, // "方向キーニュートラル"
    KEYCOND_LEFT, KEYCOND_RIGHT, KEYCOND_UP, KEYCOND_DOWN,
    KEYCOND_LEFT_UP, KEYCOND_LEFT_DOWN, KEYCOND_RIGHT_UP, KEYCOND_RIGHT_DOWN,
    KEYCOND_ANY_DIR,         // "方向キーのいずれか"
    KEYCOND_ACTION_NEUTRAL,  // "アクションキーニュートラル"
    KEYCOND_Z, KEYCOND_X, KEYCOND_C, KEYCOND_V, KEYCOND_A, KEYCOND_S, KEYCOND_D, KEYCOND_F,
    KEYCOND_COUNT            // 19
};

// Required state of one key (row of g_KeyStateTable).
enum { KEYSTATE_ANY = 0, KEYSTATE_PRESSED = 1, KEYSTATE_RELEASED = 2 };

class cKeyCond : public cRecord {
public:
    cVector<BYTE> m_vKeyState;
    char m_cFrontBack;     // → and ← mean forward and backward
    short m_sPressMin;     // in 1/60 s
    short m_sPressMax;
    char m_cPressInfinite; // no upper limit on the press time
    char m_cJudge;         // row of g_KeyJudgeTable

    cKeyCond();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    void Validate() {}
    BOOL operator==(const cKeyCond& other) const { return IsEqual(*this, other) && m_vKeyState == other.m_vKeyState; }
    BOOL operator!=(const cKeyCond& other) const { return !(*this == other); }
};
