/*
 * Serves HTTP/1.1 with Boost.Beast on an io_context shared by a pool of threads, giving each
 * accepted connection its own strand. A connection reads a request head under one deadline and the
 * body under another, removes any gzip or deflate encoding within the body cap, passes the request
 * to the handler and writes the reply, then loops for the next request while keep-alive holds.
 * Impl keeps every connection in a mutex-guarded list, oldest first, with a total count and a
 * count per client; when a limit is reached, the oldest connection still waiting for a request
 * head is closed to make room. serveBytes runs the same parsing and answering over a byte string
 * without sockets.
 */
#include "AsyncHttpServer.h"

#include "LogText.h"

#include <QUrl>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <zlib.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <list>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace orvane::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// Case-insensitive ASCII comparison, as header names need; a length mismatch returns before any
// character is compared.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class Decoded { Ok, TooLarge, Broken, Unsupported };

// Removes a gzip or deflate Content-Encoding, stopping as soon as the output passes the cap.
Decoded decodeBody(std::string_view encoding, std::string& body, std::size_t cap) {
    // An empty or identity encoding leaves the body untouched.
    if (encoding.empty() || sameName(encoding, "identity")) return Decoded::Ok;
    if (!sameName(encoding, "gzip") && !sameName(encoding, "x-gzip") && !sameName(encoding, "deflate"))
        return Decoded::Unsupported;
    // Zero-initialising the stream leaves zalloc and zfree null, so zlib uses its own allocators.
    z_stream z{};
    // 15 + 32: the zlib or gzip header, whichever it is.
    if (inflateInit2(&z, 15 + 32) != Z_OK) return Decoded::Broken;
    std::string out;
    char chunk[16384];
    z.next_in = reinterpret_cast<Bytef*>(body.data());
    z.avail_in = uInt(body.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        // A data or buffer error leaves rc short of Z_STREAM_END, which later turns into Broken.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - z.avail_out);
        // The cap is checked after each 16 KiB chunk, so the output can exceed it by at most one
        // chunk before decoding stops: a 1 KiB body that would expand to 1 GiB under a 1 MiB cap
        // ends after roughly 1 MiB.
        if (out.size() > cap) {
            inflateEnd(&z);
            return Decoded::TooLarge;
        }
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // cut short
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return Decoded::Broken;
    // The body is replaced only on success; on every failure it keeps the bytes as received.
    body = std::move(out);
    return Decoded::Ok;
}

std::string percentDecoded(std::string_view path) {
    return QUrl::fromPercentEncoding(QByteArray(path.data(), qsizetype(path.size()))).toStdString();
}

using Message = http::request<http::string_body>;

HttpRequest makeRequest(Message& message) {
    HttpRequest request;
    request.method = std::string(message.method_string());
    const auto raw = message.target();
    const std::string_view target(raw.data(), raw.size());
    const std::size_t q = target.find('?');
    // Only the path is percent-decoded; the query is kept encoded, and a target without '?' leaves
    // the query empty.
    request.path = percentDecoded(target.substr(0, q));
    if (q != std::string_view::npos) request.query = std::string(target.substr(q + 1));
    for (const auto& field : message)
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    // The body is moved out, leaving the parser's message without it.
    request.body = std::move(message.body());
    return request;
}

// The answer to a request that was read whole; keepAlive is cleared when the connection must end.
HttpResponse answer(HttpRequest& request, const AsyncHttpServer::Handler& handler,
                    const AsyncHttpServer::ErrorHandler& errors, std::size_t bodyBytes, bool& keepAlive) {
    HttpResponse response;
    // Only an oversized body ends the connection; a broken or unsupported encoding is answered and
    // the connection may stay open.
    switch (decodeBody(request.header("Content-Encoding"), request.body, bodyBytes)) {
        case Decoded::Ok:
            try {
                handler(request, response);
            } catch (...) {
                // The 500 tells the client nothing; the log says what went wrong.
                std::fprintf(stderr, "%s %s failed: %s\n", printable(request.method, 200).c_str(),
                             printable(request.path, 200).c_str(), caughtText().c_str());
                // Whatever the handler set before it threw is discarded, so the 500 carries only
                // what the error handler writes.
                response = {};
                errors(500, response);
            }
            break;
        case Decoded::TooLarge:
            keepAlive = false;
            errors(413, response);
            break;
        case Decoded::Broken:
            errors(400, response);
            break;
        case Decoded::Unsupported:
            errors(415, response);
            break;
    }
    return response;
}

http::response<http::string_body> toMessage(const HttpResponse& response, unsigned version, bool keepAlive) {
    http::response<http::string_body> message(http::status(response.status), version);
    message.result(unsigned(response.status));
    for (const auto& [name, value] : response.headers) message.insert(name, value);
    message.body() = response.body;
    message.keep_alive(keepAlive);
    // prepare_payload sets Content-Length from the body, and keep_alive before it sets the
    // Connection header to match the HTTP version.
    message.prepare_payload();
    return message;
}

// A body over its limit becomes 413, a head over its limit 431, and any other parse failure 400.
int refusal(beast::error_code ec) {
    if (ec == http::error::body_limit) return 413;
    if (ec == http::error::header_limit) return 431;
    return 400;
}

}  // namespace

