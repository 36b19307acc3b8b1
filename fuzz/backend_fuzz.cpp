// Arbitrary bytes as what a client sends the account service on one connection: HTTP requests
// one after another, read by the service's HTTP server and answered by its own routes with no
// socket in between,
// against a fresh in-memory database that knows one device. Besides crashes: every request gets
// a well-formed answer, no handler throws (a 500), every JSON answer is an object, and a device
// that authenticated gets an envelope that opens to its playlists.
#include "AccountApi.h"
#include "BackendRoutes.h"
#include "DeviceRegistry.h"
#include "FuzzCheck.h"
#include "ManagementPage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "common/AsyncHttpServer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace orvane;
using namespace orvane::backend;
using orvane::fuzz::check;

namespace {

// Checks the one answer that starts at `at` and runs to the end of what was written.
void checkAnswer(const std::string& out, size_t at, const DataEncodeRepository& envelope) {
    // An HTTP/1.0 request is answered in HTTP/1.0.
    check(out.compare(at, 9, "HTTP/1.1 ") == 0 || out.compare(at, 9, "HTTP/1.0 ") == 0,
          "an answer without a status line");
    const size_t headEnd = out.find("\r\n\r\n", at);
    check(headEnd != std::string::npos, "an answer without the end of its head");
    const std::string head = out.substr(at, headEnd - at);
    const int status = std::atoi(head.c_str() + 9);
    check(status >= 100 && status < 600, "an answer with an impossible status");
    check(status != 500, "a handler failed (500)");
    size_t length = 0;
    const size_t lengthAt = head.find("\r\nContent-Length: ");
    if (lengthAt != std::string::npos) length = std::strtoull(head.c_str() + lengthAt + 18, nullptr, 10);
    const size_t bodyAt = headEnd + 4;
    // A HEAD answer announces the length of a body it leaves out.
    check(out.size() - bodyAt == length || out.size() == bodyAt, "an answer of another length than it says");
    // A client that accepts gzip gets the body compressed; it is checked uncompressed only.
    const bool compressed = head.find("\r\nContent-Encoding: ") != std::string::npos;
    if (head.find("Content-Type: application/json") != std::string::npos && out.size() > bodyAt &&
        !compressed) {
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(out.data() + bodyAt, qsizetype(length)));
        check(doc.isObject(), "a JSON answer that is not an object");
        const QJsonValue sealed = doc.object().value(QLatin1String("data"));
        if (status == 200 && sealed.isString()) {
            const auto opened = envelope.customDecode(sealed.toString());
            check(opened.hasValue() && opened.value.isObject(), "an answer envelope that does not open");
            const QJsonObject auth = opened.value.toObject();
            check(auth.value(QLatin1String("urls")).isArray() &&
                      auth.value(QLatin1String("device_key")).isString(),
                  "an authentication answer without playlists or key");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const DataEncodeRepository envelope;
    QString error;
    auto registry = DeviceRegistry::open(QStringLiteral(":memory:"), &error);
    check(registry != nullptr, "the in-memory database did not open");
    // A device the seeds name (app_device_id "ZnV6ei1kZXZpY2U=") with one playlist of its own.
    const auto device = registry->registerDevice(QStringLiteral("fuzz-device"));
    registry->addPlaylist(device.row, QStringLiteral("Home"), QStringLiteral("http://panel.example/get.php"),
                          false);
    registry->addPlaylist(device.row, QStringLiteral("Locked"), QStringLiteral("http://panel.example/l.m3u"),
                          true);
    AccountApi api(*registry, envelope, QStringLiteral("http://demo.example/demo.m3u"));
    ManagementPage page(*registry, QStringLiteral("http://demo.example/demo.m3u"));

    using orvane::server::AsyncHttpServer;
    const auto handler = [&](const orvane::server::HttpRequest& req, orvane::server::HttpResponse& res) {
        answerBackendRequest(req, res, api, page, false);
    };
    const std::vector<std::string> answers =
        AsyncHttpServer::serveBytes(std::string_view(reinterpret_cast<const char*>(data), size), handler,
                                    &refuseBackendRequest, AsyncHttpServer::Limits{});
    for (const std::string& answer : answers) checkAnswer(answer, 0, envelope);
    return 0;
}
