#include "framework/Base.h"
#include "editor/data/BackupHold.h"

#include "framework/DataFile.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"

const char* const g_lpBackupHoldPath = "e_data\\BackupHold.dat";

namespace {

BOOL LastWrite(const char* lpFile, FILETIME* lpTime)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(lpFile, GetFileExInfoStandard, &data)) {
        return FALSE;
    }
    *lpTime = data.ftLastWriteTime;
    return TRUE;
}

} // namespace

BOOL cBackupHold::Load(const char* lpPath)
{
    m_vFiles.clear();
    m_vTimes.clear();
    if (!FileExists(lpPath)) {
        return TRUE;
    }
    FILE* fp = OpenLoadFile(lpPath);
    if (!fp) {
        return FALSE;
    }
    int nCount = 0;
    std::vector<std::string> vFiles;
    std::vector<FILETIME> vTimes;
    // Each entry: a string of at least its length and two int32.
    if (DataReadCount(fp, &nCount, 12, FALSE)) {
        for (int i = 0; i < nCount; i++) {
            std::string strFile;
            int nLow = 0, nHigh = 0;
            if (!DataReadString(fp, &strFile) || !DataReadInt(fp, &nLow) || !DataReadInt(fp, &nHigh)) {
                break;
            }
            vFiles.push_back(strFile);
            vTimes.push_back(FILETIME{ (DWORD)nLow, (DWORD)nHigh });
        }
    }
    if (!CloseDataFile(fp) || (int)vFiles.size() != nCount) {
        return FALSE;
    }
    m_vFiles.swap(vFiles);
    m_vTimes.swap(vTimes);
    return TRUE;
}

BOOL cBackupHold::Save(const char* lpPath) const
{
    if (m_vFiles.empty()) {
        return !FileExists(lpPath) || DeleteFileA(lpPath);
    }
    FILE* fp = OpenSaveFile(lpPath);
    if (!fp) {
        return FALSE;
    }
    DataWriteInt(fp, (int)m_vFiles.size());
    for (size_t i = 0; i < m_vFiles.size(); i++) {
        DataWriteString(fp, m_vFiles[i]);
        DataWriteInt(fp, (int)m_vTimes[i].dwLowDateTime);
        DataWriteInt(fp, (int)m_vTimes[i].dwHighDateTime);
    }
    return CloseDataFile(fp);
}

void cBackupHold::Add(const char* lpFile)
{
    FILETIME time;
    if (!lpFile || !*lpFile || !LastWrite(lpFile, &time)) {
        return;
    }
    for (size_t i = 0; i < m_vFiles.size(); i++) {
        if (lstrcmpiA(m_vFiles[i].c_str(), lpFile) == 0) {
            m_vTimes[i] = time;
            return;
        }
    }
    m_vFiles.push_back(lpFile);
    m_vTimes.push_back(time);
}

void cBackupHold::DropChanged()
{
    for (size_t i = m_vFiles.size(); i-- > 0;) {
        FILETIME time;
        if (!LastWrite(m_vFiles[i].c_str(), &time) || CompareFileTime(&time, &m_vTimes[i]) != 0) {
            m_vFiles.erase(m_vFiles.begin() + (long)i);
            m_vTimes.erase(m_vTimes.begin() + (long)i);
        }
    }
}

void HoldFileFromBackup(const char* lpFile)
{
    cBackupHold hold;
    if (!hold.Load(g_lpBackupHoldPath)) {
        WriteLog("%s を読み込めませんでした", g_lpBackupHoldPath);
    }
    hold.DropChanged();
    hold.Add(lpFile);
    if (!hold.Save(g_lpBackupHoldPath)) {
        WriteLog("%s を保存できませんでした", g_lpBackupHoldPath);
    }
}
