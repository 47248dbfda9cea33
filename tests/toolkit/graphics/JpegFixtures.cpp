/*
 * Encodes JPEG data in memory with libjpeg and packs data into stored picture blocks. EncodeJpeg
 * samples the recipe's pixel function into a buffer, puts it with the scan script into a job, and
 * hands that to RunEncoder for the libjpeg calls. The job belongs to EncodeJpeg, so its vectors
 * are not in the frame that a longjmp returns to.
 */
#include "JpegFixtures.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace graphics_test {

namespace {

// Base must stay the first member: libjpeg knows only a pointer to it, and FailEncoding casts that
// pointer back to reach Jump.
struct TEncoderErrors {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
};

// libjpeg's default would end the test process.
[[noreturn]] void FailEncoding(j_common_ptr info) {
  std::longjmp(reinterpret_cast<TEncoderErrors*>(info->err)->Jump, 1);
}

struct TEncodeJob {
  TEncoderErrors Errors;
  jpeg_compress_struct Info;
  const std::uint8_t* Samples;
  int Width;
  int Height;
  int Components;
  bool Progressive;
  std::vector<jpeg_scan_info> Scans;
  unsigned char* Output;
  unsigned long OutputSize;
};

J_COLOR_SPACE ColorSpace(int components) {
  return components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
}

// C-style, as longjmp requires: nothing with a destructor lives in this frame.
bool RunEncoder(TEncodeJob* job) {
  jpeg_compress_struct* info = &job->Info;
  // The error table must be in place before jpeg_create_compress, which can already fail. It is
  // filled with defaults first, so error_exit has to be replaced afterwards.
  info->err = jpeg_std_error(&job->Errors.Base);
  job->Errors.Base.error_exit = FailEncoding;
  // Armed before the first call that can fail. The job starts zeroed, so destroying a compressor
  // that was never fully created does nothing.
  if (setjmp(job->Errors.Jump)) {
    jpeg_destroy_compress(info);
    return false;
  }
  jpeg_create_compress(info);
  jpeg_mem_dest(info, &job->Output, &job->OutputSize);
  info->image_width = JDIMENSION(job->Width);
  info->image_height = JDIMENSION(job->Height);
  info->input_components = job->Components;
  info->in_color_space = ColorSpace(job->Components);
  // Needs in_color_space, and resets the other parameters, so quality, sampling and scans must be
  // set after it.
  jpeg_set_defaults(info);
  jpeg_set_quality(info, 100, TRUE);
  for (int c = 0; c < info->num_components; ++c) {
    // The default halves the chroma resolution for colour images; factors of 1 keep a colour value
    // for each pixel.
    info->comp_info[c].h_samp_factor = 1;
    info->comp_info[c].v_samp_factor = 1;
  }
  if (!job->Scans.empty()) {
    // An explicit script takes precedence over the Progressive flag.
    info->scan_info = job->Scans.data();
    info->num_scans = int(job->Scans.size());
  } else if (job->Progressive) {
    jpeg_simple_progression(info);
  }
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    // libjpeg wants a non-const row but only reads it. Rows are packed: in a 16 pixel wide RGB
    // image row 2 starts at 2 * 16 * 3 = 96.
    JSAMPROW row = const_cast<JSAMPROW>(job->Samples + std::size_t(info->next_scanline) * job->Width * job->Components);
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  jpeg_destroy_compress(info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const TJpegRecipe& recipe) {
  std::vector<std::uint8_t> samples;
  for (int y = 0; y < recipe.Height; ++y)
    for (int x = 0; x < recipe.Width; ++x) {
      const auto pixel = recipe.Pixel(x, y);
      samples.insert(samples.end(), pixel.begin(), pixel.begin() + recipe.Components);
    }
  TEncodeJob job{};
  job.Samples = samples.data();
  job.Width = recipe.Width;
  job.Height = recipe.Height;
  job.Components = recipe.Components;
  job.Progressive = recipe.Progressive;
  for (const TJpegScan& scan : recipe.Scans) {
    jpeg_scan_info info{};
    // A negative Component interleaves all components in one scan; otherwise the scan holds just
    // the one named.
    info.comps_in_scan = scan.Component < 0 ? recipe.Components : 1;
    for (int c = 0; c < info.comps_in_scan; ++c) info.component_index[c] = scan.Component < 0 ? c : scan.Component;
    info.Ss = scan.Ss;
    info.Se = scan.Se;
    info.Ah = scan.Ah;
    info.Al = scan.Al;
    job.Scans.push_back(info);
  }
  const bool ok = RunEncoder(&job);
  std::vector<std::uint8_t> file;
  if (ok) file.assign(job.Output, job.Output + job.OutputSize);
  std::free(job.Output);
  return file;
}

std::vector<std::uint8_t> StoredBlock(const std::string& className, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> block(1 + className.size() + 4 + data.size());
  block[0] = std::uint8_t(className.size());
  auto out = std::copy(className.begin(), className.end(), block.begin() + 1);
  // Lowest byte first: a length of 300 is written as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) *out++ = std::uint8_t(data.size() >> shift);
  std::copy(data.begin(), data.end(), out);
  return block;
}

}  // namespace graphics_test
