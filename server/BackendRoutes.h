#pragma once

namespace orvane::server {
struct HttpRequest;
struct HttpResponse;
}  // namespace orvane::server

namespace orvane::backend {

class AccountApi;
class ManagementPage;

// The account service's routes: one request in, its answer out. trustProxy: the client's address
// comes from X-Forwarded-For.
void answerBackendRequest(const server::HttpRequest& request, server::HttpResponse& response, AccountApi& api,
                          ManagementPage& page, bool trustProxy);
// The answer to a request the server refuses itself (400, 413, 415, 431, 500).
void refuseBackendRequest(int status, server::HttpResponse& response);

}  // namespace orvane::backend
