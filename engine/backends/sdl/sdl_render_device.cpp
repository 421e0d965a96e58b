/*
 * Draws textures, glyph images and triangle batches through an SDL_Renderer, either in a window or
 * on a memory surface that the device owns. Pictures become ARGB8888 surfaces first, SVGs by way
 * of a size check and a raster cache, and then textures. Textures and fonts are known by ids that
 * count from 1, with 0 for none. A font is shared by all its sizes and resized when metrics or a
 * glyph are asked for. Calls that change the blend mode, clip, tint or scaling for their own use
 * put it back, since later draws rely on it.
 */
#include "engine/backends/sdl/sdl_render_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/svg_size.h"

#include <glm/common.hpp>

namespace engine {
namespace {

// Only the starting size: SizedFont switches a font to the size a call asks for.
constexpr int kDefaultFontSize = 32;
// The offscreen surface's own format: blits between like formats take SDL's fast paths.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Bytes r, g, b, a (as the engine packs pixels) to an ARGB8888 value.
std::uint32_t ToArgb(std::uint32_t rgba) {
  // Red and blue trade places: bytes 11, 22, 33, 44 (hex) arrive as 0x44332211 and leave as
  // 0x44112233.
  const std::uint32_t r = rgba & 0xFF, g = rgba >> 8 & 0xFF, b = rgba >> 16 & 0xFF, a = rgba >> 24;
  return a << 24 | r << 16 | g << 8 | b;
}

std::string SdlError() { return SDL_GetError(); }

// An empty file is not an error here and yields an empty string; LoadSvg then refuses it for
// lacking an <svg> element.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "no such file or not readable";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The raster size of an SVG at `scale`: from the size the file declares when that is whole
// pixels (what the reader would find), else by reading it once at its own size.
std::optional<glm::ivec2> RasterSize(const std::string& text, float scale, std::string& error) {
  auto scaled = [scale, &error](glm::vec2 native) {
    const std::optional<glm::ivec2> size = SpriteRasterSize(native, scale);
    if (!size)
      error = "the picture would be drawn larger than " + std::to_string(kLargestSpriteSide) + " pixels a side";
    return size;
  };
  // A declared 64 by 32 is whole and goes straight to scaling. A declared 10.5 by 20 is not, so
  // unless it is already too large at scale 1, the file is read once to learn the size the reader
  // gives it.
  const std::optional<glm::vec2> declared = SvgDeclaredSize(text);
  // Too large a declared size is refused before the rasteriser ever sees it.
  if (declared && (*declared == glm::floor(*declared) || !SpriteRasterSize(*declared, 1)))
    return scaled(*declared);
  // The stream borrows the text's memory instead of copying it, and the SVG loader does not close
  // the stream, so it is closed here.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* native = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!native || native->w <= 0 || native->h <= 0) {
    error = native ? "the SVG has no size" : "not a readable SVG: " + SdlError();
    if (native) SDL_FreeSurface(native);
    return std::nullopt;
  }
  const std::optional<glm::ivec2> size = scaled({native->w, native->h});
  SDL_FreeSurface(native);
  return size;
}

// The SVG drawn at `size`, in the texture format.
SDL_Surface* RasteriseSvg(const std::string& text, glm::ivec2 size, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, size.x, size.y);
  SDL_RWclose(rw);
  if (!sized) {
    error = "not a readable SVG: " + SdlError();
    return nullptr;
  }
  // The loader's pixel format need not be ARGB8888, but the cache and IsOpaque read the pixels as
  // such.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(sized, kTextureFormat, 0);
  SDL_FreeSurface(sized);
  if (!surface) error = SdlError();
  return surface;
}

// A surface as PNG bytes. Encoded in memory, so that the file is written in one checked step
// (SDL_image does not report a write that fails on a full disk).
bool EncodePng(SDL_Surface* surface, std::string& png, std::string& error) {
  // Builds a stream whose writes append to `png`. The stream holds only a pointer to that string,
  // so the string has to stay alive until saving ends.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = SdlError();
    return false;
  }
  rw->hidden.unknown.data1 = &png;
  rw->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
  };
  rw->size = [](SDL_RWops* self) -> Sint64 { return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
  // Bytes can only be appended, so seeking serves to ask for the position: SDL_RWtell arrives as
  // offset 0 from the current place and gets the byte count. Moving to an absolute position fails
  // with -1.
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const Sint64 end = Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    return whence == RW_SEEK_END || (whence == RW_SEEK_CUR && offset == 0) ? end + offset : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  // With freedst set, saving also calls the close function above, which frees the stream; freeing
  // it again here would be a double free.
  const bool encoded = IMG_SavePNG_RW(surface, rw, /*freedst=*/1) == 0;
  if (!encoded) error = IMG_GetError();
  return encoded && !png.empty();
}

