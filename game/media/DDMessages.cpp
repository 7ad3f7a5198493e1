#include "framework/Base.h"
#include "game/media/DDMessages.h"

#include "framework/Failure.h"
#include "framework/Log.h"
#include "framework/MessageBox.h"
#include "game/media/DDContext.h"

void DDFailTextureCreation()
{
    if (lpDTCon && !lpDTCon->strTextureError.empty()) {
        ErrorBox("%s", lpDTCon->strTextureError.c_str());
    }
    FailAndPostClose();
}
