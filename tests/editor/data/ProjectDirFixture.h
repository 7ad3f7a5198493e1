// A fresh, empty project folder per test, made the current directory for the
// test's duration (project code addresses every file relative to it).
#pragma once
#include "framework/Base.h"
#include "framework/FileUtil.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <map>

// Every file under lpFolder by its path below it ("sub\\name"), with its
// bytes; folders appear with a trailing backslash and no bytes.
inline void ReadTreeInto(std::map<std::string, std::string>& mOut, const std::string& strFolder,
                         const std::string& strPrefix)
{
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA((strFolder + "\\*").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        std::string strName = fd.cFileName;
        if (strName == "." || strName == "..") {
            continue;
        }
        std::string strPath = strFolder + "\\" + strName;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            mOut[strPrefix + strName + "\\"] = "";
            ReadTreeInto(mOut, strPath, strPrefix + strName + "\\");
        } else {
            std::vector<unsigned char> data = ReadWholeFile(strPath.c_str());
            mOut[strPrefix + strName] = std::string(data.begin(), data.end());
        }
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
}

inline std::map<std::string, std::string> ReadTree(const char* lpFolder)
{
    std::map<std::string, std::string> m;
    ReadTreeInto(m, lpFolder, "");
    return m;
}

// The names in the current folder (to see that nothing was left beside).
inline std::vector<std::string> CurrentFolderNames()
{
    std::vector<std::string> v;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA("*", &fd);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            if (strcmp(fd.cFileName, ".") && strcmp(fd.cFileName, "..")) {
                v.push_back(fd.cFileName);
            }
        } while (FindNextFileA(hFind, &fd));
        FindClose(hFind);
    }
    std::sort(v.begin(), v.end());
    return v;
}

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
