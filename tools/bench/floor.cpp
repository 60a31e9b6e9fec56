// double-six-floor WIDTH HEIGHT: a bare SDL2 window, which the real program is measured against.
#include <SDL.h>

int main(int argc, char* argv[]) {
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_atoi(argv[1]),
                       SDL_atoi(argv[2]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
  }
}
