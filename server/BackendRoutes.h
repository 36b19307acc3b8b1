#pragma once

namespace httplib {
class Server;
}

namespace orvane::backend {

class AccountApi;
class ManagementPage;

// The account service's routes and error answers, on a server the caller binds (or drives
// without a socket, as the fuzz target does).
void addBackendRoutes(httplib::Server& server, AccountApi& api, ManagementPage& page);

}  // namespace orvane::backend