// Writes `bytes` to `path` through a file beside it that takes its name only once every byte
// is on disk: a full disk leaves no empty or cut-off picture behind, and is reported.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  // The part file lies in the same directory, so the rename stays within one file system and needs
  // no copying.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check because buffered bytes may reach the disk only now, and a failure
    // shows in the stream's state afterwards.
    out.close();
    if (!out) {
      error = "cannot write " + part + " (disk full or not writable)";
      std::remove(part.c_str());
      return false;
    }
  }
  std::error_code ec;
  // An existing picture at `path` is replaced in this step; until then it keeps its old content.
  std::filesystem::rename(part, path, ec);
  if (ec) {
    error = "cannot move " + part + " to " + path + ": " + ec.message();
    std::remove(part.c_str());
    return false;
  }
  return true;
}

// Copies row by row because a surface's rows may be padded: 3 pixels take 12 bytes while the pitch
// may be 16. The result is packed without gaps. Pixels must be 4 bytes wide.
std::vector<std::uint32_t> PixelsOf(SDL_Surface* surface) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(surface->w) * surface->h);
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * surface->w,
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w * 4);
  SDL_UnlockSurface(surface);
  return pixels;
}

// The reverse of PixelsOf. `pixels` must hold at least size.x * size.y values, as the copy does
// not check; the caller frees the surface.
SDL_Surface* SurfaceOf(const std::vector<std::uint32_t>& pixels, glm::ivec2 size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, kTextureFormat);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < size.y; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                pixels.data() + static_cast<size_t>(y) * size.x, size.x * 4);
  SDL_UnlockSurface(surface);
  return surface;
}

// What draws the sprites, named for the raster cache: another version may draw them otherwise.
std::string RasteriserName() {
  // Asks the library that is loaded at run time, which may differ from the headers this was built
  // with.
  const SDL_version* v = IMG_Linked_Version();
  return "SDL_image " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch) +
         " ARGB8888";
}

