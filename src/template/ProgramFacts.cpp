#include "template/ProgramFacts.h"

#include "toolkit/base/Translation.h"

// cmake/debian/copyright states the same holder and terms; the installed-tree test compares them.
const char* const kProgramTitle = "Lumet-S4 Setup";
const char* const kProgramVersion = LUMET_VERSION;
const char* const kProgramCopyright = "Copyright 2026 The Lumet-S4 Setup maintainers";
const char* const kProgramLicence =
    TK_TRANSLATE_NOOP("ProgramFacts", "No licence has been granted for this program yet: all rights are reserved.");
