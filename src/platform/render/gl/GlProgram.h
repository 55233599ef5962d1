// GlProgram: one linked shader program and its uniform locations by name, compiled with the version
// line of the running context (GLSL 3.30 core or GLSL ES 3.00). Building can be split in two: Start
// hands the sources to the driver, which compiles them on threads of its own where it offers
// GL_KHR_parallel_shader_compile (EnableParallelCompile asks for that); Finish takes the outcome,
// waiting for it if need be, and Compiled tells whether it would still have to wait.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lanehop {

class GlProgram {
public:
    enum class State { Empty, Started, Linked, Failed };

    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Lets the driver compile on as many threads as it likes, where it can; false where it cannot.
    static bool EnableParallelCompile();

    void Start(const char* name, const std::string& vertexBody, const std::string& fragmentBody, bool es);
    // True unless the driver is still compiling in the background (always true once finished).
    bool Compiled() const;
    // False with the driver's message in the log if compiling or linking failed.
    bool Finish();

    State state() const { return state_; }
    bool linked() const { return state_ == State::Linked; }
    void Use() const;
    // -1 for a name the program does not use.
    int Uniform(const char* name);
    unsigned id() const { return program_; }

private:
    void LogFailure();
    void DropShaders();

    std::string name_;
    State state_ = State::Empty;
    unsigned program_ = 0;
    unsigned vertex_ = 0, fragment_ = 0;
    std::vector<std::pair<std::string, int>> uniforms_;
};

}  // namespace lanehop