// `surface` is in the texture format: alpha is the top byte of each pixel.
bool IsOpaque(SDL_Surface* surface) {
  SDL_LockSurface(surface);
  bool opaque = true;
  // Stops after the first row that has a pixel with alpha below 255, so only opaque pictures are
  // scanned to the end.
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    opaque = std::all_of(row, row + surface->w, [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

// Whether an accelerated renderer is an OpenGL that rasterises on the processor (llvmpipe,
// softpipe, swrast: a machine or a virtual display without a graphics card). Its fragment
// shading costs several times what SDL's own software renderer spends on the same frame.
bool RasterisesOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // rfind from position 0 is a prefix test, so it also takes in names such as "opengles2".
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // Looked up at run time, so nothing here links to OpenGL. A missing function or a null name
  // counts as not drawn on the processor, and the renderer is kept.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string_view::npos || text.find("softpipe") != std::string_view::npos ||
         text.find("Software Rasterizer") != std::string_view::npos || text.find("swrast") != std::string_view::npos;
}

}  // namespace

// Tries an accelerated renderer first and falls back on SDL's software one. The device owns the
// renderer; the window stays the caller's and must outlive the device.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, std::string& error) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Unless a renderer was asked for by name, a processor-drawn OpenGL gives way to SDL's software
  // renderer, whose frames go straight to the window (not through that OpenGL again).
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (renderer && (!asked || !*asked) && RasterisesOnTheProcessor(renderer)) {
    // SDL allows one renderer per window, so this one has to go before the software renderer can
    // be made.
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = nullptr;
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SdlError();
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
}

// Draws into a memory surface with no window. The renderer writes straight into the surface's
// pixels, so the surface has to outlive it; the device takes over both.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height, std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SdlError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SdlError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

// Takes ownership of both pointers. A null surface means a window is being drawn to, which Present
// relies on.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A font library that fails to start does not fail the device: pictures still work, and OpenFont
  // reports the error.
  ttfStarted_ = TTF_Init() == 0;
  SDL_RendererInfo info;
  // Remembered because DrawTurnedRect works only with the software renderer.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The order matters: textures go before the renderer, which would destroy them itself and leave
// these pointers dangling; fonts close before TTF_Quit; the surface goes last because the renderer
// draws into it.
SdlRenderDevice::~SdlRenderDevice() {
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  for (const OpenedFont& f : fonts_) TTF_CloseFont(f.font);
  if (ttfStarted_) TTF_Quit();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

const char* SdlRenderDevice::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

// Gives 0 by 0 when SDL cannot tell the size.
glm::ivec2 SdlRenderDevice::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Ids are positions plus one, so the first texture is 1. Slots are never reused, so the id of a
// destroyed texture cannot come to mean another one.
TextureId SdlRenderDevice::Keep(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Sprites drawn larger or smaller than they were rasterised stay smooth.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_.push_back(texture);
  return static_cast<TextureId>(textures_.size());
}

// Null for 0, for an id never handed out and for a destroyed texture, so callers test only the
// pointer.
SDL_Texture* SdlRenderDevice::Find(TextureId id) const {
  return id > 0 && id <= textures_.size() ? textures_[id - 1] : nullptr;
}

// Affects the SVGs loaded after this call; textures that already exist stay as they are.
void SdlRenderDevice::UseRasterCache(const std::filesystem::path& dir) { rasters_ = RasterCache(dir, RasteriserName()); }

// The lookup passes the SVG's text and raster size, not its path, so it does not depend on where
// the file lies. Only a picture that was drawn successfully is stored. The caller owns the surface
// either way.
SDL_Surface* SdlRenderDevice::RasterOf(const std::string& text, glm::ivec2 size, std::string& error) {
  if (const auto kept = rasters_.Load(text, size.x, size.y)) return SurfaceOf(*kept, size);
  SDL_Surface* surface = RasteriseSvg(text, size, error);
  if (surface) rasters_.Store(text, size.x, size.y, PixelsOf(surface));
  return surface;
}

std::optional<TextureInfo> SdlRenderDevice::LoadSvg(const std::string& path, float scale, std::string& error) {
  const std::optional<std::string> text = ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  // SDL_image's SVG reader leaks on input that is not SVG at all; such files stop here.
  if (text->find("<svg") == std::string::npos) {
    error = "not an SVG file (no <svg> element)";
    return std::nullopt;
  }
  // The size is settled before drawing, because it is part of the cache lookup and limits how much
  // memory the raster takes.
  const std::optional<glm::ivec2> size = RasterSize(*text, scale, error);
  if (!size) return std::nullopt;
  SDL_Surface* surface = RasterOf(*text, *size, error);
  if (!surface) return std::nullopt;
  return TextureOf(surface, error);
}

// Takes ownership of `surface` and frees it whether or not the texture could be made. The surface
// must be ARGB8888 for the opacity test.
std::optional<TextureInfo> SdlRenderDevice::TextureOf(SDL_Surface* surface, std::string& error) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // Size and opacity are read now because the surface is gone after the next lines.
  const int width = surface->w, height = surface->h;
  const bool opaque = IsOpaque(surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    error = SdlError();
    return std::nullopt;
  }
  // Keep turns blending on, so switching it off for opaque pictures has to come afterwards.
  const TextureId id = Keep(texture);
  // Pictures without transparency (skies, backdrops) are copied, not blended: far quicker in
  // the software renderer.
  if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return TextureInfo{id, width, height, opaque};
}

std::optional<TextureInfo> SdlRenderDevice::LoadPng(const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return std::nullopt;
  }
  // A PNG may be palettised or lack alpha; after conversion the top byte of each pixel is its
  // alpha, as IsOpaque expects.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    error = SdlError();
    return std::nullopt;
  }
  return TextureOf(surface, error);
}

// Returns 0 when SDL refuses the texture. With fewer pixels than width * height, such as an empty
// span, the texture is still made but its content is undefined until UpdateTexture fills it.
TextureId SdlRenderDevice::CreateTexture(int width, int height, std::span<const std::uint32_t> rgba) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return 0;
  const TextureId id = Keep(texture);
  if (rgba.size() >= static_cast<size_t>(width) * height) UpdateTexture(id, {0, 0, width, height}, rgba);
  return id;
}

// `rgba` holds the area's rows with no gaps. A dead id or too short a span leaves the texture
// unchanged and reports nothing.
void SdlRenderDevice::UpdateTexture(TextureId id, const PixelRect& area, std::span<const std::uint32_t> rgba) {
  SDL_Texture* texture = Find(id);
  if (!texture || rgba.size() < static_cast<size_t>(area.width) * area.height) return;
  // A member buffer, so repeated updates reuse its memory instead of allocating each time.
  converted_.resize(static_cast<size_t>(area.width) * area.height);
  for (size_t i = 0; i < converted_.size(); ++i) converted_[i] = ToArgb(rgba[i]);
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  // The pitch counts bytes, not pixels: an area 16 wide has rows of 64 bytes.
  SDL_UpdateTexture(texture, &rect, converted_.data(), area.width * 4);
}

