#include "framework/Base.h"
#include "editor/data/CodeLanguage.h"
#include "editor/data/EdSystem.h"
#include "framework/MessageBox.h"
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

const char* const g_CodeFunctions[] = {"rand", ""};
const char* const g_CodeOperators[] = {"=", "+", "-", "*", "/", "%", ""};
const int g_CodeOperatorLevels[] = {2, 1, 1, 0, 0, 0};
const char* const g_CodeObjects[] = {"my", "tg", "tg1", "tg2", "tg3", "tg4", "pl", "sys", ""};
const char* const g_CodeScopes[] = {"C", "S", ""};
const char* const g_CodeCharaItems[] = {"v1",    "v2",    "v3",    "v4",    "v5",   "v6",    "v7",
                                        "v8",    "hp",    "sp",    "mhp",   "msp",  "cid",   "x_rel",
                                        "x_abs", "x_scr", "y_rel", "y_abs", "y_scr", "z",    "mark",
                                        "sight", "power", "imp",   "def",   "impd", "stop",  "getsc",
                                        ""};
const char* const g_CodeSystemItems[] = {"time", "scrlx", "scrly", "score", "life", ""};

BOOL CodeOldReduction(const cEdSystem& system) { return system.m_bCompat16 != 0; }

int FindCodeKeyword(const char* const* lpTable, const std::string& strWord)
{
    for (int i = 0; lpTable[i][0] != '\0'; ++i) {
        if (strWord == lpTable[i]) {
            return i;
        }
    }
    return -1;
}

int CodeAtoi(const char* lpText)
{
    const char* p = lpText;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    int nSign = 1;
    if (*p == '+' || *p == '-') {
        nSign = *p == '-' ? -1 : 1;
        ++p;
    }
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Past 2^31 the result only saturates; stop growing.
        if (n <= 0x80000000LL) {
            n = n * 10 + (*p - '0');
        }
    }
    n *= nSign;
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(n);
}

static int Wrap(unsigned int u) { return static_cast<int>(u); }

int CodeAdd(int a, int b) { return Wrap(static_cast<unsigned int>(a) + static_cast<unsigned int>(b)); }
int CodeSub(int a, int b) { return Wrap(static_cast<unsigned int>(a) - static_cast<unsigned int>(b)); }
int CodeMul(int a, int b) { return Wrap(static_cast<unsigned int>(a) * static_cast<unsigned int>(b)); }

int CodeDiv(int a, int b)
{
    if (b == -1) {
        return CodeSub(0, a);
    }
    return a / b;
}

int CodeMod(int a, int b)
{
    if (b == -1) {
        return 0;
    }
    return a % b;
}

int CodeRandomRange(int a, int b, int nDraw15)
{
    const long long nLow = a < b ? a : b;
    const long long nHigh = a < b ? b : a;
    const long long nSpan = nHigh - nLow + 1;
    const long long nDraw = nDraw15 < 0 ? 0 : nDraw15;
    return static_cast<int>(nLow + nDraw % nSpan);
}

void cCodeEval::Fail(const char* lpFormat, ...)
{
    char szText[1024];
    va_list ap;
    va_start(ap, lpFormat);
    FormatBoxTextV(szText, sizeof(szText), lpFormat, ap);
    va_end(ap);
    m_bError = TRUE;
    m_Host.Error(szText);
}

BOOL cCodeEval::Run(const char* lpText)
{
    m_bError = FALSE;
    const char* p = lpText ? lpText : "";
    if (strlen(p) > static_cast<size_t>(CODE_MAX_LENGTH)) {
        Fail("コードが長すぎます！（%d文字まで）", CODE_MAX_LENGTH);
        return FALSE;
    }
    Eval(p, 0);
    return !m_bError;
}

