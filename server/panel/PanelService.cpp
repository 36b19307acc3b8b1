/*
 * Serves the demo panel over HTTP: the player API, the M3U export, the XMLTV guide, live, catch-up
 * and file streams, generated images, update files and TMDB-shaped answers. Impl owns the
 * catalogue and everything built from it. The constructor keeps the options, start builds the
 * catalogue, answers, guide and media, registers the routes and binds, run serves, and stop ends
 * it. Missing or unusable media only leaves the stream routes answering 503. Long answers are
 * chunked content providers that poll the shared `stopping` flag, so stop() can end them while
 * they sleep or stream.
 */
#include "PanelService.h"

#include "DemoCatalogue.h"
#include "DemoMedia.h"
#include "LiveLoop.h"
#include "PanelAnswers.h"
#include "PanelClock.h"
#include "PosterImage.h"
#include "ProgrammeGuide.h"
#include "TmdbStandIn.h"
#include "UpdateFiles.h"
#include "common/LogText.h"
#include "common/ServerRunner.h"

#include <httplib.h>

#include <QUrl>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>

namespace orvane::panel {

namespace {

using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using Section = DemoCatalogue::Section;

constexpr const char* kJson = "application/json";
constexpr const char* kHtml = "text/html; charset=UTF-8";
// The most any single write puts out in streamed, paced, live, recording and file answers.
constexpr size_t kChunk = 256 * 1024;
// Lists longer than this are written while they are sent instead of all at once.
constexpr int kStreamAbove = 5000;

using orvane::server::printable;

// A stream path "/KIND/USER/PASSWORD/ID.EXT", read from the raw request target: the library's
// decoded path would turn an encoded "/" in the account into a separator.
struct StreamPath {
    std::string username;
    std::string password;
    std::string id;
    std::string extension;
};

// The query is cut off before matching, the first segment must equal `kind`, the id is 1 to 15
// digits and the extension 1 to 5 letters or digits. The account is percent-decoded only after
// matching, so "/movie/demo/pa%2Fss/12.mkv" yields password "pa/ss", id "12", extension "mkv".
std::optional<StreamPath> streamPath(const Request& req, std::string_view kind) {
    static const std::regex shape(R"(/([a-z]+)/([^/?#]+)/([^/?#]+)/(\d{1,15})\.([A-Za-z0-9]{1,5}))");
    const std::string raw = req.target.substr(0, req.target.find('?'));
    std::smatch m;
    if (!std::regex_match(raw, m, shape) || m.str(1) != kind) return std::nullopt;
    auto decoded = [](const std::string& segment) {
        return QUrl::fromPercentEncoding(QByteArray::fromStdString(segment)).toStdString();
    };
    return StreamPath{decoded(m[2]), decoded(m[3]), m[4], m[5]};
}

// Ids in requests are digits only; anything else names nothing.
int64_t idOf(const std::string& text) {
    // At most 15 digits keeps v below 10^15, far inside int64_t. Empty text or any non-digit gives
    // -1, which the duration and archive checks reject as below their minimum.
    if (text.empty() || text.size() > 15) return -1;
    int64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

struct PanelService::Impl {
    Options options;
    std::string username;
    std::string password;
    PanelClock clock;
    std::unique_ptr<DemoCatalogue> catalogue;
    std::unique_ptr<PanelAnswers> answers;
    std::unique_ptr<ProgrammeGuide> guide;
    std::unique_ptr<TmdbStandIn> tmdb;
    UpdateFiles updates = UpdateFiles::make();
    DemoMedia media;
    std::unique_ptr<LiveLoop> live;
    PanelAnswers::Account account;
    httplib::Server server;
    int port = -1;
    std::atomic<bool> stopping = false;
    std::mutex logMutex;

    bool authorised(const std::string& user, const std::string& pass) const {
        return user == username && pass == password;
    }

    // Target and header values pass through printable() before logging. The mutex keeps lines from
    // different worker threads whole, and the flush makes each line visible as soon as the request
    // arrives.
    void log(const Request& req) {
        std::string line =
            req.method + ' ' + printable(req.target) + " ua=" + printable(req.get_header_value("User-Agent"));
        // The player's media engine names its user agent in a header of its own.
        if (req.has_header("http-user-agent"))
            line += " http-user-agent=" + printable(req.get_header_value("http-user-agent"));
        line += '\n';
        std::lock_guard lock(logMutex);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }

    std::string authority() const {
        const std::string host = options.host.toStdString();
        // An IPv6 literal is bracketed: host "::1" on port 8766 gives "[::1]:8766".
        return (host.find(':') != std::string::npos ? '[' + host + ']' : host) + ':' + std::to_string(port);
    }

    // Addresses in answers use the host the client asked for, so they work however it reached us.
    PanelAnswers::Links links(const Request& req) const {
        // Accepts a host name or a bracketed IPv6 literal, each with an optional port. Anything
        // else, including a missing Host header, is replaced by the listening address.
        static const std::regex plausible(R"(([A-Za-z0-9.\-]{1,253}|\[[0-9A-Fa-f:.]{2,45}\])(:[0-9]{1,5})?)");
        std::string host = req.get_header_value("Host");
        if (!std::regex_match(host, plausible)) host = authority();
        return {"http://" + host, username, password};
    }

    const char* listType() const { return options.htmlLists ? kHtml : kJson; }

    // Up to kStreamAbove items, the whole text is built and sent as one body. Above that, the
    // stream moves into a shared_ptr so the copyable provider lambda can keep it after this call
    // returns. Each call writes at most kChunk bytes and signals done after the last piece.
    void sendText(Response& res, std::unique_ptr<TextStream> text, int items, const char* type) {
        if (items <= kStreamAbove) {
            res.set_content(text->all(), type);
            return;
        }
        std::shared_ptr<TextStream> shared = std::move(text);
        res.set_chunked_content_provider(type, [this, shared](size_t, DataSink& sink) {
            if (stopping) return false;
            std::string chunk;
            const bool more = shared->next(chunk, kChunk);
            if (!chunk.empty() && !sink.write(chunk.data(), chunk.size())) return false;
            if (!more) sink.done();
            return true;
        });
    }

    // Writes an answer piece by piece, each piece no sooner than the bytes before it are due at
    // options.throttle bytes per second. `next` appends about `piece` bytes; false once all is out.
    void sendPaced(Response& res, const char* type, std::function<bool(std::string&, size_t)> next) {
        struct Pace {
            std::function<bool(std::string&, size_t)> next;
            std::optional<std::chrono::steady_clock::time_point> start;
            uint64_t sent = 0;
        };
        auto pace = std::make_shared<Pace>();
        pace->next = std::move(next);
        const int64_t rate = options.throttle;
        // About twenty pieces a second, so the rate holds over short answers too.
        const size_t piece = size_t(std::clamp<int64_t>(rate / 20, 256, int64_t(kChunk)));
        res.set_chunked_content_provider(type, [this, pace, rate, piece](size_t, DataSink& sink) {
            using namespace std::chrono;
            // The clock starts at the first write, so any delay before the library begins sending
            // is not charged against the rate.
            if (!pace->start) pace->start = steady_clock::now();
            // Each piece is due sent/rate seconds after the start. After 10000 bytes at 5000 bytes
            // a second, the next piece waits until two seconds after the start, and the first
            // piece goes at once.
            const auto due = *pace->start + duration_cast<steady_clock::duration>(
                                                duration<double>(double(pace->sent) / double(rate)));
            // Short naps, so a stop is not held up by a slow answer.
            for (auto now = steady_clock::now(); !stopping && now < due; now = steady_clock::now())
                std::this_thread::sleep_for(std::min<steady_clock::duration>(due - now, milliseconds(50)));
            if (stopping) return false;
            std::string chunk;
            const bool more = pace->next(chunk, piece);
            if (!chunk.empty() && !sink.write(chunk.data(), chunk.size())) return false;
            pace->sent += chunk.size();
            if (!more) sink.done();
            return true;
        });
    }

    // A catalogue list: as it is, or paced when the panel was started with a throttle.
    void sendList(Response& res, std::string text, const char* type) {
        if (options.throttle <= 0) {
            res.set_content(std::move(text), type);
            return;
        }
        auto whole = std::make_shared<std::string>(std::move(text));
        auto offset = std::make_shared<size_t>(0);
        sendPaced(res, type, [whole, offset](std::string& out, size_t piece) {
            // string::append copies only what remains, so the last piece may be short and push
            // offset past the end; the following call then returns false.
            if (*offset >= whole->size()) return false;
            out.append(*whole, *offset, piece);
            *offset += piece;
            return true;
        });
    }
    // With no throttle, this behaves like sendText, chunked only above kStreamAbove. With a
    // throttle, every list is paced, whatever its length.
    void sendList(Response& res, std::unique_ptr<TextStream> text, int items, const char* type) {
        if (options.throttle <= 0) {
            sendText(res, std::move(text), items, type);
            return;
        }
        std::shared_ptr<TextStream> shared = std::move(text);
        sendPaced(res, type, [shared](std::string& out, size_t piece) { return shared->next(out, piece); });
    }

    void playerApi(const Request& req, Response& res) {
        // A wrong account still gets a JSON body, the refusal answer, rather than an HTTP error
        // status.
        if (!authorised(req.get_param_value("username"), req.get_param_value("password"))) {
            res.set_content(PanelAnswers::loginRefused(), kJson);
            return;
        }
        const std::string action = req.get_param_value("action");
        const auto l = links(req);
        if (action.empty())
            res.set_content(answers->login(account, options.host.toStdString(), port), kJson);
        else if (action == "get_live_categories")
            sendList(res, answers->categories(Section::Live), listType());
        else if (action == "get_vod_categories")
            sendList(res, answers->categories(Section::Movie), listType());
        else if (action == "get_series_categories")
            sendList(res, answers->categories(Section::Series), listType());
        else if (action == "get_live_streams")
            // Real panels label this one list as HTML; the player reads it all the same.
            sendList(res, answers->liveStreams(l), catalogue->channelCount(), kHtml);
        else if (action == "get_vod_streams")
            sendList(res, answers->vodStreams(l), catalogue->movieCount(), listType());
        else if (action == "get_series")
            sendList(res, answers->seriesList(l), catalogue->seriesCount(), listType());
        else if (action == "get_vod_info")
            res.set_content(answers->vodInfo(l, idOf(req.get_param_value("vod_id"))), kJson);
        else if (action == "get_series_info")
            res.set_content(answers->seriesInfo(l, idOf(req.get_param_value("series_id"))), kJson);
        else if (action == "get_simple_data_table") {
            // A stream id that names no channel gives an empty index and a null channel pointer to
            // the guide.
            const auto index = catalogue->channelIndex(idOf(req.get_param_value("stream_id")));
            // The channel is copied into a local optional so the pointer handed to the guide stays
            // valid during that call.
            const auto channel = index ? std::optional(catalogue->channel(*index)) : std::nullopt;
            res.set_content(guide->simpleDataTable(channel ? &*channel : nullptr, PanelClock::now()), kJson);
        } else
            res.set_content("[]", kJson);  // what panels answer to actions they do not know
    }

    void m3u(const Request& req, Response& res) {
        if (!authorised(req.get_param_value("username"), req.get_param_value("password"))) {
            res.status = 401;
            return;
        }
        res.set_header("Content-Disposition", "attachment; filename=\"playlist_" + username + "_plus.m3u\"");
        // The catalogue's size decides whether the export is streamed in chunks. The export is
        // never paced by the throttle.
        sendText(res, answers->m3u(links(req)), catalogue->size(), "audio/x-mpegurl");
    }

    // Endless live answer: one repeat at once to fill the player's buffer, then real time, so a
    // viewer costs a sleeping thread and no encoding.
    void sendLive(Response& res) {
        struct Progress {
            uint64_t next = 0;
            std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        };
        auto progress = std::make_shared<Progress>();
        const LiveLoop* loop = live.get();
        res.set_header("Cache-Control", "no-cache");
        res.set_chunked_content_provider("video/mp2t", [this, progress, loop](size_t, DataSink& sink) {
            // Packets per second of real time. The target is that rate times the elapsed time plus
            // one whole loop, so the first calls send a full repeat at once. With 1000 packets per
            // 10-second loop, three seconds in the target is 300 + 1000 = 1300 packets.
            const double perSecond = double(loop->packetsPerLoop()) / loop->periodSeconds();
            while (!stopping) {
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - progress->start).count();
                const uint64_t due = uint64_t(elapsed * perSecond) + loop->packetsPerLoop();
                if (due > progress->next) {
                    // Each call writes at most kChunk / PacketSize packets and returns whether the
                    // write succeeded, so a closed connection ends the answer.
                    const uint64_t count =
                        std::min<uint64_t>(due - progress->next, kChunk / LiveLoop::PacketSize);
                    std::string chunk;
                    loop->append(chunk, progress->next, count);
                    progress->next += count;
                    return sink.write(chunk.data(), chunk.size());
                }
                // Nothing is due yet: wait 40 ms and look again. The loop ends with false once
                // stopping is set.
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
            return false;
        });
    }

    // A finished programme is a file of known length made of repeats of the clip, so the player
    // can seek in it with ranges.
    void sendRecording(Response& res, int minutes) {
        const LiveLoop* loop = live.get();
        // Minutes of loops rounded up to whole packets: 30 minutes of a 10-second, 1000-packet
        // loop is 180000 packets, which fixes the length the Range requests seek within.
        const uint64_t packets =
            uint64_t(std::ceil(minutes * 60.0 / loop->periodSeconds() * double(loop->packetsPerLoop())));
        res.set_header("Accept-Ranges", "bytes");
        res.set_content_provider(packets * LiveLoop::PacketSize, "video/mp2t",
                                 [this, loop](size_t offset, size_t length, DataSink& sink) {
                                     if (stopping) return false;
                                     // A range may start inside a packet. The read starts at the
                                     // packet that holds `offset` and takes enough packets to
                                     // cover skip + want bytes, then writes from byte `skip`. With
                                     // offset = PacketSize + 10 and want = 100, it starts at
                                     // packet 1 and writes bytes 10 to 109 of what it fetched.
                                     const size_t skip = offset % LiveLoop::PacketSize;
                                     const size_t want = std::min(length, kChunk);
                                     std::string chunk;
                                     loop->append(
                                         chunk, offset / LiveLoop::PacketSize,
                                         (skip + want + LiveLoop::PacketSize - 1) / LiveLoop::PacketSize);
                                     return sink.write(chunk.data() + skip, want);
                                 });
    }

    static void sendFile(Response& res, const DemoMedia::Blob& blob, const char* type) {
        res.set_header("Accept-Ranges", "bytes");
        res.set_content_provider(blob->size(), type, [blob](size_t offset, size_t length, DataSink& sink) {
            // At most kChunk bytes are written per call, and the library asks again from the new
            // offset for the rest of the range.
            return sink.write(blob->data() + offset, std::min(length, kChunk));
        });
    }

    void timeshift(const Request& req, Response& res) {
        if (!authorised(req.get_param_value("username"), req.get_param_value("password"))) {
            res.status = 401;
            return;
        }
        const auto index = catalogue->channelIndex(idOf(req.get_param_value("stream")));
        const auto start = clock.parseTimeshiftStart(req.get_param_value("start"));
        const int64_t minutes = idOf(req.get_param_value("duration"));
        // A malformed start or a duration outside 1 to 1440 minutes answers 400, and that check
        // comes before the unknown-channel 404.
        if (!start || minutes < 1 || minutes > 24 * 60) {
            res.status = 400;
            return;
        }
        if (!index) {
            res.status = 404;
            return;
        }
        const auto channel = catalogue->channel(*index);
        const int64_t now = PanelClock::now();
        // Only what the archive still holds: started within its days, and already begun.
        if (!channel.archive || *start < now - int64_t(channel.archiveDays) * 86400 - 3600 || *start >= now) {
            res.status = 404;
            return;
        }
        // 503 comes only after the request has otherwise proved valid.
        if (!live) {
            res.status = 503;
            return;
        }
        sendRecording(res, int(minutes));
    }

    // The catch-up addresses of the M3U export: "?utc=START&lutc=NOW" on the live address plays
    // the archive from START, as long as the programme is in the channel's archive.
    void archive(const Request& req, Response& res, int index) {
        const int64_t start = idOf(req.get_param_value("utc"));
        const int64_t asked = req.has_param("lutc") ? idOf(req.get_param_value("lutc")) : PanelClock::now();
        const auto channel = catalogue->channel(index);
        const int64_t now = PanelClock::now();
        if (start < 0 || asked < 0) {
            res.status = 400;
            return;
        }
        if (!channel.archive || start < now - int64_t(channel.archiveDays) * 86400 - 3600 || start >= now) {
            res.status = 404;
            return;
        }
        // The recording runs from start to the later of lutc and now, in whole minutes clamped to
        // 1..1440. A start 90 minutes ago gives 90 minutes, and one 20 seconds ago gives 0, raised
        // to 1.
        const int64_t minutes = std::clamp<int64_t>((std::max(asked, now) - start) / 60, 1, 24 * 60);
        sendRecording(res, int(minutes));
    }

    void routes() {
        server.set_pre_routing_handler([this](const Request& req, Response&) {
            log(req);
            // Answers go out uncompressed: the library's brotli at its top quality takes minutes
            // over a large list, and on loopback compression gains nothing. The request object
            // itself is not const, only the view the library hands out.
            const_cast<Request&>(req).headers.erase("Accept-Encoding");
            // Unhandled lets every request go on to the route handlers once it has been logged.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.Get("/player_api.php", [this](const Request& req, Response& res) { playerApi(req, res); });
        server.Post("/player_api.php", [this](const Request& req, Response& res) { playerApi(req, res); });
        server.Get("/get.php", [this](const Request& req, Response& res) { m3u(req, res); });
        server.Post("/get.php", [this](const Request& req, Response& res) { m3u(req, res); });

        // The decoded path decides only the kind; streamPath() reads the account from the raw one.
        server.Get(R"(/live/.+)", [this](const Request& req, Response& res) {
            const auto path = streamPath(req, "live");
            if (!path || path->extension != "ts")
                res.status = 404;
            else if (!authorised(path->username, path->password))
                res.status = 401;
            else if (!catalogue->channelIndex(idOf(path->id)))
                res.status = 404;
            else if (!live)
                res.status = 503;
            else if (req.has_param("utc"))
                archive(req, res, *catalogue->channelIndex(idOf(path->id)));
            else
                sendLive(res);
        });
        // A channel whose stream only a player sending the user agent from its option line gets.
        server.Get(R"(/box/live/.+)", [this](const Request& req, Response& res) {
            // Drops the four-character "/box" prefix from the raw target and parses the rest in a
            // scratch Request, so the same account and id rules apply. The user agent must match
            // exactly and is checked after the account.
            const std::string raw = req.target.substr(4);
            Request inner;
            inner.target = raw;
            const auto path = streamPath(inner, "live");
            if (!path || path->extension != "ts")
                res.status = 404;
            else if (!authorised(path->username, path->password))
                res.status = 401;
            else if (req.get_header_value("User-Agent") != PanelAnswers::kBoxUserAgent)
                res.status = 403;
            else if (!catalogue->channelIndex(idOf(path->id)))
                res.status = 404;
            else if (!live)
                res.status = 503;
            else
                sendLive(res);
        });
        server.Get("/xmltv.php", [this](const Request& req, Response& res) {
            if (!authorised(req.get_param_value("username"), req.get_param_value("password"))) {
                res.status = 401;
                return;
            }
            res.set_header("Content-Disposition", "attachment; filename=\"guide.xml.gz\"");
            // The guide is built and compressed again for every request, for the current moment.
            res.set_content(ProgrammeGuide::gzip(guide->xmltv(*catalogue, PanelClock::now())),
                            "application/gzip");
        });
        server.Get(R"(/movie/.+)", [this](const Request& req, Response& res) {
            const auto path = streamPath(req, "movie");
            // The index is looked up only when the path parsed. The mkv blob stands for whether
            // the movie media is ready, and the catalogue entry's extension picks mp4 or mkv.
            const auto index = path ? catalogue->movieIndex(idOf(path->id)) : std::nullopt;
            if (!path)
                res.status = 404;
            else if (!authorised(path->username, path->password))
                res.status = 401;
            else if (!index)
                res.status = 404;
            else if (!media.movieMkv())
                res.status = 503;
            else if (catalogue->movie(*index).extension == "mp4")
                sendFile(res, media.movieMp4(), "video/mp4");
            else
                sendFile(res, media.movieMkv(), "video/x-matroska");
        });
        server.Get(R"(/series/.+)", [this](const Request& req, Response& res) {
            const auto path = streamPath(req, "series");
            if (!path)
                res.status = 404;
            else if (!authorised(path->username, path->password))
                res.status = 401;
            else if (!catalogue->episodeById(idOf(path->id)))
                res.status = 404;
            else if (!media.episode())
                res.status = 503;
            else
                sendFile(res, media.episode(), "video/mp4");
        });
        server.Get("/streaming/timeshift.php",
                   [this](const Request& req, Response& res) { timeshift(req, res); });

        server.Get(R"(/images/(live|movie|series|season|episode|backdrop)/(\d{1,15})\.png)",
                   [](const Request& req, Response& res) {
                       const std::string kind = req.matches[1];
                       // The seed comes from the kind's first two letters and the id, so the same
                       // address always draws the same picture. Episode and backdrop are 192×108,
                       // live is 96×96, and the rest are 120×180.
                       const uint64_t seed = DemoCatalogue::hash(uint64_t(kind[0]) << 8 | uint64_t(kind[1]),
                                                                 uint64_t(idOf(req.matches[2])));
                       const bool wide = kind == "episode" || kind == "backdrop";
                       const bool square = kind == "live";
                       res.set_header("Cache-Control", "max-age=86400");
                       res.set_content(PosterImage::png(wide     ? 192
                                                        : square ? 96
                                                                 : 120,
                                                        wide     ? 108
                                                        : square ? 96
                                                                 : 180,
                                                        seed),
                                       "image/png");
                   });
        // The update download: a signed demo installer and a tampered copy, with their signatures.
        auto file = [](const std::string& body, const char* type) {
            // The body is captured by reference to a member of `updates`, which lives as long as
            // Impl and the server; each response copies it.
            return [&body, type](const Request&, Response& res) { res.set_content(body, type); };
        };
        server.Get("/update/orvane-installer.run", file(updates.installer, "application/octet-stream"));
        server.Get("/update/orvane-installer.run.sig",
                   file(updates.installerSignature, "application/octet-stream"));
        server.Get("/update/tampered.run", file(updates.tampered, "application/octet-stream"));
        server.Get("/update/tampered.run.sig", file(updates.tamperedSignature, "application/octet-stream"));
        server.Get("/update/public-key", file(updates.publicKeyBase64, "text/plain"));
        server.Get(R"(/tmdb-images/[A-Za-z0-9_./\-]{1,200})", [](const Request& req, Response& res) {
            res.set_header("Cache-Control", "max-age=86400");
            // The seed is the hash of the path, so the same path gives the same picture within one
            // run.
            res.set_content(PosterImage::png(88, 132, std::hash<std::string>{}(req.path)), "image/png");
        });
        server.Get(R"(/tmdb/3/movie/(\d{1,10})/credits)", [this](const Request& req, Response& res) {
            const int64_t id = idOf(req.matches[1]);
            // The pattern allows only digits, so only an id of 0 reaches this branch; it gets the
            // not-found body with status 404.
            if (id <= 0) {
                res.status = 404;
                return res.set_content(TmdbStandIn::notFound(), "application/json;charset=utf-8");
            }
            res.set_content(tmdb->movieCredits(id), "application/json;charset=utf-8");
        });
        server.Get(R"(/tmdb/3/person/(\d{1,10})/movie_credits)", [this](const Request& req, Response& res) {
            const int64_t id = idOf(req.matches[1]);
            if (id <= 0) {
                res.status = 404;
                return res.set_content(TmdbStandIn::notFound(), "application/json;charset=utf-8");
            }
            res.set_content(tmdb->personMovieCredits(id), "application/json;charset=utf-8");
        });

        server.set_error_handler(httplib::Server::HandlerWithResponse([](const Request& req, Response& res) {
            // Fills in a body only for /tmdb/ paths whose error response has none yet; every other
            // error keeps the library's default handling.
            if (!res.body.empty() || req.path.rfind("/tmdb/", 0) != 0)
                return httplib::Server::HandlerResponse::Unhandled;
            res.set_content(TmdbStandIn::notFound(), "application/json;charset=utf-8");
            return httplib::Server::HandlerResponse::Handled;
        }));
        // Logs the method, path and exception text to stderr and answers 500.
        server.set_exception_handler([](const Request& req, Response& res, std::exception_ptr ep) {
            try {
                std::rethrow_exception(ep);
            } catch (...) {
                std::fprintf(stderr, "orvane-panel: %s %s failed: %s\n", req.method.c_str(),
                             printable(req.path).c_str(), orvane::server::caughtText().c_str());
            }
            res.status = 500;
        });
    }
};

// Only the options, the account as std::string and the clock are set up here; the catalogue,
// answers and routes wait for start().
PanelService::PanelService(Options options) : d(std::make_unique<Impl>()) {
    d->options = std::move(options);
    d->username = d->options.username.toStdString();
    d->password = d->options.password.toStdString();
    d->clock = PanelClock(d->options.timeOffsetSeconds);
}

PanelService::~PanelService() = default;

bool PanelService::start(QString* error) {
    // The answers and tmdb objects refer to the catalogue, and the answers and guide refer to the
    // clock. The catalogue is declared before them in Impl, so it is destroyed after them.
    d->catalogue = std::make_unique<DemoCatalogue>(
        d->options.size, d->options.liveCategories, d->options.movieCategories,
        DemoCatalogue::LongSeries{d->options.longSeasons, d->options.longEpisodes});
    d->answers = std::make_unique<PanelAnswers>(*d->catalogue, d->clock);
    d->guide = std::make_unique<ProgrammeGuide>(d->clock);
    d->tmdb = std::make_unique<TmdbStandIn>(*d->catalogue);
    const int64_t now = PanelClock::now();
    d->account.username = d->username;
    d->account.password = d->password;
    // The account dates are relative to start-up: created 30 days ago, expiring a year from now.
    d->account.createdAt = now - 30 * 86400;
    d->account.expiresAt = now + 365 * 86400;

    QString mediaError;
    // Media failure is not fatal: `live` stays null and the handlers that need it answer 503.
    if (d->media.prepare(d->options.mediaDir, &mediaError)) {
        auto loop = std::make_unique<LiveLoop>(d->media.live());
        if (loop->valid())
            d->live = std::move(loop);
        else
            std::fprintf(stderr,
                         "orvane-panel: the live clip is not a usable MPEG-TS file; live streams are off\n");
    } else {
        std::fprintf(stderr, "orvane-panel: no demo media (%s); streams answer 503\n",
                     qPrintable(mediaError));
    }

    d->routes();
    // Each live viewer holds a worker for as long as it watches.
    d->server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    // Request bodies are capped at 64 KiB.
    d->server.set_payload_max_length(64 * 1024);
    // Idle keep-alive connections hold a worker; a short wait lets a stop finish quickly.
    d->server.set_keep_alive_timeout(2);
    // A paused player stops reading; give it a while before the answer is dropped.
    d->server.set_write_timeout(30);

    // Port 0 binds a free port, and the chosen port is returned; start succeeds only with a
    // positive port.
    d->port = orvane::server::bindListen(d->server, d->options.host, d->options.port, error);
    return d->port > 0;
}

QString PanelService::address() const {
    return QStringLiteral("http://%1/").arg(QString::fromStdString(d->authority()));
}

bool PanelService::run() {
    // Blocks, serving on the bound socket, until stop() is called.
    return d->server.listen_after_bind();
}

void PanelService::stop() {
    // The flag is set before the server stops, so providers sleeping in their loops see it and
    // return false instead of holding workers.
    d->stopping = true;
    d->server.stop();
}

}  // namespace orvane::panel
