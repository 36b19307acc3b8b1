#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct sqlite3;

namespace orvane::backend {

// Devices and their playlists, kept in one SQLite file.
class DeviceRegistry {
public:
    struct Device {
        qint64 row = 0;
        QString deviceId;
        QString macAddress;
        QString deviceKey;
        bool parentSynced = false;
    };

    struct Playlist {
        qint64 id = 0;
        QString name;
        QString url;
        bool isProtected = false;
    };

    enum class Change { Done, NotFound, Protected };

    // Enough for any household; stops one device from filling the disk.
    static constexpr int MAX_PLAYLISTS = 200;

    // Null and a reason when the file cannot be opened or prepared.
    static std::unique_ptr<DeviceRegistry> open(const QString& path, QString* error);
    ~DeviceRegistry();

    DeviceRegistry(const DeviceRegistry&) = delete;
    DeviceRegistry& operator=(const DeviceRegistry&) = delete;

    // The device with this id, registered now if it is new.
    Device registerDevice(const QString& deviceId);
    std::optional<Device> findByDeviceId(const QString& deviceId);
    std::optional<Device> findByRow(qint64 row);
    // Compares the twelve hex digits only, whatever the separators.
    std::optional<Device> findByMac(const QString& macAddress);

    std::vector<Playlist> playlists(qint64 device);
    // Nothing when the device already holds MAX_PLAYLISTS.
    std::optional<Playlist> addPlaylist(qint64 device, const QString& name, const QString& url,
                                        bool isProtected);
    // `lockedToo` lets the owner's web page change a protected playlist; `protect` keeps the flag when empty.
    Change updatePlaylist(qint64 device, qint64 id, const QString& name, const QString& url,
                          std::optional<bool> protect, bool lockedToo, Playlist* stored = nullptr);
    Change deletePlaylist(qint64 device, qint64 id, bool lockedToo);

    void setPinHash(qint64 device, const QString& pinHash);

    // Empty when a playlist may be stored like this, else what is wrong with it.
    static QString playlistProblem(const QString& name, const QString& url);

    // The stored playlist a decimal id text names, or nothing when the text cannot name one.
    static std::optional<qint64> playlistId(const QString& text);

    // Twelve upper-case hex digits, or empty when the text is not a MAC address.
    static QString macDigits(const QString& macAddress);

private:
    explicit DeviceRegistry(sqlite3* db) : m_db(db) {}

    template <typename T>
    std::optional<Device> findDevice(const char* column, const T& value);
    std::optional<Playlist> findPlaylist(qint64 device, qint64 id);
    QString freeMacFor(const QString& deviceId);

    sqlite3* m_db;
    std::mutex m_mutex;
};

}  // namespace orvane::backend
