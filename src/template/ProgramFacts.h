#pragma once
// What the program says about itself: --version and Help > About.

// The name a desktop shows, "Lumet-S4 Setup".
extern const char* const kProgramTitle;
extern const char* const kProgramVersion;
// "Copyright <years> <holder>".
extern const char* const kProgramCopyright;
// One sentence: the terms the program comes under; in the catalogues under "ProgramFacts".
extern const char* const kProgramLicence;
