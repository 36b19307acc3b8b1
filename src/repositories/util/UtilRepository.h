#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace orvane {

class StorageRepository;

// The stored facts screens share: the device id, the parental PIN and the chosen clock.
class UtilRepository : public QObject {
    Q_OBJECT
public:
    explicit UtilRepository(QObject* parent = nullptr);

    // Time pattern chosen by "time-format".
    QString getTimeFormat(bool visiableDate = false) const;
    // Unix seconds as local time in the chosen pattern; nothing when the text is not whole seconds.
    std::optional<QString> getProgramTime(const QString& unixSeconds) const;
    QString getLockCode() const;
    // Makes sure DEVICE_ID is set: the stored id, else "orvane_" + the machine's MAC address (or
    // its machine identifier), stored for later runs.
    QCoro::Task<bool> getDeviceId();

private:
    std::shared_ptr<StorageRepository> storage() const;
};

}  // namespace orvane
