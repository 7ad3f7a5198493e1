/* One configuration for every file that includes the decoder's header:
   files are decoded from memory, so neither the C file functions nor the
   push interface is built. */
#pragma once
#define STB_VORBIS_NO_STDIO 1
#define STB_VORBIS_NO_PUSHDATA_API 1