std::string HttpRequest::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (sameName(k, name)) return v;
    return {};
}

std::vector<std::string> HttpRequest::headerValues(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : headers)
        if (sameName(k, name)) out.push_back(v);
    return out;
}

std::string forwardedClient(const std::vector<std::string>& forwardedFor) {
    if (forwardedFor.empty()) return {};
    const std::string& last = forwardedFor.back();
    const std::size_t comma = last.rfind(',');
    std::string_view entry(last);
    if (comma != std::string::npos) entry.remove_prefix(comma + 1);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!entry.empty() && blank(entry.front())) entry.remove_prefix(1);
    while (!entry.empty() && blank(entry.back())) entry.remove_suffix(1);
    return std::string(entry);
}

// One client connection; it takes itself off the server's list when it ends.
class HttpConnection;

struct AsyncHttpServer::Impl {
    Handler handler;
    ErrorHandler errors;
    Logger logger;
    Limits limits;
    std::atomic<bool> stopped = false;

    // Every open connection, oldest first, so the oldest waiting one can make room.
    struct Slot {
        std::weak_ptr<HttpConnection> connection;
        std::string client;   // empty: not counted per client (yet)
        bool waiting = true;  // for a request head
        bool shed = false;    // chosen to make room: no longer counted
    };
    std::mutex slotsMutex;
    std::list<Slot> tracked;
    int counted = 0;
    std::unordered_map<std::string, int> perClient;

    // Declared after what the connections use, so it goes (with them) first.
    net::io_context ioc;
    tcp::acceptor acceptor{ioc};

    void accept();
    void admit(tcp::socket socket);
    // With slotsMutex held: counts a slot out and marks it shed.
    void uncount(Slot& slot);
    // With slotsMutex held: the oldest waiting connection (of `client` when given) counted out,
    // or null when none waits.
    std::shared_ptr<HttpConnection> makeRoom(const std::string* client);
};

void AsyncHttpServer::Impl::uncount(Slot& slot) {
    // The shed flag makes this idempotent, so a connection counted out to make room is not counted
    // out again by its destructor.
    if (slot.shed) return;
    slot.shed = true;
    --counted;
    // A client's entry is erased once its count reaches zero, so the map holds only clients with
    // open connections.
    if (!slot.client.empty() && --perClient[slot.client] <= 0) perClient.erase(slot.client);
}

