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
    void Init(int nIndex, int nSource);

    int m_nIndex;
    int m_nSource;
    const cEdScrEffect* m_lpEffect;
};
