#include "framework/Base.h"
#include "editor/flow/CodeCheck.h"
#include "editor/data/CodeLanguage.h"
#include "editor/data/EdSystem.h"
#include "framework/MessageBox.h"
#include <climits>
#include <cstdlib>

namespace {

class cCheckHost : public cCodeHost {
public:
    cCheckHost(BOOL bOld, cCodeCheckSink& sink) : m_bOld(bOld), m_Sink(sink) {}

    BOOL Bind(cCodeToken& tok) override
    {
        // Every variable and item reads and writes the one scratch value.
        tok.m_bTarget = 1;
        tok.m_nValue = m_nScratch;
        tok.m_nWidth = 4;
        if (tok.m_nKind == CODE_VARIABLE) {
            tok.m_nMin = CODE_VALUE_MIN;
            tok.m_nMax = CODE_VALUE_MAX;
        } else {
            tok.m_nMin = 0;
            tok.m_nMax = INT_MAX;
        }
        return TRUE;
    }
    BOOL HasObject(int) override { return TRUE; }
    void Store(const cCodeToken&, int nValue) override { m_nScratch = nValue; }
    int Random(int a, int b) override { return CodeRandomRange(a, b, rand() & 0x7FFF); }
    void Error(const char* lpText) override { m_Sink.Error(lpText); }
    void Debug(const char* lpText) override { m_Sink.Debug(lpText); }
    BOOL OldReduction() override { return m_bOld; }

private:
    BOOL m_bOld;
    cCodeCheckSink& m_Sink;
    int m_nScratch = 0;
};

class cBoxSink : public cCodeCheckSink {
public:
    void Error(const char* lpText) override { ErrorBoxText(lpText); }
    void Debug(const char* lpText) override { DebugErrorBox("%s", lpText); }
};

} // namespace

BOOL CheckCodeWith(const char* lpText, BOOL bOldReduction, cCodeCheckSink& sink)
{
    cCheckHost host(bOldReduction, sink);
    cCodeEval eval(host, CODE_CHECK);
    return eval.Run(lpText);
}

BOOL CheckCode(const char* lpText, const cEdSystem& system)
{
    cBoxSink sink;
    return CheckCodeWith(lpText, CodeOldReduction(system), sink);
}
