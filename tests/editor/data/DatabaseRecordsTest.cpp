#include "framework/Base.h"
#include "editor/data/DatabaseRecords.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cEdDbRecordTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

// Record parts written by hand, in the current layout, with each class's defaults.
void AnimeFrameBytes(cByteBuilder& b, int nFrame, int nTime, int nRun)
{
    b.Fields(3).I32(nFrame).I32(nTime).I32(nRun).Strings(0);
}

void AnimeBytes(cByteBuilder& b, const char* lpName)
{
    b.Fields(3).I16(0).I8(1).I16(0).Strings(1).Str(lpName).I32(1);
    AnimeFrameBytes(b, 0, 1, 0);
}

void SwordPosBytes(cByteBuilder& b, int nTime)
{
    b.Fields(10).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(nTime).Strings(0);
}

template <class T>
std::vector<unsigned char> SavedBytes(T& rec)
{
    EXPECT_TRUE(rec.Save("rec.dat"));
    return ReadWholeFile("rec.dat");
}

template <class T>
T LoadFrom(const cByteBuilder& b, bool bExpectOk = true)
{
    EXPECT_TRUE(b.WriteTo("rec.dat"));
    T rec;
    EXPECT_EQ(bExpectOk, rec.Load("rec.dat") != FALSE);
    return rec;
}

TEST_F(cEdDbRecordTest, DefaultsWriteTheCurrentLayout)
{
    struct CASE {
        const char* lpName;
        std::vector<unsigned char> actual;
        cByteBuilder expect;
    };
    std::vector<CASE> cases;
    auto add = [&](const char* lpName, std::vector<unsigned char> actual) {
        cases.push_back({ lpName, actual, cByteBuilder() });
        cases.back().expect.I32(962);
        return &cases.back().expect;
    };
    { cEdAnimeFrame r; AnimeFrameBytes(*add("frame", SavedBytes(r)), 0, 1, 0); }
    { cEdAnime r; AnimeBytes(*add("anime", SavedBytes(r)), ""); }
    {
        cEdAnimeSet r;
        cByteBuilder* b = add("anime set", SavedBytes(r));
        b->Fields(3).I32(4).I32(8).I32(0).Strings(1).Str("").I32(4);
        for (const char* lpName : { "立ち", "立ち移動", "飛行", "飛行移動" }) AnimeBytes(*b, lpName);
    }
    { cEdBmpCharaExc r; add("chara bmp", SavedBytes(r))->Fields(3).I32(0).I32(0).I32(2).Strings(2).Str("").Str(""); }
    { cEdSwordPos r; SwordPosBytes(*add("sword pos", SavedBytes(r)), 0); }
    {
        cEdSwordType r;
        cByteBuilder* b = add("sword type", SavedBytes(r));
        b->Fields(1).I32(0).Strings(3).Str("").Str("").Str("").I32(1);
        SwordPosBytes(*b, 1);
    }
    { cEdEffectFrame r; add("effect frame", SavedBytes(r))->Fields(2).I32(0).I32(1).Strings(0); }
    {
        cEdEffect r;
        add("effect", SavedBytes(r))->Fields(4).I32(0).I32(32).I32(32).I32(0).Strings(2).Str("").Str("")
            .I32(1).Fields(2).I32(0).I32(1).Strings(0);
    }
    { cEdCharaEffect r; add("chara effect", SavedBytes(r))->Fields(2).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0).Strings(1).Str(""); }
    { cEdScrEffect r; add("screen effect", SavedBytes(r))->Fields(2).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0).Strings(1).Str(""); }
    { cEdPicture r; add("picture", SavedBytes(r))->Fields(1).I32(0).Strings(2).Str("").Str(""); }
    { cEdSound r; add("sound", SavedBytes(r))->Fields(1).I32(0).Strings(2).Str("").Str(""); }
    { cEdBgm r; add("bgm", SavedBytes(r))->Fields(2).I32(0).I32(100).Strings(2).Str("").Str(""); }
    for (auto& c : cases) {
        EXPECT_EQ(c.expect.Data(), c.actual) << c.lpName;
    }
}

