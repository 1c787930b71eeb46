#include <exception>
#include <iostream>

#include "bake/bakery.h"

// Drawing a text makes fontconfig keep some memory for good, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake CONTENT_DIR OUT_DIR\n";
    return 2;
  }
  try {
    const bake::Report report = bake::Bake(argv[1], argv[2]);
    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    if (report.baked > 0) std::cout << "baked " << report.baked << ", kept " << report.kept << '\n';
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
