// The base of every game screen: a small state machine of step functions,
// entered once and then updated once per frame.
#pragma once
#include "framework/Base.h"

class cScene;
// One step of a scene; the scene moves on by changing m_nState.
typedef int (*LPSCENESTEP)(cScene* lpScene);

class cScene {
public:
    cScene() : m_nState(-1), m_lpSteps(nullptr), m_nStepCount(0) {}
    virtual ~cScene() {}
    cScene(const cScene&) = delete;
    cScene& operator=(const cScene&) = delete;

    virtual int Update() { return 0; }
    virtual void Enter() {}
    virtual int FadeIn() { return 0; }
    virtual int FadeOut() { return 0; }
    // DirectDraw, after a lost primary: the surfaces the scene made itself
    // (outside the built-in table) are restored. False when one cannot be.
    virtual bool RestoreSurfaces() { return true; }

    // The first and last entries of every step table.
    static int CallFadeIn(cScene* lpScene) { return lpScene->FadeIn(); }
    static int CallFadeOut(cScene* lpScene) { return lpScene->FadeOut(); }

    int m_nState;  // -1 until entered, then the index of the current step

protected:
    void SetSteps(const LPSCENESTEP* lpSteps, int nCount)
    {
        m_lpSteps = lpSteps;
        m_nStepCount = nCount;
    }
    // The update every scene follows: nothing while the error flag is set;
    // Enter once (a text it throws closes the game); then the current step.
    int RunSteps();

private:
    const LPSCENESTEP* m_lpSteps;
    int m_nStepCount;
};
