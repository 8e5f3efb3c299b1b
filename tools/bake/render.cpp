// Draws sprites with librsvg and lays them out on atlas pages and contact sheets.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "bake.h"

namespace bake {
namespace {

// Turns the sprites of a sheet into pixels with librsvg and cairo, and builds atlases, contact
// sheets and icons from them. Each sprite is loaded as a document of its own and drawn into a
// rectangle by drawSprite. For an atlas, renderSprite first checks the drawing against its box,
// then the padded images are packed, copied onto pages and written, with the atlas text last.
// Contact sheets draw straight onto one surface without that check, and icons render a whole
// document.
constexpr int kPad = 2;
constexpr int kMaxPage = 2048;
constexpr double kSpillTolerance = 1.0;  // SVG units a drawing may overhang its box

// Owns a surface and the context drawing on it. The member order matters, because cr is created
// from s.
struct Surface {
  cairo_surface_t* s;
  cairo_t* cr;
  Surface(int w, int h)
      : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(s)) {}
  ~Surface() {
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  Image image() {
    // Drawing may still be pending in cairo; the flush brings it into memory before the bytes are
    // read.
    cairo_surface_flush(s);
    return fromCairo(cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
                     cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s));
  }
};

// Owns one reference to a document, null until loadDocument fills it, and releases it also when
// drawing throws.
struct Handle {
  RsvgHandle* h = nullptr;
  ~Handle() {
    if (h) g_object_unref(h);
  }
};

// Takes over the error: the message is copied before the error is freed, and a null error gives a
// stock text.
std::string takeError(GError* err) {
  std::string m = err && err->message ? err->message : "unknown error";
  if (err) g_error_free(err);
  return m;
}

void loadDocument(Handle& handle, const std::string& text, const std::filesystem::path& base,
                  const std::string& who) {
  // The stream does not copy the text, which must stay alive until the synchronous load below has
  // finished.
  GInputStream* in = g_memory_input_stream_new_from_data(text.data(), gssize(text.size()), nullptr);
  // The base file lets librsvg resolve relative references in the text, which has no location of
  // its own in memory.
  GFile* baseFile = g_file_new_for_path(std::filesystem::absolute(base).c_str());
  GError* err = nullptr;
  handle.h = rsvg_handle_new_from_stream_sync(in, baseFile, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
  g_object_unref(baseFile);
  g_object_unref(in);
  if (!handle.h) throw Error(who + "cannot be drawn: " + takeError(err));
  // Fixes the size of physical units such as mm, at 96 pixels to the inch.
  rsvg_handle_set_dpi(handle.h, 96);
}

std::string spriteWho(const Sheet& sheet, const Sprite& s) {
  return sheet.file().string() + ":" + std::to_string(s.line) + ": sprite '" + s.name + "': ";
}

// Draws the sprite into the rectangle (x, y) of w x h pixels, clipped to it when asked.
void drawSprite(const Sheet& sheet, const Sprite& s, cairo_t* cr, double x, double y, double w,
                double h, bool clip) {
  const std::string who = spriteWho(sheet, s);
  Handle handle;
  loadDocument(handle, sheet.spriteDocument(s), sheet.file(), who);
  RsvgRectangle view{x, y, w, h};
  GError* err = nullptr;
  cairo_save(cr);
  if (clip) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
  }
  // The view is where the document's whole viewport lands, so the element keeps its place in its
  // viewBox instead of being stretched to fill the rectangle.
  if (!rsvg_handle_render_layer(handle.h, cr, "#sprinkle-bake-sprite", &view, &err))
    throw Error(who + "cannot be drawn: " + takeError(err));
  cairo_restore(cr);
}

}  // namespace

