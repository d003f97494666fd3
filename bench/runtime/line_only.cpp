// The baseline for a whole run of UseHandle: the same line, written the same
// way with the same runtime, and nothing else.
#include <iostream>

int main() { std::cout << "Deleting smile..." << std::endl; }
