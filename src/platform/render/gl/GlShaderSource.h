// GlShaderSource: the GLSL bodies of the programs, written in the common subset of GLSL 3.30
// core and GLSL ES 3.00; GlProgram puts the version line in front at run time.
#pragma once

namespace lanehop {

class GlShaderSource {
public:
    // Lights each vertex; passes the texture coordinates on where TEXTURED is defined.
    static const char* const kLitVertex;
    static const char* const kLitFragment;  // samples the texture where TEXTURED is defined
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    static const char* const kCanvasVertex;
    static const char* const kCanvasFragment;
};

}  // namespace lanehop