// Saves, loads into a fresh record, saves again: the two files must be equal.
template <class T>
void ExpectRoundTrip(T& rec, const char* lpName)
{
    std::vector<unsigned char> first = SavedBytes(rec);
    T back;
    ASSERT_TRUE(back.Load("rec.dat")) << lpName;
    EXPECT_TRUE(cRecord::IsEqual(rec, back)) << lpName;
    EXPECT_EQ(first, SavedBytes(back)) << lpName;
}

TEST_F(cEdDbRecordTest, RoundTripAtTheCurrentVersionIsExact)
{
    cEdAnimeSet set;
    set.m_strName = "歩く人";
    set.m_nFlightShift = 7;
    set.m_vAnimes[3].m_nSampleKind = 4;
    set.m_vAnimes[3].m_nSampleNum = -2;
    set.m_vAnimes[1].m_vFrames.resize(3);
    set.m_vAnimes[1].m_vFrames[2].m_bRunCommand = TRUE;
    ExpectRoundTrip(set, "anime set");
    cEdAnime anime = set.m_vAnimes[1];
    ExpectRoundTrip(anime, "anime");
    cEdBmpCharaExc bmp;
    bmp.m_strPath = "bmp\\chara_sp\\a.bmp";
    bmp.m_bGiant = TRUE;
    bmp.m_nGiantSize = 3;
    bmp.m_bSameAsFile = TRUE;
    ExpectRoundTrip(bmp, "chara bmp");
    cEdSwordType sword;
    sword.m_strBmpRight = "r.bmp";
    sword.m_vPositions.resize(2);
    sword.m_vPositions[1].m_nOffsetX = -320;
    sword.m_vPositions[1].m_bMirrorY = TRUE;
    sword.m_vPositions[1].m_nDirection = 3;
    ExpectRoundTrip(sword, "sword type");
    cEdEffect effect;
    effect.m_nWidth = 640;
    effect.m_bAllowEnlarge = TRUE;
    effect.m_vFrames.resize(4);
    effect.m_vFrames[3].m_nFrame = 640;
    ExpectRoundTrip(effect, "effect");
    cEdCharaEffect chara;
    chara.m_nKind = 16;
    chara.m_anParam[4] = -9;
    ExpectRoundTrip(chara, "chara effect");
    cEdScrEffect scr;
    scr.m_nKind = 13;
    scr.m_anParam[0] = 9999;
    ExpectRoundTrip(scr, "screen effect");
    cEdPicture pic;
    pic.m_strName = "絵";
    ExpectRoundTrip(pic, "picture");
    cEdSound sound;
    sound.m_strPath = "wave\\a.wav";
    sound.m_bSameAsFile = TRUE;
    ExpectRoundTrip(sound, "sound");
    cEdBgm bgm;
    bgm.m_nVolume = 0;
    bgm.m_strPath = "bgm\\a.ogg";
    ExpectRoundTrip(bgm, "bgm");
}

TEST_F(cEdDbRecordTest, AnimationGatesAtVersion55)
{
    cByteBuilder b;
    b.I32(54).Fields(0).Strings(1).Str("old").I32(1);
    AnimeFrameBytes(b, 7, 3, 1);
    cEdAnime old = LoadFrom<cEdAnime>(b);
    EXPECT_EQ("old", old.m_strName);
    EXPECT_EQ(1, old.m_nSampleKind) << "no sample in the file: the default stays";
    ASSERT_EQ(1u, old.m_vFrames.size());
    EXPECT_EQ(7, old.m_vFrames[0].m_nFrame);
    EXPECT_EQ(1, old.m_vFrames[0].m_bRunCommand);

    cByteBuilder c;
    c.I32(55).Fields(3).I16(12).I8(4).I16(200).Strings(1).Str("new").I32(0);
    cEdAnime now = LoadFrom<cEdAnime>(c);
    EXPECT_EQ(12, now.m_nSampleNum);
    EXPECT_EQ(4, now.m_nSampleKind);
    EXPECT_EQ(200, now.m_nSampleStart);
    EXPECT_TRUE(now.m_vFrames.empty()) << "a frame count of 0 empties the frame list";
}

