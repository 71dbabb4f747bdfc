/*
 * Holds one factory for the whole process; until one is set, makeBot returns null.
 */
#include "app/bot.h"

namespace app {

namespace {

BotFactory g_factory;

}  // namespace

void setBotFactory(BotFactory factory) { g_factory = std::move(factory); }

std::unique_ptr<Bot> makeBot(int maxMoves) { return g_factory ? g_factory(maxMoves) : nullptr; }

}  // namespace app