std::shared_ptr<HttpConnection> AsyncHttpServer::Impl::makeRoom(const std::string* client) {
    for (Slot& slot : tracked) {
        // Walks from the oldest slot, skipping ones already shed, ones busy with a request and,
        // when a client is given, other clients' slots.
        if (slot.shed || !slot.waiting || (client && slot.client != *client)) continue;
        auto connection = slot.connection.lock();
        // A slot whose connection is already being destroyed is passed over; its destructor will
        // count it out.
        if (!connection) continue;
        uncount(slot);
        // The connection is only counted out here; callers call shed() after releasing slotsMutex.
        return connection;
    }
    return nullptr;
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(tcp::socket socket, AsyncHttpServer::Impl& server)
        : m_stream(std::move(socket)), m_server(server) {}
    ~HttpConnection() {
        if (!m_registered) return;
        std::lock_guard lock(m_server.slotsMutex);
        // std::list iterators stay valid while other slots are added or erased, which is why the
        // stored iterator still names this connection's slot.
        m_server.uncount(*m_slot);
        m_server.tracked.erase(m_slot);
    }

    // With the server's slotsMutex held.
    void registerAs(std::list<AsyncHttpServer::Impl::Slot>::iterator slot) {
        m_slot = slot;
        m_registered = true;
    }

    void start() { readHead(); }

    // Closes a connection that was chosen to make room; runs on its own strand.
    void shed() {
        // The close is posted to the connection's own strand, and the captured shared pointer
        // keeps it alive until it runs; closing cancels the pending read, whose handler then ends
        // in refuse and close.
        net::post(m_stream.get_executor(), [self = shared_from_this()] { self->close(); });
    }

private:
    // False when the connection was shed meanwhile and must end.
    bool setWaiting(bool waiting) {
        std::lock_guard lock(m_server.slotsMutex);
        // A shed connection must not start another read even though its socket is still open.
        if (m_slot->shed) return false;
        m_slot->waiting = waiting;
        return true;
    }

    // Behind a proxy: counts the connection by the client its request names. False when that
    // client already holds its share and none of its connections waits.
    bool countForwardedClient() {
        std::vector<std::string> forwardedFor;
        for (const auto& field : m_parser->get())
            if (sameName(std::string_view(field.name_string().data(), field.name_string().size()),
                         "X-Forwarded-For"))
                forwardedFor.emplace_back(field.value());
        std::string client = forwardedClient(forwardedFor);
        // Without a usable forwarded address the socket's peer address is the client.
        if (client.empty()) {
            beast::error_code ec;
            const auto remote = m_stream.socket().remote_endpoint(ec);
            if (!ec) client = remote.address().to_string();
        }
        std::shared_ptr<HttpConnection> room;
        {
            std::lock_guard lock(m_server.slotsMutex);
            auto& slot = *m_slot;
            // Unchanged client: nothing to recount, and the answer only depends on whether the
            // slot was shed meanwhile.
            if (slot.shed || slot.client == client) return !slot.shed;
            // Moves the connection's count from the client it was filed under to the one the head
            // names.
            if (!slot.client.empty() && --m_server.perClient[slot.client] <= 0)
                m_server.perClient.erase(slot.client);
            slot.client = client;
            if (++m_server.perClient[client] > m_server.limits.connectionsPerClient) {
                // This connection already marked itself as not waiting, so makeRoom can pick only
                // another of the same client's idle connections.
                room = m_server.makeRoom(&client);
                // Refused: the slot stays counted under the new client until the destructor counts
                // it out.
                if (!room) return false;
            }
        }
        if (room) room->shed();
        return true;
    }

    void readHead() {
        // Marking the connection as waiting makes it eligible to be shed while it sits idle
        // between requests.
        if (!setWaiting(true)) return close();
        // A fresh parser is made for each request, since a Beast parser handles only one message.
        m_parser.emplace();
        m_parser->header_limit(std::uint32_t(m_server.limits.headBytes));
        m_parser->body_limit(std::uint64_t(m_server.limits.bodyBytes));
        // One deadline for the whole head, however slowly its lines arrive.
        m_stream.expires_after(m_server.limits.head);
        http::async_read_header(m_stream, m_buffer, *m_parser,
                                beast::bind_front_handler(&HttpConnection::onHead, shared_from_this()));
    }

    void onHead(beast::error_code ec, std::size_t) {
        if (ec) return refuse(ec);
        // From here until the reply is written the connection cannot be chosen to make room.
        if (!setWaiting(false)) return close();
        if (m_server.limits.clientsFromForwardedFor && !countForwardedClient()) return answerError(503);
        // The body gets its own deadline, replacing the one set for the head.
        m_stream.expires_after(m_server.limits.body);
        http::async_read(m_stream, m_buffer, *m_parser,
                         beast::bind_front_handler(&HttpConnection::onBody, shared_from_this()));
    }

    // A read that failed: answer what the client can still use, else just close.
    void refuse(beast::error_code ec) {
        // When the peer is gone, timed out or the read was cancelled, there is no one to answer,
        // so the socket is just closed.
        if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::eof ||
            ec == net::error::operation_aborted || ec == net::error::connection_reset)
            return close();
        answerError(refusal(ec));
    }

    void onBody(beast::error_code ec, std::size_t) {
        if (ec) return refuse(ec);
        auto& message = m_parser->get();
        // Keep-alive and version are read before makeRequest moves the body out of the message.
        m_keepAlive = message.keep_alive();
        m_version = message.version();
        HttpRequest request = makeRequest(message);
        beast::error_code remoteError;
        const auto remote = m_stream.socket().remote_endpoint(remoteError);
        // remoteAddress is always the socket's peer, never the forwarded client; an endpoint error
        // leaves it unset.
        if (!remoteError) request.remoteAddress = remote.address().to_string();
        const HttpResponse response =
            answer(request, m_server.handler, m_server.errors, m_server.limits.bodyBytes, m_keepAlive);
        if (m_server.logger) m_server.logger(request, response);
        write(response);
    }

    void answerError(int status) {
        m_keepAlive = false;
        // The request's version may never have been parsed, so errors are always sent as HTTP/1.1
        // and followed by a close.
        m_version = 11;
        HttpResponse response;
        m_server.errors(status, response);
        write(response);
    }

    void write(const HttpResponse& response) {
        // The response is kept in a member because async_write reads it until the write completes.
        m_response.emplace(toMessage(response, m_version, m_keepAlive));
        m_stream.expires_after(m_server.limits.body);
        http::async_write(m_stream, *m_response,
                          beast::bind_front_handler(&HttpConnection::onWritten, shared_from_this()));
    }

    void onWritten(beast::error_code ec, std::size_t) {
        m_response.reset();
        // With keep-alive the same connection loops back to wait for the next request head.
        if (ec || !m_keepAlive) return close();
        readHead();
    }

    void close() {
        beast::error_code ignored;
        // Shutdown errors are ignored because the peer may already have closed the socket.
        m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        m_stream.close();
    }

    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    AsyncHttpServer::Impl& m_server;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::optional<http::response<http::string_body>> m_response;
    bool m_keepAlive = false;
    unsigned m_version = 11;
    std::list<AsyncHttpServer::Impl::Slot>::iterator m_slot;
    bool m_registered = false;
};

