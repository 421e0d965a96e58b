/*
 * Builds one transparent sheet, scales the pictures onto it one after another, and saves it only
 * when all of them have succeeded. A failure at any tile stops the work with the error set and no
 * output written.
 */
#include "engine/backends/sdl/png_montage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Stretches the picture, or its crop area, over the whole tile without keeping the proportions: a
// 30 × 30 picture in a 10 × 20 tile comes out narrow. The tile is taken by value because
// SDL_BlitScaled may write the clipped rectangle back into it.
bool BlitTile(SDL_Surface* sheet, const std::filesystem::path& picture, SDL_Rect tile,
              const std::optional<PngMontage::Area>& crop, std::string& error) {
  Surface loaded(IMG_Load(picture.string().c_str()));
  if (!loaded) {
    error = picture.string() + ": cannot read the picture: " + IMG_GetError();
    return false;
  }
  Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Rect source = crop ? SDL_Rect{crop->origin.x, crop->origin.y, crop->size.x, crop->size.y}
                              : SDL_Rect{0, 0, loaded->w, loaded->h};
  if (!converted || SDL_BlitScaled(converted.get(), &source, sheet, &tile) != 0) {
    error = picture.string() + ": cannot scale the picture: " + SDL_GetError();
    return false;
  }
  return true;
}
}  // namespace

bool PngMontage::Compose(const std::vector<std::filesystem::path>& pictures, int columns, glm::ivec2 tileSize,
                         const std::filesystem::path& out, std::string& error, const std::optional<Area>& crop) {
  if (pictures.empty() || columns < 1 || tileSize.x < 1 || tileSize.y < 1) {
    error = out.string() + ": a montage needs at least one picture, one column and a tile of at least one pixel";
    return false;
  }
  const int count = static_cast<int>(pictures.size());
  // Rounds up, so three pictures in two columns need (3 + 2 - 1) / 2 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  // With fewer pictures than columns the sheet is only as wide as the pictures need: three
  // pictures in five columns give three tiles.
  const int used = count < columns ? count : columns;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, used * tileSize.x, rows * tileSize.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!sheet) {
    error = out.string() + ": cannot make the picture: " + SDL_GetError();
    return false;
  }
  // Cells left over in a short last row stay fully transparent.
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
  for (int i = 0; i < count; ++i) {
    // In two columns, picture 2 goes to column 2 % 2 = 0 of row 2 / 2 = 1.
    const SDL_Rect tile{(i % columns) * tileSize.x, (i / columns) * tileSize.y, tileSize.x, tileSize.y};
    if (!BlitTile(sheet.get(), pictures[static_cast<size_t>(i)], tile, crop, error)) return false;
  }
  if (IMG_SavePNG(sheet.get(), out.string().c_str()) != 0) {
    error = out.string() + ": cannot save the picture: " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
