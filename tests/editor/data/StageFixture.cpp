#include "framework/Base.h"
#include "tests/editor/data/StageFixture.h"

namespace {
STAGEFIELD I(int nDefault, int nSince = 0) { return { nSince, false, nDefault, 0 }; }
STAGEFIELD D(double dDefault) { return { 0, true, 0, dDefault }; }
} // namespace

// Fields 1..98 of the stage's base form with the values of a new stage.
const std::vector<STAGEFIELD> g_StageFieldSpec = {
    I(20), I(32), I(5), I(15),                         // 1-4 size
    I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0),    // 5-12 scroll limits
    I(60), I(0), I(200), I(20),                        // 13-16
    I(0), I(0), I(0), I(0),                            // 17-20
    D(0.4), I(10), I(0), I(0),                         // 21-24
    I(0, 166), I(0, 199), I(1), I(0), I(0),            // 25-29
    I(1, 183), I(0, 184), I(0), I(1, 225), I(1), I(1), // 30-35
    I(16, 200), I(24, 200), I(16, 200), I(16, 200),    // 36-39
    I(16), I(24), I(16, 155), I(16, 155),              // 40-43
    I(12), I(8), I(16), I(16),                         // 44-47
    I(1, 200), I(0, 200), I(1, 155), I(0, 155),        // 48-51
    I(0, 200), I(0), I(0), I(0),                       // 52-55
    I(0, 200), I(0), I(0), I(0),                       // 56-59
    I(16, 200), I(24, 200), I(16, 200), I(16, 200),    // 60-63
    I(12), I(24), I(12, 155), I(16, 155),              // 64-67
    I(30), I(30), I(1, 200), I(0, 200), I(1, 155), I(0, 155), // 68-73
    I(28), I(28),                                      // 74-75
    I(16), I(16), I(16), I(16), I(16), I(16), I(16), I(16), // 76-83
    I(1), I(640), I(480), I(10),                       // 84-87
    D(10.0), D(100.0), D(60.0), D(0.004), D(6.0),      // 88-92
    I(80), I(1), I(30), I(0), I(30), I(0),             // 93-98
};

cStageFixture::cStageFixture(int nVersion) : m_nVersion(nVersion)
{
}

bool cStageFixture::HasField(int k) const
{
    return m_nVersion >= g_StageFieldSpec[k - 1].nSince;
}

cByteBuilder cStageFixture::BaseForm() const
{
    cByteBuilder b;
    int nFields = 0;
    for (int k = 1; k <= (int)g_StageFieldSpec.size(); k++) nFields += HasField(k) ? 1 : 0;
    b.Fields(nFields);
    for (int k = 1; k <= (int)g_StageFieldSpec.size(); k++) {
        if (!HasField(k)) continue;
        const STAGEFIELD& f = g_StageFieldSpec[k - 1];
        if (f.bDouble) {
            auto it = m_Doubles.find(k);
            b.F64(it != m_Doubles.end() ? it->second : f.dDefault);
        } else {
            auto it = m_Ints.find(k);
            b.I32(it != m_Ints.end() ? it->second : f.nDefault);
        }
    }
    b.Strings(1).Str(m_lpName);
    return b;
}

cByteBuilder cStageFixture::Build() const
{
    cByteBuilder b;
    b.I32(m_nVersion);
    cByteBuilder base = BaseForm();
    b.Raw(base.Data().data(), base.Size());
    b.I32((int)m_vRanking.size());
    for (int v : m_vRanking) b.I32(v);
    bool bMarginSides = m_nVersion >= 125;
    for (int i = 0; i < 5; i++) {
        b.Fields(bMarginSides ? 8 : 5).I32(1);
        if (bMarginSides) b.I32(1).I32(0).I32(1);
        b.I32(i).I32(2).I32(3).I32(4).Strings(0);
    }
    for (const auto& p : m_Palettes) {
        if (p.empty()) b.I32(0);
        else b.Raw(p.data(), p.size());
    }
    for (const auto& l : m_Layers) {
        if (l.empty()) b.I32(0);
        else b.Raw(l.data(), l.size());
    }
    b.I32(m_nBackgrounds);
    for (int i = 0; i < m_nBackgrounds; i++) {
        bool b876 = m_nVersion >= 876;
        b.Fields(b876 ? 12 : 10).I32(1).I32(0).I32(20).I32(0).F64(2.5).F64(2.5).I32(1).I32(1);
        if (b876) b.F64(0).F64(0);
        b.F64(0).F64(0).Strings(1).Str("bg.bmp");
    }
    b.I32(m_nVarNames);
    for (int i = 0; i < m_nVarNames; i++) b.Fields(0).Strings(1).Str(i == 0 ? m_lpVarName0 : "");
    int nMarker = m_nMarker;
    if (nMarker == -1 && m_nVersion >= 173) nMarker = 123456789;
    if (nMarker != -1) b.I32(nMarker);
    return b;
}
