// The stream single copies are drawn from: one dynamic vertex buffer of the
// layer, written front to back without waiting for the device and discarded
// when full, so a copy outside a batch costs what a batched one does.
#pragma once
#include "framework/Base.h"
#include "game/media/DDBatch.h"

// Draws one quad (a strip of four corners) from the stream on the current
// target with the current states; false when the stream cannot be made or
// written (the caller draws another way).
bool DDStreamQuad(const DDQUADVERTEX* lpQuad);
// Lets go of the stream; it lives in video memory, so a device reset and the
// end of the layer need it gone. It is made again on the next copy.
void DDReleaseQuadStream();
