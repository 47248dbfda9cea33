// JPEG decoding with libjpeg-turbo.
// Implemented: baseline and progressive files in YCbCr, RGB or grey, decoded straight into
//   BGRX rows; every libjpeg error and warning becomes an Exception carrying libjpeg's text;
//   limits on the sides and the pixel count checked before any pixel memory is taken, and on
//   the number of scans checked as each one starts, so a forged file costs neither much time
//   nor much memory.
// Missing: CMYK and YCCK files are refused; ICC profiles and EXIF orientation are ignored.

#include "toolkit/qt/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including it

#include <jpeglib.h>

#include <string>

#include "toolkit/base/Types.h"
#include "toolkit/qt/ImageLimits.h"

namespace tk {

namespace {

// libjpeg's coefficient buffers for a progressive file grow with its claimed size; a bound
// turns a forged header into an error instead of a huge allocation.
constexpr long MaxDecoderMemory = 512L * 1024 * 1024;

// Plain C data only: libjpeg hands the err pointer back to our callbacks, which cast it.
struct TErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// Everything the decoding touches lives outside the frame that calls setjmp, so the longjmp
// back to it skips no destructor and finds no clobbered local.
struct TJpegJob {
  TErrorManager Errors;
  jpeg_progress_mgr Progress;
  jpeg_decompress_struct Info;
  const std::uint8_t* Data;
  std::size_t Size;
  QImage* Output;
};

// Replaces libjpeg's default, which ends the process.
[[noreturn]] void FailOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<TErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// Level -1 is a warning, which is how libjpeg reports corrupt and truncated data (it then
// makes up the missing pixels); we refuse such a picture. Higher levels are traces.
void FailOnWarning(j_common_ptr info, int level) {
  if (level < 0) FailOnError(info);
}

// libjpeg reports progress before each row of blocks it reads, also while it takes in the
// scans of a progressive file.
void LimitScans(j_common_ptr common) {
  const int scans = reinterpret_cast<j_decompress_ptr>(common)->input_scan_number;
  if (scans <= MaxJpegScans) return;
  auto* errors = reinterpret_cast<TErrorManager*>(common->err);
  std::snprintf(errors->Message, sizeof errors->Message, "more than the limit of %d scans", MaxJpegScans);
  std::longjmp(errors->Jump, 1);
}

bool Refuse(TJpegJob* job, const std::string& message) {
  std::snprintf(job->Errors.Message, sizeof job->Errors.Message, "%s", message.c_str());
  jpeg_destroy_decompress(&job->Info);
  return false;
}

// C-style on purpose: between setjmp and any longjmp no C++ object with a destructor is alive
// in this frame. Returns false with the reason in job->Errors.Message.
bool RunDecoder(TJpegJob* job) {
  jpeg_decompress_struct* info = &job->Info;
  info->err = jpeg_std_error(&job->Errors.Base);
  job->Errors.Base.error_exit = FailOnError;
  job->Errors.Base.emit_message = FailOnWarning;
  if (setjmp(job->Errors.Jump)) {
    jpeg_destroy_decompress(info);
    return false;
  }
  jpeg_create_decompress(info);
  info->mem->max_memory_to_use = MaxDecoderMemory;
  job->Progress.progress_monitor = LimitScans;
  info->progress = &job->Progress;
  jpeg_mem_src(info, job->Data, static_cast<unsigned long>(job->Size));
  jpeg_read_header(info, TRUE);
  if (info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK)
    return Refuse(job, "CMYK JPEG images are not supported");
  // The refusal ends with this statement, before libjpeg can jump again.
  if (const auto refusal = ImageSizeRefusal(info->image_width, info->image_height)) return Refuse(job, *refusal);
  info->out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(info);
  *job->Output = QImage(int(info->output_width), int(info->output_height), QImage::Format_RGB32);
  if (job->Output->isNull()) return Refuse(job, "not enough memory for the decoded image");
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = job->Output->scanLine(int(info->output_scanline));
    if (jpeg_read_scanlines(info, &row, 1) != 1) return Refuse(job, "the decoder stopped before the last row");
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  return true;
}

}  // namespace

QImage DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  QImage image;
  TJpegJob job{};
  job.Data = data;
  job.Size = size;
  job.Output = &image;
  if (!RunDecoder(&job)) throw Exception(std::string("Cannot decode JPEG image: ") + job.Errors.Message);
  return image;
}

}  // namespace tk
