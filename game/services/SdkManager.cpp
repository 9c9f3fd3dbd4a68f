/*
 * Keeps one pointer per kind of service and doesn't own what it points to. Registration and
 * removal pick the slot by service type and leave the checks to Fill and Empty; null services and
 * other types are ignored.
 */
#include "game/services/SdkManager.h"

namespace NimbusTeam::Sdk::Services::Manager {

using Interfaces::ServiceType;

namespace {
template <typename Slot>
void Fill(Slot*& slot, Interfaces::IOrbService* service) {
  // The first service wins. One of the wrong kind makes the cast yield null, so the slot stays
  // open for a later one.
  if (!slot) slot = dynamic_cast<Slot*>(service);
}
template <typename Slot>
void Empty(Slot*& slot, Interfaces::IOrbService* service) {
  // Both sides are compared as IOrbService pointers. A service that was turned away can therefore
  // unregister without clearing the slot's real holder.
  if (slot && static_cast<Interfaces::IOrbService*>(slot) == service) slot = nullptr;
}
}  // namespace

SdkManager& SdkManager::Instance() {
  static SdkManager instance;
  return instance;
}

void SdkManager::RegisterService(ServiceType serviceType, Interfaces::IOrbService* service) {
  if (!service) return;
  switch (serviceType) {
    case ServiceType::ADVERTISEMENT: Fill(AdsManager, service); break;
    case ServiceType::MORE_GAME: Fill(MoreGamesManager, service); break;
    case ServiceType::BUBBLE_ADVERTISEMENT: Fill(BubbleAdManager, service); break;
    default: break;
  }
}

void SdkManager::UnregisterService(ServiceType serviceType, Interfaces::IOrbService* service) {
  if (!service) return;
  switch (serviceType) {
    case ServiceType::ADVERTISEMENT: Empty(AdsManager, service); break;
    case ServiceType::MORE_GAME: Empty(MoreGamesManager, service); break;
    case ServiceType::BUBBLE_ADVERTISEMENT: Empty(BubbleAdManager, service); break;
    default: break;
  }
}

}  // namespace NimbusTeam::Sdk::Services::Manager
