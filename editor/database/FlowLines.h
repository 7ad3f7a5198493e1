// The row texts of the flow page's flow and key-condition lists.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"
#include "editor/data/EdFlow.h"
#include "editor/data/KeyCond.h"

// Appends "×<commands> <group> <ID>", the letters "-" for none.
void FormatFlowLine(cString& strText, const cEdFlow& flow);
// Appends the press time ("1～∞ ： " or "<min>～<max> ： ") and the pressed
// keys' short names joined by the judgement mark.
void FormatKeyCondLine(cString& strText, const cKeyCond& cond);
// The same in the record list's row-text shape.
void FlowRowText(cString& strText, int nIndex, cEdFlow* lpFlow);
void KeyCondRowText(cString& strText, int nIndex, cKeyCond* lpCond);
