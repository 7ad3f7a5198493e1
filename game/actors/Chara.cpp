#include "framework/Base.h"
#include "game/actors/Chara.h"
#include "game/actors/StageServices.h"

void BoxOffsets(const cHitRange& r, int* lpOffX, int* lpOffY)
{
    *lpOffX = (32 - r.m_nWidth) >> 1;
    *lpOffY = r.m_bBottom ? 32 - r.m_nHeight : (32 - r.m_nHeight) >> 1;
}

void cChara::Init(int nNumber, const cEdChara* lpDef, const cItem* lpItem, double x, double y, short sClone,
                  cActor* lpSummoner)
{
    cEdChara def;
    if (lpDef) {
        def = *lpDef;
    }
    if (def.m_cGiant == 0) {
        def.m_cGiant = 1;
    }
    cActor::Init(&def, x, y, sClone);
    InitLinks(lpSummoner);
    const cHitRanges& hr = Stage().HitRanges();
    const BOOL bWalks = m_Def.m_cFlight == 0;
    int w = 32, h = 32, ox = 0, oy = 0;
    if (!m_Def.m_cBlockChara) {
        const cHitRange& r = bWalks ? hr.m_EnemyWalkBlock : hr.m_EnemyFlyBlock;
        w = r.m_nWidth;
        h = r.m_nHeight;
        BoxOffsets(r, &ox, &oy);
    }
    cObj::Init(nNumber, m_Def.m_cControl, m_Def.m_cPlayerNo, m_Def.m_cForce, m_Def.m_sGraphic, nullptr, 0, ox, oy, w, h,
               32, 32, m_Def.m_cFaceRight ? 1 : 0, m_Def.m_cFlight, sClone);
    m_Graphic.m_nKind = m_Def.m_cSheet;
    // A summoned character starts where it was summoned; a placed one is
    // moved to its cell afterwards.
    m_dX = x;
    m_dY = y;
    ClampX();
    ClampY();
    if (m_Def.m_cBlockChara) {
        m_Box1.Set(0, 0, 0, 0);
        m_Box2.Set(0, 0, 32, 32);
    } else {
        // An option outside the table takes the 32 x 32 box.
        const int nOption = m_Def.m_cBodyHitRange >= 0 && m_Def.m_cBodyHitRange <= 2 ? m_Def.m_cBodyHitRange : 3;
        SetBodyBox(nOption, bWalks ? hr.m_EnemyWalkChara : hr.m_EnemyFlyChara, hr.m_EnemyShot, hr.m_EnemyShotChara);
        const int s = hr.m_EnemyShot.m_nWidth, t = hr.m_EnemyShot.m_nHeight;
        m_Box2.Set(16 - s / 2 - ox, 16 - t / 2 - oy, s, t);
    }
    SetScale(m_Def.m_cGiant, 1, TRUE);
    m_nItemMarkCount = 0;
    ActsNow() = 0;
    if (lpItem) {
        m_CarriedItem = *lpItem;
    } else {
        m_CarriedItem.m_Graphic.m_nNumber = 0;
    }
    const int a = m_Def.m_cActionRange;
    m_bViewFreeX = a == 2 || a == 3;
    m_bViewFreeY = a == 1 || a == 3;
    m_bActive = 0;
    if (m_Graphic.m_Pattern.GetPatternCount() > 1) {
        m_Graphic.m_Pattern.Select(bWalks ? 1 : 0, TRUE);
    }
    SetFlows(m_Def.m_vFlow, FALSE, 0);
}

void cChara::Assign(const cActor& src)
{
    cActor::Assign(src);
    if (const cChara* c = dynamic_cast<const cChara*>(&src)) {
        m_CarriedItem = c->m_CarriedItem;
        m_nItemMarkCount = c->m_nItemMarkCount;
        m_bViewFreeX = c->m_bViewFreeX;
        m_bViewFreeY = c->m_bViewFreeY;
        m_bActive = c->m_bActive;
    }
}

void cChara::PlaceAtCell(int nCol, int nRow)
{
    cStageServices& stage = Stage();
    const cDrawRect& r = m_Graphic.m_Rect;
    m_dX = (double)(nCol + stage.ScrollX().m_nMargin) * 32 + r.m_nBaseOffX + 0.5;
    m_dY = (double)(nRow + stage.ScrollY().m_nMargin) * 32 + r.m_nBaseOffY;
    Rescale(GiantScale(), 1, TRUE);
    ClampX();
    ClampY();
}

void cChara::OnScale(int f)
{
    if (m_Def.m_cBlockChara) {
        for (cRectD2* b : { &m_Box1, &m_Box2 }) {
            b->m_Scaled.x = b->m_Scaled.y = 0;
            b->m_Scaled.w = m_nWidth;
            b->m_Scaled.h = m_nHeight;
        }
    } else {
        m_Box1.Scale(f);
        m_Box2.Scale(f);
    }
    ClampX();
    ClampY();
}