Image renderSprite(const Sheet& sheet, const Sprite& s, int pad) {
  // Drawn with a wide margin first, so that anything outside the viewBox can be seen.
  const int pw = s.pixelWidth(), ph = s.pixelHeight();
  // A third of the longer side, but at least 16 pixels: a 300 x 90 sprite gets 100 on each side.
  const int margin = std::max(16, std::max(pw, ph) / 3);
  Surface wide(pw + 2 * margin, ph + 2 * margin);
  drawSprite(sheet, s, wide.cr, margin, margin, s.w * s.density, s.h * s.density, false);
  Image all = wide.image();

  // The tolerance in pixels. With a margin of 16 and a density of 1.7, left is 14.3: column 14
  // reaches past it and passes, column 13 ends at 14 and counts as spilt.
  const double tol = kSpillTolerance * s.density;
  const double left = margin - tol, top = margin - tol;
  const double right = margin + s.w * s.density + tol, bottom = margin + s.h * s.density + tol;
  // The extent starts inside out, so the first spilt pixel sets all four sides and x1 stays -1
  // when there is none.
  int x0 = all.width, y0 = all.height, x1 = -1, y1 = -1;
  for (int y = 0; y < all.height; ++y)
    for (int x = 0; x < all.width; ++x) {
      // Very faint pixels do not count as drawing.
      if (all.at(x, y)[3] < 8) continue;
      if (x + 1 > left && x < right && y + 1 > top && y < bottom) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  if (x1 >= 0) {
    // Report the whole drawing's extent, so the viewBox can be fixed in one go.
    for (int y = 0; y < all.height; ++y)
      for (int x = 0; x < all.width; ++x)
        if (all.at(x, y)[3] >= 8)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // Maps a pixel back to SVG units: with s.x = -50, margin 16 and density 2, pixel 10 is -50 +
    // (10 - 16) / 2 = -53.
    auto ux = [&](double px) { return s.x + (px - margin) / s.density; };
    auto uy = [&](double py) { return s.y + (py - margin) / s.density; };
    char box[160];
    // Written in viewBox order, x y width height, and rounded outwards. The + 1 takes the far edge
    // of the last pixel.
    std::snprintf(box, sizeof box, "%.0f %.0f %.0f %.0f", std::floor(ux(x0)), std::floor(uy(y0)),
                  std::ceil(ux(x1 + 1)) - std::floor(ux(x0)),
                  std::ceil(uy(y1 + 1)) - std::floor(uy(y0)));
    throw Error(spriteWho(sheet, s) + "the drawing spills out of its viewBox; it needs about " +
                box);
  }

  // The final drawing is made afresh at its real size, clipped to cut off the overhang that the
  // check let pass.
  Surface surface(pw + 2 * pad, ph + 2 * pad);
  drawSprite(sheet, s, surface.cr, pad, pad, s.w * s.density, s.h * s.density, true);
  return surface.image();
}

void bakeSheet(const std::filesystem::path& svg, const std::filesystem::path& outDir) {
  Sheet sheet(svg);
  std::vector<Image> images;
  std::vector<std::pair<int, int>> sizes;
  for (const Sprite& s : sheet.sprites()) {
    images.push_back(renderSprite(sheet, s, kPad));
    sizes.push_back({images.back().width, images.back().height});
  }
  std::vector<std::pair<int, int>> pageSizes;
  std::vector<Placement> places = pack(sizes, kMaxPage, pageSizes);

  std::vector<Image> pages;
  pages.reserve(pageSizes.size());
  for (auto [w, h] : pageSizes) pages.emplace_back(w, h);
  // pack returns its placements in input order, so one index serves sprites, images and places
  // alike.
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Image& img = images[i];
    Image& page = pages[places[i].page];
    for (int y = 0; y < img.height; ++y)
      std::copy_n(img.at(0, y), img.width * 4, page.at(places[i].x, places[i].y + y));
  }

  // Nothing is written before this point, so a sprite that fails to render leaves the earlier
  // output as it was.
  std::filesystem::create_directories(outDir);
  const std::string name = sheet.name();
  auto pageFile = [&](std::size_t n) {
    return outDir / (n == 0 ? name + ".png" : name + "-" + std::to_string(n) + ".png");
  };
  for (std::size_t n = 0; n < pages.size(); ++n) writePng(pages[n], pageFile(n));
  // Clears pages left by a bake that needed more of them: with two pages now and four before, -2
  // and -3 go. It stops at the first number that has no file.
  for (std::size_t n = pages.size(); std::filesystem::exists(pageFile(n)); ++n)
    std::filesystem::remove(pageFile(n));

  std::ostringstream atlas;
  atlas.precision(6);
  atlas << "# NAME PAGE PX PY PW PH PIVOTX PIVOTY WIDTH HEIGHT\n";
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Sprite& s = sheet.sprites()[i];
    int pw = s.pixelWidth(), ph = s.pixelHeight();
    // The position skips the padding. The pivot is a fraction of the pixel size: s.x = -50 at
    // density 2 in 200 pixels gives 0.5. Subtracting from 0.0 keeps a zero from printing as -0.
    // The size counts 100 SVG units as one.
    atlas << s.name << ' ' << places[i].page << ' ' << places[i].x + kPad << ' '
          << places[i].y + kPad << ' ' << pw << ' ' << ph << ' ' << 0.0 - s.x * s.density / pw
          << ' ' << 0.0 - s.y * s.density / ph << ' ' << pw / (s.density * 100) << ' '
          << ph / (s.density * 100) << '\n';
  }
  const auto atlasFile = outDir / (name + ".atlas");
  // The text goes to a temporary file that is closed before the rename, so a half-written atlas
  // never stands under the final name.
  const auto temp = outDir / (name + ".atlas.tmp");
  {
    std::ofstream out(temp);
    out << atlas.str();
    if (!out) throw Error(atlasFile.string() + ": cannot be written");
  }
  std::filesystem::rename(temp, atlasFile);
}

