// The position offset of one clone of a placed character or of a shot: a base
// offset plus a step per clone, mirrored for an object facing right when the
// axis asks for it.
#pragma once
#include "framework/Base.h"

// Facings as the objects keep them.
const int FACING_RIGHT = 1;

// nClone x nStep + nOffset in 32-bit signed arithmetic (wrapping, never
// undefined), negated when facing right with bMirror set.
inline double GetCloneOffset(short nOffset, short nStep, char bMirror, int nClone, int nFacing)
{
    int nValue = (int)((unsigned int)nClone * (unsigned int)(int)nStep + (unsigned int)(int)nOffset);
    double dValue = (double)nValue;
    return nFacing == FACING_RIGHT && bMirror ? -dValue : dValue;
}
