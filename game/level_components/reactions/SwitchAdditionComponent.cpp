/*
 * Both public switches go through SetAll, which passes the list to a shared helper.
 */
#include "game/level_components/reactions/SwitchAdditionComponent.h"

#include "game/level_components/reactions/ContactHelpers.h"

void SwitchAdditionComponent::SetAll(bool active) { SetAllActive(listGameObject, active); }

ENG_REGISTER(SwitchAdditionComponent);
