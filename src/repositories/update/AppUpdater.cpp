#include "AppUpdater.h"

#include "shared/config/EnvFile.h"
#include "shared/utils/AppConstants.h"
#include "shared/utils/LogCategories.h"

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

#include <openssl/evp.h>

#include <memory>

namespace orvane {

AppUpdater::Settings AppUpdater::fromEnvironment() {
    Settings s;
    s.storeBuild = AppConstants::STORE_BUILD;
    s.storePage = QUrl(AppConstants::STORE_PAGE_URL);
    s.installerUrl = QUrl(AppConstants::INSTALLER_URL);
    s.installerVersion = AppConstants::INSTALLER_VERSION;
    s.publicKey = QByteArray::fromBase64(AppConstants::UPDATE_PUBLIC_KEY.toLatin1());
    s.directory = QDir::tempPath();
    return s;
}

AppUpdater::AppUpdater(Settings settings, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_network(new QNetworkAccessManager(this)),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

AppUpdater::~AppUpdater() = default;

QString AppUpdater::installerPath() const {
    return QDir(m_settings.directory)
        .filePath(QStringLiteral("Orvane 4K Player v") + m_settings.installerVersion +
                  QStringLiteral(".run"));
}

bool AppUpdater::verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey) {
    if (signature.size() != kSignatureSize || publicKey.size() != kPublicKeySize) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            size_t(data.size())) == 1;
}

QCoro::Task<std::optional<QByteArray>> AppUpdater::fetch(QUrl url) {
    QPointer<AppUpdater> self(this);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(co_await m_network->get(request));
    if (!self || !reply) co_return std::nullopt;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        qCWarning(lcNetwork).noquote()
            << "update download" << url.toString() << "failed:" << status << reply->errorString();
        co_return std::nullopt;
    }
    QByteArray body = reply->readAll();
    // A connection that closed early without an error still leaves a short body.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != body.size()) {
        qCWarning(lcNetwork).noquote() << "update download" << url.toString() << "ended early";
        co_return std::nullopt;
    }
    co_return body;
}

QCoro::Task<bool> AppUpdater::run(QString path) {
    QPointer<AppUpdater> self(this);
    auto process = std::make_unique<QProcess>();
    process->setProgram(path);
    auto starting = qCoro(*process).start();
    const bool started = co_await starting;
    if (!started) {
        qCWarning(lcNetwork).noquote() << "the installer did not start:" << process->errorString();
        co_return false;
    }
    auto ending = qCoro(process.get(), &QProcess::finished);
    const auto ended = co_await ending;
    const int code = std::get<0>(ended);
    const QProcess::ExitStatus status = std::get<1>(ended);
    if (status != QProcess::NormalExit || code != 0) {
        qCWarning(lcNetwork) << "the installer ended with code" << code;
        co_return false;
    }
    co_return true;
}

QCoro::Task<AppUpdater::Outcome> AppUpdater::update() {
    if (m_settings.storeBuild) {
        if (!m_openUrl(m_settings.storePage))
            qCWarning(lcNetwork).noquote()
                << "the store page did not open:" << m_settings.storePage.toString();
        co_return Outcome::OpenedStore;
    }
    QPointer<AppUpdater> self(this);
    if (m_progress) m_progress(true);
    auto installerJob = fetch(m_settings.installerUrl);
    const std::optional<QByteArray> installer = co_await installerJob;
    if (!self) co_return Outcome::Failed;
    // Both downloads at function scope (GCC 12 and coroutines: docs/architecture.md).
    const QUrl signatureUrl(m_settings.installerUrl.toString() + QStringLiteral(".sig"));
    auto signatureJob = fetch(signatureUrl);
    const std::optional<QByteArray> signature = co_await signatureJob;
    if (!self) co_return Outcome::Failed;
    if (m_progress) m_progress(false);
    if (!installer || !signature) co_return Outcome::Failed;

    const QString path = installerPath();
    QFile::remove(path);
    if (!verify(*installer, *signature, m_settings.publicKey)) {
        qCWarning(lcNetwork) << "the installer's signature does not verify; it is not started";
        co_return Outcome::Failed;
    }
    QFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(*installer) == installer->size() && file.flush();
    file.close();
    if (!written ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        qCWarning(lcNetwork).noquote() << "the installer could not be saved at" << path;
        QFile::remove(path);
        co_return Outcome::Failed;
    }
    auto running = run(path);
    const bool ok = co_await running;
    if (!ok) {
        QFile::remove(path);
        co_return Outcome::Failed;
    }
    co_return Outcome::Installed;
}

}  // namespace orvane
