// Replays fuzz inputs without libFuzzer: runs LLVMFuzzerTestOneInput over every file named on the
// command line and every file under every folder named, in name order. A broken property aborts in
// the function; finding no input at all, or a file that cannot be read, fails with exit code 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path named = argv[i];
        if (!fs::is_directory(named)) {
            inputs.push_back(named);
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(named))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<fs::path> inputs = Inputs(argc, argv);
    if (inputs.empty()) {
        std::cerr << "usage: " << argv[0] << " FILE-OR-FOLDER...: no input found\n";
        return 1;
    }
    for (const fs::path& path : inputs) {
        const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path);
        if (!bytes) {
            std::cerr << path.string() << ": cannot be read\n";
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
