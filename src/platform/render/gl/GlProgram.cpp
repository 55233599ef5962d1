/*
 * Builds a shader program in two steps so that several can compile at once: Start queues the
 * compiles and the link without asking for results, and Finish collects the outcome. The state
 * moves from Empty to Started and then to Linked or Failed, with no way back. Compiled can be
 * polled in between, and Use and Uniform belong after a Finish that returned true. The GL calls
 * need the context current.
 */
#include "platform/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
bool g_parallel = false;

// GLSL wants #version ahead of everything but blanks and comments, so the bodies passed to Start
// must not carry their own.
std::string Header(bool es) {
    // highp is required of ES 3.0 fragment shaders and accepted (without effect) by GLSL 3.30.
    return std::string(es ? "#version 300 es\n" : "#version 330 core\n") +
           "precision highp float;\nprecision highp int;\n";
}

// The status is asked for only in Finish: asking earlier would wait for a compile on the driver's threads.
GLuint StartShader(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// The driver's message for a shader that did not compile, or an empty string.
std::string CompileError(GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return {};
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    return log;
}
}  // namespace

GlProgram::~GlProgram() {
    DropShaders();
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::EnableParallelCompile() {
    // The thread call here and the status query in Compiled exist only with this extension, so
    // both depend on the flag.
    g_parallel = epoxy_has_gl_extension("GL_KHR_parallel_shader_compile");
    if (g_parallel) glMaxShaderCompilerThreadsKHR(0xFFFFFFFFu);  // as many as the driver likes
    return g_parallel;
}

void GlProgram::Start(const char* name, const std::string& vertexBody, const std::string& fragmentBody,
                      bool es) {
    // A second Start does nothing, even after a failure.
    if (state_ != State::Empty) return;
    name_ = name;
    vertex_ = StartShader(GL_VERTEX_SHADER, Header(es) + vertexBody);
    fragment_ = StartShader(GL_FRAGMENT_SHADER, Header(es) + fragmentBody);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex_);
    glAttachShader(program_, fragment_);
    glLinkProgram(program_);
    state_ = State::Started;
}

bool GlProgram::Compiled() const {
    // True also means there is nothing to poll: without the extension the answer is true at once,
    // and Finish may then block until the driver is done.
    if (state_ != State::Started || !g_parallel) return true;
    GLint done = GL_TRUE;
    glGetProgramiv(program_, GL_COMPLETION_STATUS_KHR, &done);
    return done == GL_TRUE;
}

bool GlProgram::Finish() {
    if (state_ != State::Started) return state_ == State::Linked;
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        state_ = State::Linked;
        DropShaders();
        return true;
    }
    // The order matters: the log reads the shaders, and DropShaders detaches them from the
    // program, so both come before the program is deleted.
    LogFailure();
    DropShaders();
    glDeleteProgram(program_);
    program_ = 0;
    state_ = State::Failed;
    return false;
}

void GlProgram::LogFailure() {
    const std::string vertex = CompileError(vertex_), fragment = CompileError(fragment_);
    if (!vertex.empty()) Debug::Log("Shader " + name_ + " (vertex) does not compile: " + vertex);
    if (!fragment.empty()) Debug::Log("Shader " + name_ + " (fragment) does not compile: " + fragment);
    // A shader that did not compile makes the link fail too, so the link log is fetched only when
    // neither reported an error.
    if (!vertex.empty() || !fragment.empty()) return;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
    Debug::Log("Shader " + name_ + " does not link: " + log);
}

// A linked program keeps its code without them.
void GlProgram::DropShaders() {
    for (unsigned* shader : {&vertex_, &fragment_}) {
        if (!*shader) continue;
        // GL keeps a deleted shader alive while it is attached, so detaching first lets it go now.
        if (program_) glDetachShader(program_, *shader);
        glDeleteShader(*shader);
        *shader = 0;
    }
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

int GlProgram::Uniform(const char* name) {
    for (const auto& [n, loc] : uniforms_) {
        if (n == name) return loc;
    }
    // A name the program does not use gives -1, which is cached as well and which glUniform calls
    // ignore. Asking before the link would cache a useless -1 for good.
    const int loc = glGetUniformLocation(program_, name);
    uniforms_.emplace_back(name, loc);
    return loc;
}

}  // namespace lanehop
