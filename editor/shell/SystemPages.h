// The play-mode, stock-and-sound and status-and-menu pages of the system
// settings: their bindings and enabling rules, the sound rows' browse and
// play, the music rows' preview and the option description's own dialog.
#pragma once
#include "framework/Base.h"

class cEdSystem;
class cSystemPage;

void FillPlayModePage(cSystemPage& page, cEdSystem& sys);
void FillStockPage(cSystemPage& page, cEdSystem& sys);
void FillStatusPage(cSystemPage& page, cEdSystem& sys);
// A button of a page: TRUE when it was one of the page's own.
BOOL RunSystemPageButton(cSystemPage& page, WORD nId);
// Stops the music preview of the stock and sound page.
void StopSystemMusicPreview();