// Sub-animations written in the layout of a file of the given version.
cByteBuilder AnimeSetBytes(int nVersion, const std::vector<const char*>& names)
{
    cByteBuilder b;
    b.I32(nVersion);
    if (nVersion > 118) {
        b.Fields(3).I32(5).I32(6).I32(9);
    } else {
        b.Fields(2).I32(5).I32(6);
    }
    b.Strings(1).Str("set").I32((int)names.size());
    for (const char* lpName : names) AnimeBytes(b, lpName);
    return b;
}

TEST_F(cEdDbRecordTest, AnimationSetFixesByVersion)
{
    struct CASE {
        int nVersion;
        std::vector<const char*> sub;
        std::vector<std::string> expect;
        int nFlight;
    };
    const CASE cases[] = {
        { 118, { "a", "b" }, { "a", "b", "飛行", "飛行移動" }, 0 },
        { 118, { "a", "b", "c", "d", "e" }, { "a", "b", "飛行", "飛行移動" }, 0 },
        { 119, { "a", "b" }, { "a", "b", "飛行", "飛行移動" }, 9 },
        { 120, { "a", "b", "c", "d" }, { "a", "b", "飛行", "飛行移動" }, 9 },
        { 127, { "a", "b", "c", "d", "e" }, { "a", "b", "飛行", "飛行移動" }, 9 },
        { 128, { "a", "b", "c", "d", "e" }, { "a", "b", "c", "d", "e" }, 9 },
        { 128, { "a", "b" }, { "a", "b" }, 9 },
    };
    for (const CASE& c : cases) {
        cEdAnimeSet set = LoadFrom<cEdAnimeSet>(AnimeSetBytes(c.nVersion, c.sub));
        EXPECT_EQ(5, set.m_nInvincibleShift) << c.nVersion;
        EXPECT_EQ(6, set.m_nBlockShift) << c.nVersion;
        EXPECT_EQ(c.nFlight, set.m_nFlightShift) << c.nVersion;
        std::vector<std::string> names;
        for (auto& a : set.m_vAnimes) names.push_back(a.m_strName);
        EXPECT_EQ(c.expect, names) << c.nVersion;
        // Added sub-animations are default ones, with their one frame.
        EXPECT_EQ(1u, set.m_vAnimes.back().m_vFrames.size()) << c.nVersion;
    }
}

TEST_F(cEdDbRecordTest, SameAsFileFlagAcrossVersions)
{
    // The sound's flag: absent at 150, present but cleared at 151 and 152, kept from 153.
    struct CASE { int nVersion; bool bHasFlag; BOOL bExpect; };
    const CASE cases[] = { { 150, false, 0 }, { 151, true, 0 }, { 152, true, 0 }, { 153, true, 1 }, { 962, true, 1 } };
    for (const CASE& c : cases) {
        cByteBuilder b;
        b.I32(c.nVersion).Fields(c.bHasFlag ? 1 : 0);
        if (c.bHasFlag) b.I32(1);
        b.Strings(2).Str("snd").Str("wave\\a.wav");
        cEdSound sound = LoadFrom<cEdSound>(b);
        EXPECT_EQ("snd", sound.m_strName) << c.nVersion;
        EXPECT_EQ("wave\\a.wav", sound.m_strPath) << c.nVersion;
        EXPECT_EQ(c.bExpect, sound.m_bSameAsFile) << c.nVersion;

        cEdPicture pic = LoadFrom<cEdPicture>(b);
        EXPECT_EQ(c.bExpect, pic.m_bSameAsFile) << "picture " << c.nVersion;
        cByteBuilder e;
        e.I32(c.nVersion).Fields(c.bHasFlag ? 4 : 3);
        if (c.bHasFlag) e.I32(1);
        e.I32(64).I32(48).I32(1).Strings(2).Str("fx").Str("bmp\\effect\\a.bmp").I32(0);
        cEdEffect effect = LoadFrom<cEdEffect>(e);
        EXPECT_EQ(c.bExpect, effect.m_bSameAsFile) << "effect " << c.nVersion;
        EXPECT_EQ(64, effect.m_nWidth) << "effect " << c.nVersion;
        EXPECT_EQ(1, effect.m_bAllowEnlarge) << "effect " << c.nVersion;
    }
}

