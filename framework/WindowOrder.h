// Keeping owned windows above their owner: the system does so when the owner
// comes to the front, but not every window system holds to it after a click.
#pragma once
#include "framework/Base.h"

// Moves every shown top-level window that hOwner owns and that lies below it
// just above it, in the order they had among themselves; activation and the
// windows above the owner are left as they are. The number moved.
int KeepOwnedAbove(HWND hOwner);
