#pragma once

// The one header that brings in the GL API. The desktop takes OpenGL 3.3 core or OpenGL ES 3.0 through
// libepoxy, which finds the entry points at run time; a browser build has WebGL2, which is OpenGL ES 3.0.
// Everything we draw keeps to what both have, so only the shader prefix and the point size differ.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

// WebGL2 always takes the point size from the shader and has no switch for it.
#ifndef GL_PROGRAM_POINT_SIZE
#define GL_PROGRAM_POINT_SIZE 0x8642
#endif

namespace yuki::gl {

// True for desktop OpenGL, false for OpenGL ES and WebGL2.
inline bool IsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

// The context's version times ten: 33 for OpenGL 3.3, 30 for OpenGL ES 3.0 and WebGL2.
inline int Version() {
#ifdef __EMSCRIPTEN__
    return 30;
#else
    return epoxy_gl_version();
#endif
}

// Lets the vertex shader set the size of points: desktop GL does so only while asked, GL ES and WebGL2
// always do (and have no such switch).
inline void ShaderPointSize(bool on) {
#ifndef __EMSCRIPTEN__
    if (!epoxy_is_desktop_gl()) return;
    if (on)
        glEnable(GL_PROGRAM_POINT_SIZE);
    else
        glDisable(GL_PROGRAM_POINT_SIZE);
#else
    (void)on;
#endif
}

}  // namespace yuki::gl
