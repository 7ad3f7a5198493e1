#include "framework/Base.h"
#include "game/actors/Actor.h"
#include "game/actors/StageServices.h"

namespace {

int MirroredEntry(int i)
{
    switch (i) {
    case 1: return 2;
    case 2: return 1;
    case 5: return 7;
    case 7: return 5;
    case 6: return 8;
    case 8: return 6;
    default: return i;
    }
}

int SettingOf(const cKeyCond& c, int i)
{
    return i < (int)c.m_vKeyState.size() ? c.m_vKeyState[i] : 0;
}

BOOL JudgeHits(int nJudge, int nHits, int nMisses)
{
    if (nJudge == 1) {
        return nHits >= 1;
    }
    if (nJudge == 2) {
        return nHits == 1;
    }
    return nMisses == 0;
}

} // namespace

BOOL cActor::KeyStateMatches(const cKeyRun& run, int b, const cKeyCond& c, int s)
{
    if (s == KEYSTATE_PRESSED && run.m_nState == 1) {
        if (c.m_cPressInfinite) {
            return b > 0;
        }
        return c.m_sPressMin <= b && b <= c.m_sPressMax;
    }
    if (s == KEYSTATE_RELEASED) {
        return run.m_nState == 0 && b > 0;
    }
    return FALSE;
}

BOOL cActor::MatchKeyCondAt(const cKeyCond& c, const cKeyCursor* lpCursors, int* lpLength)
{
    const cActorInput& input = Stage().Input(0);
    cActor* lpTested = Stage().m_pCurActor ? Stage().m_pCurActor : this;
    const BOOL bMirror = c.m_cFrontBack && lpTested->m_nDir == 0;
    *lpLength = 0;
    int nHits = 0, nMisses = 0;
    bool bFirstHit = true;
    for (int i = 0; i < KEY_ENTRY_COUNT; i++) {
        const int s = SettingOf(c, i);
        if (s == 0) {
            continue;
        }
        const int e = bMirror ? MirroredEntry(i) : i;
        const cKeyCursor& cur = lpCursors[e];
        if (KeyStateMatches(input.GetRun(e, cur.m_nPos), cur.m_nRemaining, c, s)) {
            nHits++;
            if (c.m_cJudge == 1) {
                if (bFirstHit || cur.m_nRemaining > *lpLength) {
                    *lpLength = cur.m_nRemaining;
                }
            } else if (c.m_cJudge == 2) {
                *lpLength = cur.m_nRemaining;
            } else if (bFirstHit || cur.m_nRemaining < *lpLength) {
                *lpLength = cur.m_nRemaining;
            }
            bFirstHit = false;
        } else {
            nMisses++;
        }
    }
    return JudgeHits(c.m_cJudge, nHits, nMisses);
}

void cActor::ShiftCursors(const cActorInput& input, cKeyCursor* lpCursors, int a)
{
    // A cursor's remaining frames are the frames of its run at or before the
    // point in time; none left means the point lies in the older run.
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        cKeyCursor& cur = lpCursors[e];
        if (a <= 0) {
            cur.m_nRemaining += a;
            while (cur.m_nRemaining <= 0) {
                if (cur.m_nPos >= KEY_RUN_COUNT - 1) {
                    cur.m_nPos = KEY_RUN_COUNT - 1;
                    break;
                }
                cur.m_nPos++;
                const int nLen = input.GetRun(e, cur.m_nPos).m_nFrames;
                if (nLen <= 0) {
                    // Before the first recorded run: nothing older to walk into.
                    break;
                }
                cur.m_nRemaining += nLen;
            }
        } else {
            cur.m_nRemaining += a;
            while (cur.m_nPos > 0 && input.GetRun(e, cur.m_nPos).m_nFrames < cur.m_nRemaining) {
                cur.m_nRemaining -= input.GetRun(e, cur.m_nPos).m_nFrames;
                cur.m_nPos--;
            }
        }
    }
}

