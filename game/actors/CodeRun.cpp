#include "framework/Base.h"
#include "game/actors/CodeRun.h"
#include "editor/data/CodeLanguage.h"
#include "game/actors/Actor.h"
#include "game/actors/Conditions.h"
#include "game/actors/FlowRun.h"
#include "game/actors/StageServices.h"
#include "game/actors/StatusCommands.h"

namespace {

const int COORD_LIMIT = 16384;

class cGameCodeHost : public cCodeHost {
public:
    explicit cGameCodeHost(cActor& actor) : m_Actor(actor), m_Stage(Stage()) {}

    // The actor an object index names; null for "sys" and unset targets.
    cActor* ObjectOf(int nObject)
    {
        switch (nObject) {
        case CODE_OBJ_MY: return &m_Actor;
        case CODE_OBJ_TG:
        case CODE_OBJ_TG1: return m_Actor.GetTargetSlot(0);
        case CODE_OBJ_TG1 + 1:
        case CODE_OBJ_TG1 + 2:
        case CODE_OBJ_TG4: return m_Actor.GetTargetSlot(nObject - CODE_OBJ_TG1);
        case CODE_OBJ_PL: return m_Stage.FirstPlayer();
        default: return nullptr;
        }
    }

    BOOL HasObject(int nObject) override { return nObject == CODE_OBJ_SYS || ObjectOf(nObject) != nullptr; }

    BOOL Bind(cCodeToken& tok) override
    {
        tok.m_bTarget = 1;
        tok.m_nWidth = 4;
        tok.m_nMin = CODE_VALUE_MIN;
        tok.m_nMax = CODE_VALUE_MAX;
        if (tok.m_nKind == CODE_VARIABLE) {
            cVector<int>& v = tok.m_nScope == 0 ? m_Stage.CommonVars() : m_Stage.StageVars();
            if (tok.m_nItem < 0 || tok.m_nItem >= (int)v.size()) {
                char szText[128];
                snprintf(szText, sizeof(szText), "変数 \"%c%d\" の番号が範囲外です！", tok.m_nScope == 0 ? 'C' : 'S',
                         tok.m_nItem);
                Error(szText);
                return FALSE;
            }
            tok.m_nValue = v[tok.m_nItem];
            return TRUE;
        }
        if (tok.m_nKind == CODE_SYSTEM) {
            return BindSystem(tok);
        }
        cActor* o = ObjectOf(tok.m_nObject);
        if (!o) {
            Error("オブジェクトの設定エラー!");
            return FALSE;
        }
        tok.m_pObject = o;
        return BindChara(tok, *o);
    }

    BOOL BindSystem(cCodeToken& tok)
    {
        cPlayStatus& st = m_Stage.Status();
        switch (tok.m_nItem) {
        case CODE_SYS_TIME: Range(tok, st.m_nTime, 0, 999); break;
        case CODE_SYS_SCRLX: Range(tok, st.m_nScrollSpeedX, -480, 480); break;
        case CODE_SYS_SCRLY: Range(tok, st.m_nScrollSpeedY, -480, 480); break;
        case CODE_SYS_SCORE: Range(tok, st.m_nScore, 0, 999999); break;
        default:
            if (st.m_nLives == INFINITE_LIVES) {
                // An assignment leaves the lives unlimited.
                Range(tok, m_Stage.Compat(COMPAT_INFINITE_LIVES_818) ? 0 : 100, INFINITE_LIVES, INFINITE_LIVES);
            } else {
                Range(tok, st.m_nLives, 0, 99);
            }
            break;
        }
        return TRUE;
    }

    static void Range(cCodeToken& tok, int nValue, int nMin, int nMax)
    {
        tok.m_nValue = nValue;
        tok.m_nMin = nMin;
        tok.m_nMax = nMax;
    }

