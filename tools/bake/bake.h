// Turns hand-drawn SVG sheets into atlas pages for the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// A sheet or sprite that cannot be baked. The message names the file and, where known, the sprite.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One <symbol> of a sheet: its box in SVG units, drawn around the pivot at (0, 0).
struct Sprite {
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;
  double density = 1.7;  // pixels per SVG unit
  int line = 0;
  int pixelWidth() const;
  int pixelHeight() const;
};

// Straight (not premultiplied) RGBA pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
  std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

class Sheet {
 public:
  // Reads and checks a sheet; throws Error on a malformed file, a duplicate id or a bad symbol.
  explicit Sheet(const std::filesystem::path& file);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  const std::filesystem::path& file() const { return file_; }
  std::string name() const { return file_.stem().string(); }
  const std::vector<Sprite>& sprites() const { return sprites_; }

  // The sprite alone, as an SVG document whose root shows exactly its viewBox.
  std::string spriteDocument(const Sprite& sprite) const;

 private:
  std::filesystem::path file_;
  void* doc_ = nullptr;  // xmlDoc
  std::vector<Sprite> sprites_;
};

// Renders a sprite at its density with `pad` transparent pixels around it, and checks that its
// drawing stays inside its viewBox.
Image renderSprite(const Sheet& sheet, const Sprite& sprite, int pad);

struct Placement {
  int page = 0, x = 0, y = 0;
};

// Packs rectangles (already padded) onto pages of at most maxSide x maxSide.
std::vector<Placement> pack(const std::vector<std::pair<int, int>>& sizes, int maxSide,
                            std::vector<std::pair<int, int>>& pageSizes);

// Writes <sheet>.png, <sheet>-1.png ... and <sheet>.atlas into outDir.
void bakeSheet(const std::filesystem::path& svg, const std::filesystem::path& outDir);

// Draws every sprite of a sheet in a grid with its name under it.
void contactSheet(const std::filesystem::path& svg, const std::filesystem::path& outPng);

// Renders a whole SVG document into a square PNG of size x size pixels.
void bakeIcon(const std::filesystem::path& svg, const std::filesystem::path& outPng, int size);

void writePng(const Image& image, const std::filesystem::path& file);
Image readPng(const std::filesystem::path& file);

// Turns cairo's premultiplied ARGB32 into straight RGBA, and gives fully transparent pixels the
// colour of their nearest drawn neighbour so that filtering never darkens the edges.
Image fromCairo(const unsigned char* data, int width, int height, int stride);

}  // namespace bake