// The ")" that closes the "(" at nOpen, or npos.
static size_t MatchingClose(const std::string& s, size_t nOpen)
{
    int nDepth = 0;
    for (size_t i = nOpen; i < s.size(); ++i) {
        if (s[i] == '(') {
            ++nDepth;
        } else if (s[i] == ')' && --nDepth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

static std::string Splice(const std::string& s, size_t nFrom, size_t nPastEnd, int nValue)
{
    char szNumber[16];
    snprintf(szNumber, sizeof(szNumber), "%d", nValue);
    return s.substr(0, nFrom) + szNumber + s.substr(nPastEnd);
}

int cCodeEval::Eval(std::string strText, int nDepth)
{
    if (nDepth > CODE_MAX_DEPTH) {
        Fail("括弧の入れ子が深すぎます！（%d段まで）", CODE_MAX_DEPTH);
        return 0;
    }
    size_t s = 0;
    size_t i = 0;
    while (i < strText.size()) {
        const char c = strText[i];
        if (c == ' ') {
            s = ++i;
            continue;
        }
        if (c != '(') {
            ++i;
            continue;
        }
        const size_t nClose = MatchingClose(strText, i);
        if (nClose == std::string::npos) {
            Fail("\")\"が見つかりません！");
            return 0;
        }
        if (i == s) {
            const int nValue = Eval(strText.substr(i + 1, nClose - i - 1), nDepth + 1);
            strText = Splice(strText, s, nClose + 1, nValue);
            i = s;
            continue;
        }
        BOOL bCalled = FALSE;
        if (!CallFunction(strText, s, i, nDepth, &bCalled)) {
            return 0;
        }
        // A "(" after a name that is no function stays in the text.
        i = bCalled ? s : i + 1;
    }
    return EvalFlat(strText);
}

int cCodeEval::CallFunction(std::string& strText, size_t nStart, size_t nOpen, int nDepth, BOOL* lpCalled)
{
    const std::string strName = strText.substr(nStart, nOpen - nStart);
    if (FindCodeKeyword(g_CodeFunctions, strName) < 0) {
        return TRUE;
    }
    std::vector<int> args;
    std::string strArg;
    int nNest = 0;
    size_t nEnd = std::string::npos;
    for (size_t k = nOpen + 1; k < strText.size(); ++k) {
        const char c = strText[k];
        if (c == '(') {
            ++nNest;
            strArg += c;
        } else if ((c == ',' || c == ')') && nNest == 0) {
            if (!strArg.empty()) {
                args.push_back(Eval(strArg, nDepth + 1));
                strArg.clear();
            }
            if (c == ')') {
                nEnd = k;
                break;
            }
        } else {
            if (c == ')') {
                --nNest;
            }
            strArg += c;
        }
    }
    if (nEnd == std::string::npos) {
        Fail("関数 %s で\")\"が見つかりません！", strName.c_str());
        return FALSE;
    }
    if (args.size() != 2) {
        Fail("関数 %s の引数が不正です！", strName.c_str());
        return FALSE;
    }
    const int nValue = m_Host.Random(args[0], args[1]);
    strText = Splice(strText, nStart, nEnd + 1, nValue);
    *lpCalled = TRUE;
    return TRUE;
}

static BOOL IsStrictConstant(const std::string& w)
{
    for (size_t i = 0; i < w.size(); ++i) {
        const char c = w[i];
        if (!(c >= '0' && c <= '9') && !(i == 0 && (c == '+' || c == '-'))) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL cCodeEval::Classify(const std::string& strWord, int nObject, std::vector<cCodeToken>& tokens)
{
    cCodeToken tok;
    const int nOp = FindCodeKeyword(g_CodeOperators, strWord);
    if (nOp >= 0) {
        tok.m_nKind = CODE_OPERATOR;
        tok.m_nOperator = nOp;
        tokens.push_back(tok);
        return TRUE;
    }
    if (!m_Host.HasObject(nObject)) {
        m_bError = TRUE;
        return FALSE;
    }
    tok.m_nObject = nObject;
    int nItem;
    if (strWord[0] == g_CodeScopes[0][0] || strWord[0] == g_CodeScopes[1][0]) {
        tok.m_nKind = CODE_VARIABLE;
        tok.m_nScope = strWord[0] == g_CodeScopes[0][0] ? 0 : 1;
        tok.m_nItem = CodeAtoi(strWord.c_str() + 1);
    } else if ((nItem = FindCodeKeyword(g_CodeCharaItems, strWord)) >= 0) {
        tok.m_nKind = CODE_CHARA;
        tok.m_nItem = nItem;
    } else if ((nItem = FindCodeKeyword(g_CodeSystemItems, strWord)) >= 0) {
        tok.m_nKind = CODE_SYSTEM;
        tok.m_nItem = nItem;
    } else {
        if (m_nMode == CODE_CHECK && !IsStrictConstant(strWord)) {
            Fail("定数 \"%s\" が認識できません！", strWord.c_str());
            return FALSE;
        }
        tok.m_nValue = CodeAtoi(strWord.c_str());
    }
    if (tok.m_nKind != CODE_NUMBER && !m_Host.Bind(tok)) {
        m_bError = TRUE;
        return FALSE;
    }
    tokens.push_back(tok);
    return TRUE;
}

int cCodeEval::EvalFlat(const std::string& strText)
{
    std::vector<cCodeToken> tokens;
    std::string strWord;
    int nObject = CODE_OBJ_MY;
    BOOL bAfterToken = FALSE;
    int nCurrent = 0;
    for (size_t i = 0; i <= strText.size(); ++i) {
        if (i == strText.size() || strText[i] == ' ') {
            if (!strWord.empty()) {
                if (!Classify(strWord, nObject, tokens)) {
                    return 0;
                }
                if (tokens.back().m_nKind != CODE_OPERATOR) {
                    nCurrent = tokens.back().m_nValue;
                }
                nObject = CODE_OBJ_MY;
                bAfterToken = TRUE;
                strWord.clear();
            }
            continue;
        }
        if (strText[i] == '.') {
            const int nFound = FindCodeKeyword(g_CodeObjects, strWord);
            if (nFound >= 0) {
                nObject = nFound;
            } else if (m_nMode == CODE_CHECK || !bAfterToken) {
                Fail("オブジェクト \"%s.\" が認識できません！", strWord.c_str());
                return 0;
            }
            // The game drops an unknown prefix that follows a token.
            bAfterToken = FALSE;
            strWord.clear();
            continue;
        }
        strWord += strText[i];
    }
    Reduce(tokens, strText, &nCurrent);
    return nCurrent;
}

BOOL cCodeEval::Reduce(std::vector<cCodeToken>& tokens, const std::string& strText, int* lpResult)
{
    for (int nLevel = 0; nLevel <= 2; ++nLevel) {
        for (;;) {
            size_t p = 0;
            while (p < tokens.size() &&
                   !(tokens[p].m_nKind == CODE_OPERATOR && tokens[p].m_nOperator >= 0 &&
                     tokens[p].m_nOperator < CODE_OP_COUNT &&
                     g_CodeOperatorLevels[tokens[p].m_nOperator] == nLevel)) {
                ++p;
            }
            if (p == tokens.size()) {
                break;
            }
            const int nOp = tokens[p].m_nOperator;
            if (p == 0 || p + 1 == tokens.size()) {
                Fail("演算子 \"%s\" の使い方が不正です！", g_CodeOperators[nOp]);
                *lpResult = 0;
                return FALSE;
            }
            const cCodeToken& L = tokens[p - 1];
            const cCodeToken& R = tokens[p + 1];
            int t = 0;
            switch (nOp) {
            case CODE_OP_ADD:
                t = CodeAdd(L.m_nValue, R.m_nValue);
                break;
            case CODE_OP_SUB:
                t = CodeSub(L.m_nValue, R.m_nValue);
                break;
            case CODE_OP_MUL:
                t = CodeMul(L.m_nValue, R.m_nValue);
                break;
            case CODE_OP_DIV:
            case CODE_OP_MOD:
                if (m_nMode == CODE_CHECK) {
                    break; // the checker never divides
                }
                if (R.m_nValue == 0) {
                    Fail("0除算が行われました！(%s)", strText.c_str());
                    *lpResult = 0;
                    return FALSE;
                }
                t = nOp == CODE_OP_DIV ? CodeDiv(L.m_nValue, R.m_nValue) : CodeMod(L.m_nValue, R.m_nValue);
                break;
            default: // assignment
                if (!L.m_bTarget) {
                    Fail("代入先が不正です！");
                    *lpResult = 0;
                    return FALSE;
                }
                t = R.m_nValue < L.m_nMin ? L.m_nMin : (R.m_nValue > L.m_nMax ? L.m_nMax : R.m_nValue);
                m_Host.Store(L, t);
                break;
            }
            *lpResult = t;
            cCodeToken result;
            result.m_nValue = t;
            if (m_Host.OldReduction()) {
                tokens.erase(tokens.begin() + (p - 1), tokens.begin() + (p + 1));
            } else {
                tokens.erase(tokens.begin() + (p - 1), tokens.begin() + (p + 2));
            }
            tokens.insert(tokens.begin() + (p - 1), result);
        }
    }
    return TRUE;
}
