// The least that a program with a window can do: one frame. The start and the memory of the client are set against it.

#include <SDL.h>

#include <cstdlib>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1334, 750, 0), -1, 0);
  if (!renderer) return EXIT_FAILURE;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::_Exit(EXIT_SUCCESS);
}
