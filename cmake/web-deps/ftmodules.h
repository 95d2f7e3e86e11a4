/* The FreeType modules of the browser build: the fonts we ship are TrueType, and both carry hinting
   instructions, which the TrueType driver runs; FreeType asks the auto-fitter only of fonts without them (or
   when told to), so it is left out, as are PostScript glyph names. */
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
