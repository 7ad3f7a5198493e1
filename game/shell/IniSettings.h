// "System.ini" is read by both programs; its reader lives with the data.
#pragma once
#include "editor/data/IniSettings.h"
