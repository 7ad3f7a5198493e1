// The fixed text tables of flows: the triggers and the flow labels. Each is
// ended by an empty string; a flow stores row numbers of them.
#pragma once
#include "framework/Base.h"
#include "framework/String.h"

const int TRIGGER_COUNT = 27;
const int FLOW_LABEL_COUNT = 27;

// Trigger 26: the flow runs only when a flow-operation command starts it.
const int TRIGGER_BY_COMMAND = 26;

extern cString g_TriggerTable[TRIGGER_COUNT + 1];
// "-", "A" ... "Z": the flow ID (0 = none).
extern cString g_FlowIdTable[FLOW_LABEL_COUNT + 1];
// "-", "a" ... "z": the flow group (0 = none).
extern cString g_FlowGroupTable[FLOW_LABEL_COUNT + 1];
// "全て", "A" ... "Z": the valid-flow choice of shots, swords and summons.
extern cString g_FlowIdFilterTable[FLOW_LABEL_COUNT + 1];
