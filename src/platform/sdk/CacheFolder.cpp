#include "platform/sdk/CacheFolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
namespace fs = std::filesystem;

std::string g_folder;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

bool Refuse(std::string_view what) {
    Debug::Log(std::string(what) + ": not a plain file name, refused");
    return false;
}
}  // namespace

std::string CacheFolder::Path() {
    return g_folder.empty() ? Application::persistentDataPath() : g_folder;
}

void CacheFolder::SetPath(std::string folder) {
    g_folder = std::move(folder);
}

bool CacheFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") return false;
    for (const char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

std::string CacheFolder::FilePath(std::string_view name) {
    if (!IsPlainName(name)) return {};
    return (fs::path(Path()) / fs::path(std::string(name))).string();
}

bool CacheFolder::Exists(std::string_view name) {
    const std::string path = FilePath(name);
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

std::optional<std::string> CacheFolder::Read(std::string_view name, std::size_t maxBytes) {
    const std::string path = FilePath(name);
    if (path.empty()) {
        Refuse("Reading a cached file");
        return std::nullopt;
    }
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const auto size = fs::file_size(path, error);
    if (error || size > maxBytes) {
        Debug::Log("The cached file " + std::string(name) + " is larger than " + std::to_string(maxBytes) +
                   " bytes and is not read");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool CacheFolder::Write(std::string_view name, std::string_view bytes) {
    const std::string path = FilePath(name);
    if (path.empty()) return Refuse("Writing a cached file");
    std::error_code error;
    fs::create_directories(Path(), error);
    const std::string aside = path + ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            Debug::Log("Could not write the cached file " + std::string(name));
            fs::remove(aside, error);
            return false;
        }
    }
    fs::rename(aside, path, error);
    if (error) {
        Debug::Log("Could not put the cached file " + std::string(name) + " in place: " + error.message());
        fs::remove(aside, error);
        return false;
    }
    return true;
}

bool CacheFolder::Remove(std::string_view name) {
    const std::string path = FilePath(name);
    if (path.empty()) return Refuse("Removing a cached file");
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

}  // namespace lanehop
