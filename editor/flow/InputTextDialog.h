// The text input of a name: one edit over a copy of the text, OK writes it
// back. Placed beside the control that asked for it.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

class cControl;
class cWindow;

// TRUE when OK changed the text; Cancel or the close box leave it as it was.
// At most nMaxBytes bytes; double-byte characters are allowed.
BOOL InputText(cWindow* lpOwner, cControl* lpBeside, const char* lpCaption, cString& strText, int nMaxBytes);
