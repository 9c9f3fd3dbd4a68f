/*
 * A tagged touch just starts a coroutine; the cutting happens there, on this object and not on the
 * one that touched it.
 */
#include "game/level_components/reactions/RemoveJointWhenTouch.h"

#include "game/level_components/reactions/ContactHelpers.h"
#include "game/util/Yielders.h"

void RemoveJointWhenTouch::OnCollisionEnter(eng::Collision& collision) {
  if (TagIs(collision.gameObject(), touchTag)) StartCoroutine(IERemove());
}

eng::Routine RemoveJointWhenTouch::IERemove() {
  co_await Yielders::Get(delayTime);
  DisableFirstCollider(*gameObject());
  DestroyFixedJoint(gameObject());
}

ENG_REGISTER(RemoveJointWhenTouch);
