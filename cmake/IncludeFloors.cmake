# The floors of src/, bottom first, that cmake/CheckIncludes.cmake holds every include to: a file
# includes its own folder and the floors below it, never one beside or above it. Read by the
# check, not by the build.

# The toolkit's core. Its vocabulary and the interfaces of the system's services ...
include_floor(toolkit/base toolkit/services)
include_floor(toolkit/component)
# ... pictures and rich text, which know no content, no window and no control ...
include_floor(toolkit/graphics toolkit/richtext)
include_floor(toolkit/content)
include_floor(toolkit/windowing)
# ... and the standard controls with the registration of every toolkit class.
include_floor(toolkit/controls)
# The platform sides, which implement the core's seams.
include_floor(toolkit/posix)
include_floor(toolkit/qt)
platform_side(toolkit/posix toolkit/qt)

# The layers above the toolkit.
include_floor(LLTOLVEX)
# The secondary windows know no circle and no supporter; the board opens them, and the supporter
# builds them and starts the tour on the board from its Help window.
include_floor(SetupCtrls/windows)
include_floor(SetupCtrls/board)
include_floor(SetupCtrls/supporter)
# The registration of every setup control.
include_floor(SetupCtrls)
include_floor(template)
