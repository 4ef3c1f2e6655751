// Renders the game's icon (an SVG) into PNG files of the given square sizes, with the same
// rasteriser the game draws its sprites with:
//   render_icon ICON.svg OUTDIR NAME SIZE...   writes OUTDIR/SIZExSIZE/apps/NAME.png for each SIZE
// (the layout of an icon theme folder).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUTDIR NAME SIZE...\n");
    return 64;
  }
  const std::filesystem::path out = argv[2];
  const std::string name = argv[3];
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 4096) {
      std::fprintf(stderr, "render_icon: '%s' is not a size\n", argv[i]);
      return 64;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
      std::fprintf(stderr, "render_icon: cannot read %s: %s\n", argv[1], SDL_GetError());
      return 1;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!surface) {
      std::fprintf(stderr, "render_icon: cannot draw %s: %s\n", argv[1], IMG_GetError());
      return 1;
    }
    const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
    std::error_code ec;
    std::filesystem::create_directories(out / dimensions / "apps", ec);
    const std::string file = (out / dimensions / "apps" / (name + ".png")).string();
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
      std::fprintf(stderr, "render_icon: cannot write %s: %s\n", file.c_str(), IMG_GetError());
      return 1;
    }
  }
  return 0;
}