TextureId SdlRenderDevice::CreateRenderTarget(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  return texture ? Keep(texture) : 0;
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
  if (SDL_Texture* texture = Find(id)) {
    SDL_DestroyTexture(texture);
    // The slot is emptied rather than erased, since erasing would shift the ids after it.
    // Destroying the same id twice then does nothing.
    textures_[id - 1] = nullptr;
  }
}

// Ids count from 1 as for textures, so 0 can stand for failure.
FontId SdlRenderDevice::OpenFont(const std::string& path, std::string& error) {
  if (!ttfStarted_) {
    error = "the font library did not start";
    return 0;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), kDefaultFontSize);
  if (!font) {
    error = TTF_GetError();
    return 0;
  }
  fonts_.push_back({font, kDefaultFontSize});
  return static_cast<FontId>(fonts_.size());
}

// Returns the shared font at the asked size, at least 1, or null for an unknown id. The next call
// with another size changes this same font, so use the result before asking again.
TTF_Font* SdlRenderDevice::SizedFont(FontId font, int pixelSize) {
  if (font == 0 || font > fonts_.size()) return nullptr;
  OpenedFont& f = fonts_[font - 1];
  pixelSize = std::max(pixelSize, 1);
  // The size is set only when it differs, because SDL_ttf drops its cached glyphs on a change. If
  // setting fails, the recorded size stays true to the font, which is returned at its old size.
  if (f.size != pixelSize && TTF_SetFontSize(f.font, pixelSize) == 0) f.size = pixelSize;
  return f.font;
}

bool SdlRenderDevice::HasGlyph(FontId font, char32_t codepoint) {
  // Asks at the font's present size to avoid a resize, as the set of glyphs does not depend on it.
  // The 1 is passed only for an invalid id, for which SizedFont returns null.
  TTF_Font* f = SizedFont(font, font > 0 && font <= fonts_.size() ? fonts_[font - 1].size : 1);
  return f && TTF_GlyphIsProvided32(f, codepoint) != 0;
}

