// Build tool: writes the texts of the main form's declared content as TK_TRANSLATE_NOOP lines
// into the file named on its command line, for lupdate. Not installed.
#include <cstdio>
#include <exception>
#include <string>

#include "template/MainForm.h"
#include "toolkit/content/ContentTexts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    RegisterMainFormClass();
    const std::string source = tk::ContentTextsSource(tk::ContentTexts(kMainFormContent, "MainForm"));
    std::FILE* output = std::fopen(argv[1], "wb");
    const bool written = output && std::fwrite(source.data(), 1, source.size(), output) == source.size();
    if (!output || std::fclose(output) != 0 || !written) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