TEST_F(cEdDbRecordTest, CharaBitmapGates)
{
    cByteBuilder b151;
    b151.I32(151).Fields(0).Strings(2).Str("n").Str("p.bmp");
    cEdBmpCharaExc r151 = LoadFrom<cEdBmpCharaExc>(b151);
    EXPECT_EQ("p.bmp", r151.m_strPath) << "no flag before 152";
    EXPECT_EQ(2, r151.m_nGiantSize);

    cByteBuilder b152;
    b152.I32(152).Fields(1).I32(1).Strings(2).Str("n").Str("p.bmp");
    EXPECT_EQ(0, LoadFrom<cEdBmpCharaExc>(b152).m_bSameAsFile) << "cleared below 153";

    cByteBuilder b171;
    b171.I32(171).Fields(1).I32(1).Strings(2).Str("n").Str("p.bmp");
    cEdBmpCharaExc r171 = LoadFrom<cEdBmpCharaExc>(b171);
    EXPECT_EQ(1, r171.m_bSameAsFile);
    EXPECT_EQ(0, r171.m_bGiant);
    EXPECT_EQ(2, r171.m_nGiantSize);

    cByteBuilder b172;
    b172.I32(172).Fields(3).I32(1).I32(1).I32(3).Strings(2).Str("n").Str("p.bmp");
    cEdBmpCharaExc r172 = LoadFrom<cEdBmpCharaExc>(b172);
    EXPECT_EQ(1, r172.m_bGiant);
    EXPECT_EQ(3, r172.m_nGiantSize);
}

TEST_F(cEdDbRecordTest, SwordPositionMirrorsFrom138)
{
    cByteBuilder b;
    b.I32(137).Fields(0).Strings(3).Str("s").Str("l.bmp").Str("r.bmp").I32(1);
    b.Fields(8).I32(-5).I32(6).I32(2).I32(10).I32(20).I32(30).I32(40).I32(50).Strings(0);
    cEdSwordType old = LoadFrom<cEdSwordType>(b);
    ASSERT_EQ(1u, old.m_vPositions.size());
    const cEdSwordPos& p = old.m_vPositions[0];
    EXPECT_EQ(-5, p.m_nOffsetX);
    EXPECT_EQ(6, p.m_nOffsetY);
    EXPECT_EQ(1, p.m_bMirrorX) << "default of a field the file lacks";
    EXPECT_EQ(0, p.m_bMirrorY);
    EXPECT_EQ(2, p.m_nDirection);
    EXPECT_EQ(50, p.m_nTime);
    EXPECT_EQ(0, old.m_bSameAsFile);
    EXPECT_EQ("r.bmp", old.m_strBmpRight);

    cByteBuilder c;
    c.I32(138).Fields(10).I32(1).I32(2).I32(0).I32(1).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).Strings(0);
    cEdSwordPos now = LoadFrom<cEdSwordPos>(c);
    EXPECT_EQ(0, now.m_bMirrorX);
    EXPECT_EQ(1, now.m_bMirrorY);
    EXPECT_EQ(3, now.m_nDirection);
    EXPECT_EQ(8, now.m_nTime);
}

TEST_F(cEdDbRecordTest, BgmVolumeFrom814)
{
    cByteBuilder b;
    b.I32(813).Fields(1).I32(0).Strings(2).Str("曲").Str("bgm\\a.mid");
    cEdBgm fresh = LoadFrom<cEdBgm>(b);
    EXPECT_EQ(100, fresh.m_nVolume);
    EXPECT_EQ("bgm\\a.mid", fresh.m_strPath);

    cEdBgm again;
    again.m_nVolume = 40;
    ASSERT_TRUE(again.Load("rec.dat"));
    EXPECT_EQ(40, again.m_nVolume) << "a record read over again keeps its value";

    cByteBuilder c;
    c.I32(814).Fields(2).I32(0).I32(55).Strings(2).Str("曲").Str("bgm\\a.mid");
    EXPECT_EQ(55, LoadFrom<cEdBgm>(c).m_nVolume);
}

