// Prints the file name the toolkit takes this program for, so a test can start the program
// through symbolic links and compare.
#include "toolkit/services/SystemServices.h"

#include <iostream>

int main() {
  std::cout << tk::ExecutableFileName() << '\n';
  return 0;
}
