// PNG files and the straight-alpha pixels that go into them.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "bake.h"

namespace bake {

// Moves pixels between cairo, the straight-alpha Image and PNG files. Surfaces come in through
// fromCairo, which divides the alpha out and then bleeds edge colours into the clear pixels around
// them. writePng stores an Image as 8-bit RGBA, and readPng loads a PNG back into the same tightly
// packed layout. A file that cannot be opened, written or decoded ends in an Error that names it.
Image fromCairo(const unsigned char* data, int width, int height, int stride) {
  Image img(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      std::uint8_t* o = img.at(x, y);
      // Dividing by zero alpha is avoided, and such pixels keep the zeros they were made with.
      // Half the alpha is added to round: alpha 128 with a stored red of 64 gives (64 * 255 + 64)
      // / 128 = 128.
      if (a) {
        o[0] = std::uint8_t(std::min(255u, (r * 255 + a / 2) / a));
        o[1] = std::uint8_t(std::min(255u, (g * 255 + a / 2) / a));
        o[2] = std::uint8_t(std::min(255u, (b * 255 + a / 2) / a));
      }
      o[3] = std::uint8_t(a);
    }
  }
  // Spread edge colours outwards a few pixels into the clear ones, keeping them clear.
  std::vector<std::uint8_t> known(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) known[std::size_t(y) * width + x] = img.at(x, y)[3] != 0;
  for (int pass = 0; pass < 4; ++pass) {
    // Newly coloured pixels are marked in a copy, so a pass reads only what earlier passes knew.
    // Colour thus moves one pixel per pass whatever the scan direction, four at most.
    std::vector<std::uint8_t> next = known;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (known[std::size_t(y) * width + x]) continue;
        unsigned sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (!known[std::size_t(ny) * width + nx]) continue;
            const std::uint8_t* q = img.at(nx, ny);
            sum[0] += q[0], sum[1] += q[1], sum[2] += q[2], ++n;
          }
        if (!n) continue;
        std::uint8_t* o = img.at(x, y);
        for (int c = 0; c < 3; ++c) o[c] = std::uint8_t(sum[c] / n);
        next[std::size_t(y) * width + x] = 1;
      }
    known.swap(next);
  }
  return img;
}

void writePng(const Image& image, const std::filesystem::path& file) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!f) throw Error(file.string() + ": cannot be written");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, where the structs are freed before it becomes an
  // exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw Error(file.string() + ": cannot be written");
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

Image readPng(const std::filesystem::path& file) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, file.c_str()))
    throw Error(file.string() + ": cannot be read as PNG");
  // Asking for RGBA makes libpng convert palette or grey files too, so the buffer is four bytes a
  // pixel as Image expects.
  pi.format = PNG_FORMAT_RGBA;
  Image img(int(pi.width), int(pi.height));
  if (!png_image_finish_read(&pi, nullptr, img.rgba.data(), 0, nullptr))
    throw Error(file.string() + ": cannot be read as PNG");
  return img;
}

}  // namespace bake
