/*
 * Runs the update flow. update() either opens the store page, or checks the version string and the
 * installer address and then awaits download(). download() makes a private temporary folder,
 * streams the installer into a new file there and the signature into a memory buffer through
 * fetch(), and verifies the file's mapped bytes against the Ed25519 key with OpenSSL. Only then
 * does it make the file owner-executable and await run(). Each coroutine holds a QPointer to this
 * object and gives up with Failed or false if the object is gone after an await.
 */
#include "AppUpdater.h"

#include "shared/config/AppConfig.h"
#include "shared/config/EnvFile.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/LogCategories.h"

#include <QBuffer>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <memory>

namespace orvane {

AppUpdater::Settings AppUpdater::fromEnvironment() {
    Settings s;
    s.storeBuild = AppConfig::get().STORE_BUILD;
    s.storePage = QUrl(AppConfig::get().STORE_PAGE_URL);
    s.installerUrl = QUrl(AppConfig::get().INSTALLER_URL);
    s.installerVersion = AppConfig::get().INSTALLER_VERSION;
    // A key that does not decode to exactly 32 bytes is never used: verify rejects it on its size
    // check.
    s.publicKey = QByteArray::fromBase64(AppConfig::get().UPDATE_PUBLIC_KEY.toLatin1());
    s.directory = QDir::tempPath();
    s.maxInstallerBytes = AppConfig::get().INSTALLER_MAX_BYTES;
    return s;
}

AppUpdater::AppUpdater(Settings settings, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_network(MyHttpOverrides::createClient(this)),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

AppUpdater::~AppUpdater() = default;

bool AppUpdater::isVersion(const QString& version) {
    // The first character must be a letter or digit, followed by up to 63 letters, digits, dots or
    // dashes, so 1 to 64 characters in all. "1.2.3-rc1" passes, while "" and "../x" fail.
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z][0-9A-Za-z.\\-]{0,63}$"));
    return pattern.match(version).hasMatch();
}

bool AppUpdater::verify(QByteArrayView data, const QByteArray& signature, const QByteArray& publicKey) {
    // Ed25519 signatures are 64 bytes and raw public keys 32; any other length fails before
    // OpenSSL is called.
    if (signature.size() != kSignatureSize || publicKey.size() != kPublicKeySize) return false;
    // The unique_ptr deleters free the key and the context on every return path.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, hence the null digest type and the one-shot
    // EVP_DigestVerify over the whole data.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means the signature verifies; 0 is a mismatch and a negative value is an error, and
    // both return false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(data.data()),
                            size_t(data.size())) == 1;
}

