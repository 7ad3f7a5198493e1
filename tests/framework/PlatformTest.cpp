#include "framework/Base.h"
#include "framework/MessageBox.h"
#include "tests/support/BoxAnswerer.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformTest, RunsInCodePage932)
{
    EXPECT_EQ(932u, GetACP());
    const char* lpText = "メッセージ";
    EXPECT_EQ(10u, strlen(lpText));
    EXPECT_EQ(0x83, (unsigned char)lpText[0]);
}

TEST(PlatformTest, BoxAnswererReadsAndAnswersABox)
{
    cBoxAnswerer answerer(IDNO);
    int nResult = MessageBoxA(nullptr, "本文です", "題名", MB_YESNO);
    EXPECT_EQ(IDNO, nResult);
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("題名", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("本文です"));
}

TEST(PlatformTest, ErrorBoxIsCaptionedError)
{
    cBoxAnswerer answerer;
    ErrorBox("%s が %d 個", "ファイル", 3);
    std::vector<BOXSEEN> seen = answerer.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].strCaption);
    EXPECT_NE(std::string::npos, seen[0].strText.find("ファイル が 3 個"));
}

} // namespace
