// Stage files built by hand from the file layout: the settings fields with
// the version each came with and the value a fixture stores, the ranking
// items, margins, palettes, layers, backgrounds, variable names and marker.
#pragma once
#include "framework/Base.h"
#include "tests/support/ByteBuilder.h"

#include <map>

struct cStageFixture {
    int m_nVersion = 962;
    // Settings field k (1-based, file order) -> int value; doubles apart.
    std::map<int, int> m_Ints;
    std::map<int, double> m_Doubles;
    const char* m_lpName = "";
    std::vector<int> m_vRanking = { 1, 1, 1, 1, 1 };
    // Raw bytes of the three palettes and three layers; empty: count 0.
    std::vector<unsigned char> m_Palettes[3];
    std::vector<unsigned char> m_Layers[3];
    // Backgrounds: horizontal auto-scroll on, rate 2.5 (both axes).
    int m_nBackgrounds = 1;
    int m_nVarNames = 1000;
    const char* m_lpVarName0 = "";
    // -1: as the version says (the marker from 173 on).
    int m_nMarker = -1;

    explicit cStageFixture(int nVersion = 962);
    // Whether field k is in a file of this version.
    bool HasField(int k) const;
    cByteBuilder Build() const;
    cByteBuilder BaseForm() const;
};

// The settings fields of the layout, 1-based: the version each came with
// (0 every version) and whether it is a double.
struct STAGEFIELD {
    int nSince;
    bool bDouble;
    int nDefault;       // what a new stage holds (doubles: see dDefault)
    double dDefault;
};
extern const std::vector<STAGEFIELD> g_StageFieldSpec;
