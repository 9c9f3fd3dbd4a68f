/*
 * Names the places a more-games panel can appear and turns each into the text for the store link.
 * The enumerator names are therefore part of that link's content.
 */
#pragma once
#include "engine/serialize/Reflect.h"

// Where a more-games panel sits; its name goes into the store link.
enum class TypeMoreGamePanel { SceneMainHome = 0, SceneChoose = 1, Pause_SceneLevel = 2, EndGame_SceneLevel = 3, Reborn_SceneLevel = 4 };
ENG_ENUM(TypeMoreGamePanel, SceneMainHome, SceneChoose, Pause_SceneLevel, EndGame_SceneLevel, Reborn_SceneLevel);

inline const char* TypeMoreGamePanelName(TypeMoreGamePanel t) {
  switch (t) {
    case TypeMoreGamePanel::SceneMainHome: return "SceneMainHome";
    case TypeMoreGamePanel::SceneChoose: return "SceneChoose";
    case TypeMoreGamePanel::Pause_SceneLevel: return "Pause_SceneLevel";
    case TypeMoreGamePanel::EndGame_SceneLevel: return "EndGame_SceneLevel";
    case TypeMoreGamePanel::Reborn_SceneLevel: return "Reborn_SceneLevel";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "EndGame_SceneLevel";
}
