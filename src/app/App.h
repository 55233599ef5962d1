// App: the lanehop executable from flags to exit status.
#pragma once

namespace lanehop {

class App {
public:
    // Exit status: 0 on a normal end; 1 when the host could not start, another game holds the data folder
    // or a screenshot or the report could not be written; 2 for bad flags or a bad script, found before
    // anything is touched.
    static int Main(int argc, char** argv);
};

}  // namespace lanehop
