/*
 * Finds the scene's bus, keeps it in a file-wide reference and routes the static calls to its
 * dictionary of signals. Registering and triggering search the world while the reference is empty.
 * Removing uses only the reference already held, so a component that leaves after the bus causes
 * neither a search nor an error message.
 */
#include "core/EventManager.h"

#include "core/DebugLog.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"

namespace qv {
namespace {

Ref<EventManager> eventManager;

} // namespace

REGISTER_COMPONENT(EventManager);

Ref<EventManager> EventManager::Instance()
{
    // The reference is empty before the first use and again after its bus was destroyed, so the
    // next scene's bus is found here.
    if (!eventManager)
        eventManager = World::Current().FindFirst<EventManager>();
    if (!eventManager)
        DebugLog::Error("There needs to be one active EventManger script on a GameObject in your scene.");
    return eventManager;
}

void EventManager::RegisterListener(const EventKey& key, Component& owner,
                                    std::function<void(const EventParam&)> listener)
{
    if (const auto manager = Instance())
        manager->eventDictionary[key].Add(owner, std::move(listener));
}

void EventManager::RemoveListener(const EventKey& key, const Component& owner)
{
    if (eventManager)
        eventManager->eventDictionary[key].Remove(owner);
}

void EventManager::RemoveListeners(const Component& owner)
{
    if (!eventManager)
        return;
    for (auto& [key, listeners] : eventManager->eventDictionary)
        listeners.Remove(owner);
}

void EventManager::TriggerEvent(const EventKey& key, EventData data)
{
    const auto manager = Instance();
    if (!manager)
        return;
    // Looking up with find adds no entry for a key that has no listeners.
    if (const auto entry = manager->eventDictionary.find(key); entry != manager->eventDictionary.end())
        entry->second({std::move(data), key});
}

} // namespace qv
