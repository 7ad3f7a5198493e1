#include "framework/Base.h"
#include "editor/controls/CtrlEntry.h"
#include "framework/Failure.h"
#include "framework/MessageBox.h"
#include "framework/String.h"

void ReportMissingCtrl(unsigned nId)
{
    DebugErrorBox("コントロールID 【%u】 が見つかりません！", nId);
    cString strText;
    strText.Format("コントロールID 【%u】 が見つかりません！", nId);
    ReportInternalError(strText.c_str());
}
