#include "framework/Base.h"
#include "editor/data/LoadError.h"
#include "framework/DataFile.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class cLoadErrorTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    void TearDown() override { ResetFrameworkState(); }
};

TEST_F(cLoadErrorTest, MessageFollowsWhyTheFileFailed)
{
    struct CASE { BOOL bTooNew; const char* lpText; };
    const CASE cases[] = {
        { TRUE, "data\\System.dat の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。" },
        { FALSE, "data\\System.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。" },
    };
    for (const CASE& c : cases) {
        cBoxAnswerer answerer;
        g_bFileTooNew = c.bTooNew;
        ShowLoadError("data\\System.dat");
        std::vector<BOXSEEN> seen = answerer.Seen();
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("エラー", seen[0].strCaption);
        EXPECT_EQ(c.lpText, seen[0].strText);
    }
    std::vector<std::string> log = ReadLines("TestLog.txt");
    ASSERT_FALSE(log.empty());
    bool bLogged = false;
    for (auto& line : log) {
        bLogged = bLogged || line.find("data\\System.dat の読み込みに失敗しました！") != std::string::npos;
    }
    EXPECT_TRUE(bLogged);
}

} // namespace
