#include "ServiceRegistry.h"

#include <QCoreApplication>

#include <atomic>

namespace orvane {

ServiceRegistry& ServiceRegistry::instance() {
    static ServiceRegistry registry;
    // Services are let go while the application object still exists: left to static destruction,
    // a store's writer thread could still be reporting through logging that is already gone.
    static std::atomic<bool> hooked{false};
    if (!hooked.load(std::memory_order_acquire) && QCoreApplication::instance() &&
        !hooked.exchange(true, std::memory_order_acq_rel)) {
        qAddPostRoutine([] {
            // Moved out first: a service's destructor may still look others up.
            auto entries = std::move(registry.m_entries);
            registry.m_entries.clear();
            entries.clear();
            hooked.store(false, std::memory_order_release);
        });
    }
    return registry;
}

}  // namespace orvane