BOOL cActor::MatchKeySequence(cFlowRun& run, const cVector<cKeyCond*>& K, int nEase)
{
    const cActorInput& input = Stage().Input(0);
    const int n = (int)K.size();
    if (n == 0) {
        return TRUE;
    }
    cKeyCursor cursors[KEY_ENTRY_COUNT];
    for (int e = 0; e < KEY_ENTRY_COUNT; e++) {
        cursors[e].m_nPos = 0;
        cursors[e].m_nRemaining = input.GetRun(e, 0).m_nFrames;
    }
    const BOOL bHoldRepeat = run.m_pDef && run.m_pDef->m_bRepeatWhileHeld;
    const BOOL b668 = Stage().Compat(COMPAT_KEYCOND_668);
    for (int j = n - 1; j >= 0; j--) {
        if (!K[j]) {
            return FALSE;
        }
        int nLen = 0;
        if (j == n - 1) {
            if (!MatchKeyCondAt(*K[j], cursors, &nLen)) {
                return FALSE;
            }
            if (bHoldRepeat && run.m_nKeyResult) {
                return TRUE;
            }
        } else if (!MatchKeyCondAt(*K[j], cursors, &nLen)) {
            if (nEase <= 0) {
                return FALSE;
            }
            bool bMatched = false;
            int nTried = 0;
            for (int t = 0; t < nEase; t++) {
                ShiftCursors(input, cursors, -1);
                nTried++;
                if (MatchKeyCondAt(*K[j], cursors, &nLen)) {
                    bMatched = true;
                    break;
                }
            }
            if (!bMatched) {
                ShiftCursors(input, cursors, nTried + 1);
                if (!MatchKeyCondAt(*K[j], cursors, &nLen)) {
                    return FALSE;
                }
                int nNextLen = 0;
                if (!b668 && K[j + 1] && MatchKeyCondAt(*K[j + 1], cursors, &nNextLen)) {
                    return FALSE;
                }
            }
        }
        if (j == 0) {
            return TRUE;
        }
        ShiftCursors(input, cursors, -nLen);
    }
    return FALSE;
}

BOOL cActor::KeyConditions(cFlowRun& run)
{
    if (run.m_KeyConds.empty() || !run.m_pDef) {
        return TRUE;
    }
    const cEdFlow& f = *run.m_pDef;
    const int nEase = f.m_nKeyEase;
    if (f.m_bRepeatWhileHeld) {
        BOOL bResult = MatchKeySequence(run, run.m_KeyConds, nEase);
        run.m_nKeyResult = bResult != 0;
        return bResult;
    }
    run.m_nKeyResult = 0;
    BOOL bResult = MatchKeySequence(run, run.m_KeyConds, nEase);
    if (!bResult) {
        run.m_nKeyLatch = 0;
        return FALSE;
    }
    if (run.m_nKeyLatch) {
        const int g = run.Group();
        if (f.m_nTrigger == TRIGGER_ALWAYS && g != 0) {
            cActor* lpCur = Stage().m_pCurActor ? Stage().m_pCurActor : this;
            lpCur->m_GroupBlock.At(g) = 1;
            m_GroupFired.At(g) = 1;
            m_nGroupFiredAny = 1;
        }
        return FALSE;
    }
    run.m_nKeyLatch = 1;
    return TRUE;
}

BOOL cActor::CheckKeyState(const cActorInput& input, const cKeyCond& c)
{
    int nHits = 0, nMisses = 0;
    for (int i = 0; i < KEY_ENTRY_COUNT; i++) {
        const int s = SettingOf(c, i);
        if (s == 0) {
            continue;
        }
        const BOOL bPressed = input.IsPressed(i);
        if ((s == KEYSTATE_PRESSED && bPressed) || (s == KEYSTATE_RELEASED && !bPressed)) {
            nHits++;
            if (c.m_cJudge == 1) {
                break;
            }
        } else {
            nMisses++;
        }
    }
    return JudgeHits(c.m_cJudge, nHits, nMisses);
}
