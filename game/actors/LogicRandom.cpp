#include "framework/Base.h"
#include "game/actors/LogicRandom.h"
#include "editor/data/CodeLanguage.h"

int cLogicRandom::Range(int a, int b)
{
    // The one range rule of both programs (the code language's rand).
    return CodeRandomRange(a, b, Next());
}
