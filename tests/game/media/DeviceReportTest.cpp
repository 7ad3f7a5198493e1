#include "framework/Base.h"
#include "game/media/DeviceReport.h"

#include "framework/Log.h"
#include "game/media/DDContext.h"
#include "tests/game/media/DDTestSupport.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

std::vector<std::string> ReportLines(const DEVICEREPORTINPUT& in, BOOL bDetails)
{
    FILE* fp = fopen("report.txt", "wt");
    EXPECT_NE(nullptr, fp);
    if (!fp) {
        return {};
    }
    WriteDisplayReportTo(fp, in, bDetails);
    fclose(fp);
    return ReadLines("report.txt");
}

bool Matches(const std::string& str, const char* lpPattern)
{
    return std::regex_match(str, std::regex(lpPattern));
}

// A line of the format table: the surface and texture entries of one usage,
// each followed by its result mark. (The marks are double-byte texts whose
// trail bytes may be regular-expression characters.)
bool IsFormatLine(const std::string& line, const char* lpUsage)
{
    const char* marks[] = { "○ ", "× ", "？ ", "－ " };
    for (const char* m1 : marks) {
        for (const char* m2 : marks) {
            if (line == std::string(lpUsage) + "-SU" + m1 + lpUsage + "-TE" + m2) {
                return true;
            }
        }
    }
    return false;
}

class cDeviceReportTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
    cTestMainWindow m_Window;
};

TEST_F(cDeviceReportTest, VersionIsTheLeadingRunOfDigits)
{
    struct { const char* lpText; int nVersion; } cases[] = {
        { "9", 9 }, { "8", 8 }, { "11", 11 }, { "9.0c", 9 }, { "12 (Feature Level 11)", 12 },
        { "Unknown", 99999 }, { "", 99999 }, { "0", 99999 }, { "00", 99999 }, { " 9", 99999 },
        { "99999999999999999999", INT_MAX },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nVersion, ParseDirectXVersion(c.lpText)) << c.lpText;
    }
}

TEST_F(cDeviceReportTest, DirectXVersionLetsDirect3DStart)
{
    // This system is Windows 6.0 or later: 9 without asking DxDiag.
    EXPECT_EQ(9, DDGetDirectXVersion());
    // DxDiag itself gives a version or "unknown", never the COM failure.
    int nVersion = DDReadDxDiagVersion();
    EXPECT_TRUE(nVersion >= 9) << nVersion;
}

TEST_F(cDeviceReportTest, DirectDrawReportHoldsModeDepthMemoryAndRate)
{
    cDDTestWindow window;
    ASSERT_TRUE(StartWindowed(0, window.Handle()));
    size_t nBefore = ReadLines(GetLogFile()).size();
    ASSERT_EQ(1, WriteDisplayReport(TRUE));
    std::vector<std::string> all = ReadLines(GetLogFile());
    std::vector<std::string> v(all.begin() + nBefore, all.end());
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ("Mode : Window", v[0]);
    EXPECT_EQ("Bpp : 32", v[1]);
    EXPECT_TRUE(Matches(v[2], "VRAM Total : [0-9]+\\.[0-9]{3}MB")) << v[2];
    EXPECT_TRUE(Matches(v[3], "VRAM Free : [0-9]+\\.[0-9]{3}MB")) << v[3];
    // The refresh rate is left out where the system cannot give it.
    DWORD dwRate = 0;
    if (SUCCEEDED(g_DD.lpDD->GetMonitorFrequency(&dwRate))) {
        ASSERT_EQ(5u, v.size());
        EXPECT_EQ("RR : " + std::to_string(dwRate), v[4]);
    } else {
        EXPECT_EQ(4u, v.size());
    }

    int nFree = -1, nTotal = -1;
    DDGetVideoMemory(&nFree, &nTotal);
    EXPECT_GT(nTotal, 0);
    EXPECT_LE(nFree, nTotal);
    DDReleaseAll();
    DDGetVideoMemory(&nFree, &nTotal);
    EXPECT_EQ(0, nFree);
    EXPECT_EQ(0, nTotal);
}

TEST_F(cDeviceReportTest, ReportWithoutDevicesHoldsModeAndDepth)
{
    DEVICEREPORTINPUT in = {};
    in.nBpp = 8;
    EXPECT_EQ((std::vector<std::string>{ "Mode : Fullscreen", "Bpp : 8" }), ReportLines(in, TRUE));
    EXPECT_EQ(0, WriteDirect3DReportTo(nullptr, in, TRUE));
}

TEST_F(cDeviceReportTest, UnopenableLogWritesNothing)
{
    std::string strSaved = GetLogFile();
    ASSERT_TRUE(SetLogFile("gone.txt"));
    DeleteFileA("gone.txt");
    EXPECT_EQ(0, WriteDisplayReport(TRUE));
    EXPECT_FALSE(FileExists("gone.txt"));
    SetLogFile(strSaved.c_str());
}

