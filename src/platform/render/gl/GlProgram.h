// GlProgram: one linked shader program and its uniform locations by name, compiled with the version
// line of the running context (GLSL 3.30 core or GLSL ES 3.00).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lanehop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the driver's message in the log if compiling or linking fails.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody, bool es);
    void Use() const;
    // -1 for a name the program does not use.
    int Uniform(const char* name);
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
    std::vector<std::pair<std::string, int>> uniforms_;
};

}  // namespace lanehop
