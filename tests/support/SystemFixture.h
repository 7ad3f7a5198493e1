// Hand-built "data\\System.dat" files of any version, laid out field by field
// and list by list as the file format gives them, independently of the reader.
#pragma once
#include "framework/Base.h"
#include "tests/support/ByteBuilder.h"

#include <map>

struct SYSFIX_STATUS {
    int nShown, nSymbol, nDigits, nShowValue, nWarnValue, nWarnUnit;
    std::string strLabel;
};
struct SYSFIX_RANKING {
    int nOn;
    std::vector<int> items;
};
struct SYSFIX_CMD {
    int nShown;
    std::string strLabel;
};
struct SYSFIX_INI {
    int nKind;
    std::string strKey;
    int nValue;
    std::string strText;
};

// The numeric fields in file order with the first version that holds each;
// "*" marks a byte field.
struct SYSFIX_FIELD {
    const char* lpName;
    int nFrom;
};
inline const std::vector<SYSFIX_FIELD>& SysFixFields()
{
    static const std::vector<SYSFIX_FIELD> s_Fields = [] {
        std::vector<SYSFIX_FIELD> v = {
            { "OneUpOnClear", 185 }, { "OneUpScore", 0 }, { "PauseKey", 838 }, { "HideObjectsOnPause", 0 },
            { "SymbolImages", 0 }, { "Font", 205 }, { "EvenPitch", 170 }, { "TestFlowsAlways", 113 },
            { "CharaDrawType", 855 }, { "AllowReplaySave", 184 }, { "AllowManualReplaySave", 943 },
            { "ReplayNameStyle", 933 }, { "OldFileDialog", 943 }, { "TitleImage", 157 },
            { "NewGameChoosesFile", 821 }, { "ShowNote", 932 }, { "ShareLives", 0 }, { "MapOnEachDeath", 191 },
            { "ShowLivesOnMap", 191 }, { "AutoSaveEachStage", 915 }, { "ChallengeWorlds", 0 },
            { "AllWorldsOpen", 0 }, { "StoryHighScore", 167 }, { "StoryTotalScore", 167 },
            { "StoryResetVars", 188 }, { "StoryRetry", 224 }, { "ChallengeHighScore", 167 },
            { "ChallengeTotalScore", 167 }, { "ChallengeResetVars", 188 }, { "ChallengeRetry", 224 },
            { "FreeResetVars", 188 }, { "TestResetVars", 192 }, { "BitmapFormat", 187 },
            { "*TransparentR", 187 }, { "*TransparentG", 187 }, { "*TransparentB", 187 }, { "Compat1", 214 },
            { "Scratch", 221 }, { "Compat2", 261 }, { "DeathEffectOnKill", 272 }, { "InvincibleEffect", 287 },
            { "InvincibleEffectSpeed", 515 }, { "ColourAnim256", 289 }, { "StoryMapReturn", 757 },
        };
        static const int s_Compat[47] = { 525, 555, 637, 669, 677, 695, 696, 697, 721, 728, 733, 744,
                                          749, 752, 763, 763, 768, 773, 781, 782, 783, 793, 805, 808,
                                          818, 818, 819, 822, 827, 831, 833, 837, 839, 841, 845, 845,
                                          845, 845, 861, 875, 894, 895, 896, 897, 904, 912, 913 };
        static std::vector<std::string> s_Names;
        for (int i = 0; i < 47; i++) {
            s_Names.push_back("Compat" + std::to_string(i + 3));
        }
        for (int i = 0; i < 47; i++) {
            v.push_back({ s_Names[i].c_str(), s_Compat[i] });
        }
        v.push_back({ "D3DAutoBpp", 670 });
        v.push_back({ "DDAutoBpp", 670 });
        v.push_back({ "FreeStageToTitle", 880 });
        return v;
    }();
    return s_Fields;
}

class cSystemFixture {
public:
    int m_nVersion;
    // Stored value of a numeric field by name; unless set, 100 plus the field's
    // position, so that no two fields hold the same value.
    std::map<std::string, int> m_Values;
    std::string m_strTitle = "Title";
    std::string m_strNote = "Note";
    std::vector<int> m_Stock, m_StockReset, m_Lives, m_InfiniteLives, m_Bgm, m_BgmLoop;
    std::vector<SYSFIX_STATUS> m_Status;
    std::vector<SYSFIX_RANKING> m_Rankings;
    std::vector<std::string> m_Terms, m_Sounds, m_RankingModes, m_ReplaySaveModes, m_ReplayOrders;
    std::vector<SYSFIX_CMD> m_TitleMenu, m_MapMenu, m_OptionMenu;
    std::vector<SYSFIX_INI> m_Ini;

    explicit cSystemFixture(int nVersion) : m_nVersion(nVersion)
    {
        m_Stock.assign(25, 2);
        m_StockReset.assign(25, 3);
        for (int i = 0; i < 5; i++) {
            m_Status.push_back({ 1, 0, i + 1, 0, 10 + i, 0, "L" + std::to_string(i) });
        }
        m_Lives = { 11, 12, 13, 14 };
        m_InfiniteLives = { 0, 1, 0, 1 };
        for (int i = 0; i < 4; i++) {
            m_Rankings.push_back({ i % 2, { 1, 0, 1, 0, 1 } });
        }
        m_Terms = Numbered("T", 39);
        m_Sounds = Numbered("S", 17);
        m_Bgm = { 0, 1, 2, 3, 4, 5 };
        m_BgmLoop = { 0, 1, 0, 1, 0, 1 };
        m_TitleMenu = Menu("A", 7);
        m_MapMenu = Menu("M", 4);
        m_OptionMenu = Menu("O", 10);
        m_RankingModes = Numbered("R", 4);
        m_ReplaySaveModes = Numbered("P", 3);
        m_ReplayOrders = Numbered("Q", 3);
        for (int i = 0; i < 11; i++) {
            m_Ini.push_back({ 0, "K" + std::to_string(i), 20 + i, "" });
        }
    }

