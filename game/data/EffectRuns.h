// The runs of the character display effects and of the screen effects: one
// value animated from a start to an end over the entry's duration, forward,
// reversed or there and back, once or looping. The start-up builds a normal
// and a reversed template of every entry; starting an effect copies one.
#pragma once
#include "framework/Base.h"
#include "editor/data/DatabaseRecords.h"

// Where a template takes its entry from: the database's list (normal runs)
// or its working copy, whose start and end parameters are exchanged (the
// reversed runs).
enum eEffectRunSource {
    EFFECT_RUN_DATABASE = 0,
    EFFECT_RUN_WORK_COPY = 1,
};

// The run modes of the effect commands.
enum {
    EFFECT_MODE_NORMAL = 0,
    EFFECT_MODE_REVERSED = 1,
    EFFECT_MODE_THERE_AND_BACK = 2,
};

class cCharaEffectRun {
public:
    // The template of entry nIndex of the CharaEffect list (nSource 0) or of
    // its working copy (1, after exchanging that entry's start and end).
    void Init(int nIndex, int nSource);
    // Takes the running values of another run (entry, values, speed, time).
    void Assign(const cCharaEffectRun& o);
    // Starts effect nEffect from its template (the reversed one in mode 1);
    // an effect the tables lack runs nothing.
    void Start(int nEffect, int nMode, int nLoop);
    // The next round: mode 2 turns round, then the template is copied again.
    void Restart();
    // One frame; 1 when the run has finished (a run of no effect has).
    int Step();
    int Kind() const { return m_lpEffect ? m_lpEffect->m_nKind : 0; }

    int m_nIndex = 0;
    int m_nSource = EFFECT_RUN_DATABASE;
    short m_sEffect = 0;
    const cEdCharaEffect* m_lpEffect = nullptr;
    int m_nMode = 0;
    int m_bLoop = 0;
    int m_bReversed = 0;
    int m_nFrames = 0;       // frames since the start or restart, for the drawing
    int m_nStart = 0, m_nEnd = 0;
    double m_dValue = 0;
    double m_dSpeed = 0;
    double m_dElapsed = 0;   // counts the time when start and end agree
    int m_nDuration = 0;     // tenths of a second
    int m_nWork[2] = { 0, 0 };
};

class cScreenEffectRun {
public:
    // The template of entry nIndex of the ScrEffect list or its working copy
    // (whose start and end are exchanged).
    void Init(int nIndex, int nSource);
    // The running values of the entry's kind: the start value, its speed per
    // frame, or a constant value counted by time when start and end agree.
    void SetUpValues();
    void Assign(const cScreenEffectRun& o);
    void Start(int nEffect, int nMode, int nLoop);
    void Restart();
    // One frame from nStart towards nEnd by dStep (or by time); 1 when the
    // run has finished (looping and the first half of mode 2 restart instead).
    int Step(int nStart, int nEnd, double dStep);
    int Kind() const { return m_lpEffect ? m_lpEffect->m_nKind : 0; }

    int m_nIndex = 0;
    int m_nSource = EFFECT_RUN_DATABASE;
    short m_sEffect = 0;     // 0: none running
    const cEdScrEffect* m_lpEffect = nullptr;
    int m_nMode = 0;
    int m_bLoop = 0;
    int m_bReversed = 0;
    int m_nFrames = 0;
    double m_dValue = 0;     // current value: the amplitude of the waves, t of the timed kinds
    double m_dValue2 = 0;    // second work value: the shake offset
    double m_dSpeed = 0;     // per frame
    int m_nWork[2] = { 0, 0 }; // the waves' phase is the first
    int m_bTime = 0;         // counts time: start and end agree
    double m_dElapsed = 0;
    int m_nDuration = 0;     // tenths of a second
};
