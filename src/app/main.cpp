/*
 * Hands the arguments to App::Main and returns its result as the exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return lanehop::App::Main(argc, argv);
}
