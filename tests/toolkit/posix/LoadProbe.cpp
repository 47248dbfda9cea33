// A shared library for the library loading tests: one export with a known answer.
extern "C" int ProbeAnswer() { return 42; }
