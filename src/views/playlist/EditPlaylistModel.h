#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace orvane {

class PlaylistViewModel;

// The playlist editor's fields and their checks. OK hands a checked editor to the page, which
// talks to the account service.
class EditPlaylistModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the playlist page")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY fieldsChanged)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
    Q_PROPERTY(bool urlValid READ urlValid NOTIFY validityChanged)
    Q_PROPERTY(bool adding READ adding CONSTANT)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)
    Q_PROPERTY(int maxUrlLength READ maxUrlLength CONSTANT)
public:
    // A name fits a tile's two lines and the account service's list; addresses stay generous.
    static constexpr int kMaxNameLength = 100;
    static constexpr int kMaxUrlLength = 2048;

    struct Check {
        bool nameValid = true;
        bool urlValid = true;
        QString message;  // empty when both are valid
    };
    // The name first, then the address: only http and https addresses with a host are playable
    // lists. Only the first problem is reported.
    static Check check(const QString& name, const QString& url);

    EditPlaylistModel(QString playlistId, QString name, QString url, PlaylistViewModel* page);

    QString playlistId() const { return m_id; }
    bool adding() const { return m_id.isEmpty(); }
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    bool nameValid() const { return m_nameValid; }
    bool urlValid() const { return m_urlValid; }
    int maxNameLength() const { return kMaxNameLength; }
    int maxUrlLength() const { return kMaxUrlLength; }
    int dialogId() const { return m_dialogId; }
    void setDialogId(int id) { m_dialogId = id; }

    // Marks the fields; the message of the first problem, empty when both are valid.
    QString validate();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel();

signals:
    void fieldsChanged();
    void validityChanged();

private:
    QString m_id;
    QString m_name;
    QString m_url;
    bool m_nameValid = true;
    bool m_urlValid = true;
    int m_dialogId = 0;
    PlaylistViewModel* m_page;
};

}  // namespace orvane