void AsyncHttpServer::Impl::accept() {
    // Each accepted socket gets its own strand, so one connection's handlers never run
    // concurrently.
    acceptor.async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
        // A cancelled accept or a closed acceptor ends the loop; any other error drops only that
        // socket and accepting goes on.
        if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
        if (!ec) admit(std::move(socket));
        accept();
    });
}

// One client opening connections it never uses must not take everyone's: past its share, or
// past the server's, the oldest connection that waits for a request makes room.
void AsyncHttpServer::Impl::admit(tcp::socket socket) {
    std::string client;
    // Behind a proxy the client is not known until the head names it, so the connection starts out
    // counted only in the total.
    if (!limits.clientsFromForwardedFor) {
        beast::error_code ec;
        const auto remote = socket.remote_endpoint(ec);
        // A socket whose peer address cannot be read is dropped without being tracked.
        if (ec) return;
        client = remote.address().to_string();
    }
    auto connection = std::make_shared<HttpConnection>(std::move(socket), *this);
    std::vector<std::shared_ptr<HttpConnection>> rooms;
    bool admitted = true;
    {
        std::lock_guard lock(slotsMutex);
        const auto room = [&](const std::string* of) {
            if (auto found = makeRoom(of))
                rooms.push_back(std::move(found));
            else
                admitted = false;
        };
        // The total limit is checked before the per-client one, so up to two connections may be
        // shed for one newcomer. With a limit of 2 and both connections busy, the newcomer is
        // refused and its socket closes when the local shared pointer goes.
        if (counted >= limits.connections) room(nullptr);
        const auto held = client.empty() ? perClient.end() : perClient.find(client);
        if (admitted && held != perClient.end() && held->second >= limits.connectionsPerClient) room(&client);
        if (admitted) {
            tracked.push_back(Slot{connection, client});
            ++counted;
            if (!client.empty()) ++perClient[client];
            // The slot is registered while slotsMutex is still held, so the destructor always
            // finds a valid slot.
            connection->registerAs(std::prev(tracked.end()));
        }
    }
    // Rooms already counted out go even when the newcomer does not get in.
    for (const auto& room : rooms) room->shed();
    if (admitted) connection->start();
}

AsyncHttpServer::AsyncHttpServer(Handler handler, ErrorHandler errors, Logger logger, Limits limits)
    : d(std::make_shared<Impl>()) {
    d->handler = std::move(handler);
    d->errors = std::move(errors);
    d->logger = std::move(logger);
    d->limits = limits;
}

