/*
 * Answers each line of standard input with one line of JSON, flushed at once so that a caller can
 * wait for it before sending the next.
 */
#include <iostream>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "support/Json.h"

int main(int argc, char** argv) {
    using namespace torvik;
    return RunProgram(Program::Driver, argc, argv, [](const Options& options) {
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            std::cout << DumpJson(Execute(driver, line)) << '\n' << std::flush;
        }
    });
}
