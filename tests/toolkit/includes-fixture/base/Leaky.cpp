// Each include below reaches past a seam.
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/posix/FileDescriptor.h"
#include <QImage>
#include <jpeglib.h>
  #  include <sys/stat.h>
#include <dlfcn.h>
#include <csignal>
#include <setjmp.h>

#include "base/Words.h"
