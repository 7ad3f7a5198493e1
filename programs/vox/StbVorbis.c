/* The Ogg Vorbis decoder of the system's libstb-dev, compiled into Vox.dll:
   its header holds the implementation. */
#include "programs/vox/VoxStbConfig.h"
#include <stb/stb_vorbis.h>