    BOOL BindChara(cCodeToken& tok, cActor& o)
    {
        cEdChara& d = o.m_Def;
        const int i = tok.m_nItem;
        if (i >= CODE_ST_V1 && i <= CODE_ST_V8) {
            const int n = i - CODE_ST_V1 + 1;
            Range(tok, n < (int)o.m_CharaVars.size() ? o.m_CharaVars[n] : 0, CODE_VALUE_MIN, CODE_VALUE_MAX);
            tok.m_bTarget = n < (int)o.m_CharaVars.size();
            return TRUE;
        }
        int nCoord = 0;
        switch (i) {
        case CODE_ST_HP: Range(tok, o.m_nHp, 0, d.m_nHp); break;
        case CODE_ST_SP: Range(tok, o.m_nSp, 0, d.m_nSp); break;
        case CODE_ST_MHP: Range(tok, d.m_nHp, 1, 999999); break;
        case CODE_ST_MSP: Range(tok, d.m_nSp, 1, 999999); break;
        case CODE_ST_CID: Range(tok, d.m_cCharaId, 0, 99); tok.m_nWidth = 0; break;
        case CODE_ST_X_REL:
        case CODE_ST_X_ABS:
        case CODE_ST_X_SCR:
            if (!GetStatusX(o, i - CODE_ST_X_REL, &m_Actor, &nCoord)) {
                return FALSE;
            }
            Range(tok, nCoord, -COORD_LIMIT, COORD_LIMIT);
            break;
        case CODE_ST_Y_REL:
        case CODE_ST_Y_ABS:
        case CODE_ST_Y_SCR:
            if (!GetStatusY(o, i - CODE_ST_Y_REL, 0, &m_Actor, &nCoord)) {
                return FALSE;
            }
            Range(tok, nCoord, -COORD_LIMIT, COORD_LIMIT);
            break;
        case CODE_ST_Z: Range(tok, d.m_cZ, 0, 7); tok.m_nWidth = 0; break;
        case CODE_ST_MARK: Range(tok, d.m_sMarkNo, 0, 119); tok.m_nWidth = 2; break;
        case CODE_ST_SIGHT: Range(tok, d.m_cSightRange, 0, 40); tok.m_nWidth = 0; break;
        case CODE_ST_POWER: Range(tok, d.m_nBodyHitPower, CODE_VALUE_MIN, CODE_VALUE_MAX); break;
        case CODE_ST_IMP: Range(tok, d.m_cBodyHitImpact, -20, 20); tok.m_nWidth = 0; break;
        case CODE_ST_DEF: Range(tok, d.m_nDefence, 0, 999999); break;
        case CODE_ST_IMPD: Range(tok, d.m_cImpactResist, 0, 20); tok.m_nWidth = 0; break;
        case CODE_ST_STOP: Range(tok, d.m_sStopEase, 0, 200); tok.m_nWidth = 2; break;
        default: Range(tok, d.m_nScore, CODE_VALUE_MIN, CODE_VALUE_MAX); break;
        }
        return TRUE;
    }

    void Store(const cCodeToken& tok, int v) override
    {
        if (tok.m_nKind == CODE_VARIABLE) {
            cVector<int>& vars = tok.m_nScope == 0 ? m_Stage.CommonVars() : m_Stage.StageVars();
            vars[tok.m_nItem] = v;
            return;
        }
        if (tok.m_nKind == CODE_SYSTEM) {
            StoreSystem(tok.m_nItem, v);
            return;
        }
        cActor& o = *static_cast<cActor*>(tok.m_pObject);
        StoreChara(tok.m_nItem, o, v);
    }

    void StoreSystem(int nItem, int v)
    {
        cPlayStatus& st = m_Stage.Status();
        switch (nItem) {
        case CODE_SYS_TIME: st.m_nTime = v; break;
        case CODE_SYS_SCRLX: st.m_nScrollSpeedX = v; m_Stage.AutoScrollChanged(0); break;
        case CODE_SYS_SCRLY: st.m_nScrollSpeedY = v; m_Stage.AutoScrollChanged(1); break;
        case CODE_SYS_SCORE: st.m_nScore = v; break;
        default: st.m_nLives = v; break;
        }
    }

