/*
 * Hands the arguments after the program's name to run_level_tool, whose result becomes the exit
 * status.
 */
#include "levels/command_line.h"

#include <iostream>

int main(int argc, char** argv) {
    return zuv::run_level_tool({argv + 1, argv + argc}, std::cout, std::cerr);
}