void cChara::UpdateBoxesX()
{
    const int p = (int)m_dX;
    for (cRectD2* b : { &m_Box1, &m_Box2 }) {
        b->UpdateX(p);
    }
}

void cChara::UpdateBoxesY()
{
    const int p = (int)m_dY;
    for (cRectD2* b : { &m_Box1, &m_Box2 }) {
        b->UpdateY(p);
    }
}

BOOL cChara::UpdateInView(cVector<char>& switches)
{
    if (IsOnScreenAxes(m_bViewFreeX, m_bViewFreeY)) {
        InView() = 1;
        if (m_Def.m_cHasGroup) {
            const int n = m_Def.m_sGroupNo;
            if (n >= 0 && n < (int)switches.size()) {
                switches[n] = 1;
            }
        }
        return TRUE;
    }
    InView() = 0;
    return FALSE;
}

BOOL cChara::CheckActivation(cVector<char>& switches)
{
    BOOL bActs = InView() != 0;
    if (!bActs && m_Def.m_cHasGroup) {
        const int n = m_Def.m_sGroupNo;
        bActs = n >= 0 && n < (int)switches.size() && switches[n];
    }
    if (!bActs && !m_nFlying && (m_nJumping || (m_bActive && m_nAirborne))) {
        bActs = TRUE;
    }
    if (!bActs) {
        return FALSE;
    }
    m_bActive = 1;
    if (m_Def.m_cActionJudge == 1) {
        m_bViewFreeX = m_bViewFreeY = 1;
    }
    UpdateDrawRect();
    return TRUE;
}

int cChara::MoveX()
{
    if (m_dImpactX != 0) {
        m_dSpeedX = m_dImpactX;
    } else if (m_dMoveX != 0) {
        Brake(m_dMoveX, m_nBrakeX);
        m_dSpeedX += m_dMoveX;
    }
    int nCode = MoveXStep(CLAMP_MODE_MAP);
    ClampX();
    return nCode == 3 ? 4 : nCode;
}

int cChara::MoveY()
{
    MergeImpactY();
    if (m_dImpactY == 0 && m_nFlying && m_dMoveY != 0) {
        Brake(m_dMoveY, m_nBrakeY);
        m_dSpeedY += m_dMoveY;
    }
    int nCode = MoveYStep(CLAMP_MODE_MAP);
    ClampY();
    if (m_nFlying) {
        return nCode == 3 || nCode == 6 ? 8 : nCode;
    }
    return nCode == 5 || nCode == 6 ? 7 : nCode;
}

int cChara::UpdateFlows(int bDeathPass)
{
    BeginFlowUpdate(!Stage().Compat(COMPAT_AUTOSCROLL_AIM_212) && m_nScrollSync);
    StepFlowRuns(bDeathPass);
    SelectMotionPattern();
    return m_nHp <= 0 ? 1 : 0;
}

void cChara::Jump(cFlowCmdRun* lpCmd)
{
    if (!lpCmd) {
        return;
    }
    cFlowCmdRun& r = *lpCmd;
    cStageServices& stage = Stage();
    const int S = stage.Constants().m_nSteps;
    BOOL bStart = FALSE;
    BOOL bAlwaysSound = FALSE;
    if (stage.Compat(COMPAT_COMPUTER_JUMP_747)) {
        if (m_nAirborne || m_nHeadBump || m_nImpactApplied || m_nNoGroundSteps) {
            return;
        }
        bStart = TRUE;
        bAlwaysSound = TRUE;
    } else if (r.m_bStarted) {
        if (IsGrounded()) {
            m_nHeadBump = m_nImpactApplied = 0;
            r.m_nRemaining = 0;
        }
        return;
    } else if (m_nAirborne || m_nHeadBump || m_nImpactApplied
               || (stage.Compat(COMPAT_ENEMY_JUMP_844) ? m_nNoGroundSteps : m_nJumping)) {
        if (r.m_nCounter >= 4 * S) {
            r.m_bStarted = 1;
            m_nHeadBump = m_nImpactApplied = 0;
            r.m_nRemaining = 0;
        }
        return;
    } else {
        bStart = TRUE;
    }
    if (bStart) {
        r.m_bStarted = 1;
        if (r.m_pCmd && (bAlwaysSound || !r.m_pCmd->m_bMuteOffScreen || m_nOnScreen)) {
            stage.PlaySe(r.m_pCmd->m_nSound);
        }
        m_dSpeedY = r.m_dSpeed;
        m_nJumping = 1;
        m_nJumped = 1;
        m_nRiding = 0;
    }
}
