/*
 * Runs one driver over the commands on standard input, skipping blank lines and # comments, and
 * flushes each answer for a waiting reader.
 */
#include "drive/Driver.h"
#include "platform/system/Strings.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Halvesk;
    return RunProgram(argc, argv, [](const Options& options) {
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (!Trimmed(line).empty() && !Trimmed(line).starts_with('#')) {
                std::cout << driver.Execute(line) << std::endl;
            }
        }
    });
}
