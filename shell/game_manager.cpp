/*
 * Keeps the single GameManager in a file-local pointer; references taken before `reset` must not
 * be used after it.
 */
#include "shell/game_manager.hpp"

#include <memory>

namespace sm {
namespace {
std::unique_ptr<GameManager> instance;
}

GameManager& GameManager::Instance() {
  if (!instance) instance = std::make_unique<GameManager>();
  return *instance;
}

void GameManager::reset() {
  instance.reset();
}

}  // namespace sm
