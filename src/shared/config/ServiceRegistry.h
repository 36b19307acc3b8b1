#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace orvane {

// Process-wide registry keyed by type. Entries are lazy: the factory runs on first use, so
// constructors may ask the registry for their collaborators. Tests register fakes before use.
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    template <typename T>
    void registerLazy(std::function<std::shared_ptr<T>()> factory) {
        Entry e;
        e.factory = [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); };
        m_entries[std::type_index(typeid(T))] = std::move(e);
    }

    template <typename T>
    void registerInstance(std::shared_ptr<T> instance) {
        Entry e;
        e.instance = std::move(instance);
        m_entries[std::type_index(typeid(T))] = std::move(e);
    }

    template <typename T>
    std::shared_ptr<T> get() {
        auto it = m_entries.find(std::type_index(typeid(T)));
        if (it == m_entries.end()) return nullptr;
        if (!it->second.instance) it->second.instance = it->second.factory();
        return std::static_pointer_cast<T>(it->second.instance);
    }

    template <typename T>
    bool isRegistered() const {
        return m_entries.count(std::type_index(typeid(T))) != 0;
    }

    void reset() { m_entries.clear(); }

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };
    std::unordered_map<std::type_index, Entry> m_entries;
};

template <typename T>
std::shared_ptr<T> service() {
    return ServiceRegistry::instance().get<T>();
}

}  // namespace orvane
