#pragma once
// Captions mark a keyboard accelerator with "&"; "&&" stands for one "&".

#include <string>

namespace tk {

// The caption as drawn without the accelerator's underline: every single "&" dropped.
std::string StripAccelerators(const std::string& caption);

}  // namespace tk
