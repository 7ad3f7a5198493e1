// The kind catalogues of character display effects and screen effects: kind
// names, speed notes and the five parameter descriptors of every kind.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

// One parameter of an effect kind. An empty label: the kind does not use it.
struct cEffectParam {
    cString m_strLabel;
    short m_nMin;
    short m_nMax;
    short m_nDefault;
};

const int EFFECT_PARAM_COUNT = 5;
const int CHARA_EFFECT_KIND_COUNT = 16;
const int SCR_EFFECT_KIND_COUNT = 13;

// Kind k's name and note at index k - 1; each table ends with an empty text.
extern const cString g_CharaEffectNameTable[CHARA_EFFECT_KIND_COUNT + 1];
extern const cString g_CharaEffectNoteTable[CHARA_EFFECT_KIND_COUNT + 1];
// Row k holds the descriptors of kind k; row 0 (no effect) is all unused.
extern const cEffectParam g_CharaEffectParamTable[CHARA_EFFECT_KIND_COUNT + 1][EFFECT_PARAM_COUNT];

extern const cString g_ScrEffectNameTable[SCR_EFFECT_KIND_COUNT + 1];
extern const cString g_ScrEffectNoteTable[SCR_EFFECT_KIND_COUNT + 1];
extern const cEffectParam g_ScrEffectParamTable[SCR_EFFECT_KIND_COUNT + 1][EFFECT_PARAM_COUNT];
