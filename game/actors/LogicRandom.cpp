#include "game/actors/LogicRandom.h"

int cLogicRandom::Range(int a, int b)
{
    if (a > b) {
        int t = a;
        a = b;
        b = t;
    }
    long long span = (long long)b - a + 1;
    return (int)(a + Next() % span);
}
