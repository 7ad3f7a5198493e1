// A fresh, empty project folder per test, made the current directory for the
// test's duration (project code addresses every file relative to it).
#pragma once
#include "framework/Base.h"
#include "framework/FileUtil.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/FolderTree.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

inline void WriteTestFile(const char* lpPath, const char* lpText)
{
    ASSERT_TRUE(cByteBuilder().Raw(lpText, strlen(lpText)).WriteTo(lpPath)) << lpPath;
}

class cProjectDirTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetFrameworkState();
        char szDir[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szDir);
        m_strHome = szDir;
        static int s_nNext = 0;
        m_strProject = m_strHome + "\\prj" + std::to_string(++s_nNext);
        ASSERT_TRUE(CreateDirectoryA(m_strProject.c_str(), nullptr));
        ASSERT_TRUE(SetCurrentDirectoryA(m_strProject.c_str()));
    }
    void TearDown() override
    {
        SetCurrentDirectoryA(m_strHome.c_str());
        ResetFrameworkState();
    }

    std::string m_strHome;
    std::string m_strProject;
};