TEST_F(cEdDbRecordTest, OldFilesFromTheWriterReadBack)
{
    cEdBgm bgm;
    bgm.m_nVolume = 30;
    bgm.m_strName = "x";
    SetDataVersion(813, 0);
    ASSERT_TRUE(bgm.Save("bgm813.dat"));
    SetDataVersion(DATA_VERSION, 0);
    cByteBuilder expect;
    expect.I32(813).Fields(1).I32(0).Strings(2).Str("x").Str("");
    EXPECT_EQ(expect.Data(), ReadWholeFile("bgm813.dat"));
    cEdBgm back;
    ASSERT_TRUE(back.Load("bgm813.dat"));
    EXPECT_EQ(100, back.m_nVolume);

    cEdAnimeSet set;
    set.m_nFlightShift = 3;
    set.m_vAnimes.resize(2);
    SetDataVersion(118, 0);
    ASSERT_TRUE(set.Save("set118.dat"));
    SetDataVersion(DATA_VERSION, 0);
    cEdAnimeSet setBack;
    setBack.m_vAnimes.clear();
    ASSERT_TRUE(setBack.Load("set118.dat"));
    EXPECT_EQ(0, setBack.m_nFlightShift);
    ASSERT_EQ(4u, setBack.m_vAnimes.size());
    EXPECT_EQ("立ち移動", setBack.m_vAnimes[1].m_strName);
    EXPECT_EQ("飛行移動", setBack.m_vAnimes[3].m_strName);

    cEdSwordPos pos;
    pos.m_bMirrorX = FALSE;
    pos.m_nTime = 12;
    SetDataVersion(137, 0);
    ASSERT_TRUE(pos.Save("pos137.dat"));
    SetDataVersion(DATA_VERSION, 0);
    EXPECT_EQ(4u + 4 + 8 * 4 + 4, ReadWholeFile("pos137.dat").size());
    cEdSwordPos posBack;
    ASSERT_TRUE(posBack.Load("pos137.dat"));
    EXPECT_EQ(1, posBack.m_bMirrorX);
    EXPECT_EQ(12, posBack.m_nTime);
}

TEST_F(cEdDbRecordTest, AnOldRecordSavedAgainIsUpgraded)
{
    cByteBuilder b;
    b.I32(150).Fields(0).Strings(2).Str("snd").Str("a.wav");
    cEdSound sound = LoadFrom<cEdSound>(b);
    cByteBuilder expect;
    expect.I32(962).Fields(1).I32(0).Strings(2).Str("snd").Str("a.wav");
    EXPECT_EQ(expect.Data(), SavedBytes(sound));
}

cByteBuilder KindEffectBytes(int nVersion, int nKind, int nP4, int nP5)
{
    cByteBuilder b;
    b.I32(nVersion).Fields(2).I32(nKind).I32(1).I32(2).I32(3).I32(nP4).I32(nP5).Strings(1).Str("e");
    return b;
}

TEST_F(cEdDbRecordTest, EffectParametersOf511FromTheCatalogue)
{
    // Parameters 4 and 5 as stored 7 and 7; expected after the read.
    struct CASE { bool bScreen; int nVersion; int nKind; int nP4; int nP5; };
    const CASE cases[] = {
        { false, 510, 4, 7, 2 },  { false, 510, 5, 7, 2 },  { false, 510, 10, 2, 7 },
        { false, 510, 6, 7, 7 },  { false, 511, 4, 7, 7 },  { false, 511, 10, 7, 7 },
        { false, 510, 0, 7, 7 },
        { true, 510, 6, 7, 8 },   { true, 510, 7, 7, 10 },  { true, 510, 10, 8, 7 },
        { true, 510, 4, 7, 7 },   { true, 511, 6, 7, 7 },   { true, 511, 10, 7, 7 },
    };
    for (const CASE& c : cases) {
        cByteBuilder b = KindEffectBytes(c.nVersion, c.nKind, 7, 7);
        int anParam[5];
        if (c.bScreen) {
            cEdScrEffect e = LoadFrom<cEdScrEffect>(b);
            memcpy(anParam, e.m_anParam, sizeof(anParam));
        } else {
            cEdCharaEffect e = LoadFrom<cEdCharaEffect>(b);
            memcpy(anParam, e.m_anParam, sizeof(anParam));
        }
        EXPECT_EQ(1, anParam[0]) << c.bScreen << " " << c.nVersion << " kind " << c.nKind;
        EXPECT_EQ(3, anParam[2]) << c.bScreen << " " << c.nVersion << " kind " << c.nKind;
        EXPECT_EQ(c.nP4, anParam[3]) << c.bScreen << " " << c.nVersion << " kind " << c.nKind;
        EXPECT_EQ(c.nP5, anParam[4]) << c.bScreen << " " << c.nVersion << " kind " << c.nKind;
    }
}

