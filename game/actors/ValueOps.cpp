#include "framework/Base.h"
#include "game/actors/ValueOps.h"
#include "editor/data/CodeLanguage.h"

int ApplyValueOp(int& nValue, int nOperand, int nOperator, int nMin, int nMax)
{
    int v = nValue;
    switch (nOperator) {
    case 0: v = nOperand; break;
    case 1: v = CodeAdd(v, nOperand); break;
    case 2: v = CodeSub(v, nOperand); break;
    case 3: {
        const int nProduct = CodeMul(v, nOperand);
        const bool bSameSign = (v >= 0) == (nOperand >= 0);
        if (bSameSign && nProduct < 0) {
            v = nMax;
        } else if (!bSameSign && nProduct > 0) {
            v = nMin;
        } else {
            v = nProduct;
        }
        break;
    }
    case 4:
        if (nOperand != 0) {
            v = CodeDiv(v, nOperand);
        }
        break;
    case 5:
        if (nOperand != 0) {
            v = CodeMod(v, nOperand);
        }
        break;
    case 6: {
        const double x = static_cast<double>(CodeMul(v, nOperand)) * 0.01;
        v = static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5);
        break;
    }
    default: break;
    }
    const int nBefore = v;
    if (v < nMin) {
        v = nMin;
    } else if (v > nMax) {
        v = nMax;
    }
    nValue = v;
    return nBefore;
}

int ApplyValueOp8(char& cValue, int nOperand, int nOperator, int nMin, int nMax)
{
    int v = cValue;
    const int nBefore = ApplyValueOp(v, nOperand, nOperator, nMin, nMax);
    cValue = static_cast<char>(v);
    return nBefore;
}

int ApplyValueOp16(short& sValue, int nOperand, int nOperator, int nMin, int nMax)
{
    int v = sValue;
    const int nBefore = ApplyValueOp(v, nOperand, nOperator, nMin, nMax);
    sValue = static_cast<short>(v);
    return nBefore;
}
