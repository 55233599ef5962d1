// App: the lanehop executable from flags to exit status.
#pragma once

namespace lanehop {

class App {
public:
    // Exit status: 0 on a normal end, 1 when the host could not start, 2 for bad flags.
    static int Main(int argc, char** argv);
};

}  // namespace lanehop
