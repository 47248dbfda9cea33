#pragma once
// Sizing a window built in code around the controls placed on it.

namespace tk {
class TCustomForm;
}

// Moves the form's visible child controls together so that their bounding box starts at the
// client area's top-left corner, and makes the client area exactly the size of that box. Done
// once, when the window is built: later changes of the controls do not resize the window.
void FitClientToControls(tk::TCustomForm& form);
