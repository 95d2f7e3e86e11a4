/* FreeType's own options for the browser build, less what our two TrueType fonts never need: gzip-packed
   fonts and WOFF, font variations, embedded bitmaps (the game loads outlines only), colour layers, BDF
   properties, Mac resource forks, incremental loading and the Adobe glyph list's names. Outlines and the
   hinting interpreter are as before, so the text's pixels are too. */
#include <freetype/config/ftoption.h>

#undef FT_CONFIG_OPTION_USE_ZLIB
#undef TT_CONFIG_OPTION_GX_VAR_SUPPORT
#undef TT_CONFIG_OPTION_EMBEDDED_BITMAPS
#undef TT_CONFIG_OPTION_COLOR_LAYERS
#undef TT_CONFIG_OPTION_BDF
#undef FT_CONFIG_OPTION_MAC_FONTS
#undef FT_CONFIG_OPTION_INCREMENTAL
#undef FT_CONFIG_OPTION_ADOBE_GLYPH_LIST
