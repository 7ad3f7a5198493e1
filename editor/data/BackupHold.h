// The project files found damaged (a stage that could not be read): while one
// of them is still as it was found, neither repaired nor saved since, the
// start-up backup of "data\\" would put it over the last good copy in
// "data_backup\\", so that backup waits. Kept in "e_data\\BackupHold.dat".
#pragma once
#include "framework/Base.h"

#include <string>
#include <vector>

extern const char* const g_lpBackupHoldPath;

class cBackupHold {
public:
    // Reads the list; a missing file is an empty list. A file that cannot be
    // read whole leaves the list empty and gives FALSE.
    BOOL Load(const char* lpPath);
    // Writes the list (the file is replaced only once it is whole; an empty
    // list removes it). FALSE when it could not be written.
    BOOL Save(const char* lpPath) const;
    // Holds the file as it is now (its last write time); nothing for a file
    // that does not exist.
    void Add(const char* lpFile);
    // Lets go of every file that is gone or was written since it was held.
    void DropChanged();
    BOOL IsEmpty() const { return m_vFiles.empty(); }
    const std::vector<std::string>& GetFiles() const { return m_vFiles; }

private:
    std::vector<std::string> m_vFiles;
    std::vector<FILETIME> m_vTimes;
};

// Adds a file found damaged to the list in g_lpBackupHoldPath (failures are
// logged: the backup then goes on as before).
void HoldFileFromBackup(const char* lpFile);