FontMetrics SdlRenderDevice::Metrics(FontId font, int pixelSize) {
  TTF_Font* f = SizedFont(font, pixelSize);
  if (!f) return {};
  // SDL_ttf gives the descent as a negative number, so -7 is returned as 7, a distance below the
  // baseline.
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

// False means the glyph is missing or could not be drawn. True with a width of 0 means there is
// nothing to draw but the advance still counts.
bool SdlRenderDevice::RenderGlyph(FontId font, int pixelSize, char32_t codepoint, GlyphImage& out) {
  TTF_Font* f = SizedFont(font, pixelSize);
  if (!f || !TTF_GlyphIsProvided32(f, codepoint)) return false;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(f, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
  out.advance = static_cast<float>(advance);
  out.coverage.clear();
  out.width = out.height = 0;
  if (maxX <= minX || maxY <= minY) return true;  // a space: advance only
  // Drawn in white because only the alpha is kept, as coverage; the text's colour plays no part in
  // the image.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered) return false;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return false;
  // The surface spans the font's whole height with the baseline at the ascent; only the inked
  // part is kept, so drawing the glyph blends as few pixels as it can.
  SDL_LockSurface(surface);
  auto coverageAt = [surface](int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    return static_cast<std::uint8_t>(row[x] >> 24);
  };
  // The bounds start inside out, so the first inked pixel sets all four, and x1 stays below x0 if
  // there is none.
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (coverageAt(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 >= x0) {
    // Both ends are included: ink from column 2 to column 6 is 6 - 2 + 1 = 5 wide.
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    // The surface starts at the pen, or further left when the glyph reaches behind it. With minX
    // -2 and ink from column 0 the bearing is -2; with minX 3 and ink from column 3 it is 3.
    out.bearingX = std::min(0, minX) + x0;
    // Height of the top inked row above the baseline: an ascent of 24 with ink from row 6 gives
    // 18.
    out.bearingY = TTF_FontAscent(f) - y0;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) out.coverage[y * out.width + x] = coverageAt(x0 + x, y0 + y);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

// An id of 0, or one that Find does not know, gives null, which sends drawing back to the window
// or the offscreen surface.
void SdlRenderDevice::SetRenderTarget(TextureId target) { SDL_SetRenderTarget(renderer_, Find(target)); }

void SdlRenderDevice::Clear(const Color& color) {
  const Rgba8 c = Rgba8::From(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

// Overwrites the area with an opaque colour, ignoring both the colour's alpha and the current
// clip.
void SdlRenderDevice::FillRect(const PixelRect& area, const Color& color) {
  const Rgba8 c = Rgba8::From(color.WithAlpha(1));
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  // The clip is saved first, because setting a null clip discards it; it is put back after the
  // fill.
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_RenderFillRect(renderer_, &rect);
  // Back to blending, the mode set in the constructor for the renderer's own draws.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderDevice::SetClip(const std::optional<PixelRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// A texture id of 0 draws the triangles in their vertex colours alone. The indices refer to
// positions within `vertices`.
void SdlRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                    std::span<const std::int32_t> indices) {
  static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
  if (vertices.empty() || indices.empty()) return;
  // Position, colour and uv are read in place from the vertex array, so all three strides are
  // sizeof(Vertex). The closing 4 is the size of one index in bytes and must match the int32
  // indices.
  const Vertex& first = vertices.front();
  if (SDL_RenderGeometryRaw(renderer_, Find(texture), &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()), 4) != 0 &&
      !drawFailureReported_) {
    drawFailureReported_ = true;  // once: the same fault would repeat every frame
    LogError(std::string("the renderer refused a batch of triangles: ") + SdlError());
  }
}

// A shortcut for the software renderer: one rotated copy in place of triangles. False means
// nothing was drawn, so the caller can still draw the rectangle as triangles.
bool SdlRenderDevice::DrawTurnedRect(TextureId id, const TurnedRect& rect) {
  SDL_Texture* texture = Find(id);
  if (!software_ || !texture) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Texture fractions become whole pixels: in a texture 256 wide, u from 0.25 to 0.5 gives x = 64
  // and width 64. The width is rounded, so a small float error does not lose a column.
  const SDL_Rect source{static_cast<int>(rect.uvMin.x * w), static_cast<int>(rect.uvMin.y * h),
                        static_cast<int>(std::lround((rect.uvMax.x - rect.uvMin.x) * w)),
                        static_cast<int>(std::lround((rect.uvMax.y - rect.uvMin.y) * h))};
  // A reversed or empty uv range is refused here; mirroring is asked for through flipX and flipY.
  if (source.w <= 0 || source.h <= 0) return false;
  const SDL_FRect target{rect.center.x - rect.size.x * 0.5f, rect.center.y - rect.size.y * 0.5f, rect.size.x, rect.size.y};
  const int flip = (rect.flipX ? SDL_FLIP_HORIZONTAL : 0) | (rect.flipY ? SDL_FLIP_VERTICAL : 0);
  // Tint, alpha and scaling belong to the texture, not to this one copy, so they are reset below
  // even when the copy fails.
  SDL_SetTextureColorMod(texture, rect.color.r, rect.color.g, rect.color.b);
  SDL_SetTextureAlphaMod(texture, rect.color.a);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // The null pivot makes SDL turn the rectangle about its own centre, clockwise for positive
  // degrees.
  const bool drawn = SDL_RenderCopyExF(renderer_, texture, &source, &target, rect.degrees, nullptr,
                                       static_cast<SDL_RendererFlip>(flip)) == 0;
  // Triangles carry their tint in their vertices: the texture's own stays neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return drawn;
}

void SdlRenderDevice::Present() {
  // An offscreen frame has no window to show it; its pixels are in the surface.
  if (!surface_) SDL_RenderPresent(renderer_);
}

// Reads back what has been drawn, so call it before Present, after which a window's back buffer is
// undefined.
bool SdlRenderDevice::SavePng(const std::string& path, std::string& error) {
  const glm::ivec2 size = OutputSize();
  // RGBA32 means the byte order r, g, b, a on any processor, so the loop below finds alpha at byte
  // 3 of each pixel.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    error = SdlError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok) error = SdlError();
  // Screenshots are opaque: the output has no meaningful alpha.
  if (ok) {
    auto* pixels = static_cast<std::uint8_t*>(shot->pixels);
    // Rows are found by the pitch, which may include padding; in a row, the alpha of pixel 2 is
    // byte 2 * 4 + 3 = 11.
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) pixels[y * shot->pitch + x * 4 + 3] = 255;
  }
  std::string png;
  if (ok && !EncodePng(shot, png, error)) ok = false;
  SDL_FreeSurface(shot);
  // The disk is touched only when reading and encoding have succeeded, so an earlier failure
  // leaves an existing file alone.
  return ok && WriteWholeFile(path, png, error);
}

}  // namespace engine
