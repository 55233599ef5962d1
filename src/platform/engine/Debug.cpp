#include "platform/engine/Debug.h"

#include <cstdio>
#include <filesystem>

namespace lanehop {

namespace {
std::FILE* g_file = nullptr;
bool g_echo = true;
long g_lines = 0;
std::string g_last;
}  // namespace

void Debug::Log(std::string_view line) {
    ++g_lines;
    g_last.assign(line);
    if (g_echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (g_file) {
        std::fwrite(line.data(), 1, line.size(), g_file);
        std::fputc('\n', g_file);
        std::fflush(g_file);
    }
}

void Debug::OpenLogFile(const std::string& folder) {
    CloseLogFile();
    std::filesystem::path path = std::filesystem::path(folder) / "lanehop.log";
    g_file = std::fopen(path.c_str(), "a");
}

void Debug::CloseLogFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void Debug::SetEchoToStderr(bool echo) {
    g_echo = echo;
}
long Debug::LineCount() {
    return g_lines;
}
const std::string& Debug::LastLine() {
    return g_last;
}

}  // namespace lanehop