AsyncHttpServer::~AsyncHttpServer() = default;

// Tries the host as a literal address first and otherwise resolves it, taking the first result.
// Returns the bound port, which is the system's choice when port is 0, or -1 with a message in
// error.
int AsyncHttpServer::bind(const QString& host, int port, QString* error) {
    const auto fail = [&](bool inUse) {
        if (error)
            *error =
                inUse ? QStringLiteral("cannot listen on %1:%2: address already in use").arg(host).arg(port)
                      : QStringLiteral("cannot listen on %1:%2").arg(host).arg(port);
        return -1;
    };
    beast::error_code ec;
    tcp::endpoint endpoint;
    const auto address = net::ip::make_address(host.toStdString(), ec);
    if (!ec) {
        endpoint = tcp::endpoint(address, std::uint16_t(port));
    } else {
        tcp::resolver resolver(d->ioc);
        const auto found = resolver.resolve(host.toStdString(), std::to_string(port), ec);
        if (ec || found.empty()) return fail(false);
        endpoint = found.begin()->endpoint();
    }
    d->acceptor.open(endpoint.protocol(), ec);
    if (ec) return fail(false);
    // Rebinding over connections in TIME_WAIT is fine; sharing a port with a live listener is not
    // (that would take SO_REUSEPORT, which is never set).
    d->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    d->acceptor.bind(endpoint, ec);
    if (ec) {
        const bool inUse = ec == net::error::address_in_use;
        d->acceptor.close(ec);
        return fail(inUse);
    }
    d->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return fail(false);
    return d->acceptor.local_endpoint().port();
}

bool AsyncHttpServer::run() {
    if (!d->acceptor.is_open()) return false;
    d->accept();
    std::vector<std::thread> threads;
    // limits.threads counts the calling thread too: with 4, three extra threads run the io_context
    // next to this one.
    for (int i = 1; i < d->limits.threads; ++i) threads.emplace_back([this] { d->ioc.run(); });
    d->ioc.run();
    for (auto& t : threads) t.join();
    // run returns once the io_context stops; true means stop() was called, false that it ran out
    // of work.
    return d->stopped.load();
}

std::vector<std::string> AsyncHttpServer::serveBytes(std::string_view bytes, const Handler& handler,
                                                     const ErrorHandler& errors, const Limits& limits) {
    std::vector<std::string> answers;
    beast::error_code ec;
    while (!bytes.empty()) {
        http::request_parser<http::string_body> parser;
        parser.header_limit(std::uint32_t(limits.headBytes));
        parser.body_limit(std::uint64_t(limits.bodyBytes));
        // Eager parsing reads the body in the same put calls as the head.
        parser.eager(true);
        while (!bytes.empty() && !parser.is_done()) {
            const std::size_t used = parser.put(net::buffer(bytes.data(), bytes.size()), ec);
            bytes.remove_prefix(used);
            if (ec == http::error::need_more) {
                ec = {};
                // Zero bytes used while more are needed means the rest is an incomplete message,
                // which put_eof then judges.
                if (used == 0) break;
                continue;
            }
            if (ec) break;
        }
        if (!parser.is_done() && !ec) {
            // The input ended: a connection would wait for the rest and time out.
            parser.put_eof(ec);
            if (!ec && !parser.is_done()) break;
        }
        std::ostringstream out;
        if (ec) {
            HttpResponse refused;
            errors(refusal(ec), refused);
            out << toMessage(refused, 11, false);
            answers.push_back(out.str());
            // After a refused request the remaining bytes are not parsed, as a connection would be
            // closed there.
            break;
        }
        bool keepAlive = parser.get().keep_alive();
        const unsigned version = parser.get().version();
        HttpRequest request = makeRequest(parser.get());
        // A fixed loopback address stands where a socket's peer address would be.
        request.remoteAddress = "127.0.0.1";
        out << toMessage(answer(request, handler, errors, limits.bodyBytes, keepAlive), version, keepAlive);
        answers.push_back(out.str());
        // Requests after one without keep-alive are ignored, matching a connection that closes
        // after replying.
        if (!keepAlive) break;
    }
    return answers;
}

void AsyncHttpServer::stop() {
    d->stopped = true;
    // Stopping the io_context makes run return on every thread, and the flag makes run report
    // true.
    d->ioc.stop();
}

}  // namespace orvane::server
