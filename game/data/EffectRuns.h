// Stand-ins for the running display and screen effects of the actors, which
// come with the actors: they keep only which entry they were set up from, so
// that the start-up's run tables can be built and checked now.
#pragma once
#include "framework/Base.h"
#include "editor/data/DatabaseRecords.h"

// Where a run takes its entry from.
enum eEffectRunSource {
    EFFECT_RUN_DATABASE = 0,
    EFFECT_RUN_WORK_COPY = 1,
};

class cCharaEffectRun {
public:
    cCharaEffectRun() : m_nIndex(0), m_nSource(EFFECT_RUN_DATABASE), m_lpEffect(nullptr) {}
    // Entry nIndex of the database's list (nSource 0) or of its working copy (1).
    void Init(int nIndex, int nSource);

    int m_nIndex;
    int m_nSource;
    const cEdCharaEffect* m_lpEffect;
};

class cScreenEffectRun {
public:
    cScreenEffectRun() : m_nIndex(0), m_nSource(EFFECT_RUN_DATABASE), m_lpEffect(nullptr) {}
    // Takes entry nIndex and sets the running values up by its kind.
    void Init(int nIndex, int nSource);
    // The running values of the entry's kind: the start value, its speed per
    // frame, or a constant value counted by time when start and end agree.
    void SetUpValues();
    // One frame from nStart towards nEnd by dStep (or by time); 1 when the
    // run has ended. Looping and there-and-back runs come with the starting
    // of effects.
    int Step(int nStart, int nEnd, double dStep);

    int m_nIndex;
    int m_nSource;
    const cEdScrEffect* m_lpEffect;
    double m_dValue = 0;     // current value: the amplitude of the waves
    double m_dValue2 = 0;    // second work value: the shake offset
    double m_dSpeed = 0;     // per frame
    int m_nWork[2] = { 0, 0 }; // the waves' phase is the first
    int m_bTime = 0;         // counts time: start and end agree
    double m_dElapsed = 0;
    int m_nDuration = 0;     // tenths of a second
};
