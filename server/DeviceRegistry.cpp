/*
 * Keeps devices and their playlists in one SQLite file. open() configures the connection and
 * creates the schema. After that, each method that touches the database takes m_mutex and works
 * through short-lived Statement objects, while the private helpers findDevice, findPlaylist and
 * freeMacFor expect that lock to be held already. Any SQLite failure inside a statement is thrown
 * as std::runtime_error. Devices are found by id, row or the twelve hex digits of their MAC, and
 * every playlist query is scoped by the owning device row.
 */
#include "DeviceRegistry.h"

#include "Secrets.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace orvane::backend {

namespace {

constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS devices (
    id INTEGER PRIMARY KEY,
    device_id TEXT NOT NULL UNIQUE,
    mac_address TEXT NOT NULL,
    mac_digits TEXT NOT NULL UNIQUE,
    device_key TEXT NOT NULL,
    pin_hash TEXT,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS playlists (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    url TEXT NOT NULL,
    is_protected INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS playlists_by_device ON playlists(device, id);
)sql";

// Prefixes SQLite's latest error text for the connection with the failing step, so the exception
// reads like "bind: <message>".
[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One prepared statement; values are always bound, never spliced into the text.
class Statement {
public:
    // Length -1 makes SQLite read the SQL up to its terminating zero; a failed prepare throws
    // instead of leaving a half-built object.
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int i, const QString& v) {
        const QByteArray utf8 = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // when this call returns.
        if (sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fail(m_db, "bind");
        return *this;
    }
    Statement& bind(int i, qint64 v) {
        if (sqlite3_bind_int64(m_stmt, i, v) != SQLITE_OK) fail(m_db, "bind");
        return *this;
    }

    // True while there is a row to read.
    bool step() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Any other code, such as a constraint violation on a duplicate device_id, throws. fail is
        // noreturn, so no return is needed after it.
        fail(m_db, "step");
    }

    QString text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
        // A NULL column comes back as a null pointer and becomes an empty QString; otherwise the
        // explicit byte count is used rather than stopping at a zero byte.
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
    }
    qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }
    bool isNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

DeviceRegistry::Playlist playlistFrom(const Statement& s) {
    // The column order must match the SELECT lists in playlists() and findPlaylist(): id, name,
    // url, is_protected.
    return {s.integer(0), s.text(1), s.text(2), s.integer(3) != 0};
}

qint64 now() {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace

std::unique_ptr<DeviceRegistry> DeviceRegistry::open(const QString& path, QString* error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // SQLite may still hand back a handle on failure, which is why db is closed on this path too.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot open database %1: %2")
                         .arg(path, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to five seconds for a lock held elsewhere before a statement gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    // FULL syncs the WAL at every commit, so a change is on disk before it is answered; NORMAL
    // would sync only at checkpoints and lose acknowledged changes to a power cut.
    const QByteArray setup =
        QByteArray("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;") + SCHEMA;
    if (sqlite3_exec(db, setup.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot prepare database %1: %2").arg(path, QString::fromUtf8(message));
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<DeviceRegistry>(new DeviceRegistry(db));
}

DeviceRegistry::~DeviceRegistry() {
    sqlite3_close(m_db);
}

QString DeviceRegistry::macDigits(const QString& macAddress) {
    QString digits;
    for (QChar c : macAddress) {
        if (c == u':' || c == u'-' || c == u'.' || c == u' ') continue;
        // Any other character rejects the whole text, so "AA:BB:CC:DD:EE:GG" gives an empty
        // result.
        if (!c.isDigit() && !(c.toUpper() >= u'A' && c.toUpper() <= u'F')) return {};
        digits.append(c.toUpper());
    }
    // "aa-bb-cc-dd-ee-ff" gives "AABBCCDDEEFF"; five octets give ten digits and so an empty
    // result.
    return digits.size() == 12 ? digits : QString();
}

std::optional<qint64> DeviceRegistry::playlistId(const QString& text) {
    // Eighteen digits at most keeps the value inside qint64. A leading zero is refused, so "042"
    // cannot also name playlist 42, and "0" falls out too.
    if (text.isEmpty() || text.size() > 18 || text[0] == u'0') return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    return text.toLongLong();
}

QString DeviceRegistry::playlistProblem(const QString& name, const QString& url) {
    const auto hasControl = [](const QString& s) {
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    };
    // Checks run in this order and the first failing one is reported. An empty name passes here,
    // so callers that require a name check it themselves.
    if (name.size() > 200) return QStringLiteral("the name is longer than 200 characters");
    if (hasControl(name)) return QStringLiteral("the name holds control characters");
    if (url.trimmed().isEmpty()) return QStringLiteral("the address is empty");
    // Emptiness and the scheme are judged on the trimmed address, but the length limit also counts
    // surrounding spaces.
    if (url.size() > 2048) return QStringLiteral("the address is longer than 2048 characters");
    if (hasControl(url)) return QStringLiteral("the address holds control characters");
    // Players open what is stored here: only web addresses, never a script or a local file.
    const QString scheme = QUrl(url.trimmed()).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QStringLiteral("the address must start with http:// or https://");
    return {};
}

// The three ways a device is looked up; the column text is one of these constants, never input.
namespace {
constexpr const char* BY_DEVICE_ID = "device_id";
constexpr const char* BY_MAC = "mac_digits";
constexpr const char* BY_ROW = "id";
}  // namespace

// Only the three constants above reach the column slot. T picks the bind overload: QString for the
// text columns, qint64 for the row. Callers must hold m_mutex.
template <typename T>
std::optional<DeviceRegistry::Device> DeviceRegistry::findDevice(const char* column, const T& value) {
    const QByteArray sql =
        QByteArray("SELECT id, device_id, mac_address, device_key, pin_hash FROM devices WHERE ") + column +
        " = ?1";
    Statement s(m_db, sql.constData());
    s.bind(1, value);
    if (!s.step()) return std::nullopt;
    // parentSynced becomes true once a pin hash is stored through setPinHash.
    return Device{s.integer(0), s.text(1), s.text(2), s.text(3), !s.isNull(4)};
}

std::optional<DeviceRegistry::Device> DeviceRegistry::findByDeviceId(const QString& deviceId) {
    std::lock_guard lock(m_mutex);
    return findDevice(BY_DEVICE_ID, deviceId);
}

std::optional<DeviceRegistry::Device> DeviceRegistry::findByRow(qint64 row) {
    std::lock_guard lock(m_mutex);
    return findDevice(BY_ROW, row);
}

std::optional<DeviceRegistry::Device> DeviceRegistry::findByMac(const QString& macAddress) {
    const QString digits = macDigits(macAddress);
    if (digits.isEmpty()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    return findDevice(BY_MAC, digits);
}

QString DeviceRegistry::freeMacFor(const QString& deviceId) {
    // The player builds its id from the adapter's address when it finds one; other ids get a stable stand-in.
    static const QRegularExpression fromAdapter(
        QStringLiteral("^orvane_([0-9A-Fa-f]{2}([:-])[0-9A-Fa-f]{2}(?:\\2[0-9A-Fa-f]{2}){4})$"));
    // The pattern wants "orvane_" then six hex pairs joined by one separator used throughout:
    // "orvane_aa:bb:cc:dd:ee:ff" matches, but "orvane_aa:bb-cc:dd:ee:ff" does not.
    const auto m = fromAdapter.match(deviceId);
    // Two ids can name one address (case, separator); the later one falls back to a derived address.
    for (int attempt = m.hasMatch() ? -1 : 0; attempt < 64; ++attempt) {
        const QString mac = attempt < 0 ? m.captured(1).toUpper() : Secrets::derivedMac(deviceId, attempt);
        Statement s(m_db, "SELECT 1 FROM devices WHERE mac_digits = ?1");
        s.bind(1, macDigits(mac));
        if (!s.step()) return mac;
    }
    throw std::runtime_error("no free MAC address");
}

DeviceRegistry::Device DeviceRegistry::registerDevice(const QString& deviceId) {
    std::lock_guard lock(m_mutex);
    // A known id returns its stored device unchanged, key included, so registering twice is
    // harmless.
    if (auto known = findDevice(BY_DEVICE_ID, deviceId)) return *known;
    const QString mac = freeMacFor(deviceId);
    Statement s(m_db,
                "INSERT INTO devices (device_id, mac_address, mac_digits, device_key, created_at) "
                "VALUES (?1, ?2, ?3, ?4, ?5)");
    s.bind(1, deviceId).bind(2, mac).bind(3, macDigits(mac)).bind(4, Secrets::deviceKey()).bind(5, now());
    s.step();
    // Re-reads the row so the returned Device carries the row id SQLite assigned.
    return *findDevice(BY_DEVICE_ID, deviceId);
}

std::vector<DeviceRegistry::Playlist> DeviceRegistry::playlists(qint64 device) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT id, name, url, is_protected FROM playlists WHERE device = ?1 ORDER BY id");
    s.bind(1, device);
    std::vector<Playlist> out;
    while (s.step()) out.push_back(playlistFrom(s));
    return out;
}

std::optional<DeviceRegistry::Playlist> DeviceRegistry::findPlaylist(qint64 device, qint64 id) {
    // Takes no lock: it is called only from methods that already hold m_mutex.
    Statement s(m_db, "SELECT id, name, url, is_protected FROM playlists WHERE device = ?1 AND id = ?2");
    s.bind(1, device).bind(2, id);
    if (!s.step()) return std::nullopt;
    return playlistFrom(s);
}

std::optional<DeviceRegistry::Playlist> DeviceRegistry::addPlaylist(qint64 device, const QString& name,
                                                                    const QString& url, bool isProtected) {
    std::lock_guard lock(m_mutex);
    Statement count(m_db, "SELECT COUNT(*) FROM playlists WHERE device = ?1");
    count.bind(1, device);
    count.step();
    // Counting and inserting under one lock keeps two concurrent adds from both passing at 199 and
    // ending at 201.
    if (count.integer(0) >= MAX_PLAYLISTS) return std::nullopt;
    // AUTOINCREMENT never hands out an id twice, so a deleted playlist's id stays dead; ids start at 1.
    Statement s(
        m_db,
        "INSERT INTO playlists (device, name, url, is_protected, created_at) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.bind(1, device).bind(2, name).bind(3, url).bind(4, qint64(isProtected ? 1 : 0)).bind(5, now());
    s.step();
    // last_insert_rowid is per connection, and the held lock makes it this insert's row.
    return findPlaylist(device, sqlite3_last_insert_rowid(m_db));
}

DeviceRegistry::Change DeviceRegistry::updatePlaylist(qint64 device, qint64 id, const QString& name,
                                                      const QString& url, std::optional<bool> protect,
                                                      bool lockedToo, Playlist* stored) {
    std::lock_guard lock(m_mutex);
    const auto current = findPlaylist(device, id);
    if (!current) return Change::NotFound;
    if (current->isProtected && !lockedToo) return Change::Protected;
    Statement s(m_db,
                "UPDATE playlists SET name = ?1, url = ?2, is_protected = ?3 WHERE device = ?4 AND id = ?5");
    // An empty protect keeps the stored flag: a protected playlist updated with no protect value
    // writes 1 again.
    s.bind(1, name).bind(2, url).bind(3, qint64(protect.value_or(current->isProtected) ? 1 : 0));
    s.bind(4, device).bind(5, id);
    s.step();
    if (stored) *stored = *findPlaylist(device, id);
    return Change::Done;
}

DeviceRegistry::Change DeviceRegistry::deletePlaylist(qint64 device, qint64 id, bool lockedToo) {
    std::lock_guard lock(m_mutex);
    const auto current = findPlaylist(device, id);
    if (!current) return Change::NotFound;
    if (current->isProtected && !lockedToo) return Change::Protected;
    Statement s(m_db, "DELETE FROM playlists WHERE device = ?1 AND id = ?2");
    s.bind(1, device).bind(2, id);
    // The device column in the WHERE keeps one device from deleting another's playlist by id
    // alone.
    s.step();
    return Change::Done;
}

void DeviceRegistry::setPinHash(qint64 device, const QString& pinHash) {
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "UPDATE devices SET pin_hash = ?1 WHERE id = ?2");
    s.bind(1, pinHash).bind(2, device);
    s.step();
}

}  // namespace orvane::backend
