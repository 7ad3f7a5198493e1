// What a folder holds, read back whole so a test can compare two folders or
// one folder before and after a step.
#pragma once
#include "framework/Base.h"

#include <map>

// Every entry under strFolder by its path below it ("sub\\name"): files with
// their bytes, folders with a trailing backslash and no bytes. Empty when the
// folder is missing.
std::map<std::string, std::string> ReadTree(const std::string& strFolder);

// The names in the current folder, "." and ".." left out, sorted (to see that
// nothing was left beside).
std::vector<std::string> CurrentFolderNames();
