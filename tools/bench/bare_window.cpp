// A bare window that shows one image and waits to be closed: the yardstick for the game's
// start-up. `bench-bare-window IMAGE`
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench-bare-window IMAGE\n", stderr);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 854,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Each step runs only if the one before it succeeded, so the single check of image below catches
  // a failed window, renderer or load.
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* image = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
  if (!image) {
    std::fprintf(stderr, "bench-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  // Draws on every pass, whether or not events came; with the accelerated renderer, presenting
  // waits for the screen's refresh and paces the loop.
  for (bool quit = false; !quit;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
    SDL_RenderClear(renderer);
    // Null rectangles stretch the whole image over the whole window.
    SDL_RenderCopy(renderer, image, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  // Released in reverse order of creation, as each was made from the next.
  SDL_DestroyTexture(image);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
