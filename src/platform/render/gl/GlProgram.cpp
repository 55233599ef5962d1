/*
 * Compiles and links a vertex and fragment shader pair, then hands out uniform locations. Build
 * puts the same header before both bodies, so one source serves desktop GL and ES; failures go to
 * the log and leave no program behind. All of it needs a current GL context.
 */
#include "platform/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
std::string Header(bool es) {
    // highp is required of ES 3.0 fragment shaders and accepted (without effect) by GLSL 3.30.
    return std::string(es ? "#version 300 es\n" : "#version 330 core\n") +
           "precision highp float;\nprecision highp int;\n";
}

GLuint Compile(GLenum type, const std::string& source, const char* name) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // The caller can use 0 as the failure value because GL never gives it to a shader.
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Debug::Log(std::string("Shader ") + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* name, const char* vertexBody, const char* fragmentBody, bool es) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, Header(es) + vertexBody, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, Header(es) + fragmentBody, name);
    // Checked after both compiles, so errors in both stages are logged in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL only marks an attached shader for deletion; it goes away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
    Debug::Log(std::string("Shader ") + name + " does not link: " + log);
    glDeleteProgram(program_);
    program_ = 0;
    return false;
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

int GlProgram::Uniform(const char* name) {
    for (const auto& [n, loc] : uniforms_) {
        if (n == name) return loc;
    }
    const int loc = glGetUniformLocation(program_, name);
    // A missing name is cached as -1 too, which glUniform calls silently ignore, so GL is asked
    // once per name.
    uniforms_.emplace_back(name, loc);
    return loc;
}

}  // namespace lanehop
