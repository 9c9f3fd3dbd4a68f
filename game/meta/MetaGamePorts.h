#pragma once
// The meta game's side of the game controller's ports: the free-skin trial at lobby entry and
// its offer after a win, house quests after wins, the house, story and bonus-offer screens.
class MetaGamePorts {
 public:
  static void Install();
  static void Remove();
};
