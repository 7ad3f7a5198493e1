#include "framework/Base.h"
#include "editor/data/LoadError.h"
#include "editor/data/ReadRules.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "framework/Report.h"

void ShowLoadError(const char* lpPath)
{
    if (!lpPath) {
        lpPath = "";
    }
    if (g_bFileTooNew) {
        WriteLogAndError("%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
                         lpPath);
    } else if (IsGameReadRules()) {
        // The player cannot mend a project; the hint is the author's.
        WriteLogAndError("%s の読み込みに失敗しました！", lpPath);
    } else {
        WriteLogAndError("%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。",
                         lpPath);
    }
}
