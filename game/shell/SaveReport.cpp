#include "framework/Base.h"
#include "game/shell/SaveReport.h"

#include "framework/Failure.h"
#include "game/data/GameErrorBox.h"

void ReportFailedSave(const char* lpPath)
{
    if (!g_bFatalError) {
        GameErrorBox("セーブデータを %s に保存できませんでした。", lpPath);
    }
}
