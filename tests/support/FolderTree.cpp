#include "framework/Base.h"
#include "tests/support/FolderTree.h"
#include "framework/ScopedHandle.h"
#include "tests/support/ByteBuilder.h"

namespace {

bool IsDotName(const char* lpName)
{
    return strcmp(lpName, ".") == 0 || strcmp(lpName, "..") == 0;
}

// Calls each(find data) for every entry matching the pattern but "." and "..".
template <class F>
void ForEachName(const std::string& strPattern, F each)
{
    WIN32_FIND_DATAA fd;
    cFindHandle hFind(FindFirstFileA(strPattern.c_str(), &fd));
    if (!hFind.IsValid()) {
        return;
    }
    do {
        if (!IsDotName(fd.cFileName)) {
            each(fd);
        }
    } while (FindNextFileA(hFind.Get(), &fd));
}

void ReadTreeInto(std::map<std::string, std::string>& mOut, const std::string& strFolder,
                  const std::string& strPrefix)
{
    ForEachName(strFolder + "\\*", [&](const WIN32_FIND_DATAA& fd) {
        std::string strName = fd.cFileName;
        std::string strPath = strFolder + "\\" + strName;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            mOut[strPrefix + strName + "\\"] = "";
            ReadTreeInto(mOut, strPath, strPrefix + strName + "\\");
        } else {
            std::vector<unsigned char> data = ReadWholeFile(strPath.c_str());
            mOut[strPrefix + strName] = std::string(data.begin(), data.end());
        }
    });
}

} // namespace

std::map<std::string, std::string> ReadTree(const std::string& strFolder)
{
    std::map<std::string, std::string> m;
    ReadTreeInto(m, strFolder, "");
    return m;
}

std::vector<std::string> CurrentFolderNames()
{
    std::vector<std::string> v;
    ForEachName("*", [&](const WIN32_FIND_DATAA& fd) { v.push_back(fd.cFileName); });
    std::sort(v.begin(), v.end());
    return v;
}
