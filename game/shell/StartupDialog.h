// The start-up dialog: the drawing mode and whether to ask again.
#pragma once
#include "framework/Base.h"

class cBootSetting;

// Shows the dialog over the main window with the record's values; on start the
// choice is stored into the record and saved to "user_data\\Boot.dat", and 1
// returned; 0 when the player stops the game.
BOOL RunStartupDialog(HWND hOwner, cBootSetting& setting);