QCoro::Task<bool> AppUpdater::fetch(QUrl url, QIODevice* sink, qint64 maxBytes) {
    QPointer<AppUpdater> self(this);
    QNetworkRequest request(url);
    // Redirects are followed, except those from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The timeout is measured from the last data received, so a slow but steady download does not
    // hit it.
    request.setTransferTimeout(m_settings.idleTimeoutMs);
    QNetworkReply* r = m_network->get(request);
    // The client owns the reply too: it may go first, with this object.
    struct Release {
        QPointer<QNetworkReply> reply;
        // The QPointer skips deleteLater when the reply was already destroyed along with its
        // manager.
        ~Release() {
            if (reply) reply->deleteLater();
        }
    } release{r};
    // Written as it arrives and stopped at the limit: the answer is never held whole.
    auto received = std::make_shared<qint64>(0);
    auto problem = std::make_shared<QString>();
    const auto take = [r, sink, maxBytes, received, problem] {
        // Once a problem is set, further chunks are ignored.
        if (!problem->isEmpty()) return;
        const QByteArray part = r->readAll();
        *received += part.size();
        // For the signature, maxBytes is 64: a body that reaches 65 bytes sets the problem and
        // aborts, and nothing more is written.
        if (*received > maxBytes)
            *problem = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        else if (sink->write(part) != part.size())
            *problem = QStringLiteral("could not be written: ") + sink->errorString();
        // abort makes the reply finish, which resumes the coroutine waiting below.
        if (!problem->isEmpty()) r->abort();
    };
    QObject::connect(r, &QNetworkReply::readyRead, r, take);
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [r, maxBytes, problem] {
        const QVariant declared = r->header(QNetworkRequest::ContentLengthHeader);
        // A Content-Length above the limit is refused as soon as the headers arrive, before any
        // body is read.
        if (problem->isEmpty() && declared.isValid() && declared.toLongLong() > maxBytes) {
            *problem = QStringLiteral("announced as larger than %1 bytes").arg(maxBytes);
            r->abort();
        }
    });
    // Awaiting finished on a reply that has already finished would never resume.
    if (!r->isFinished()) co_await qCoro(r, &QNetworkReply::finished);
    if (!self) co_return false;
    // This drains bytes that arrived after the last readyRead; an aborted reply is no longer open
    // and is skipped.
    if (problem->isEmpty() && r->isOpen()) take();
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only status 200 passes after redirects have been followed. A 204 or 206, for example, fails.
    if (problem->isEmpty() && (r->error() != QNetworkReply::NoError || status != 200))
        *problem = QStringLiteral("%1 %2").arg(status).arg(MyHttpOverrides::failure(r));
    // A connection that closed early without an error still leaves a short body.
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    // For example, a declared length of 1000 with 900 bytes received fails, even though the reply
    // reported no error.
    if (problem->isEmpty() && length.isValid() && length.toLongLong() != *received)
        *problem = QStringLiteral("ended early");
    if (!problem->isEmpty()) {
        qCWarning(lcNetwork).noquote() << "update download" << url.toString() << "failed:" << *problem;
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> AppUpdater::run(QString path) {
    QPointer<AppUpdater> self(this);
    auto process = std::make_unique<QProcess>();
    process->setProgram(path);
    // The awaitable is held in a variable before the co_await, as elsewhere in this file.
    auto starting = qCoro(*process).start();
    const bool started = co_await starting;
    if (!started) {
        qCWarning(lcNetwork).noquote() << "the installer did not start:" << process->errorString();
        co_return false;
    }
    auto ending = qCoro(process.get(), &QProcess::finished);
    const auto ended = co_await ending;
    // finished delivers the exit code and the exit status as a tuple, in that order.
    const int code = std::get<0>(ended);
    const QProcess::ExitStatus status = std::get<1>(ended);
    // A crash and a nonzero exit code both count as failure.
    if (status != QProcess::NormalExit || code != 0) {
        qCWarning(lcNetwork) << "the installer ended with code" << code;
        co_return false;
    }
    co_return true;
}

QCoro::Task<AppUpdater::Outcome> AppUpdater::update() {
    // A store build never downloads. It returns OpenedStore even when the page failed to open, and
    // only logs that case.
    if (m_settings.storeBuild) {
        if (!m_openUrl(m_settings.storePage))
            qCWarning(lcNetwork).noquote()
                << "the store page did not open:" << m_settings.storePage.toString();
        co_return Outcome::OpenedStore;
    }
    // The version is checked before anything is created, because it becomes part of the
    // installer's file name.
    if (!isVersion(m_settings.installerVersion)) {
        qCWarning(lcNetwork).noquote() << "INSTALLER_VERSION" << m_settings.installerVersion
                                       << "is not a version; the update is refused";
        co_return Outcome::Failed;
    }
    QString scheme;
    if (!MyHttpOverrides::isWebAddress(m_settings.installerUrl.toString(), &scheme)) {
        qCWarning(lcNetwork).noquote() << "an installer address with the scheme" << scheme
                                       << "is not downloaded; only http and https are";
        co_return Outcome::Failed;
    }
    QPointer<AppUpdater> self(this);
    // download() is responsible for the matching call with false on each of its paths.
    if (m_progress) m_progress(true);
    auto downloading = download();
    const Outcome outcome = co_await downloading;
    if (!self) co_return Outcome::Failed;
    co_return outcome;
}

QCoro::Task<AppUpdater::Outcome> AppUpdater::download() {
    QPointer<AppUpdater> self(this);
    // A folder only this user can enter, under a name nobody can guess, holds the installer from
    // the first byte to its run.
    QTemporaryDir folder(QDir(m_settings.directory).filePath(QStringLiteral("orvane-update-XXXXXX")));
    if (!folder.isValid()) {
        if (m_progress) m_progress(false);
        qCWarning(lcNetwork).noquote()
            << "no folder for the installer in" << m_settings.directory << ":" << folder.errorString();
        co_return Outcome::Failed;
    }
    const QString path = folder.filePath(QStringLiteral("Orvane 4K Player v") + m_settings.installerVersion +
                                         QStringLiteral(".run"));
    // Set before the download, so it names the path even when the download then fails and the
    // folder is removed.
    m_installerPath = path;
    auto file = std::make_unique<QFile>(path);
    QBuffer signature;
    signature.open(QIODevice::WriteOnly);
    // NewOnly makes open fail if a file already exists at the path, instead of writing into it.
    bool fetched = file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (fetched) {
        auto installerJob = fetch(m_settings.installerUrl, file.get(), m_settings.maxInstallerBytes);
        fetched = co_await installerJob;
        if (!self) co_return Outcome::Failed;
    }
    // This flushes only when the download succeeded, and the file is closed either way before the
    // signature is fetched.
    fetched = fetched && file->flush();
    file->close();
    if (fetched) {
        // Both downloads at function scope (GCC 12 and coroutines: docs/architecture.md).
        const QUrl signatureUrl(m_settings.installerUrl.toString() + QStringLiteral(".sig"));
        // The signature download is capped at kSignatureSize bytes, and verify also requires
        // exactly that length.
        auto signatureJob = fetch(signatureUrl, &signature, kSignatureSize);
        fetched = co_await signatureJob;
        if (!self) co_return Outcome::Failed;
    }
    if (m_progress) m_progress(false);
    if (!fetched) co_return Outcome::Failed;

    // Checked on the bytes as they lie in the file that runs, read through a mapping.
    bool verified = false;
    if (file->open(QIODevice::ReadOnly)) {
        const qint64 size = file->size();
        // An empty file is not mapped, so it never verifies. The mapping is released when the file
        // is closed.
        const uchar* bytes = size > 0 ? file->map(0, size) : nullptr;
        verified = bytes && verify(QByteArrayView(reinterpret_cast<const char*>(bytes), size),
                                   signature.data(), m_settings.publicKey);
        file->close();
    }
    if (!verified) {
        qCWarning(lcNetwork) << "the installer's signature does not verify; it is not started";
        co_return Outcome::Failed;
    }
    // Read, write and execute are granted for the owner only.
    if (!file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        qCWarning(lcNetwork).noquote() << "the installer could not be made runnable at" << path;
        co_return Outcome::Failed;
    }
    auto running = run(path);
    const bool ok = co_await running;
    if (!ok) co_return Outcome::Failed;
    // The installer that ran stays for the user to find; a failed one goes with its folder.
    folder.setAutoRemove(false);
    co_return Outcome::Installed;
}

}  // namespace orvane
