#include "framework/Base.h"
#include "framework/Cursor.h"

void SetWaitCursor()
{
    SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT));
}

void SetArrowCursor()
{
    SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW));
}
