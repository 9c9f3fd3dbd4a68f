/*
 * Writes one log line at start, naming the object that carries it.
 */
#include "game/level_components/pouring/PleaseDontError.h"

#include "engine/runtime/Debug.h"

void PleaseDontError::Start() { eng::Debug::Log("POUR: PleaseDontError on " + gameObject()->name()); }

ENG_REGISTER(PleaseDontError);