    void StoreChara(int i, cActor& o, int v)
    {
        cEdChara& d = o.m_Def;
        if (i >= CODE_ST_V1 && i <= CODE_ST_V8) {
            o.m_CharaVars[i - CODE_ST_V1 + 1] = v;
            return;
        }
        switch (i) {
        case CODE_ST_HP:
            o.m_nHp = v;
            if (&o != &m_Actor && o.m_nHp <= 0) {
                m_Stage.RequestDeathCheck();
            }
            break;
        case CODE_ST_SP: o.m_nSp = v; break;
        case CODE_ST_MHP:
            d.m_nHp = v;
            o.m_nHp = o.m_nHp < 0 ? 0 : (o.m_nHp > v ? v : o.m_nHp);
            break;
        case CODE_ST_MSP:
            d.m_nSp = v;
            o.m_nSp = o.m_nSp < 0 ? 0 : (o.m_nSp > v ? v : o.m_nSp);
            break;
        case CODE_ST_CID: d.m_cCharaId = static_cast<char>(v); break;
        case CODE_ST_X_REL:
        case CODE_ST_X_ABS:
        case CODE_ST_X_SCR: SetStatusX(v, o, i - CODE_ST_X_REL); break;
        case CODE_ST_Y_REL:
        case CODE_ST_Y_ABS:
        case CODE_ST_Y_SCR:
            SetStatusY(v, o, i - CODE_ST_Y_REL, m_Stage.Compat(COMPAT_CODE_WALKER_Y_890) ? 0 : 2);
            break;
        case CODE_ST_Z: d.m_cZ = static_cast<char>(v); break;
        case CODE_ST_MARK: d.m_sMarkNo = static_cast<short>(v); break;
        case CODE_ST_SIGHT:
            d.m_cSightRange = static_cast<char>(v);
            if (o.m_nControl == 0) {
                o.m_nSight = 16 * v;
                m_Stage.RebuildSightMask();
            }
            break;
        case CODE_ST_POWER: d.m_nBodyHitPower = v; break;
        case CODE_ST_IMP: d.m_cBodyHitImpact = static_cast<char>(v); break;
        case CODE_ST_DEF: d.m_nDefence = v; break;
        case CODE_ST_IMPD: d.m_cImpactResist = static_cast<char>(v); break;
        case CODE_ST_STOP: d.m_sStopEase = static_cast<short>(v); break;
        default: d.m_nScore = v; break;
        }
    }

    int Random(int a, int b) override { return m_Stage.Random().Range(a, b); }

    // Every error of the evaluation is shown, nested ones included.
    void Error(const char* lpText) override { m_Stage.Errors().Error(lpText); }
    void Debug(const char* lpText) override { m_Stage.Errors().Debug(lpText); }
    BOOL OldReduction() override { return m_Stage.Compat(COMPAT_CODE_751); }

private:
    cActor& m_Actor;
    cStageServices& m_Stage;
};

} // namespace

int RunCode(const char* lpText, cActor& actor)
{
    const int nHp = actor.m_nHp, nSp = actor.m_nSp;
    const int nMaxHp = actor.m_Def.m_nHp, nMaxSp = actor.m_Def.m_nSp;
    cGameCodeHost host(actor);
    cCodeEval eval(host, CODE_RUN);
    if (!eval.Run(lpText)) {
        return 0;
    }
    if (actor.m_nHp != nHp && actor.m_Def.m_nHp == nMaxHp) {
        actor.StartHpGauge(actor.m_nHp - nHp);
    }
    if (actor.m_nSp != nSp && actor.m_Def.m_nSp == nMaxSp) {
        actor.StartSpGauge(actor.m_nSp - nSp);
    }
    return 1;
}

int CmdRunCode(cActor& actor, cFlowCmdRun& run)
{
    if (!run.m_pCmd) {
        return 0;
    }
    return RunCode(run.m_pCmd->m_strText.c_str(), actor);
}

void InstallCodeCommand() { SetCmdHandler(37, CmdRunCode); }