TEST_F(cDeviceReportTest, Direct3DReportDescribesEveryAdapter)
{
    cComPtr<IDirect3D9> lpD3D(Direct3DCreate9(D3D_SDK_VERSION));
    ASSERT_NE(nullptr, lpD3D);
    D3DPRESENT_PARAMETERS pp = {};
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferWidth = 640;
    pp.BackBufferHeight = 480;
    pp.hDeviceWindow = m_Window.Handle();
    cComPtr<IDirect3DDevice9> lpDevice;
    ASSERT_EQ(D3D_OK, lpD3D->CreateDevice(0, D3DDEVTYPE_HAL, m_Window.Handle(), D3DCREATE_HARDWARE_VERTEXPROCESSING,
                          &pp, lpDevice.Receive()));
    DEVICEREPORTINPUT in = {};
    in.bWindowed = TRUE;
    in.nBpp = 32;
    in.lpD3D = lpD3D;
    in.lpDevice = lpDevice;
    in.nDeviceType = D3DDEVTYPE_HAL;
    in.nBackBufferFormat = D3DFMT_X8R8G8B8;

    for (BOOL bDetails : { FALSE, TRUE }) {
        std::vector<std::string> v = ReportLines(in, bDetails);
        ASSERT_GE(v.size(), 3u);
        EXPECT_EQ("Mode : Window", v[0]);
        EXPECT_EQ("Bpp : 32", v[1]);
        size_t i = 2;
        if (v[i].compare(0, 13, "TextureMem : ") != 0) {
            i++;  // the DirectX version line
        }
        ASSERT_LT(i, v.size());
        EXPECT_TRUE(Matches(v[i], "TextureMem : [0-9]+MB")) << v[i];
        i++;
        UINT nAdapters = lpD3D->GetAdapterCount();
        for (UINT a = 0; a < nAdapters; a++) {
            ASSERT_LT(i + 4, v.size());
            EXPECT_EQ("---デバイス" + std::to_string(a), v[i++]);
            EXPECT_EQ(0u, v[i++].find("Description : "));
            EXPECT_TRUE(Matches(v[i++], "Driver : .* -?[0-9]+"));
            EXPECT_EQ("TextureMaxSize : (16384,16384)", v[i++]);
            EXPECT_TRUE(Matches(v[i++], "TextureMaxBlend : \\([0-9]+,[0-9]+\\)"));
            // No power-of-two or square-only limits on this device.
            while (i < v.size() && v[i].compare(0, 3, "D3D") == 0) {
                EXPECT_NE(std::string::npos, v[i].find("CAPS")) << v[i];
                EXPECT_EQ(std::string::npos, v[i].find("POW2")) << v[i];
                EXPECT_EQ(std::string::npos, v[i].find("SQUAREONLY")) << v[i];
                i++;
            }
            if (bDetails) {
                const char* prefixes[] = { "AU", "DE", "DM", "DO", "DY", "NP", "PO", "RT", "RE", "SO", "WR" };
                for (const char* p : prefixes) {
                    ASSERT_LT(i, v.size());
                    EXPECT_TRUE(IsFormatLine(v[i++], p)) << v[i - 1];
                }
            }
        }
        EXPECT_EQ(v.size(), i);
    }
    // Render-target textures of the back-buffer format are available here.
    std::vector<std::string> v = ReportLines(in, TRUE);
    bool bFound = false;
    for (const std::string& line : v) {
        bFound = bFound || line.find("RE-SU○ RE-TE○ ") == 0;
    }
    EXPECT_TRUE(bFound);
}

TEST_F(cDeviceReportTest, Direct3DModeReportFollowsTheModeLines)
{
    cDDTestWindow window;
    ASSERT_TRUE(StartWindowed(1, window.Handle()));
    size_t nBefore = ReadLines(GetLogFile()).size();
    ASSERT_EQ(1, WriteDisplayReport(FALSE));
    std::vector<std::string> all = ReadLines(GetLogFile());
    std::vector<std::string> v(all.begin() + nBefore, all.end());
    DDReleaseAll();
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ("Mode : Window", v[0]);
    EXPECT_EQ("Bpp : 32", v[1]);
    bool bDevice = false, bTextureMem = false;
    for (const std::string& line : v) {
        bDevice = bDevice || line == "---デバイス0";
        bTextureMem = bTextureMem || Matches(line, "TextureMem : [0-9]+MB");
        EXPECT_EQ(std::string::npos, line.find("-SU")) << "no format table without details";
    }
    EXPECT_TRUE(bDevice);
    EXPECT_TRUE(bTextureMem);
}

} // namespace
