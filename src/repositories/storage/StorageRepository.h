#pragma once

#include "shared/utils/ContentsType.h"
#include "store/LogStore.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvane {

// The only way into the two kinds of store: the core store of the installation and the data
// store of the selected playlist. Reads come from memory; writes are never waited for.
class StorageRepository : public QObject {
    Q_OBJECT
public:
    struct OpenResult {
        bool ok = false;
        QString error;
    };

    explicit StorageRepository(QObject* parent = nullptr);
    ~StorageRepository() override;

    QCoro::Task<OpenResult> initCoreStorage();
    QString setBoxName(const QString& playlistId) const;
    QCoro::Task<OpenResult> initDataStroage(const QString& playlistId);
    // Closes a playlist's data store (the playlist was deleted); its file stays on disk.
    void closeDataStorage(const QString& playlistId);

    QString getCoreData(const QString& key, const QString& defaultVal = QString()) const;
    void saveCoreData(const QString& key, const QString& value);
    QCoro::Task<> clearCoreData();

    QString getStringData(const QString& key) const;
    void saveStringData(const QString& key, const QString& value);
    // The same for a value that already is valid UTF-8, which is stored as it is.
    void saveUtf8Data(const QString& key, const QByteArray& utf8);
    // Bytes from outside (a download), stored exactly as saveStringData(QString::fromUtf8(bytes))
    // would store them; valid UTF-8 is kept as it is instead of making the trip through UTF-16.
    void saveTextBytes(const QString& key, const QByteArray& bytes);
    QStringList getListData(const QString& key) const;
    // Reads a data-store value as UTF-8 when called, on any thread; bound to the store selected
    // now. Empty when the key has no value.
    std::function<QByteArray()> dataReader(const QString& key) const;
    void saveListData(const QString& key, const QStringList& values);

    QStringList getWatchedContents(ContentsType type) const;
    QStringList getFavoriteContents(ContentsType type) const;
    QStringList getLockedCategories(ContentsType type) const;

    // A file of the selected playlist's own beside its store (the store's name and this ending);
    // empty without a selected playlist.
    QString dataFilePath(const QString& ending) const;

    bool hasCoreStore() const { return m_core != nullptr; }
    bool hasDataStore() const { return m_data != nullptr; }
    // Waits until every write so far is on disk; false, and logged with its reason, when one failed.
    bool flush();

signals:
    void writeFailed(const QString& storeName, const QString& message);

private:
    QFuture<std::shared_ptr<store::LogStore::OpenResult>> openStore(const QString& name);
    OpenResult adopt(const QString& name, const std::shared_ptr<store::LogStore::OpenResult>& opened,
                     store::LogStore** target);
    QStringList readIdList(const QString& key) const;

    // Data stores stay open once opened: switching back to a playlist reuses its handle.
    QHash<QString, std::shared_ptr<store::LogStore>> m_open;
    store::LogStore* m_core = nullptr;
    store::LogStore* m_data = nullptr;
};

}  // namespace orvane