void contactSheet(const std::filesystem::path& svg, const std::filesystem::path& outPng) {
  Sheet sheet(svg);
  // Sprites at the size a 640-line screen shows them, shrunk only to fit their cell.
  constexpr int kCell = 220, kLabel = 22, kCols = 6;
  const int n = int(sheet.sprites().size());
  // Rows round up: 13 sprites make 6 columns and 3 rows, while 4 sprites make a sheet just 4
  // columns wide.
  const int cols = std::min(n, kCols), rows = (n + kCols - 1) / kCols;
  const int width = cols * kCell, height = rows * (kCell + kLabel);
  Surface surface(width, height);
  cairo_t* cr = surface.cr;
  for (int y = 0; y < height; y += 16)
    for (int x = 0; x < width; x += 16) {
      bool dark = ((x / 16) + (y / 16)) % 2;
      cairo_set_source_rgb(cr, dark ? 0.84 : 0.92, dark ? 0.82 : 0.90, dark ? 0.90 : 0.96);
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  for (int i = 0; i < n; ++i) {
    const Sprite& s = sheet.sprites()[i];
    const int row = i / kCols, column = i % kCols;
    double cx = column * kCell, cy = row * (kCell + kLabel);
    // Leaves 8 pixels free on each side: a sprite 408 units long is halved to 204, and small ones
    // are never enlarged.
    double scale = std::min(1.0, (kCell - 16) / std::max(s.w, s.h));
    double w = s.w * scale, h = s.h * scale;
    double x = cx + (kCell - w) / 2, y = cy + (kCell - h) / 2;
    cairo_set_source_rgba(cr, 0.36, 0.16, 0.33, 0.25);
    cairo_set_line_width(cr, 1);
    // The half-pixel offset lays the one-pixel line just around the box instead of over its edge.
    cairo_rectangle(cr, x - 0.5, y - 0.5, w + 1, h + 1);
    cairo_stroke(cr);
    // Unclipped, so that a drawing that overhangs its box is seen crossing the frame.
    drawSprite(sheet, s, cr, x, y, w, h, false);
    double px = x - s.x * scale, py = y - s.y * scale;  // the pivot
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.3, 0.8);
    cairo_move_to(cr, px - 5, py);
    cairo_line_to(cr, px + 5, py);
    cairo_move_to(cr, px, py - 5);
    cairo_line_to(cr, px, py + 5);
    cairo_stroke(cr);
    char label[200];
    std::snprintf(label, sizeof label, "%s  %.0fx%.0f%s", s.name.c_str(), s.w, s.h,
                  scale < 1 ? " (shrunk)" : "");
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, label, &ext);
    cairo_set_source_rgb(cr, 0.36, 0.16, 0.33);
    // Centred in the cell, with the baseline 18 pixels below the drawing. The tallest, 204 pixels,
    // ends at 212 and puts it at 230, within the 242 of cell and label.
    cairo_move_to(cr, cx + (kCell - ext.x_advance) / 2, std::min(y + h + 18, cy + kCell + 12));
    cairo_show_text(cr, label);
  }
  writePng(surface.image(), outPng);
}

void bakeIcon(const std::filesystem::path& svg, const std::filesystem::path& outPng, int size) {
  std::ifstream in(svg);
  if (!in) throw Error(svg.string() + ": no such file");
  std::stringstream text;
  text << in.rdbuf();
  Handle handle;
  loadDocument(handle, text.str(), svg, svg.string() + ": ");
  Surface surface(size, size);
  // The whole document is fitted into the square, whatever size it declares.
  RsvgRectangle view{0, 0, double(size), double(size)};
  GError* err = nullptr;
  if (!rsvg_handle_render_document(handle.h, surface.cr, &view, &err))
    throw Error(svg.string() + ": cannot be drawn: " + takeError(err));
  std::filesystem::create_directories(outPng.parent_path());
  writePng(surface.image(), outPng);
}

}  // namespace bake
