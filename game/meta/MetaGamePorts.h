#pragma once
// The meta game's side of the game controller's ports: the free-skin trial at lobby entry and
// its offer after a win. House quests and the bonus-level offer stay with their own parts.
class MetaGamePorts {
 public:
  static void Install();
  static void Remove();
};
