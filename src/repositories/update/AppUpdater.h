#pragma once

#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QIODevice;
class QNetworkAccessManager;

namespace orvane {

// Brings a newer version: a store build opens its store page; any other build downloads the
// installer with its detached Ed25519 signature, and only an installer whose signature verifies
// against the publisher's key is made executable and run.
class AppUpdater : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        OpenedStore,  // the store page was handed to the system
        Installed,    // the installer ran and ended with code 0
        Failed,       // anything else; nothing was started or the installer failed
    };
    Q_ENUM(Outcome)

    struct Settings {
        bool storeBuild = false;
        QUrl storePage;
        QUrl installerUrl;  // the signature is the same address + ".sig"
        QString installerVersion;
        QByteArray publicKey;  // the publisher's 32 raw Ed25519 bytes
        QString directory;     // where a private folder for the installer is made
        qint64 maxInstallerBytes = qint64(512) << 20;
        int idleTimeoutMs = 60000;  // a download that sends nothing this long fails
    };
    static constexpr int kSignatureSize = 64;
    static constexpr int kPublicKeySize = 32;

    // From the deployment settings: STORE_PAGE_URL, INSTALLER_URL, INSTALLER_VERSION,
    // UPDATE_PUBLIC_KEY (Base64), INSTALLER_MAX_MB and the system's temporary directory.
    static Settings fromEnvironment();

    explicit AppUpdater(Settings settings, QObject* parent = nullptr);
    ~AppUpdater() override;

    // How a store page or address is opened (the system browser unless replaced).
    void setOpenUrl(std::function<bool(const QUrl&)> open) { m_openUrl = std::move(open); }
    // Called with true before the download and false once it has ended.
    void setProgress(std::function<void(bool)> progress) { m_progress = std::move(progress); }

    QCoro::Task<Outcome> update();

    // "Orvane 4K Player v<version>.run" in a folder of its own, made afresh (mkdtemp) in the
    // settings' directory by each update; empty before the download.
    QString installerPath() const { return m_installerPath; }
    static bool verify(QByteArrayView data, const QByteArray& signature, const QByteArray& publicKey);
    // Digits, letters, dots and dashes: it becomes part of a file name.
    static bool isVersion(const QString& version);

private:
    // Streams the answer into sink, at most maxBytes; false on any failure.
    QCoro::Task<bool> fetch(QUrl url, QIODevice* sink, qint64 maxBytes);
    QCoro::Task<bool> run(QString path);
    QCoro::Task<Outcome> download();

    Settings m_settings;
    QNetworkAccessManager* m_network;
    std::function<bool(const QUrl&)> m_openUrl;
    std::function<void(bool)> m_progress;
    QString m_installerPath;
};

}  // namespace orvane
