// RunReport: the JSON summary written at exit (--report). Hosts fill the frame figures; other
// parts add their own fields under their own names.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lanehop {

class RunReport {
public:
    static nlohmann::json& Data();
    // Called once per frame by the host: keeps the running maxima.
    static void SampleFrame();
    static void Finish(double realSeconds, std::uint64_t seed);
    // Writes to a file or, for "-", standard output, and checks that every byte got there (a full disk
    // shows only when the data is flushed). False with the reason in error otherwise.
    static bool Write(const std::string& target, std::string& error);
    static void Reset();
};

}  // namespace lanehop
