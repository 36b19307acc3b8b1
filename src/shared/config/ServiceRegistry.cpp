#include "ServiceRegistry.h"

namespace orvane {

ServiceRegistry& ServiceRegistry::instance() {
    static ServiceRegistry registry;
    return registry;
}

}  // namespace orvane