TEST_F(cEdDbRecordTest, EffectKindOutsideTheCatalogueIsDamage)
{
    struct CASE { bool bScreen; int nKind; bool bOk; };
    const CASE cases[] = {
        { false, 16, true }, { false, 17, false }, { false, -1, false }, { false, 0, true },
        { true, 13, true },  { true, 14, false },  { true, -1, false },  { true, 1000, false },
    };
    for (const CASE& c : cases) {
        cByteBuilder b = KindEffectBytes(962, c.nKind, 0, 0);
        if (c.bScreen) {
            LoadFrom<cEdScrEffect>(b, c.bOk);
        } else {
            LoadFrom<cEdCharaEffect>(b, c.bOk);
        }
        EXPECT_FALSE(g_bFatalError) << c.nKind;
    }
    // Even read from an old file, a bad kind never reaches the catalogue.
    cEdCharaEffect e;
    ASSERT_TRUE(KindEffectBytes(500, 99, 0, 0).WriteTo("old.dat"));
    EXPECT_FALSE(e.Load("old.dat"));
    EXPECT_GE(e.m_nKind, 0);
    EXPECT_LE(e.m_nKind, CHARA_EFFECT_KIND_COUNT);
}

TEST_F(cEdDbRecordTest, TruncatedRecordsFailToLoad)
{
    cEdAnimeSet set;
    ASSERT_TRUE(set.Save("set.dat"));
    std::vector<unsigned char> full = ReadWholeFile("set.dat");
    for (size_t n = 4; n < full.size(); n += 3) {
        ASSERT_TRUE(WriteWholeFile("cut.dat", std::vector<unsigned char>(full.begin(), full.begin() + n)));
        cEdAnimeSet back;
        EXPECT_FALSE(back.Load("cut.dat")) << "cut at " << n;
    }
    cByteBuilder huge;
    huge.I32(962).Fields(3).I32(4).I32(8).I32(0).Strings(1).Str("").I32(0x10000000);
    EXPECT_EQ(4u, LoadFrom<cEdAnimeSet>(huge, false).m_vAnimes.size()) << "no allocation, list kept";
    EXPECT_FALSE(g_bFatalError);
}

TEST_F(cEdDbRecordTest, CopiesOwnTheirFields)
{
    cEdAnimeSet a;
    a.m_strName = "A";
    cEdAnimeSet b(a);
    b.m_strName = "B";
    b.m_vAnimes[0].m_strName = "copy";
    cEdAnimeSet c;
    c = b;
    c.m_nBlockShift = 99;
    EXPECT_EQ("A", a.m_strName);
    EXPECT_EQ("立ち", a.m_vAnimes[0].m_strName);
    ASSERT_TRUE(c.Save("copy.dat"));
    cEdAnimeSet back;
    ASSERT_TRUE(back.Load("copy.dat"));
    EXPECT_EQ("B", back.m_strName);
    EXPECT_EQ("copy", back.m_vAnimes[0].m_strName);
    EXPECT_EQ(99, back.m_nBlockShift);
    EXPECT_EQ(8, b.m_nBlockShift);
}

TEST_F(cEdDbRecordTest, SwordDirectionNames)
{
    const char* const expect[] = { "前", "後", "上", "下", "" };
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(expect[i], g_SwordDirectionTable[i]) << i;
    }
}

} // namespace
