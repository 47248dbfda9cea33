// A shared library for the library loading tests whose export needs a function that no library
// provides, as a driver built against a newer runtime than the one installed would.
extern "C" int ProbeHelperNobodyProvides();

extern "C" int ProbeAnswer() { return ProbeHelperNobodyProvides(); }