    int Value(const std::string& strName) const
    {
        auto it = m_Values.find(strName);
        if (it != m_Values.end()) {
            return it->second;
        }
        const std::vector<SYSFIX_FIELD>& fields = SysFixFields();
        for (size_t i = 0; i < fields.size(); i++) {
            const char* lpName = fields[i].lpName[0] == '*' ? fields[i].lpName + 1 : fields[i].lpName;
            if (strName == lpName) {
                return 100 + (int)i;
            }
        }
        return -1;
    }
    // The same for a member name ("m_bCompat3", "m_byTransparentG").
    int Stored(const std::string& strMember) const
    {
        size_t n = strMember.compare(0, 4, "m_by") == 0 ? 4 : 3;
        return Value(strMember.substr(n));
    }

    cByteBuilder Build() const
    {
        cByteBuilder b;
        const int v = m_nVersion;
        b.I32(v);
        std::vector<const SYSFIX_FIELD*> held;
        for (const SYSFIX_FIELD& f : SysFixFields()) {
            bool bScratch = std::string(f.lpName) == "Scratch";
            if (v >= f.nFrom && !(bScratch && v > 259)) {
                held.push_back(&f);
            }
        }
        b.Fields((int)held.size());
        for (const SYSFIX_FIELD* f : held) {
            if (f->lpName[0] == '*') {
                b.I8(Value(f->lpName + 1));
            } else {
                b.I32(Value(f->lpName));
            }
        }
        b.Strings(v >= 932 ? 2 : 1).Str(m_strTitle.c_str());
        if (v >= 932) {
            b.Str(m_strNote.c_str());
        }
        Bytes(b, m_Stock);
        if (v >= 501) {
            Bytes(b, m_StockReset);
        }
        b.I32((int)m_Status.size());
        for (const SYSFIX_STATUS& s : m_Status) {
            int nFields = 3 + (v >= 204 ? 1 : 0) + (v >= 587 ? 2 : 0);
            b.Fields(nFields).I32(s.nShown).I32(s.nSymbol).I32(s.nDigits);
            if (v >= 204) {
                b.I32(s.nShowValue);
            }
            if (v >= 587) {
                b.I32(s.nWarnValue).I32(s.nWarnUnit);
            }
            b.Strings(1).Str(s.strLabel.c_str());
        }
        Ints(b, m_Lives);
        if (v >= 191) {
            Ints(b, m_InfiniteLives);
        }
        if (v >= 186) {
            b.I32((int)m_Rankings.size());
            for (const SYSFIX_RANKING& r : m_Rankings) {
                b.Fields(1).I32(r.nOn).Strings(0);
                Bytes(b, r.items);
            }
        }
        Texts(b, m_Terms);
        Texts(b, m_Sounds);
        Ints(b, m_Bgm);
        if (v >= 202) {
            Bytes(b, m_BgmLoop);
        }
        Menus(b, m_TitleMenu);
        Menus(b, m_MapMenu);
        Menus(b, m_OptionMenu);
        if (v >= 674) {
            Texts(b, m_RankingModes);
        }
        if (v >= 961) {
            Texts(b, m_ReplaySaveModes);
            Texts(b, m_ReplayOrders);
        }
        b.I32((int)m_Ini.size());
        for (const SYSFIX_INI& o : m_Ini) {
            b.Fields(2).I32(o.nKind).I32(o.nValue).Strings(2).Str(o.strKey.c_str()).Str(o.strText.c_str());
        }
        return b;
    }

    static std::vector<std::string> Numbered(const char* lpPrefix, int n)
    {
        std::vector<std::string> v;
        for (int i = 0; i < n; i++) {
            v.push_back(lpPrefix + std::to_string(i));
        }
        return v;
    }
    static std::vector<SYSFIX_CMD> Menu(const char* lpPrefix, int n)
    {
        std::vector<SYSFIX_CMD> v;
        for (const std::string& s : Numbered(lpPrefix, n)) {
            v.push_back({ 1, s });
        }
        return v;
    }

private:
    static void Bytes(cByteBuilder& b, const std::vector<int>& v)
    {
        b.I32((int)v.size());
        for (int x : v) b.I8(x);
    }
    static void Ints(cByteBuilder& b, const std::vector<int>& v)
    {
        b.I32((int)v.size());
        for (int x : v) b.I32(x);
    }
    static void Texts(cByteBuilder& b, const std::vector<std::string>& v)
    {
        b.I32((int)v.size());
        for (const std::string& s : v) b.Str(s.c_str());
    }
    static void Menus(cByteBuilder& b, const std::vector<SYSFIX_CMD>& v)
    {
        b.I32((int)v.size());
        for (const SYSFIX_CMD& c : v) b.Fields(1).I32(c.nShown).Strings(1).Str(c.strLabel.c_str());
    }
};
